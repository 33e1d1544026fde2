#include "MehrzFieldDlg.h"

#include "model/MehrzField.h"
#include "shared/tools/LanguageIni.h"
#include "ui_MehrzFieldDlg.h"

TfrmMehrzField::TfrmMehrzField(QWidget *parent) : TFieldDialog(parent), ui(std::make_unique<Ui::TfrmMehrzField>())
{
    ui->setupUi(this);
    FormCreate(ui->PageControl1, ui->edtName, ui->btOk);
    setHeadEdits(ui->edtBeschriftung, ui->edtTextNach);
}

TfrmMehrzField::~TfrmMehrzField() = default;

void TfrmMehrzField::ClearAll()
{
    ClearHead();
    ui->edtZeichenUebrig->setText(LanguageIni::text(QStringLiteral("txtMultiline0")));
    ui->edtVorgabewert->clear();
    ui->MandatoryCheck->setText(QString());
    ui->edtMaxZeichen->clear();
    ui->edtHoehe->setText(QStringLiteral("5"));
    ui->edtBreite->setText(QStringLiteral("40"));
    ui->MandatoryCheck->setIsChecked(false);
    ui->chkZeichenUebrig->setChecked(false);
    ui->chkVorgabeLoeschen->setChecked(false);
    ui->chkCookie->setIsChecked(false);
}

void TfrmMehrzField::LoadFromObject(const TMehrzField &myField)
{
    LoadHead(myField);
    ui->edtVorgabewert->setText(myField.Vorgabewert);
    ui->edtHoehe->setText(myField.Hoehe);
    ui->edtBreite->setText(myField.Breite);
    ui->MandatoryCheck->setIsChecked(myField.Pflicht);
    ui->MandatoryCheck->setText(myField.Meldung);
    ui->edtMaxZeichen->setText(myField.maxLaenge);
    ui->chkZeichenUebrig->setChecked(myField.zeichenAnzeige);
    ui->edtZeichenUebrig->setText(myField.zeichenAnzeigeText);
    ui->chkVorgabeLoeschen->setChecked(myField.VorgabeLoeschen);
    ui->chkCookie->setIsChecked(myField.Cookie);
}

void TfrmMehrzField::SaveToObject(TMehrzField &myField) const
{
    SaveHead(myField);
    myField.Vorgabewert = ui->edtVorgabewert->text();
    myField.Hoehe = ui->edtHoehe->text();
    myField.Breite = ui->edtBreite->text();
    myField.Pflicht = ui->MandatoryCheck->IsChecked();
    myField.Meldung = ui->MandatoryCheck->Text();
    myField.maxLaenge = ui->edtMaxZeichen->text();
    myField.zeichenAnzeige = ui->chkZeichenUebrig->isChecked();
    myField.zeichenAnzeigeText = ui->edtZeichenUebrig->text();
    myField.VorgabeLoeschen = ui->chkVorgabeLoeschen->isChecked();
    myField.Cookie = ui->chkCookie->IsChecked();
}
