#include "OpeningPlacement.h"

#include "FormHelper.h"
#include "WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

TOpeningPlacement::TOpeningPlacement(QWidget *window) : QObject(window), m_window(window) {}

void TOpeningPlacement::install(QWidget *window)
{
    window->installEventFilter(new TOpeningPlacement(window));
}

bool TOpeningPlacement::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched == m_window && m_stage == Stage::Hidden)
            place();
        break;
    // The window manager frames the window before it maps it, on X11 in steps that bring moves
    // and resizes of their own: the frame is known once the window is exposed (and reported).
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == m_window->windowHandle() && m_stage == Stage::AwaitingFrame)
            correctOnceFramed();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TOpeningPlacement::place()
{
    m_stage = Stage::AwaitingFrame;
    QWindow *handle = m_window->windowHandle();
    const QScreen *screen = m_window->screen();
    if (!handle || !screen || m_window->isMaximized() || m_window->isFullScreen()) {
        finish();
        return;
    }
    // Some platforms know the frame before the window is mapped; under X11 a window never mapped
    // has none yet.
    const QMargins known = TFormHelper::ReportedFrame(m_window);
    const QMargins frame = known.isNull() ? WindowPlacement::kAssumedFrame : known;
    m_window->setGeometry(
        WindowPlacement::opening(screen->availableGeometry(), frame, m_window->size(), m_window->minimumSize()));
    if (!known.isNull())
        finish();
    else
        handle->installEventFilter(this);
}

void TOpeningPlacement::correctOnceFramed()
{
    if (!m_window->windowHandle()->isExposed() || TFormHelper::ReportedFrame(m_window).isNull())
        return;
    const QMargins frame = TFormHelper::WindowFrame(m_window);
    finish();
    const QScreen *screen = m_window->screen();
    if (!screen || m_window->isMaximized() || m_window->isFullScreen())
        return;
    const QRect inside =
        WindowPlacement::keptInside(screen->availableGeometry(), frame, m_window->geometry(), m_window->minimumSize());
    // A window that fits stays exactly where the window manager put it.
    if (inside != m_window->geometry())
        m_window->setGeometry(inside);
}

void TOpeningPlacement::finish()
{
    if (m_stage == Stage::Done)
        return;
    m_stage = Stage::Done;
    m_window->removeEventFilter(this);
    if (QWindow *handle = m_window->windowHandle())
        handle->removeEventFilter(this);
    deleteLater();
}
