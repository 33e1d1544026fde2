#pragma once

#include <functional>

class QDialog;

// Shows a modal dialog, with the focus on its first control (TFormHelper::FocusFirstControl)
// unless the dialog gives it to another when shown. A test can answer the next dialogs instead:
// each queued answer gets the dialog, already shown but not modal, fills its controls and presses
// OK or Cancel (usually `dialog.done(QDialog::Accepted)`, which the dialog's own checks may
// refuse); Exec then returns the dialog's result. Answers are taken in order, also by dialogs that
// open from inside an answered dialog, so no test ever waits on a modal loop.
class TDialogRunner
{
public:
    using Answer = std::function<void(QDialog &dialog)>;

    TDialogRunner() = delete;

    // QDialog::Accepted or QDialog::Rejected. A dialog whose answer leaves it open (a refused
    // OK, or nothing pressed) counts as cancelled and is hidden.
    static int Exec(QDialog &dialog);

    // Test seam.
    static void setNextAnswer(Answer answer);
    static int pendingAnswers();
    static void clearAnswers();
};
