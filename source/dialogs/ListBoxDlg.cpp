#include "ListBoxDlg.h"

#include "ChoiceListEdit.h"
#include "model/ChoiceList.h"
#include "model/DropDownField.h"
#include "shared/tools/LanguageIni.h"
#include "ui_ListBoxDlg.h"

TfrmListBox::TfrmListBox(QWidget *parent) : TFieldDialog(parent), ui(std::make_unique<Ui::TfrmListBox>())
{
    ui->setupUi(this);
    ChoiceListEdit::watch(ui->edtFelder, QStringLiteral("Werte"), QStringLiteral("ein neues Feld"));
    FormCreate(ui->PageControl1, ui->edtName, ui->btOk);
    setHeadEdits(ui->edtBeschriftung, ui->edtTextNach);
    requireWholeNumber(ui->edtGroesse, ui->Label7);
    watchGivenText(ui->edtFelder);
    // The hint says what the size as typed makes of the field, as the browser reads it.
    connect(ui->edtGroesse, &QLineEdit::textChanged, this, &TfrmListBox::ShowSizeHint);
    ShowSizeHint();
}

TfrmListBox::~TfrmListBox() = default;

void TfrmListBox::ClearAll()
{
    ClearHead();
    ui->edtFelder->clear();
    ChoiceListEdit::takesInput(ui->edtFelder);
    ui->MandatoryCheck->setText(QString());
    ui->edtGroesse->setText(QStringLiteral("5"));
    ui->MandatoryCheck->setIsChecked(false);
    ui->chkCookie->setIsChecked(false);
    KeepGivenTexts();
    m_loadedPflicht.reset();
}

void TfrmListBox::LoadFromObject(const TDropDownField &myField)
{
    LoadHead(myField);
    ui->edtGroesse->setText(myField.Groesse);
    ChoiceListEdit::load(ui->edtFelder, myField.Felder);
    ui->MandatoryCheck->setIsChecked(myField.Pflicht);
    ui->MandatoryCheck->setText(myField.Meldung);
    ui->chkCookie->setIsChecked(myField.Cookie);
    KeepGivenTexts();
    m_loadedPflicht = myField.Pflicht;
}

void TfrmListBox::SaveToObject(TDropDownField &myField) const
{
    SaveHead(myField);
    myField.Groesse = ui->edtGroesse->text();
    myField.Felder = ui->edtFelder->text();
    myField.Pflicht = ui->MandatoryCheck->IsChecked();
    myField.Meldung = ui->MandatoryCheck->Text();
    myField.Cookie = ui->chkCookie->IsChecked();
}

void TfrmListBox::ShowSizeHint()
{
    ui->LabelFirstEntry->setText(LanguageIni::text(selectSizeShowsDropDown(ui->edtGroesse->text())
                                                       ? QStringLiteral("txtDropDown3")
                                                       : QStringLiteral("txtDropDown4")));
}

bool TfrmListBox::CheckOnOk()
{
    if (!TFieldDialog::CheckOnOk())
        return false;
    TDropDownField field;
    SaveToObject(field);
    // Earlier releases took only "0" and "1" for a drop-down: a list they let through passes
    // as long as its size, entries and mandatory mark stay as loaded.
    const bool untouched = m_loadedPflicht == field.Pflicht && !typedIn(ui->edtGroesse) && !typedIn(ui->edtFelder);
    if (untouched && field.Groesse != QLatin1String("0") && field.Groesse != QLatin1String("1") &&
        !splitChoiceList(field.Felder).isEmpty())
        return true;
    // A drop-down needs a second entry, since its first one means "nothing chosen".
    return CheckChoiceCanPass(
        field, field.FirstEntryMeansNothing() ? QStringLiteral("txtDropDown2") : QStringLiteral("txtDropDown1"),
        ui->edtFelder);
}
