/*
 * Builds each reusable dialog once, all with the same owner widget, and hands them out by
 * reference. The check-box group dialog and the article dialog receive the check-box dialog and
 * the option dialog they work with. Those two are declared earlier in the header, so they are
 * already built when the constructor dereferences them. The nine dialogs in the loop get the
 * project for their name checks. Only the form-mailer address dialog can be dropped and rebuilt on
 * demand.
 */
#include "DialogSet.h"

#include "dialogs/AboutBox.h"
#include "dialogs/ArtikelDlg.h"
#include "dialogs/CheckBoxDlg.h"
#include "dialogs/CheckBoxListDlg.h"
#include "dialogs/EditArtikelOptionDlg.h"
#include "dialogs/EinzFieldDlg.h"
#include "dialogs/FileUploadDlg.h"
#include "dialogs/FormMailLinkEditDlg.h"
#include "dialogs/ListBoxDlg.h"
#include "dialogs/MehrzFieldDlg.h"
#include "dialogs/PassFieldDlg.h"
#include "dialogs/RadioButtonsDlg.h"
#include "dialogs/ZwTextDlg.h"

#include <QWidget>

TDialogSet::TDialogSet(QWidget *owner, const TProject *project)
    : m_owner(owner), m_frmEinzField(std::make_unique<TfrmEinzField>(owner)),
      m_frmPassField(std::make_unique<TfrmPassField>(owner)), m_frmMehrzField(std::make_unique<TfrmMehrzField>(owner)),
      m_frmListBox(std::make_unique<TfrmListBox>(owner)), m_frmRadioButtons(std::make_unique<TfrmRadioButtons>(owner)),
      m_frmCheckBox(std::make_unique<TfrmCheckBox>(owner)), m_frmFileUpload(std::make_unique<TfrmFileUpload>(owner)),
      m_frmZwText(std::make_unique<TfrmZwText>(owner)),
      m_frmCheckBoxList(std::make_unique<TfrmCheckBoxList>(*m_frmCheckBox, owner)),
      m_frmEditArtikelOption(std::make_unique<TfrmEditArtikelOption>(owner)),
      m_frmArtikel(std::make_unique<TfrmArtikel>(*m_frmEditArtikelOption, owner)),
      m_aboutBox(std::make_unique<TAboutBox>(owner)), m_formMailLinkEdit(std::make_unique<TfrmFormMailLinkEdit>(owner))
{
    // The article, option, about and address dialogs are not in this list and get no project.
    for (TFieldDialog *dialog : std::initializer_list<TFieldDialog *>{
             m_frmEinzField.get(), m_frmPassField.get(), m_frmMehrzField.get(), m_frmListBox.get(),
             m_frmRadioButtons.get(), m_frmCheckBox.get(), m_frmFileUpload.get(), m_frmZwText.get(),
             m_frmCheckBoxList.get()})
        dialog->setProject(project);
}

// Members go in reverse order: the article dialog before the option dialog it uses, the
// group dialog before the check-box dialog it uses.
TDialogSet::~TDialogSet() = default;

TfrmFormMailLinkEdit &TDialogSet::frmFormMailLinkEdit()
{
    // After releaseFormMailLinkEdit the next call builds a fresh dialog with the same owner, so
    // nothing from its last use carries over.
    if (!m_formMailLinkEdit)
        m_formMailLinkEdit = std::make_unique<TfrmFormMailLinkEdit>(m_owner);
    return *m_formMailLinkEdit;
}

void TDialogSet::releaseFormMailLinkEdit()
{
    m_formMailLinkEdit.reset();
}
