#pragma once

#include "FieldDialog.h"

#include <memory>

namespace Ui {
class TfrmMehrzField;
}
class TMehrzField;

// The multi-line text field: its texts, size, mandatory check, character limit with its counter, and cookie.
class TfrmMehrzField : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TfrmMehrzField(QWidget *parent = nullptr);
    ~TfrmMehrzField() override;

    void ClearAll();
    void LoadFromObject(const TMehrzField &myField);
    void SaveToObject(TMehrzField &myField) const;

private:
    std::unique_ptr<Ui::TfrmMehrzField> ui;
};
