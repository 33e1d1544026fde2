#pragma once

#include <QObject>

class QWidget;

// Places a top-level window at its first show so that it lies whole, frame included, within
// the available area of its screen. Under a window manager the frame is unknown until the window
// is mapped, so the placement assumes a generous one; once the window manager has framed the
// window, a window that does not fit after all gets one correction. After that the window's
// place and size are the user's alone.
class TOpeningPlacement : public QObject
{
    Q_OBJECT
public:
    // Watches `window`, which owns the watcher, until its opening is done.
    static void install(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TOpeningPlacement(QWidget *window);
    void place();
    void correctOnceFramed();
    void finish();

    enum class Stage { Hidden, AwaitingFrame, Done };
    QWidget *m_window;
    Stage m_stage = Stage::Hidden;
};
