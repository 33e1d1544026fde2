#include "Memo.h"

#include "LineBreaks.h"
#include "TextLimit.h"
#include "UserInput.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

namespace {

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

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChange, this, &TMemo::contentsChanged);
    connect(this, &QPlainTextEdit::textChanged, this, &TMemo::takeBackExcess);
}

void TMemo::setText(const QString &text, const QString &lineBreak)
{
    // Chosen before the text goes in: Qt lays out a single line as soon as it is set.
    wrapAnywhere(TextLimit::hasLongUnbreakableRun(text));
    // Kept first, so whoever hears of the change reads the new text.
    m_given = text;
    m_lineBreak = lineBreakOf(text, lineBreak);
    m_edited = false;
    m_setting = true;
    setPlainText(text);
    m_setting = false;
}

QString TMemo::text() const
{
    if (!m_edited)
        return m_given;
    // Raw: no-break spaces and line separators stay; only the lines are separated by U+2029.
    // Typed back to what it was, it is the text given, in its own form.
    const QString raw = document()->toRawText();
    if (raw.size() == m_given.size() - m_given.count(QLatin1String("\r\n")) &&
        raw == LineBreaks::replaced(m_given, u"\u2029"))
        return m_given;
    return LineBreaks::replacedText(raw, u"\u2029", m_lineBreak);
}

qsizetype TMemo::length() const
{
    return document()->characterCount() - 1;
}

void TMemo::keyPressEvent(QKeyEvent *event)
{
    qsizetype typed = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        typed = 1;
    else if (!event->text().isEmpty() && (event->text().front().isPrint() || event->text().front() == u'\t'))
        typed = event->text().size();
    const QTextCursor cursor = textCursor();
    // Typing stops at the limit, as in a single-line edit; what is selected is typed over.
    if (typed > 0 && length() - (cursor.selectionEnd() - cursor.selectionStart()) + typed > TextLimit::kMaxMemoLength) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::insertFromMimeData(const QMimeData *source)
{
    // Refused before Qt takes it in, which for a huge text would take seconds.
    if (source && source->hasText()) {
        const QTextCursor cursor = textCursor();
        const qsizetype room = TextLimit::kMaxMemoLength - length() + (cursor.selectionEnd() - cursor.selectionStart());
        if (TextLimit::memoLength(source->text()) > room) {
            ReportTooLong(this, TextLimit::kMaxMemoLength, room);
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void TMemo::contentsChanged(int from, int, int added)
{
    if (m_setting)
        return;
    m_edited = true;
    if (wordWrapMode() == QTextOption::WrapAnywhere)
        return;
    // Before Qt lays out what came in: only the lines it touched can hold a new long run.
    const QTextBlock last = document()->findBlock(from + added);
    for (QTextBlock block = document()->findBlock(from); block.isValid(); block = block.next()) {
        if (block.length() > TextLimit::kMaxWordWrapRun && TextLimit::hasLongUnbreakableRun(block.text())) {
            wrapAnywhere(true);
            return;
        }
        if (block == last)
            break;
    }
}

void TMemo::takeBackExcess()
{
    // Text from an input method: typing and pastes were stopped before they came in. Every
    // other edit is a step of its own; setting a text clears the steps.
    while (length() > TextLimit::kMaxMemoLength && document()->isUndoAvailable())
        undo();
}

void TMemo::wrapAnywhere(bool anywhere)
{
    const QTextOption::WrapMode mode = anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}
