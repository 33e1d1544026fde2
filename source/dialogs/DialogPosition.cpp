#include "DialogPosition.h"

#include "shared/tools/FormHelper.h"

#include <QWidget>

namespace DialogPosition {

void UpdateFormPosition(QWidget *dialog)
{
    if (!dialog->testAttribute(Qt::WA_Resized)) {
        dialog->adjustSize();
        // Still free to take its own size when shown, as if it had not been sized here.
        dialog->setAttribute(Qt::WA_Resized, false);
    }
    TFormHelper::UpdateFormPosition(dialog);
}

} // namespace DialogPosition
