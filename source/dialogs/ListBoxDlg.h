#pragma once

#include "FieldDialog.h"

#include <memory>
#include <optional>

namespace Ui {
class TfrmListBox;
}
class TDropDownField;

// The drop-down or list field: its texts, size, entries (separated by "#", saved as typed), mandatory check and cookie.
class TfrmListBox : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TfrmListBox(QWidget *parent = nullptr);
    ~TfrmListBox() override;

    void ClearAll();
    void LoadFromObject(const TDropDownField &myField);
    void SaveToObject(TDropDownField &myField) const;

protected:
    bool CheckOnOk() override;

private:
    void ShowSizeHint();

    // The mandatory mark as loaded; none while a new field is entered.
    std::optional<bool> m_loadedPflicht;

    std::unique_ptr<Ui::TfrmListBox> ui;
};
