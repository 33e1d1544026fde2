/*
 * Manages the list of form-mailer addresses. The constructor loads the file from the application
 * data folder into the list widget. New, Edit and Delete change only the widget, and done asks on
 * every close whether to write the widget's entries back. The address dialog comes from the shared
 * TDialogSet: New keeps it between uses, and Edit releases it afterwards.
 */
#include "FormMailerTemplatesDlg.h"

#include "FormMailLinkEditDlg.h"
#include "dialogs/DialogSet.h"
#include "files/FormMailerFile.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/FormHelper.h"
#include "shared/tools/LanguageIni.h"
#include "shared/tools/LanguageUi.h"
#include "shared/tools/TarvMessageBox.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/UserInput.h"
#include "shared/tools/UserMessages.h"
#include "ui_FormMailerTemplatesDlg.h"

#include <QStyle>

namespace {

// Returns the theme icon of that name when the desktop theme has one, and the style's stock pixmap
// otherwise.
QIcon themeIcon(const QWidget *w, const char *name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(name), w->style()->standardIcon(fallback));
}

} // namespace

TfrmFormMailerTemplates::TfrmFormMailerTemplates(QWidget *owner, TDialogSet &dialogs)
    : QDialog(owner), ui(std::make_unique<Ui::TfrmFormMailerTemplates>()), m_dialogs(dialogs)
{
    ui->setupUi(this);
    PrepareUserInput(this);
    TFormHelper::setPosition(this, TFormPosition::poMainFormCenter);
    ui->actNew->setIcon(themeIcon(this, "document-new", QStyle::SP_FileIcon));
    ui->actEdit->setIcon(themeIcon(this, "document-edit", QStyle::SP_FileDialogDetailedView));
    ui->actDelete->setIcon(themeIcon(this, "edit-delete", QStyle::SP_TrashIcon));
    ui->actExit->setIcon(themeIcon(this, "application-exit", QStyle::SP_DialogCloseButton));
    // The tool buttons take their icon, text and trigger from the actions, so the two always
    // match.
    ui->ToolButton1->setDefaultAction(ui->actNew);
    ui->ToolButton2->setDefaultAction(ui->actEdit);
    ui->ToolButton3->setDefaultAction(ui->actDelete);
    ui->ToolButton5->setDefaultAction(ui->actExit);
    SetLanguage(this);
    connect(ui->actNew, &QAction::triggered, this, &TfrmFormMailerTemplates::actNewExecute);
    connect(ui->actEdit, &QAction::triggered, this, &TfrmFormMailerTemplates::actEditExecute);
    connect(ui->actDelete, &QAction::triggered, this, &TfrmFormMailerTemplates::actDeleteExecute);
    connect(ui->actExit, &QAction::triggered, this, &TfrmFormMailerTemplates::actExitExecute);
    // The list is filled once, here. FormShow adds to whatever the widget already holds.
    FormShow();
}

TfrmFormMailerTemplates::~TfrmFormMailerTemplates() = default;

void TfrmFormMailerTemplates::FormShow()
{
    ui->lstLinks->addItems(FormMailerFile::read(TTarvPlatform::GetApplicationDataFolder(FormMailerFile::fileName())));
}

QStringList TfrmFormMailerTemplates::links() const
{
    QStringList out;
    for (int i = 0; i < ui->lstLinks->count(); ++i)
        out.append(ui->lstLinks->item(i)->text());
    return out;
}

void TfrmFormMailerTemplates::actNewExecute()
{
    // The address dialog is kept between uses: a new entry starts from the text typed last.
    const bool made = !m_dialogs.hasFormMailLinkEdit();
    TfrmFormMailLinkEdit &edit = m_dialogs.frmFormMailLinkEdit();
    if (made) {
        TFormHelper::UpdateFormPosition(&edit);
    }
    // Cancel adds nothing. OK appends the text as it stands, even if it is empty or already in the
    // list.
    if (TDialogRunner::Exec(edit) == QDialog::Accepted)
        ui->lstLinks->addItem(edit.link());
}

void TfrmFormMailerTemplates::actEditExecute()
{
    QListWidgetItem *item = ui->lstLinks->currentItem();
    // Without a selected current item, Edit does nothing; Delete follows the same rule.
    if (!item || !item->isSelected())
        return;
    const bool made = !m_dialogs.hasFormMailLinkEdit();
    TfrmFormMailLinkEdit &edit = m_dialogs.frmFormMailLinkEdit();
    if (made) {
        TFormHelper::UpdateFormPosition(&edit);
    }
    // The dialog shows the selected address in place of any text left over from New.
    edit.setLink(item->text());
    if (TDialogRunner::Exec(edit) == QDialog::Accepted)
        item->setText(edit.link());
    // The next new entry starts from "http://" again, not from the edited address.
    m_dialogs.releaseFormMailLinkEdit();
}

void TfrmFormMailerTemplates::actDeleteExecute()
{
    QListWidgetItem *item = ui->lstLinks->currentItem();
    // Deleting the item removes it from the widget. The file changes only if the user chooses to
    // save on close.
    if (item && item->isSelected())
        delete item;
}

void TfrmFormMailerTemplates::actExitExecute()
{
    close();
}

// Writes the widget's entries as links() lists them. On failure the error is shown and the result
// is false. A successful write that comes with a notice shows that notice and still returns true.
bool TfrmFormMailerTemplates::SaveToFile()
{
    const DataFile::TWriteOutcome outcome =
        FormMailerFile::write(TTarvPlatform::GetApplicationDataFolder(FormMailerFile::fileName()), links());
    if (!outcome.ok()) {
        UserMessages::showMessage(outcome.error);
        return false;
    }
    if (!outcome.notice.isEmpty())
        UserMessages::showMessage(outcome.notice);
    return true;
}

// Yes closes only after the write succeeds, so a failed save leaves the dialog open with the list
// intact. No closes without writing. Cancel, or any other answer, returns without closing.
void TfrmFormMailerTemplates::done(int result)
{
    // Asked on every close, changed or not: Esc, the window's button, "Beenden".
    switch (TTarvMessageBox::MessageDialog(LanguageIni::text(QStringLiteral("txtSaveChanges")),
                                           TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel)) {
    case mrYes:
        if (!SaveToFile())
            return;
        break;
    case mrNo:
        break;
    default:
        return;
    }
    QDialog::done(result);
}
