#pragma once

#include <QColor>
#include <QToolButton>

// A button that shows a colour and lets the user pick another one (no alpha channel).
class TColorButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TColorButton(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    // Always reports colorChanged, also for the same colour.
    void setColor(const QColor &color);

Q_SIGNALS:
    void colorChanged(const QColor &color);

private:
    void pick();
    void updateIcon();

    QColor m_color = Qt::white;
};
