#include "FileUploadDlg.h"

#include "model/FileField.h"
#include "ui_FileUploadDlg.h"

TfrmFileUpload::TfrmFileUpload(QWidget *parent) : TFieldDialog(parent), ui(std::make_unique<Ui::TfrmFileUpload>())
{
    ui->setupUi(this);
    FormCreate(nullptr, ui->edtName, ui->btOk);
}

TfrmFileUpload::~TfrmFileUpload() = default;

void TfrmFileUpload::ClearAll()
{
    ui->edtName->clear();
    ui->edtBeschriftung->clear();
    ui->edtTextNach->clear();
    ui->MandatoryCheck->setText(QString());
    ui->edtGroesse->setText(QStringLiteral("15"));
    ui->MandatoryCheck->setIsChecked(false);
    feldNr = -1;
}

void TfrmFileUpload::LoadFromObject(const TFileField &myField)
{
    ui->edtName->setText(myField.Name);
    ui->edtBeschriftung->setText(myField.Beschriftung);
    ui->edtTextNach->setText(myField.BeschriftungNach);
    ui->edtGroesse->setText(myField.Groesse);
    ui->MandatoryCheck->setIsChecked(myField.Pflicht);
    ui->MandatoryCheck->setText(myField.Meldung);
}

void TfrmFileUpload::SaveToObject(TFileField &myField) const
{
    myField.Name = ui->edtName->text();
    myField.Beschriftung = ui->edtBeschriftung->text();
    myField.BeschriftungNach = ui->edtTextNach->text();
    myField.Groesse = ui->edtGroesse->text();
    myField.Pflicht = ui->MandatoryCheck->IsChecked();
    myField.Meldung = ui->MandatoryCheck->Text();
}
