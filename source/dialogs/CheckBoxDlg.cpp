/*
 * Edits a single check box field: ClearAll sets defaults, with "X" as the value sent and
 * list-entry mode off, and LoadFromObject and SaveToObject copy texts, value, mandatory check and
 * cookie between the field and the controls. On OK the name is checked for being empty, an empty
 * value only draws a warning, then duplicate and reserved names are checked, or only reserved ones
 * in list-entry mode.
 */
#include "CheckBoxDlg.h"

#include "FieldNameCheck.h"
#include "model/CheckBoxField.h"
#include "shared/tools/UserMessages.h"
#include "ui_CheckBoxDlg.h"

const QString TfrmCheckBox::DefaultValueWarning =
    QStringLiteral("Please enter a default value. Otherwise this field will not be trasmitted.");

TfrmCheckBox::TfrmCheckBox(QWidget *parent) : TFieldDialog(parent), ui(std::make_unique<Ui::TfrmCheckBox>())
{
    ui->setupUi(this);
    FormCreate(ui->PageControl1, ui->edtName, ui->btOk);
    setHeadEdits(ui->edtBeschriftung, ui->edtTextNach);
}

TfrmCheckBox::~TfrmCheckBox() = default;

QLineEdit *TfrmCheckBox::edtName() const
{
    return ui->edtName;
}

void TfrmCheckBox::setCallFromCheckboxList(bool on)
{
    FCallFromCheckBoxList = on;
    ui->LabelTextAfterField->setVisible(!on);
    ui->edtTextNach->setVisible(!on);
}

void TfrmCheckBox::ClearAll()
{
    ClearHead();
    ui->MandatoryCheck->setText(QString());
    // A new box sends "X" when ticked unless the user changes it.
    ui->edtVorgabewert->setText(QStringLiteral("X"));
    setCallFromCheckboxList(false);
    ui->MandatoryCheck->setIsChecked(false);
    ui->chkCookie->setIsChecked(false);
}

void TfrmCheckBox::LoadFromObject(const TCheckBoxField &myField)
{
    LoadHead(myField);
    ui->edtVorgabewert->setText(myField.Vorgabewert);
    ui->MandatoryCheck->setIsChecked(myField.Pflicht);
    ui->MandatoryCheck->setText(myField.Meldung);
    ui->chkCookie->setIsChecked(myField.Cookie);
}

void TfrmCheckBox::SaveToObject(TCheckBoxField &myField) const
{
    SaveHead(myField);
    myField.Vorgabewert = ui->edtVorgabewert->text();
    myField.Pflicht = ui->MandatoryCheck->IsChecked();
    myField.Meldung = ui->MandatoryCheck->Text();
    myField.Cookie = ui->chkCookie->IsChecked();
}

bool TfrmCheckBox::CheckOnOk()
{
    using namespace FieldNameCheck;
    SelectFirstTab();
    bool ok = check(ui->edtName, feldNr, project(), Empty);
    // The warning comes only when the name passed its empty check, and it never makes OK fail.
    if (ok && ui->edtVorgabewert->text().isEmpty()) {
        // A box without a value sends nothing when ticked; the user may still want that.
        UserMessages::showMessage(DefaultValueWarning);
        ui->edtVorgabewert->setFocus(Qt::OtherFocusReason);
    }
    // In list-entry mode the group dialog checks the name against its other entries.
    const Checks rest = FCallFromCheckBoxList ? Checks(Reserved) : Checks(Duplicate | Reserved);
    // The remaining checks run before `ok` is looked at, so their messages appear even after an
    // empty name; OK passes only when both name checks pass.
    return check(ui->edtName, feldNr, project(), rest) && ok;
}
