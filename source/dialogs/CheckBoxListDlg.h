#pragma once

#include "FieldDialog.h"

#include <memory>
#include <vector>

namespace Ui {
class TfrmCheckBoxList;
}
class TCheckBoxFieldSimple;
class TCheckBoxList;
class TfrmCheckBox;

// A check-box group: its name, label and mandatory setting, and its boxes (the entries). The
// dialog works on copies of the entries and hands them to the field only on SaveToObject.
// Entries are created and edited in the check box dialog, switched into list-entry mode while
// it serves this dialog. An entry name may occur nowhere else in the form: not as a field
// name, not in another group, not twice in this group and not as this group's own name.
class TfrmCheckBoxList : public TFieldDialog
{
    Q_OBJECT
public:
    // `entryDialog` edits the entries; it must outlive this dialog.
    explicit TfrmCheckBoxList(TfrmCheckBox &entryDialog, QWidget *parent = nullptr);
    ~TfrmCheckBoxList() override;

    void LoadFromObject(const TCheckBoxList &obj);
    void SaveToObject(TCheckBoxList &obj) const;

protected:
    bool CheckOnOk() override;

private:
    void UpdateGrid();
    // How often `name` occurs among the fields of the main window, the entries of its other
    // check-box groups, this dialog's entries except the one at `except`, and this group's name.
    int GetFieldCountByName(const QString &name, int except) const;
    bool IsFieldSelected() const;
    int selectedRow() const;
    void selectRow(int row);

    void sbNewClick();
    void sbEditFieldClick();
    void sbDelFieldClick();
    void sbUpClick();
    void sbDownClick();
    void moveSelected(int step);

    std::unique_ptr<Ui::TfrmCheckBoxList> ui;
    TfrmCheckBox &m_entryDialog;
    // Working copies of the entries, in list order.
    std::vector<std::unique_ptr<TCheckBoxFieldSimple>> ListField;
};
