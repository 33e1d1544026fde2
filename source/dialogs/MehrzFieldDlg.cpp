/*
 * Edits a multi-line text field record. The constructor wires the controls into the TFieldDialog
 * base. ClearAll fills the defaults for a new field, and LoadFromObject and SaveToObject copy each
 * control to and from its TMehrzField member. CheckOnOk adds a length check of the preset against
 * the character limit to the base check. ClearAll and LoadFromObject both call KeepGivenTexts
 * last, after every control is set.
 */
#include "MehrzFieldDlg.h"

#include "model/MehrzField.h"
#include "shared/tools/LanguageIni.h"
#include "shared/tools/UserMessages.h"
#include "ui_MehrzFieldDlg.h"

TfrmMehrzField::TfrmMehrzField(QWidget *parent) : TFieldDialog(parent), ui(std::make_unique<Ui::TfrmMehrzField>())
{
    ui->setupUi(this);
    FormCreate(ui->PageControl1, ui->edtName, ui->btOk);
    setHeadEdits(ui->edtBeschriftung, ui->edtTextNach);
    requireWholeNumber(ui->edtHoehe, ui->Label9);
    requireWholeNumber(ui->edtBreite, ui->Label10);
    requireWholeNumber(ui->edtMaxZeichen, ui->Label11);
    watchGivenText(ui->edtVorgabewert);
}

TfrmMehrzField::~TfrmMehrzField() = default;

void TfrmMehrzField::ClearAll()
{
    ClearHead();
    ui->edtZeichenUebrig->setText(LanguageIni::text(QStringLiteral("txtMultiline0")));
    ui->edtVorgabewert->clear();
    ui->MandatoryCheck->setText(QString());
    ui->edtMaxZeichen->clear();
    // A new field starts 5 rows high and 40 wide, with an empty limit, which CheckOnOk treats as
    // no limit.
    ui->edtHoehe->setText(QStringLiteral("5"));
    ui->edtBreite->setText(QStringLiteral("40"));
    ui->MandatoryCheck->setIsChecked(false);
    ui->chkZeichenUebrig->setChecked(false);
    ui->chkVorgabeLoeschen->setChecked(false);
    ui->chkCookie->setIsChecked(false);
    // The counter text above gets its default wording from the language file.
    KeepGivenTexts();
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
    KeepGivenTexts();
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

bool TfrmMehrzField::CheckOnOk()
{
    if (!TFieldDialog::CheckOnOk())
        return false;
    // A preset the visitor's first key would cut. One cleared as the visitor enters the field
    // is a hint, not text that is sent; a project that already held such a preset keeps it
    // until the preset or the limit is changed.
    const QString preset = ui->edtVorgabewert->text();
    // Trimmed, so " 10 " counts as 10 and a limit of blanks only counts as none.
    const QString limitText = ui->edtMaxZeichen->text().trimmed();
    // Accepted without comparing when the limit is empty, when the preset is cleared on entry, or
    // when neither the preset edit nor the limit edit counts as typedIn.
    if (limitText.isEmpty() || ui->chkVorgabeLoeschen->isChecked() ||
        (!typedIn(ui->edtVorgabewert) && !typedIn(ui->edtMaxZeichen)))
        return true;
    // A limit that is no number has a message of its own or came so from the file.
    if (!isWholeNumberOrEmpty(limitText))
        return true;
    const int limit = limitText.toInt();
    // Example: a preset of 12 characters with limit 10 fails, since 12 > 10, so the message gets
    // 12, the limit's label and 10, focus moves to the preset and OK is refused; a preset of
    // exactly 10 characters passes.
    if (preset.size() <= limit)
        return true;
    UserMessages::showMessage(LanguageIni::text(QStringLiteral("txtMultiline1"))
                                  .arg(QString::number(preset.size()), labelName(ui->Label11), QString::number(limit)));
    ui->edtVorgabewert->setFocus(Qt::OtherFocusReason);
    return false;
}
