/*
 * Builds and strips HTML as plain text, without parsing it. StripHTML cuts tags out by character
 * search. popUpLink assembles an anchor whose onclick opens a window with a features string, and
 * linkPart supplies the visible part.
 */
#include "HtmlText.h"

namespace HtmlText {

QString StripHTML(const QString &text)
{
    QString out = text;
    for (;;) {
        const qsizetype open = out.indexOf(QLatin1Char('<'));
        if (open < 0)
            break;
        const qsizetype close = out.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0)
            break;
        // The search starts again from the beginning after each cut: in "a<b<c>>d" the first "<"
        // is at 1 and the first ">" after it at 5, so "<b<c>" goes and "a>d" remains.
        out.remove(open, close - open + 1);
    }
    return out;
}

QString linkPart(bool image, const QString &linkText)
{
    if (!image)
        return linkText;
    return QStringLiteral(R"(<img src=")") + linkText + QStringLiteral(R"(" border="0">)");
}

QString popUpLink(const TPopUpLink &link)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // Each boolean feature is written as "1" or "0"; width, height, left and top go in as typed,
    // unchecked.
    QString features = QStringLiteral("width=%1,height=%2,hotkeys=%3,menubar=%4,locationbar=%5,resizeable=%6,status=%7")
                           .arg(link.width, link.height, flag(link.hotkeys), flag(link.menubar), flag(link.locationbar),
                                flag(link.resizeable), flag(link.status));
    if (link.setPosition)
        features += QStringLiteral(",left=%1,top=%2").arg(link.left, link.top);
    return QStringLiteral(R"(<a href="#" onclick="javascript:window.open(')") + link.url +
           QStringLiteral("','POPUP','") + features + QStringLiteral(R"(');return false;">)") +
           linkPart(link.image, link.linkText) + QStringLiteral("</a>");
}

} // namespace HtmlText
