#pragma once

class QWidget;

namespace DialogPosition {

// Centres `dialog` as its position mode says (TFormHelper::UpdateFormPosition). A dialog
// not shown yet first takes the size it will be shown in, so it is centred by that size.
void UpdateFormPosition(QWidget *dialog);

} // namespace DialogPosition
