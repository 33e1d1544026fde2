#pragma once

#include "FieldDialog.h"

#include <memory>

namespace Ui {
class TfrmPassField;
}
class TPassField;

// The password field: its texts, sizes, mandatory check and cookie flag.
class TfrmPassField : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TfrmPassField(QWidget *parent = nullptr);
    ~TfrmPassField() override;

    void ClearAll();
    void LoadFromObject(const TPassField &myField);
    void SaveToObject(TPassField &myField) const;

private:
    std::unique_ptr<Ui::TfrmPassField> ui;
};
