/*
 * Edits a radio-button group record. Fields are copied to and from TRadioField, with the entry
 * list going through ChoiceListEdit. CheckOnOk adds to the base check a test of the entries as
 * they would be saved.
 */
#include "RadioButtonsDlg.h"

#include "ChoiceListEdit.h"
#include "model/RadioField.h"
#include "ui_RadioButtonsDlg.h"

TfrmRadioButtons::TfrmRadioButtons(QWidget *parent) : TFieldDialog(parent), ui(std::make_unique<Ui::TfrmRadioButtons>())
{
    ui->setupUi(this);
    ChoiceListEdit::watch(ui->edtFelder, QStringLiteral("Werte"), QStringLiteral("ein neues Feld"));
    FormCreate(ui->PageControl1, ui->edtName, ui->btOk);
    setHeadEdits(ui->edtBeschriftung, ui->edtTextNach);
}

TfrmRadioButtons::~TfrmRadioButtons() = default;

void TfrmRadioButtons::ClearAll()
{
    ClearHead();
    ui->edtFelder->clear();
    ChoiceListEdit::takesInput(ui->edtFelder);
    ui->MandatoryCheck->setText(QString());
    ui->MandatoryCheck->setIsChecked(false);
    ui->chkCookie->setIsChecked(false);
    ui->chkSingleLine->setChecked(false);
}

void TfrmRadioButtons::LoadFromObject(const TRadioField &myField)
{
    LoadHead(myField);
    ChoiceListEdit::load(ui->edtFelder, myField.Felder);
    ui->MandatoryCheck->setIsChecked(myField.Pflicht);
    ui->MandatoryCheck->setText(myField.Meldung);
    ui->chkCookie->setIsChecked(myField.Cookie);
    ui->chkSingleLine->setChecked(myField.singleline);
}

void TfrmRadioButtons::SaveToObject(TRadioField &myField) const
{
    SaveHead(myField);
    myField.Felder = ui->edtFelder->text();
    myField.Pflicht = ui->MandatoryCheck->IsChecked();
    myField.Meldung = ui->MandatoryCheck->Text();
    myField.Cookie = ui->chkCookie->IsChecked();
    myField.singleline = ui->chkSingleLine->isChecked();
}

bool TfrmRadioButtons::CheckOnOk()
{
    if (!TFieldDialog::CheckOnOk())
        return false;
    // A scratch field filled by SaveToObject, so the test sees exactly what OK would store without
    // touching the caller's record.
    TRadioField field;
    SaveToObject(field);
    return CheckChoiceCanPass(field, QStringLiteral("txtRadioButtons1"), ui->edtFelder);
}
