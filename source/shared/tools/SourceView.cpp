/*
 * Shows text read-only in a QAbstractScrollArea and draws it by hand. setPlainText splits the text
 * into line start and end offsets and measures the longest line in columns, expanding tabs to
 * stops of 8. paintEvent draws only the visible lines; the vertical scroll bar counts lines and
 * the horizontal one pixels. The selection runs between m_anchor and m_cursor, both offsets into
 * m_text. It is set by mouse, Shift-click or select-all, and copied through TClipboard. Measuring,
 * painting and hit-testing all expand tabs the same way, so columns and pixels agree.
 */
#include "SourceView.h"

#include "Clipboard.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// Tab stops fall every 8 columns, shared by setPlainText, shown and positionAt.
constexpr int kTabColumns = 8;
// Blank pixels left of the text, counted on both sides in the scrollable width.
constexpr int kMargin = 4;

} // namespace

TSourceView::TSourceView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // Builds the one empty line, so the line tables are never empty.
    setPlainText(QString());
}

void TSourceView::setPlainText(const QString &text)
{
    m_text = text;
    m_lineStarts.clear();
    m_lineEnds.clear();
    m_longestLine = 0;
    const QChar *c = m_text.constData();
    const qsizetype size = m_text.size();
    qsizetype start = 0;
    qsizetype columns = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = c[i].unicode();
        if (u == u'\t') {
            // From column 3 a tab moves to 8; from column 8 it moves to 16.
            columns = (columns / kTabColumns + 1) * kTabColumns;
        } else if (u == u'\r' || u == u'\n') {
            m_lineStarts.push_back(start);
            m_lineEnds.push_back(i);
            // "\r\n" is one line break, and a lone "\r" or "\n" is one each. The line end stops
            // before the break characters.
            if (u == u'\r' && i + 1 < size && c[i + 1] == QLatin1Char('\n'))
                ++i;
            start = i + 1;
            // The longest line is measured in shown columns, tabs expanded; it sets the horizontal
            // scroll width.
            m_longestLine = std::max(m_longestLine, columns);
            columns = 0;
        } else {
            ++columns;
        }
    }
    // The text after the last line break is a line too, even when it is empty.
    m_lineStarts.push_back(start);
    m_lineEnds.push_back(size);
    m_longestLine = std::max(m_longestLine, columns);
    // Setting both to 0 leaves nothing selected.
    m_anchor = m_cursor = 0;
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
}

QStringView TSourceView::line(int line) const
{
    // No range check: `line` must lie between 0 and lineCount() - 1.
    return QStringView(m_text).mid(m_lineStarts[line], m_lineEnds[line] - m_lineStarts[line]);
}

void TSourceView::selectAll()
{
    m_anchor = 0;
    // The selection covers the line breaks too, so copying keeps them as stored ("\r\n" stays
    // "\r\n").
    m_cursor = m_text.size();
    viewport()->update();
}

QString TSourceView::selectedText() const
{
    const qsizetype from = std::min(m_anchor, m_cursor);
    const qsizetype to = std::max(m_anchor, m_cursor);
    return m_text.mid(from, to - from);
}

void TSourceView::copy() const
{
    if (m_anchor != m_cursor)
        TClipboard::setText(selectedText());
}

QString TSourceView::shown(QStringView line)
{
    if (!line.contains(QLatin1Char('\t')))
        return line.toString();
    QString out;
    out.reserve(line.size() + kTabColumns);
    for (const QChar c : line) {
        if (c == QLatin1Char('\t'))
            out += QString(kTabColumns - out.size() % kTabColumns, QLatin1Char(' '));
        else
            out += c;
    }
    return out;
}

void TSourceView::updateScrollBars()
{
    const QFontMetrics fm(font());
    // At least one line counts as visible, even in a viewport shorter than a line.
    const int visibleLines = std::max(1, viewport()->height() / fm.lineSpacing());
    // The vertical value is the index of the top line; at its maximum the last lines fill the
    // view.
    verticalScrollBar()->setRange(0, std::max(0, lineCount() - visibleLines));
    verticalScrollBar()->setPageStep(visibleLines);
    verticalScrollBar()->setSingleStep(1);
    // The width assumes every column is as wide as "M", which holds for the fixed-width font set
    // in the constructor.
    const qsizetype width = m_longestLine * fm.horizontalAdvance(QLatin1Char('M')) + 2 * kMargin;
    // Clamping keeps the range within int, even for very long lines.
    horizontalScrollBar()->setRange(0, int(std::clamp<qsizetype>(width - viewport()->width(), 0, 1 << 30)));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(fm.horizontalAdvance(QLatin1Char('M')) * 4);
}

void TSourceView::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const QFontMetrics fm(font());
    const int lineHeight = fm.lineSpacing();
    const int first = verticalScrollBar()->value();
    // The +1 also draws the partly visible line at the bottom; min keeps the index inside the
    // tables.
    const int last = std::min(lineCount() - 1, first + viewport()->height() / lineHeight + 1);
    const int x0 = kMargin - horizontalScrollBar()->value();
    const qsizetype from = std::min(m_anchor, m_cursor);
    const qsizetype to = std::max(m_anchor, m_cursor);
    const QPalette &pal = palette();
    p.setPen(pal.color(QPalette::Text));
    for (int l = first; l <= last; ++l) {
        const int y = (l - first) * lineHeight;
        const qsizetype start = m_lineStarts[l];
        const qsizetype end = m_lineEnds[l];
        const QString text = shown(line(l));
        p.drawText(x0, y + fm.ascent(), text);
        // from <= end also marks a line whose break is where the selection begins. For a line from
        // 10 to 15 and a selection 12..20, a is 2 and b is 5, and since 20 > 15 one space width is
        // added for the break.
        if (from < to && from <= end && to > start) {
            // The selected part of this line, its line break included when the selection
            // runs on, drawn again in the selection's colours.
            const qsizetype a = std::max(from, start) - start;
            const qsizetype b = std::min(to, end) - start;
            // Edges are measured on the expanded prefix, so tabs before the selection count at
            // their shown width.
            const int left = x0 + fm.horizontalAdvance(shown(line(l).left(a)));
            int right = x0 + fm.horizontalAdvance(shown(line(l).left(b)));
            if (to > end)
                right += fm.horizontalAdvance(QLatin1Char(' '));
            const QRect selected(left, y, right - left, lineHeight);
            p.fillRect(selected, pal.color(QPalette::Highlight));
            p.save();
            // Clipping to the selected rectangle changes the text colour only inside it.
            p.setClipRect(selected);
            p.setPen(pal.color(QPalette::HighlightedText));
            p.drawText(x0, y + fm.ascent(), text);
            p.restore();
        }
    }
}

void TSourceView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

int TSourceView::lineOf(qsizetype position) const
{
    const auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), position);
    return int(it - m_lineStarts.begin()) - 1;
}

qsizetype TSourceView::positionAt(const QPoint &point) const
{
    const QFontMetrics fm(font());
    // Clicks beyond the last line map to the last line.
    const int l = std::clamp(verticalScrollBar()->value() + point.y() / fm.lineSpacing(), 0, lineCount() - 1);
    const QStringView text = line(l);
    const int x = point.x() - kMargin + horizontalScrollBar()->value();
    // The character boundary nearest to x.
    const int space = fm.horizontalAdvance(QLatin1Char(' '));
    qsizetype column = 0;
    qsizetype shownColumns = 0;
    int left = 0;
    for (; column < text.size(); ++column) {
        const QChar c = text.at(column);
        int width = 0;
        if (c == QLatin1Char('\t')) {
            const qsizetype spaces = kTabColumns - shownColumns % kTabColumns;
            width = int(spaces) * space;
            shownColumns += spaces;
        } else {
            width = fm.horizontalAdvance(c);
            ++shownColumns;
        }
        // A click left of a character's middle lands before it. Past the end of the line, column
        // equals the line's length, which is its end.
        if (x < left + width / 2)
            break;
        left += width;
    }
    return m_lineStarts[l] + column;
}

void TSourceView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QAbstractScrollArea::mousePressEvent(event);
    m_cursor = positionAt(event->position().toPoint());
    // With Shift the anchor stays, so the click extends the selection.
    if (!(event->modifiers() & Qt::ShiftModifier))
        m_anchor = m_cursor;
    viewport()->update();
}

void TSourceView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pos = event->position().toPoint();
    // Dragging past an edge scrolls on.
    if (pos.y() < 0)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (pos.y() > viewport()->height())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    m_cursor = positionAt(pos);
    viewport()->update();
}

void TSourceView::keyPressEvent(QKeyEvent *event)
{
    // Comparing a QKeyEvent with a QKeySequence::StandardKey matches the platform's binding for
    // that key.
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    if (event == QKeySequence::MoveToStartOfDocument) {
        verticalScrollBar()->setValue(0);
        return;
    }
    if (event == QKeySequence::MoveToEndOfDocument) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        return;
    }
    // Other keys, such as arrows and page keys, go to QAbstractScrollArea, which scrolls.
    QAbstractScrollArea::keyPressEvent(event);
}

void TSourceView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *copyAction = menu.addAction(QStringLiteral("Kopieren"), this, &TSourceView::copy);
    // The copy entry stays disabled while nothing is selected.
    copyAction->setEnabled(m_anchor != m_cursor);
    menu.addAction(QStringLiteral("Alles markieren"), this, &TSourceView::selectAll);
    menu.exec(event->globalPos());
}

void TSourceView::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    // A new font changes the line height and character width, so the ranges are recomputed;
    // painting reads font() directly.
    if (event->type() == QEvent::FontChange)
        updateScrollBars();
}
