#include "ListBoxDlg.h"

#include "model/DropDownField.h"
#include "ui_ListBoxDlg.h"

TfrmListBox::TfrmListBox(QWidget *parent) : TFieldDialog(parent), ui(std::make_unique<Ui::TfrmListBox>())
{
    ui->setupUi(this);
    FormCreate(ui->PageControl1, ui->edtName, ui->btOk);
}

TfrmListBox::~TfrmListBox() = default;

void TfrmListBox::ClearAll()
{
    ui->edtName->clear();
    ui->edtBeschriftung->clear();
    ui->edtTextNach->clear();
    ui->edtFelder->clear();
    ui->MandatoryCheck->setText(QString());
    ui->edtGroesse->setText(QStringLiteral("5"));
    ui->MandatoryCheck->setIsChecked(false);
    ui->chkCookie->setIsChecked(false);
    feldNr = -1;
}

void TfrmListBox::LoadFromObject(const TDropDownField &myField)
{
    ui->edtName->setText(myField.Name);
    ui->edtBeschriftung->setText(myField.Beschriftung);
    ui->edtTextNach->setText(myField.BeschriftungNach);
    ui->edtGroesse->setText(myField.Groesse);
    ui->edtFelder->setText(myField.Felder);
    ui->MandatoryCheck->setIsChecked(myField.Pflicht);
    ui->MandatoryCheck->setText(myField.Meldung);
    ui->chkCookie->setIsChecked(myField.Cookie);
}

void TfrmListBox::SaveToObject(TDropDownField &myField) const
{
    myField.Name = ui->edtName->text();
    myField.Beschriftung = ui->edtBeschriftung->text();
    myField.BeschriftungNach = ui->edtTextNach->text();
    myField.Groesse = ui->edtGroesse->text();
    myField.Felder = ui->edtFelder->text();
    myField.Pflicht = ui->MandatoryCheck->IsChecked();
    myField.Meldung = ui->MandatoryCheck->Text();
    myField.Cookie = ui->chkCookie->IsChecked();
}
