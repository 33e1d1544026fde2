#pragma once

#include "FieldDialog.h"

#include <memory>

namespace Ui {
class TfrmMehrzField;
}
class TMehrzField;

// The multi-line text field: its texts, size, mandatory check, character limit with its counter, and cookie.
// OK refuses a preset longer than the limit, as the page's counter would cut it at the first key.
class TfrmMehrzField : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TfrmMehrzField(QWidget *parent = nullptr);
    ~TfrmMehrzField() override;

    void ClearAll();
    void LoadFromObject(const TMehrzField &myField);
    void SaveToObject(TMehrzField &myField) const;

protected:
    bool CheckOnOk() override;

private:
    std::unique_ptr<Ui::TfrmMehrzField> ui;
};
