/*
 * Builds all the reused dialogs at once, each with the given owner, and tears down the article
 * dialog and its option dialog in a fixed order. Only the form-mailer address dialog can be
 * released and rebuilt on demand.
 */
#include "DialogSet.h"

#include "dialogs/AboutBox.h"
#include "dialogs/ArtikelDlg.h"
#include "dialogs/EditArtikelOptionDlg.h"
#include "dialogs/CheckBoxDlg.h"
#include "dialogs/CheckBoxListDlg.h"
#include "dialogs/EinzFieldDlg.h"
#include "dialogs/FileUploadDlg.h"
#include "dialogs/FormMailLinkEditDlg.h"
#include "dialogs/ListBoxDlg.h"
#include "dialogs/MehrzFieldDlg.h"
#include "dialogs/PassFieldDlg.h"
#include "dialogs/RadioButtonsDlg.h"
#include "dialogs/ZwTextDlg.h"

#include <QWidget>

// Members are built in declaration order, so frmCheckBox exists before frmCheckBoxList takes it,
// and the option dialog exists before the article dialog takes it.
TDialogSet::TDialogSet(QWidget *owner)
    : frmEinzField(new TfrmEinzField(owner)), frmPassField(new TfrmPassField(owner)),
      frmMehrzField(new TfrmMehrzField(owner)), frmListBox(new TfrmListBox(owner)),
      frmRadioButtons(new TfrmRadioButtons(owner)), frmCheckBox(new TfrmCheckBox(owner)),
      frmFileUpload(new TfrmFileUpload(owner)), frmZwText(new TfrmZwText(owner)),
      frmCheckBoxList(new TfrmCheckBoxList(*frmCheckBox, owner)), m_owner(owner),
      m_frmEditArtikelOption(std::make_unique<TfrmEditArtikelOption>(owner)),
      m_frmArtikel(std::make_unique<TfrmArtikel>(*m_frmEditArtikelOption, owner)),
      m_aboutBox(std::make_unique<TAboutBox>(owner)),
      m_formMailLinkEdit(std::make_unique<TfrmFormMailLinkEdit>(owner))
{}

// The article dialog uses the option dialog, so it goes first.
TDialogSet::~TDialogSet()
{
    m_frmArtikel.reset();
    m_frmEditArtikelOption.reset();
}

TfrmFormMailLinkEdit &TDialogSet::frmFormMailLinkEdit()
{
    // Rebuilt after releaseFormMailLinkEdit, so the next use starts from a freshly built dialog
    // rather than the state of the old one.
    if (!m_formMailLinkEdit)
        m_formMailLinkEdit = std::make_unique<TfrmFormMailLinkEdit>(m_owner);
    return *m_formMailLinkEdit;
}

void TDialogSet::releaseFormMailLinkEdit()
{
    m_formMailLinkEdit.reset();
}
