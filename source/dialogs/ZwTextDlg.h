#pragma once

#include "FieldDialog.h"

#include <memory>

namespace Ui {
class TfrmZwText;
}
class TZwField;

// The heading row: one text, HTML allowed, line breaks kept. It has no name, so OK closes it
// without a check.
class TfrmZwText : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TfrmZwText(QWidget *parent = nullptr);
    ~TfrmZwText() override;

    void ClearAll();
    void LoadFromObject(const TZwField &myField);
    void SaveToObject(TZwField &myField) const;

    void DialogOpens() override;

private:
    std::unique_ptr<Ui::TfrmZwText> ui;
};
