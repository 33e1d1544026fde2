/*
 * Edits a password field record. The constructor hands the controls to the TFieldDialog base,
 * ClearAll fills the defaults for a new field, and LoadFromObject and SaveToObject copy each
 * control to and from its TPassField member. There is no CheckOnOk override, so OK applies the
 * base check only.
 */
#include "PassFieldDlg.h"

#include "model/PassField.h"
#include "ui_PassFieldDlg.h"

TfrmPassField::TfrmPassField(QWidget *parent) : TFieldDialog(parent), ui(std::make_unique<Ui::TfrmPassField>())
{
    ui->setupUi(this);
    FormCreate(ui->PageControl1, ui->edtName, ui->btOk);
    setHeadEdits(ui->edtBeschriftung, ui->edtTextNach);
    requireWholeNumber(ui->edtGroesse, ui->lblGroesse);
    requireWholeNumber(ui->edtLaenge, ui->lblLaenge);
}

TfrmPassField::~TfrmPassField() = default;

void TfrmPassField::ClearAll()
{
    ClearHead();
    ui->edtVorgabewert->clear();
    ui->MandatoryCheck->setText(QString());
    // A new field starts with size 15 and a limit of 100.
    ui->edtGroesse->setText(QStringLiteral("15"));
    ui->edtLaenge->setText(QStringLiteral("100"));
    ui->MandatoryCheck->setIsChecked(false);
    ui->chkVorgabeLoeschen->setChecked(false);
    ui->chkCookie->setIsChecked(false);
    KeepGivenTexts();
}

void TfrmPassField::LoadFromObject(const TPassField &myField)
{
    LoadHead(myField);
    ui->edtVorgabewert->setText(myField.Vorgabewert);
    ui->edtGroesse->setText(myField.Groesse);
    // edtLaenge is the limit edit: it reads and writes maxLaenge.
    ui->edtLaenge->setText(myField.maxLaenge);
    ui->MandatoryCheck->setIsChecked(myField.Pflicht);
    ui->MandatoryCheck->setText(myField.Meldung);
    ui->chkVorgabeLoeschen->setChecked(myField.VorgabeLoeschen);
    ui->chkCookie->setIsChecked(myField.Cookie);
    KeepGivenTexts();
}

void TfrmPassField::SaveToObject(TPassField &myField) const
{
    SaveHead(myField);
    myField.Vorgabewert = ui->edtVorgabewert->text();
    myField.Groesse = ui->edtGroesse->text();
    myField.maxLaenge = ui->edtLaenge->text();
    myField.Pflicht = ui->MandatoryCheck->IsChecked();
    myField.Meldung = ui->MandatoryCheck->Text();
    myField.VorgabeLoeschen = ui->chkVorgabeLoeschen->isChecked();
    myField.Cookie = ui->chkCookie->IsChecked();
}
