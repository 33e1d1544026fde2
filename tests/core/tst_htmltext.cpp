/*
 * Checks the HtmlText helpers that strip tags from text and build link HTML, including the pop-up
 * link anchor made from a TPopUpLink. Q_DECLARE_METATYPE lets TPopUpLink be a QtTest column type.
 * Each pop-up row starts from defaults() and changes only the fields it tests.
 */
#include "shared/tools/HtmlText.h"

#include <QTest>

using HtmlText::TPopUpLink;
Q_DECLARE_METATYPE(TPopUpLink)

namespace {

// The pop-up link dialog's defaults: 500 wide, 400 high, distances 100, nothing ticked.
TPopUpLink defaults()
{
    TPopUpLink link;
    link.url = QStringLiteral("http://example.com/info.htm");
    link.width = QStringLiteral("500");
    link.height = QStringLiteral("400");
    link.left = QStringLiteral("100");
    link.top = QStringLiteral("100");
    link.linkText = QStringLiteral("Mehr");
    return link;
}

} // namespace

class TestHtmlText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stripHtml_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("bold word") << "ein <b>fettes</b> Wort"
                                   << "ein fettes Wort";
        // A '<' with no later '>' is not a tag and stays, and a '>' before any '<' also stays as
        // text.
        QTest::newRow("no closing bracket") << "a < b und c"
                                            << "a < b und c";
        QTest::newRow("closing bracket first") << "a > b <i>c"
                                               << "a > b c";
        // Closed tags go even when an unclosed '<' follows later.
        QTest::newRow("open tag left at the end") << "<p>x</p> 3 < 4"
                                                  << "x 3 < 4";
        // Tags don't nest: from the first '<', everything up to the first '>' goes, so the second
        // '>' is left.
        QTest::newRow("nested brackets") << "<a<b>>c"
                                         << ">c";
        // A tag may span a CR LF between its attributes.
        QTest::newRow("attributes and line break") << "<a href=\"x\"\r\n>Link</a>"
                                                   << "Link";
        QTest::newRow("no tags") << "Preis: 3 €"
                                 << "Preis: 3 €";
        QTest::newRow("empty") << ""
                               << "";
    }
    void stripHtml()
    {
        QFETCH(QString, text);
        QFETCH(QString, stripped);
        QCOMPARE(HtmlText::StripHTML(text), stripped);
    }

    void linkPart()
    {
        QCOMPARE(HtmlText::linkPart(false, QStringLiteral("Katalog")), QStringLiteral("Katalog"));
        // In image mode the text becomes the img src, with border 0.
        QCOMPARE(HtmlText::linkPart(true, QStringLiteral("bild.png")),
                 QStringLiteral("<img src=\"bild.png\" border=\"0\">"));
    }

    void popUpLink_data()
    {
        QTest::addColumn<TPopUpLink>("link");
        QTest::addColumn<QString>("expected");
        const QString head =
            QStringLiteral("<a href=\"#\" onclick=\"javascript:window.open('http://example.com/info.htm','POPUP','");

        // In every row the feature list is width, height, then the five flags as 0 or 1. Left and
        // top are appended only in the rows where setPosition is set.
        QTest::newRow("defaults") << defaults()
                                  << head +
                                         "width=500,height=400,hotkeys=0,menubar=0,locationbar=0,resizeable=0,status=0"
                                         "');return false;\">Mehr</a>";

        TPopUpLink positioned = defaults();
        positioned.setPosition = true;
        QTest::newRow("own position")
            << positioned
            << head + "width=500,height=400,hotkeys=0,menubar=0,locationbar=0,resizeable=0,status=0,left=100,top=100"
                      "');return false;\">Mehr</a>";

        TPopUpLink everything = defaults();
        everything.width = QStringLiteral("640");
        everything.height = QStringLiteral("480");
        everything.hotkeys = everything.menubar = everything.locationbar = everything.resizeable = everything.status =
            true;
        everything.setPosition = true;
        everything.left = QStringLiteral("10");
        everything.top = QStringLiteral("20");
        everything.image = true;
        // A %1 placeholder in linkText reaches the img src unchanged.
        everything.linkText = QStringLiteral("%1.png");
        QTest::newRow("all ticked, image")
            << everything
            << head + "width=640,height=480,hotkeys=1,menubar=1,locationbar=1,resizeable=1,status=1,left=10,top=20"
                      "');return false;\"><img src=\"%1.png\" border=\"0\"></a>";
    }
    void popUpLink()
    {
        QFETCH(TPopUpLink, link);
        QFETCH(QString, expected);
        QCOMPARE(HtmlText::popUpLink(link), expected);
    }
};

QTEST_GUILESS_MAIN(TestHtmlText)
#include "tst_htmltext.moc"
