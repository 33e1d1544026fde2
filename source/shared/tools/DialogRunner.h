#pragma once

#include <functional>

class QDialog;

// A dialog with work of its own to do each time it opens: load or reset controls, show its first
// tab, give the focus to a control of its choice. TDialogRunner runs it; a show event is no
// opening, as Qt sends one on restore from minimised too.
class TOpeningDialog
{
public:
    virtual void DialogOpens() = 0;

protected:
    ~TOpeningDialog() = default;
};

// Opens a modal dialog (see Open). A test can answer the next dialogs instead:
// each queued answer gets the dialog, already shown but not modal, fills its controls and presses
// OK or Cancel (usually `dialog.done(QDialog::Accepted)`, which the dialog's own checks may
// refuse); Exec then returns the dialog's result. Answers are taken in order, also by dialogs that
// open from inside an answered dialog, so no test ever waits on a modal loop.
class TDialogRunner
{
public:
    using Answer = std::function<void(QDialog &dialog)>;

    TDialogRunner() = delete;

    // The dialog's opening, before it is shown: the focus on its first control
    // (TFormHelper::FocusFirstControl), then the dialog's own opening work (TOpeningDialog), then
    // no steps to undo from an earlier use (TFormHelper::ForgetUndoHistory). Exec runs it; a test
    // that shows a dialog itself calls it first.
    static void Open(QDialog &dialog);

    // QDialog::Accepted or QDialog::Rejected. A dialog whose answer leaves it open (a refused
    // OK, or nothing pressed) counts as cancelled and is hidden.
    static int Exec(QDialog &dialog);

    // Test seam.
    static void setNextAnswer(Answer answer);
    static int pendingAnswers();
    static void clearAnswers();
};
