/*
 * Setting a text stores three dynamic properties on the memo: the text given, the document's raw
 * text right after it went in, and the line break found in it. text() compares the current raw
 * text with the stored one to tell whether the memo was edited since.
 */
#include "MemoText.h"

#include "LineBreaks.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace {

const char *const kGiven = "memoGivenText";
const char *const kShown = "memoShownText";
const char *const kLineBreak = "memoLineBreak";

QString lineBreakOf(const QString &text, const QString &fallback)
{
    if (text.contains(QLatin1String("\r\n")))
        return QStringLiteral("\r\n");
    if (text.contains(QLatin1Char('\n')))
        return QStringLiteral("\n");
    if (text.contains(QLatin1Char('\r')))
        return QStringLiteral("\r");
    return fallback;
}

} // namespace

namespace MemoText {

void set(QPlainTextEdit *memo, const QString &text, const QString &lineBreak)
{
    memo->setPlainText(text);
    memo->setProperty(kGiven, text);
    // Taken after setPlainText, so it is what the document made of the text and compares directly
    // with a later toRawText().
    memo->setProperty(kShown, memo->document()->toRawText());
    memo->setProperty(kLineBreak, lineBreakOf(text, lineBreak));
}

QString text(const QPlainTextEdit *memo)
{
    // Raw: no-break spaces and line separators stay; only the lines are separated by U+2029.
    const QString raw = memo->document()->toRawText();
    const QVariant shown = memo->property(kShown);
    if (shown.isValid() && raw == shown.toString())
        return memo->property(kGiven).toString();
    const QVariant lineBreak = memo->property(kLineBreak);
    // A memo never given a text through set() joins its lines with "\n".
    const QString with = lineBreak.isValid() ? lineBreak.toString() : QStringLiteral("\n");
    return LineBreaks::replacedText(raw, u"\u2029", with);
}

} // namespace MemoText
