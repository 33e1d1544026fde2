#pragma once

#include <QAbstractScrollArea>
#include <QString>

#include <vector>

// A read-only view of a long text, such as a generated page of many megabytes: it keeps the
// text as it is and draws only the lines in sight, so showing a new text costs one pass over
// it. The mouse selects, Ctrl+A selects everything, Ctrl+C (and the context menu) copies the
// selection with its line breaks as they are in the text.
class TSourceView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit TSourceView(QWidget *parent = nullptr);

    void setPlainText(const QString &text);
    QString toPlainText() const { return m_text; }

    int lineCount() const { return int(m_lineStarts.size()); }
    // Line `line` without its line break.
    QStringView line(int line) const;

    void selectAll();
    QString selectedText() const;
    void copy() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A place in the text: index into m_text.
    qsizetype positionAt(const QPoint &viewportPoint) const;
    int lineOf(qsizetype position) const;
    // The line as drawn: tabs expanded to the next multiple of eight columns.
    static QString shown(QStringView line);
    void updateScrollBars();

    QString m_text;
    std::vector<qsizetype> m_lineStarts; // first character of every line
    std::vector<qsizetype> m_lineEnds;   // first character of every line's break (or the end)
    qsizetype m_longestLine = 0;         // in columns, tabs expanded
    qsizetype m_anchor = 0;
    qsizetype m_cursor = 0;
};
