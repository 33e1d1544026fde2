#include "Memo.h"

#include "LineBreaks.h"
#include "TextLimit.h"
#include "UserInput.h"

#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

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
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TMemo::keepCursorLineLaidOut);
}

void TMemo::setText(const QString &text, const QString &lineBreak)
{
    // Kept first, so whoever hears of the change reads the new text.
    m_given = text;
    m_lineBreak = lineBreakOf(text, lineBreak);
    m_edited = false;
    m_setting = true;
    // Let go before the text goes in, which lays the line out anew or drops it.
    releaseKeptLine();
    // Chosen before the text goes in: Qt lays out a single line as soon as it is set, and the
    // whole text again when the wrap mode or the font changes, so the old text goes first.
    const bool anywhere = TextLimit::hasLongUnbreakableRun(text);
    const bool shape = !TextLimit::hasLineLongerThan(text, TextLimit::kMaxShapedLine);
    if (anywhere != (wordWrapMode() == QTextOption::WrapAnywhere) ||
        shape != !(font().styleStrategy() & QFont::PreferNoShaping)) {
        const QSignalBlocker quiet(this);
        setPlainText(QString());
    }
    wrapAnywhere(anywhere);
    shapeGlyphs(shape);
    setPlainText(text);
    // The old lines went with the old text.
    m_undrawnLine = -1;
    m_setting = false;
    keepCursorLineLaidOut();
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

void TMemo::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    keepCursorLineLaidOut();
}

void TMemo::focusOutEvent(QFocusEvent *event)
{
    // Kept while the user is away in another window or a menu, to come back to.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        releaseKeptLine();
    QPlainTextEdit::focusOutEvent(event);
}

void TMemo::hideEvent(QHideEvent *event)
{
    // A hidden memo draws nothing that would let go of the line, and a dialog is hidden to be
    // reused. Minimised (a hide the window system makes) it is kept, like a window switch.
    if (!event->spontaneous()) {
        releaseKeptLine();
        // Also a line let go as the focus left (a click on "Abbrechen") and not drawn since.
        if (m_undrawnLine >= 0)
            freeLayout(document()->findBlock(m_undrawnLine));
        m_undrawnLine = -1;
    }
    QPlainTextEdit::hideEvent(event);
}

void TMemo::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    m_undrawnLine = -1;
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
    // Before Qt lays out what came in. An input method's edit also names the paragraph
    // separator after its line, one past the last position.
    const QTextBlock first = document()->findBlock(from);
    const QTextBlock last = document()->findBlock(std::min(from + added, document()->characterCount() - 1));
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        if (block.length() > TextLimit::kMaxShapedLine) {
            shapeGlyphs(false);
            break;
        }
        if (block == last)
            break;
    }
    // The line typed in is laid out again at every key; a long one keeps its glyphs and
    // character properties for the cursor and the drawing that follow.
    if (last.length() > TextLimit::kMaxShapedLine)
        keepLaidOut(last);

    if (wordWrapMode() == QTextOption::WrapAnywhere)
        return;
    // A memo that wraps at word boundaries holds no long run, so a new one takes in what
    // changed: only the lines changed can hold one, and in a long line only as far from the
    // change as such a run reaches (and a little more, for the context line breaking looks at).
    constexpr int reach = int(TextLimit::kMaxWordWrapRun) + 64;
    QTextCursor around(document());
    around.setPosition(std::max(first.position(), from - reach));
    around.setPosition(std::min(last.position() + last.length() - 1, from + added + reach), QTextCursor::KeepAnchor);
    if (TextLimit::hasLongUnbreakableRun(around.selectedText()))
        wrapAnywhere(true);
}

void TMemo::takeBackExcess()
{
    // Text from an input method: typing and pastes were stopped before they came in. Every
    // other edit is a step of its own; setting a text clears the steps.
    while (length() > TextLimit::kMaxMemoLength && document()->isUndoAvailable())
        undo();
}

void TMemo::shapeGlyphs(bool shape)
{
    if (shape == !(font().styleStrategy() & QFont::PreferNoShaping))
        return;
    // Only the strategy is the memo's own; family and size stay those of its window.
    QFont strategy;
    if (!shape)
        strategy.setStyleStrategy(QFont::PreferNoShaping);
    setFont(strategy);
}

void TMemo::keepCursorLineLaidOut()
{
    if (m_setting || !hasFocus())
        return;
    // Without it, every blink of the cursor works out the character properties of its whole
    // line again, for a line of millions of characters a good part of a second. What is kept is
    // what each blink took for that moment: no more memory at the peak, but held while the
    // memo is in use.
    const QTextBlock line = textCursor().block();
    if (line.length() > TextLimit::kMaxShapedLine)
        keepLaidOut(line);
    else if (m_keptLine >= 0)
        releaseKeptLine();
}

void TMemo::keepLaidOut(const QTextBlock &line)
{
    if (m_keptLine >= 0 && m_keptLine != line.position())
        releaseKeptLine();
    line.layout()->setCacheEnabled(true);
    m_keptLine = line.position();
}

void TMemo::releaseKeptLine()
{
    // Its memory goes when the line is next drawn or laid out.
    if (m_keptLine < 0)
        return;
    const QTextBlock kept = document()->findBlock(m_keptLine);
    if (kept.isValid())
        kept.layout()->setCacheEnabled(false);
    m_undrawnLine = m_keptLine;
    m_keptLine = -1;
}

void TMemo::freeLayout(const QTextBlock &line)
{
    if (!line.isValid() || line.length() <= TextLimit::kMaxShapedLine || line.layout()->cacheEnabled() ||
        line.layout()->lineCount() == 0)
        return;
    // Qt lets go of a line's layout when it draws the line; drawn here clipped above its first
    // line, so nothing is painted (a line whose layout had already gone is worked out anew).
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QTextLayout *layout = line.layout();
    layout->draw(&painter, -layout->position(), {}, QRectF(0, -2, 1, 1));
}

void TMemo::wrapAnywhere(bool anywhere)
{
    const QTextOption::WrapMode mode = anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}
