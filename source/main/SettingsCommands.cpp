/*
 * Runs the menu commands for settings and help: each dialog is placed by
 * TFormHelper::UpdateFormPosition and run modally through TDialogRunner::Exec. The
 * extended-settings dialog is built per run on the owner widget, filled from the project's
 * ExtSettings and written back only when accepted; the other dialogs receive their data when they
 * are constructed. Help opens the online address from the program's ini file when one is set, else
 * a help page in the application folder.
 */
#include "SettingsCommands.h"

#include "dialogs/AboutBox.h"
#include "dialogs/DialogSet.h"
#include "dialogs/ErwEinstellungenDlg.h"
#include "dialogs/FormMailerTemplatesDlg.h"
#include "dialogs/ProjectSettingsDlg.h"
#include "model/Project.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/FormHelper.h"
#include "shared/tools/IniFile.h"
#include "shared/tools/ProgramSettings.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/WebAddress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The item equal to `value` is chosen. A value no item equals ("UTF-8", "Netto", from a file
// written by hand or by another program) is shown as an item of its own and chosen, so OK keeps
// it until the user picks another.
void select(QComboBox *combo, const QString &value)
{
    // The match is exact and case-sensitive, so a value that differs from an item only in case
    // gets an item of its own.
    int index = combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        // The added item lasts only as long as this dialog, which btErwEinstellungenClick builds
        // afresh for each run, so such items do not pile up.
        combo->addItem(value);
        index = combo->count() - 1;
        combo->setItemData(index, QStringLiteral("So steht es in der Projektdatei."), Qt::ToolTipRole);
    }
    combo->setCurrentIndex(index);
}

} // namespace

TSettingsCommands::TSettingsCommands(TProject &project, QWidget *owner, QObject *parent)
    : QObject(parent), m_project(project), m_owner(owner)
{}

void TSettingsCommands::FormmailerLinksverwalten1Click()
{
    {
        TfrmFormMailerTemplates dialog(m_owner, *m_dialogs);
        TFormHelper::UpdateFormPosition(&dialog);
        TDialogRunner::Exec(dialog);
    }
    Q_EMIT formMailersChanged();
}

void TSettingsCommands::LoadExtSettings(TfrmErwEinstellungen &dialog, const TExtSettings &settings)
{
    dialog.chkIP()->setChecked(settings.ip_informationen);
    dialog.edtIPSperre()->setText(settings.ErrorPages.IPErrorPage);
    dialog.edtDateiUpload()->setText(settings.ErrorPages.FileErrorPage);
    dialog.edtCaptcha()->setText(settings.ErrorPages.CaptchaErrorPage);
    dialog.chkCart()->setChecked(settings.cartActive);
    dialog.edtMeldungCaptcha()->setText(settings.ErrorMessages.CaptchaError);
    // Values no item matches are added by select, so StoreExtSettings reads the same text back
    // when the user leaves the combo alone.
    select(dialog.cboEncoding(), settings.encoding);
    select(dialog.cboBruttoNetto(), settings.tax);
}

void TSettingsCommands::StoreExtSettings(const TfrmErwEinstellungen &dialog, TExtSettings &settings)
{
    settings.ip_informationen = dialog.chkIP()->isChecked();
    settings.ErrorPages.IPErrorPage = dialog.edtIPSperre()->text();
    settings.ErrorPages.FileErrorPage = dialog.edtDateiUpload()->text();
    settings.ErrorPages.CaptchaErrorPage = dialog.edtCaptcha()->text();
    settings.cartActive = dialog.chkCart()->isChecked();
    settings.ErrorMessages.CaptchaError = dialog.edtMeldungCaptcha()->text();
    // The combo's text is stored as it is, including a value select added.
    settings.encoding = dialog.cboEncoding()->currentText();
    settings.tax = dialog.cboBruttoNetto()->currentText();
}

void TSettingsCommands::btErwEinstellungenClick()
{
    TfrmErwEinstellungen dialog(m_owner);
    TFormHelper::UpdateFormPosition(&dialog);
    LoadExtSettings(dialog, m_project.ExtSettings);
    // On cancel, ExtSettings stays as it was and the dialog's edits are dropped.
    if (TDialogRunner::Exec(dialog) == QDialog::Accepted)
        StoreExtSettings(dialog, m_project.ExtSettings);
}

void TSettingsCommands::Eigen1Click()
{
    TfrmProjectSettings dialog(m_owner, m_project.ExtSettings.ProjectSettings);
    TFormHelper::UpdateFormPosition(&dialog);
    TDialogRunner::Exec(dialog);
}

QString TSettingsCommands::onlineHelpAddress()
{
    const TIniFile ini = ReadProgramSettingsFile(ProgramSettings().IniFileName());
    // The entry is trimmed, so a blank entry counts as no address.
    const QString address = ini.value(QStringLiteral("Help"), QStringLiteral("Address")).trimmed();
    // A non-empty address gets a suffix: "help" becomes "help_linux/".
    return address.isEmpty() ? QString() : address + QStringLiteral("_linux/");
}

void TSettingsCommands::actHelpExecute()
{
    const QString address = onlineHelpAddress();
    // Without an online address, the help page in the application folder is opened instead.
    if (!address.isEmpty())
        WebAddress::open(address);
    else
        TTarvPlatform::Open(TTarvPlatform::GetApplicationFolder(helpPageName()));
}

void TSettingsCommands::actInfoExecute()
{
    // The about box is owned by m_dialogs and reused, unlike the dialogs built for each command.
    TAboutBox &about = m_dialogs->AboutBox();
    TFormHelper::UpdateFormPosition(&about);
    TDialogRunner::Exec(about);
}
