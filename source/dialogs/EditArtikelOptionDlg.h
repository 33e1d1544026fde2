#pragma once

#include "shared/tools/DialogRunner.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmEditArtikelOption;
}
class TOptionField;

// Label and preset value (or "#"-separated choice list) of a free text or selection option.
// Made once and reused; accepts any input. A selection's list takes pasted lines as entries.
class TfrmEditArtikelOption : public QDialog, public TOpeningDialog
{
    Q_OBJECT
public:
    explicit TfrmEditArtikelOption(QWidget *parent = nullptr);
    ~TfrmEditArtikelOption() override;

    // Empties both edits for a new option of the kind `typ` (TOptionField::typ()).
    void ClearAll(const QString &typ);
    void LoadFromObject(const TOptionField &option);
    void SaveToObject(TOptionField &option) const;
    void UpdateFormPosition();

    // As it opens: the focus on the label.
    void DialogOpens() override;

private:
    std::unique_ptr<Ui::TfrmEditArtikelOption> ui;
};
