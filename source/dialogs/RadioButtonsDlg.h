#pragma once

#include "FieldDialog.h"

#include <memory>

namespace Ui {
class TfrmRadioButtons;
}
class TRadioField;

// The radio-button group: its texts, entries (separated by "#", saved as typed), mandatory check, one-line layout and
// cookie.
class TfrmRadioButtons : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TfrmRadioButtons(QWidget *parent = nullptr);
    ~TfrmRadioButtons() override;

    void ClearAll();
    void LoadFromObject(const TRadioField &myField);
    void SaveToObject(TRadioField &myField) const;

protected:
    bool CheckOnOk() override;

private:
    std::unique_ptr<Ui::TfrmRadioButtons> ui;
};
