#pragma once

#include "FieldDialog.h"

#include <memory>

namespace Ui {
class TfrmCheckBox;
}
class TCheckBoxField;

// A single check box: its texts, the value it sends when ticked, mandatory check and cookie.
// It also edits the entries of a check-box group ("list-entry mode"): the text after the field
// is hidden then, and the duplicate-name check is left to the group dialog, which knows the
// group's other entries.
class TfrmCheckBox : public TFieldDialog
{
    Q_OBJECT
public:
    // Shown when OK is pressed with an empty default value; a warning only.
    static const QString DefaultValueWarning;

    explicit TfrmCheckBox(QWidget *parent = nullptr);
    ~TfrmCheckBox() override;

    void ClearAll();
    void LoadFromObject(const TCheckBoxField &myField);
    void SaveToObject(TCheckBoxField &myField) const;

    // List-entry mode on or off; ClearAll turns it off.
    void setCallFromCheckboxList(bool on);
    bool callFromCheckboxList() const { return FCallFromCheckBoxList; }

    // The name edit, for the group dialog's own check of an entry's name.
    QLineEdit *edtName() const;

protected:
    bool CheckOnOk() override;

private:
    std::unique_ptr<Ui::TfrmCheckBox> ui;
    bool FCallFromCheckBoxList = false;
};
