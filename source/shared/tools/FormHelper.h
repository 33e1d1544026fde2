#pragma once

#include <QMargins>

#include <functional>

class QObject;
class QScreen;
class QWidget;

// Where a form is placed when it is shown; stored in the form's dynamic property "position".
enum class TFormPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

// Placement and Tab handling shared by the forms.
//
// Tab order: every control of a form carries the dynamic int property "helpContext"; Tab moves
// to the form's own control with the next higher number (0: never reached), without
// wrap-around. Controls inside a widget marked with the property "isFrame" belong to the frame.
class TFormHelper
{
public:
    TFormHelper() = delete;

    static void setPosition(QWidget *form, TFormPosition position);
    static TFormPosition position(const QWidget *form);
    // The application's main form (the reference of poMainFormCenter).
    static void setMainForm(QWidget *form);
    static QWidget *mainForm();

    // Centres `form` over the main form or its owner, as its position says; halves are rounded
    // to the nearest whole number, an exact half to the even one. A form not sized yet takes
    // the size its layout asks for first, so it is centred by the size it is shown in; a form
    // with a TDialogBody first grows until its controls need not scroll, as far as the screen
    // has room. Then it is kept inside the reference's screen.
    static void UpdateFormPosition(QWidget *form);
    // Centres `form`, at the size it has, as UpdateFormPosition does and keeps it inside the
    // reference's screen; a form centred over nothing is only kept inside its own screen. For a
    // second look once the window manager's frame is known.
    static void PlaceForm(QWidget *form);

    // Moves `form` the least, and makes it smaller where it must and may (not below its least
    // size), so that it lies whole, frame included, within the available area of `screen`.
    static void KeepInsideScreen(QWidget *form, const QScreen *screen);
    // The frame the window manager draws around `form` once it has mapped the window; before, and
    // while none is reported, a generous one.
    static QMargins WindowFrame(const QWidget *form);
    // The frame the platform reports around `form`; null while it reports none.
    static QMargins ReportedFrame(const QWidget *form);
    // Test seam: stands in for the platform's report; an empty function restores the platform's.
    static void setFrameReport(std::function<QMargins(const QWidget *)> report);

    // Moves the focus to the form's own visible, enabled control with the smallest help-context
    // number above `tabOrder`, bringing its tab page to the front and scrolling it into view.
    // `comp` is not used.
    static void DoTabHandlingXE(QWidget *form, QObject *comp, int tabOrder);

    // Gives `target`, a control of `form`, the focus for `reason`, bringing its tab page to the
    // front and scrolling it into view.
    static void FocusControl(QWidget *form, QWidget *target, Qt::FocusReason reason);

    // Moves the focus to the form's first control, as a dialog opens: the one Tab reaches first
    // (the smallest help-context number), or on a form without numbers the first in Qt's Tab order.
    static void FocusFirstControl(QWidget *form);

    // Forgets the steps to undo and redo of the form's own single-line edits (also those inside
    // drop-downs and number boxes) and memos, as a dialog opens: emptying or loading a control
    // for the next use is no step the user took. Text, cursor and selection stay as they are, and
    // no change is signalled.
    static void ForgetUndoHistory(QWidget *form);

    // Makes Tab in `form`, with any modifier (Shift+Tab, Ctrl+Tab), run DoTabHandlingXE (all
    // move forward); the key never reaches a control, so memos get no Tab character.
    static void InstallTabHandling(QWidget *form);

    // The help-context number that the focused widget `focus` stands for in `form`.
    static int helpContextOf(const QWidget *focus, const QWidget *form);

    static int roundHalfEven(int difference);
};
