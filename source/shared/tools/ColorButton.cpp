/*
 * A tool button whose icon is a swatch of its colour. A click opens the colour dialog, and a
 * chosen colour goes through setColor, which redraws the swatch and emits colorChanged.
 */
#include "ColorButton.h"

#include "ModalWindows.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

TColorButton::TColorButton(QWidget *parent) : QToolButton(parent)
{
    setToolTip(QStringLiteral("Farbe wählen"));
    setIconSize(QSize(28, 14));
    updateIcon();
    connect(this, &QToolButton::clicked, this, &TColorButton::pick);
}

void TColorButton::setColor(const QColor &color)
{
    m_color = color;
    // Alpha is forced to opaque, so a translucent colour given in code is stored without its
    // transparency.
    m_color.setAlpha(255);
    updateIcon();
    Q_EMIT colorChanged(m_color);
}

void TColorButton::pick()
{
    if (!ModalWindows::mayOpen(QStringLiteral("colour dialog")))
        return;
    const QColor chosen = QColorDialog::getColor(m_color, this, QStringLiteral("Farbe wählen"));
    // A cancelled dialog returns an invalid colour, which leaves the colour unchanged.
    if (chosen.isValid())
        setColor(chosen);
}

void TColorButton::updateIcon()
{
    QPixmap pixmap(iconSize());
    pixmap.fill(m_color);
    QPainter painter(&pixmap);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    setIcon(QIcon(pixmap));
}
