/*
 * Edits a single-line text field. It builds on the shared TFieldDialog head and adds the preset,
 * size, maximum length, mandatory flag, message, cookie and check type. The minimum-length edit is
 * shown only for check type 3. For that type, CheckOnOk requires a non-negative whole number, but
 * only after the base name and number checks have passed. Size and length are registered as whole
 * numbers. ClearAll and LoadFromObject end with KeepGivenTexts, so only values the user then
 * changes are checked.
 */
#include "EinzFieldDlg.h"

#include "model/EinzField.h"
#include "shared/tools/LanguageIni.h"
#include "shared/tools/NumberFormat.h"
#include "shared/tools/UserMessages.h"
#include "ui_EinzFieldDlg.h"

#include <limits>

namespace {
// The index in cboCheckType of the check that uses a minimum length.
const int kMinLengthCheck = 3;
}

TfrmEinzField::TfrmEinzField(QWidget *parent) : TFieldDialog(parent), ui(std::make_unique<Ui::TfrmEinzField>())
{
    ui->setupUi(this);
    connect(ui->cboCheckType, &QComboBox::currentIndexChanged, this, &TfrmEinzField::cboCheckTypeSelect);
    FormCreate(ui->PageControl1, ui->edtName, ui->btOk);
    setHeadEdits(ui->edtBeschriftung, ui->edtTextNach);
    requireWholeNumber(ui->edtGroesse, ui->Label9);
    requireWholeNumber(ui->edtLaenge, ui->Label10);
}

TfrmEinzField::~TfrmEinzField() = default;

void TfrmEinzField::ClearAll()
{
    ClearHead();
    ui->edtVorgabewert->clear();
    ui->edtMeldung->clear();
    // These are the defaults for a new field; the KeepGivenTexts call below makes them count as
    // given, not typed.
    ui->edtGroesse->setText(QStringLiteral("15"));
    ui->edtLaenge->setText(QStringLiteral("100"));
    ui->chkPflicht->setChecked(false);
    ui->chkCookie->setIsChecked(false);
    ui->chkVorgabeLoeschen->setChecked(false);
    KeepGivenTexts();
}

void TfrmEinzField::LoadFromObject(const TEinzField &myField)
{
    LoadHead(myField);
    ui->edtVorgabewert->setText(myField.Vorgabewert);
    ui->edtGroesse->setText(myField.Groesse);
    ui->edtLaenge->setText(myField.maxLaenge);
    ui->chkPflicht->setChecked(myField.Pflicht);
    ui->edtMeldung->setText(myField.Meldung);
    ui->chkVorgabeLoeschen->setChecked(myField.VorgabeLoeschen);
    ui->chkCookie->setIsChecked(myField.Cookie);
    // A check type the list does not offer acts as the first one ("Eingabe").
    const int type = myField.PflichtFeldTyp;
    ui->cboCheckType->setCurrentIndex(type >= 0 && type < ui->cboCheckType->count() ? type : 0);
    ui->edtMindestLaenge->setText(QString::number(myField.MinPflichtLaenge));
    // setCurrentIndex emits nothing when the index does not change, so the visibility of the
    // minimum-length edit is set here directly.
    cboCheckTypeSelect();
    KeepGivenTexts();
}

void TfrmEinzField::SaveToObject(TEinzField &myField) const
{
    SaveHead(myField);
    myField.Vorgabewert = ui->edtVorgabewert->text();
    myField.Groesse = ui->edtGroesse->text();
    myField.maxLaenge = ui->edtLaenge->text();
    myField.Pflicht = ui->chkPflicht->isChecked();
    myField.Meldung = ui->edtMeldung->text();
    myField.VorgabeLoeschen = ui->chkVorgabeLoeschen->isChecked();
    myField.Cookie = ui->chkCookie->IsChecked();
    myField.PflichtFeldTyp = ui->cboCheckType->currentIndex();
    // OK refuses an unusable minimum length only where it is used (check type 3); elsewhere
    // text that is no whole number is kept as 0, so saving never fails.
    int minLength = 0;
    if (!ParseWholeNumber(ui->edtMindestLaenge->text(), &minLength))
        minLength = 0;
    myField.MinPflichtLaenge = minLength;
}

bool TfrmEinzField::ParseWholeNumber(const QString &text, int *value)
{
    const auto n = NumberFormat::parseInt(text);
    // A parsed value below or above int's range is refused rather than narrowed.
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
        return false;
    // value may be null, which tests the text alone.
    if (value)
        *value = int(*n);
    return true;
}

void TfrmEinzField::cboCheckTypeSelect()
{
    const bool minLength = ui->cboCheckType->currentIndex() == kMinLengthCheck;
    ui->lblMindestLaenge->setVisible(minLength);
    ui->edtMindestLaenge->setVisible(minLength);
}

bool TfrmEinzField::CheckOnOk()
{
    if (!TFieldDialog::CheckOnOk())
        return false;
    int minLength = 0;
    // A negative number parses but is refused here too; other check types skip this whatever the
    // edit holds.
    if (ui->cboCheckType->currentIndex() == kMinLengthCheck &&
        (!ParseWholeNumber(ui->edtMindestLaenge->text(), &minLength) || minLength < 0)) {
        UserMessages::showMessage(LanguageIni::text(QStringLiteral("txtMinLength0")));
        ui->edtMindestLaenge->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}
