#include "DialogRunner.h"

#include "FormHelper.h"
#include "ModalWindows.h"

#include <QDialog>
#include <QQueue>

namespace {

QQueue<TDialogRunner::Answer> &answers()
{
    static QQueue<TDialogRunner::Answer> queue;
    return queue;
}

} // namespace

void TDialogRunner::Open(QDialog &dialog)
{
    // A dialog made once and reused would open on the control it was left at, with the steps that
    // emptied or loaded it, and what was typed in its last use, to undo.
    TFormHelper::FocusFirstControl(&dialog);
    if (auto *opening = dynamic_cast<TOpeningDialog *>(&dialog))
        opening->DialogOpens();
    TFormHelper::ForgetUndoHistory(&dialog);
}

int TDialogRunner::Exec(QDialog &dialog)
{
    Open(dialog);
    if (answers().isEmpty()) {
        if (!ModalWindows::mayOpen(
                QStringLiteral("dialog \"%1\" (%2)").arg(dialog.windowTitle(), dialog.objectName()))) {
            dialog.setResult(QDialog::Rejected);
            return QDialog::Rejected;
        }
        return dialog.exec();
    }
    const Answer answer = answers().dequeue();
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    answer(dialog);
    if (dialog.isVisible()) {
        // Nothing closed it: as if the user had pressed Esc, without running any OK check.
        dialog.hide();
        dialog.setResult(QDialog::Rejected);
    }
    return dialog.result();
}

void TDialogRunner::setNextAnswer(Answer answer)
{
    answers().enqueue(std::move(answer));
}

int TDialogRunner::pendingAnswers()
{
    return int(answers().size());
}

void TDialogRunner::clearAnswers()
{
    answers().clear();
}
