#pragma once

#include "FieldDialog.h"

#include <memory>

namespace Ui {
class TfrmEinzField;
}
class TEinzField;

// The single-line text field: its texts, sizes, the mandatory check with its check type and
// minimum length, and the cookie. ClearAll leaves the check type and the minimum length as
// the previous use left them.
class TfrmEinzField : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TfrmEinzField(QWidget *parent = nullptr);
    ~TfrmEinzField() override;

    void ClearAll();
    void LoadFromObject(const TEinzField &myField);
    void SaveToObject(TEinzField &myField) const;

    // A decimal whole number with an optional sign, blanks around it allowed; false when the
    // text is none or does not fit.
    static bool ParseWholeNumber(const QString &text, int *value);

protected:
    bool CheckOnOk() override;

private:
    void cboCheckTypeSelect();

    std::unique_ptr<Ui::TfrmEinzField> ui;
};
