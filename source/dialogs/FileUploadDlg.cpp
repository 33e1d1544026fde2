/*
 * Fills and reads the file-upload field dialog. ClearAll sets the values for a new field,
 * LoadFromObject copies a stored field into the controls, and SaveToObject writes them back. Both
 * fill methods end with KeepGivenTexts, so the size as given passes OK until the user types in it.
 */
#include "FileUploadDlg.h"

#include "model/FileField.h"
#include "ui_FileUploadDlg.h"

TfrmFileUpload::TfrmFileUpload(QWidget *parent) : TFieldDialog(parent), ui(std::make_unique<Ui::TfrmFileUpload>())
{
    ui->setupUi(this);
    // There is no tab widget. The name edit gets the name checks, and btOk is the button Enter
    // presses.
    FormCreate(nullptr, ui->edtName, ui->btOk);
    setHeadEdits(ui->edtBeschriftung, ui->edtTextNach);
    requireWholeNumber(ui->edtGroesse, ui->lblGroesse);
}

TfrmFileUpload::~TfrmFileUpload() = default;

void TfrmFileUpload::ClearAll()
{
    ClearHead();
    ui->MandatoryCheck->setText(QString());
    // A new upload field starts with the size 15, a whole number, so OK takes it as it is.
    ui->edtGroesse->setText(QStringLiteral("15"));
    ui->MandatoryCheck->setIsChecked(false);
    KeepGivenTexts();
}

void TfrmFileUpload::LoadFromObject(const TFileField &myField)
{
    LoadHead(myField);
    ui->edtGroesse->setText(myField.Groesse);
    ui->MandatoryCheck->setIsChecked(myField.Pflicht);
    ui->MandatoryCheck->setText(myField.Meldung);
    KeepGivenTexts();
}

void TfrmFileUpload::SaveToObject(TFileField &myField) const
{
    SaveHead(myField);
    myField.Groesse = ui->edtGroesse->text();
    // The message is saved even when the box is unchecked, so it is still there if the mark is set
    // again later.
    myField.Pflicht = ui->MandatoryCheck->IsChecked();
    myField.Meldung = ui->MandatoryCheck->Text();
}
