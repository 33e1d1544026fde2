#pragma once

#include <QScrollArea>

class QDialog;
class QLayoutItem;

// A dialog's controls above its buttons, in a scroll area. When opened, and whenever its controls
// come to need more room, the dialog grows to what they need, word-wrapped labels included at the
// width they have, as far as its screen has room: then nothing scrolls and the dialog looks as it
// would without a body. On a screen too small for it, or made smaller by hand, the controls
// scroll, with scroll bars, instead of being squeezed, the control with the focus is scrolled
// into view, and the buttons stay in view.
//
// While the window manager frames the opened window, its least size counts with the assumed frame
// and the body leaves its size and place alone; once the window is mapped and its real frame
// known, the body sizes it again and centres it anew (TFormHelper::PlaceForm). That is the
// opening's alone: a window minimised and restored stays as the user left it.
class TDialogBody : public QScrollArea
{
    Q_OBJECT
public:
    // Moves every item of the dialog's top layout, a vertical box, into a body, except the one
    // that holds `buttons` (all of them when `buttons` is null).
    static TDialogBody *install(QDialog *dialog, const QWidget *buttons);
    // The body of the window `window`, or null.
    static TDialogBody *of(const QWidget *window);

    // Grows the window, never beyond the room its screen has, until the body need not scroll.
    void growWindow();

    // What the controls ask for, their text wrapped at the width they ask for.
    QSize sizeHint() const override;
    // The controls' least size, but no more than the screen has room for.
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    TDialogBody(QDialog *dialog, QLayoutItem *buttons);
    // The least body size without scroll bars: the controls' least width, and the height they
    // need at a body width of `width`.
    QSize unscrolled(int width) const;
    // What the window has around its body: the layout's margins, and the buttons below it.
    QSize around() const;
    void showBarsAsNeeded();
    // Sizes and places the window by the frame it has got.
    void framed();

    QLayoutItem *m_buttons;
    // Shown, not yet mapped: the window manager is framing the window.
    bool m_framing = false;
};
