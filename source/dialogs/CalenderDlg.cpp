/*
 * Edits a date field and, beside it, the calendar design record shared by all date fields. The
 * constructor presets the year range to the current year ±5; DialogOpens copies the design record
 * into the controls through FormShow, and LoadFromObject and SaveToObject move the field's own
 * values. Closing with Accepted first writes the controls back into the caller's design record,
 * then hands over to the base dialog, whose checks this class extends with the year order. The
 * preview fills a template from the application folder with language texts, design CSS and years,
 * writes it to the temp folder and opens it.
 */
#include "CalenderDlg.h"

#include "files/PageFile.h"
#include "model/CalField.h"
#include "model/CodeExport.h"
#include "model/ExtSettings.h"
#include "shared/tools/FormHelper.h"
#include "shared/tools/LanguageIni.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/UserMessages.h"
#include "ui_CalenderDlg.h"

#include <QDate>

const QString TfrmCalender::DefaultGroesse = QStringLiteral("12");

namespace {

// Each key is both the language key of its text and, as {#key#}, the placeholder the preview
// template holds for it, so the order of the lists does not matter.
const char *const kMonthKeys[] = {"calJan", "calFeb", "calMar", "calApr", "calMay", "calJun",
                                  "calJul", "calAug", "calSep", "calOkt", "calNov", "calDez"};
const char *const kDayKeys[] = {"calMo", "calTu", "calWe", "calTh", "calFr", "calSa", "calSu"};

// The design keeps the spin boxes as texts; a text that is no number shows as the minimum.
void setSpinText(QSpinBox *spin, const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    spin->setValue(ok ? value : spin->minimum());
}

// Clearing the index first keeps no earlier selection; the stored text is then set as the edit
// text, whether or not it matches an item.
void setComboText(QComboBox *combo, const QString &text)
{
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

// A TFileError is reported under its own name, any other std::exception just as "Exception".
QString errorKind(const std::exception &e)
{
    return dynamic_cast<const TFileError *>(&e) ? QStringLiteral("TFileError") : QStringLiteral("Exception");
}

} // namespace

TfrmCalender::TfrmCalender(TCalendarDesign &design, QWidget *parent)
    : TFieldDialog(parent), ui(std::make_unique<Ui::TfrmCalender>()), m_design(design)
{
    ui->setupUi(this);
    connect(ui->buttonPreview, &QPushButton::clicked, this, &TfrmCalender::buttonPreviewClick);
    // These years are only defaults for a new field; LoadFromObject overwrites both with the
    // field's own years.
    const int year = QDate::currentDate().year();
    ui->edtStartYear->setValue(year - 5);
    ui->edtEndYear->setValue(year + 5);
    FormCreate(ui->PageControl1, ui->edtName, ui->btOk);
    setHeadEdits(ui->edtBeschriftung, ui->edtTextNach);
    TFormHelper::setPosition(this, TFormPosition::poOwnerFormCenter);
}

TfrmCalender::~TfrmCalender() = default;

void TfrmCalender::DialogOpens()
{
    TFieldDialog::DialogOpens();
    FormShow();
}

void TfrmCalender::FormShow()
{
    const TCalendarDesign &d = m_design;
    setComboText(ui->cboFont, d.cboFont);
    setSpinText(ui->edtFontSize, d.edtFontSize);
    ui->edtTextColor->SetText(d.edtTextColor);
    ui->edtBGColorDay->SetText(d.edtBGColorDay);
    ui->edtBGColorHeader->SetText(d.edtBGColorHeader);
    ui->edtTextColorHeader->SetText(d.edtTextColorHeader);
    ui->edtBGColorCal->SetText(d.edtBGColorCal);
    setSpinText(ui->edtBorderSize, d.edtBorderSize);
    setComboText(ui->edtBorderType, d.edtBorderType);
    ui->edtBorderColor->SetText(d.edtBorderColor);
    // An index outside the list, such as -1 from a design saved with no choice, falls back to the
    // first date format.
    const int format = d.cboDateFormat;
    ui->cboDateFormat->setCurrentIndex(format >= 0 && format < ui->cboDateFormat->count() ? format : 0);
}

TCalendarDesign TfrmCalender::designFromControls() const
{
    // A colour typed but not yet confirmed counts, as it would once the edit loses the focus.
    for (TTarvColorText *colour : {ui->edtTextColor, ui->edtBGColorDay, ui->edtBGColorHeader, ui->edtTextColorHeader,
                                   ui->edtBGColorCal, ui->edtBorderColor})
        colour->commitTyped();
    TCalendarDesign d;
    d.cboFont = ui->cboFont->currentText();
    // Spin boxes are stored as their text, so they round-trip through setSpinText on the next
    // open.
    d.edtFontSize = ui->edtFontSize->text();
    d.edtTextColor = ui->edtTextColor->GetText();
    d.edtBGColorDay = ui->edtBGColorDay->GetText();
    d.edtBGColorHeader = ui->edtBGColorHeader->GetText();
    d.edtTextColorHeader = ui->edtTextColorHeader->GetText();
    d.edtBGColorCal = ui->edtBGColorCal->GetText();
    d.edtBorderSize = ui->edtBorderSize->text();
    d.edtBorderType = ui->edtBorderType->currentText();
    d.edtBorderColor = ui->edtBorderColor->GetText();
    d.cboDateFormat = ui->cboDateFormat->currentIndex();
    return d;
}

void TfrmCalender::LoadFromObject(const TCalField &field)
{
    LoadHead(field);
    ui->edtVorgabewert->setText(field.Vorgabewert);
    ui->chkVorgabeLoeschen->setChecked(field.VorgabeLoeschen);
    ui->MandatoryCheck->setIsChecked(field.Pflicht);
    ui->MandatoryCheck->setText(field.Meldung);
    ui->chkCookie->setIsChecked(field.Cookie);
    ui->edtStartYear->setValue(field.StartYear);
    ui->edtEndYear->setValue(field.EndYear);
}

void TfrmCalender::SaveToObject(TCalField &field) const
{
    SaveHead(field);
    field.Vorgabewert = ui->edtVorgabewert->text();
    field.VorgabeLoeschen = ui->chkVorgabeLoeschen->isChecked();
    field.Pflicht = ui->MandatoryCheck->IsChecked();
    field.Meldung = ui->MandatoryCheck->Text();
    field.Cookie = ui->chkCookie->IsChecked();
    field.StartYear = ui->edtStartYear->value();
    field.EndYear = ui->edtEndYear->value();
    // The dialog has no size control: a field without a width gets one that fits a date.
    if (field.Groesse.isEmpty())
        field.Groesse = DefaultGroesse;
}

void TfrmCalender::btOkClick()
{
    // The whole record is replaced, so every design value in the caller's record takes the state
    // of the controls.
    m_design = designFromControls();
}

void TfrmCalender::done(int result)
{
    // The design is stored by OK itself, whatever the checks on the field then say.
    if (result == QDialog::Accepted)
        btOkClick();
    TFieldDialog::done(result);
}

bool TfrmCalender::CheckOnOk()
{
    // The year check runs even when the base checks failed, so both messages can appear on one OK.
    bool ok = TFieldDialog::CheckOnOk();
    // Equal start and end years pass; only an end year below the start year is refused.
    if (ui->edtEndYear->value() < ui->edtStartYear->value()) {
        UserMessages::showMessage(LanguageIni::text(QStringLiteral("txtCalender2")));
        ui->edtStartYear->setFocus(Qt::OtherFocusReason);
        ok = false;
    }
    return ok;
}

QString TfrmCalender::PreviewPath()
{
    // A fixed file name, so each preview overwrites the previous one.
    return TTarvPlatform::GetTempFolder(QStringLiteral("cal_preview.html"));
}

QString TfrmCalender::PreviewText() const
{
    QString text =
        TTarvPlatform::OpenTextFile(TTarvPlatform::GetApplicationFolder(QStringLiteral("cal/cal_preview.html")));
    const auto language = LanguageIni::cachedText();
    for (const char *key : kMonthKeys)
        text.replace(QStringLiteral("{#%1#}").arg(QLatin1String(key)), language(QLatin1String(key)));
    for (const char *key : kDayKeys)
        text.replace(QStringLiteral("{#%1#}").arg(QLatin1String(key)), language(QLatin1String(key)));
    // The preview shows the design as it stands in the controls, always with the first date format.
    TCalendarDesign design = designFromControls();
    design.cboDateFormat = 0;
    text.replace(QLatin1String("<!-- CALCSS -->"), TCodeExport::GenerateCalendarCSS(design));
    const int end = ui->edtEndYear->value();
    int start = ui->edtStartYear->value();
    // A start above the end would leave the preview with no years, so it is moved to five years
    // before the end: end E and start E+3 give E-5 to E.
    if (start > end)
        start = end - 5;
    text.replace(QLatin1String("{#StartYear#}"), QString::number(start));
    text.replace(QLatin1String("{#EndYear#}"), QString::number(end));
    return text;
}

void TfrmCalender::ShowPreview()
{
    // Declared outside the try so the file can still be opened after it.
    QString path;
    try {
        const QString text = PreviewText();
        path = PreviewPath();
        // The writer returns an error text, empty on success; a non-empty one is thrown so it
        // reaches the same report as any other failure.
        const QString error = PageFile::write(path, text);
        if (!error.isEmpty())
            throw TFileError(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2").arg(path, error));
    } catch (const std::exception &e) {
        // After a failure the kind and the message are shown one after the other, and nothing is
        // opened.
        UserMessages::showMessage(QStringLiteral("Exception class name = ") + errorKind(e));
        UserMessages::showMessage(QStringLiteral("Exception message = ") + QString::fromStdString(e.what()));
        return;
    }
    TTarvPlatform::Open(path);
}

void TfrmCalender::buttonPreviewClick()
{
    ShowPreview();
}
