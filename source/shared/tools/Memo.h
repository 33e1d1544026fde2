#pragma once

#include <QPlainTextEdit>

class QTextBlock;

// The multi-line entry of the program's forms. It keeps what the user gave it:
// - text() gives back the characters set by setText(), also no-break spaces, line separators
//   and lone CRs, which QPlainTextEdit::toPlainText() would change; after an edit, the memo's
//   characters with its lines joined by the line break the set text used;
// - it holds at most TextLimit::kMaxMemoLength characters, the most a project file may hold in
//   one memo: typing stops there, and a paste or drop that would pass it is refused whole, the
//   user told how much fits, so nothing is ever cut;
// - its lines wrap at word boundaries unless a line has a run too long to lay out that way in
//   good time; then the memo wraps anywhere, so any text the memo may hold shows at once;
// - a memo with a very long line lays it out quicker: without the glyph shaping Latin text can
//   do without, and keeping the layout of the line typed in;
// - while the memo has the focus, a very long line holding the cursor keeps its layout, so the
//   blinking cursor does not lay it out again; a memo left for another field, hidden with its
//   window or given a new text gives it back at once, while a switch to another window or a menu
//   keeps it for the return.
class TMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent = nullptr);

    // Shows `text` and keeps it. `lineBreak` is written between the lines of an edited text
    // that had no line break.
    void setText(const QString &text, const QString &lineBreak = QStringLiteral("\n"));
    QString text() const;

    // Characters the memo holds, a line break counted as one.
    qsizetype length() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void contentsChanged(int from, int removed, int added);
    void takeBackExcess();
    void wrapAnywhere(bool anywhere);
    void shapeGlyphs(bool shape);
    void keepCursorLineLaidOut();
    void keepLaidOut(const QTextBlock &line);
    void releaseKeptLine();
    // Lets go of the layout of a long `line` at once, where it will not be drawn soon.
    void freeLayout(const QTextBlock &line);

    QString m_given;
    QString m_lineBreak = QStringLiteral("\n");
    bool m_setting = false;
    bool m_edited = false;
    // Where the line that keeps its layout for the cursor starts; -1: none.
    int m_keptLine = -1;
    // Where the line let go of last starts while the memo has not been drawn since; -1: none.
    int m_undrawnLine = -1;
};
