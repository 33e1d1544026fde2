#include "RadioButtonsDlg.h"

#include "model/RadioField.h"
#include "ui_RadioButtonsDlg.h"

TfrmRadioButtons::TfrmRadioButtons(QWidget *parent) : TFieldDialog(parent), ui(std::make_unique<Ui::TfrmRadioButtons>())
{
    ui->setupUi(this);
    FormCreate(ui->PageControl1, ui->edtName, ui->btOk);
}

TfrmRadioButtons::~TfrmRadioButtons() = default;

void TfrmRadioButtons::ClearAll()
{
    ui->edtName->clear();
    ui->edtBeschriftung->clear();
    ui->edtFelder->clear();
    ui->MandatoryCheck->setText(QString());
    ui->edtTextNach->clear();
    ui->MandatoryCheck->setIsChecked(false);
    ui->chkCookie->setIsChecked(false);
    ui->chkSingleLine->setChecked(false);
    feldNr = -1;
}

void TfrmRadioButtons::LoadFromObject(const TRadioField &myField)
{
    ui->edtName->setText(myField.Name);
    ui->edtBeschriftung->setText(myField.Beschriftung);
    ui->edtFelder->setText(myField.Felder);
    ui->MandatoryCheck->setIsChecked(myField.Pflicht);
    ui->MandatoryCheck->setText(myField.Meldung);
    ui->edtTextNach->setText(myField.BeschriftungNach);
    ui->chkCookie->setIsChecked(myField.Cookie);
    ui->chkSingleLine->setChecked(myField.singleline);
}

void TfrmRadioButtons::SaveToObject(TRadioField &myField) const
{
    myField.Name = ui->edtName->text();
    myField.Beschriftung = ui->edtBeschriftung->text();
    myField.Felder = ui->edtFelder->text();
    myField.Pflicht = ui->MandatoryCheck->IsChecked();
    myField.Meldung = ui->MandatoryCheck->Text();
    myField.BeschriftungNach = ui->edtTextNach->text();
    myField.Cookie = ui->chkCookie->IsChecked();
    myField.singleline = ui->chkSingleLine->isChecked();
}
