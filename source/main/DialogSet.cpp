#include "DialogSet.h"

#include "dialogs/AboutBox.h"
#include "dialogs/FormMailLinkEditDlg.h"

#include <QWidget>

TDialogSet::TDialogSet(QWidget *owner)
    : m_owner(owner), m_aboutBox(std::make_unique<TAboutBox>(owner)),
      m_formMailLinkEdit(std::make_unique<TfrmFormMailLinkEdit>(owner))
{}

TDialogSet::~TDialogSet() = default;

TfrmFormMailLinkEdit &TDialogSet::frmFormMailLinkEdit()
{
    if (!m_formMailLinkEdit)
        m_formMailLinkEdit = std::make_unique<TfrmFormMailLinkEdit>(m_owner);
    return *m_formMailLinkEdit;
}

void TDialogSet::releaseFormMailLinkEdit()
{
    m_formMailLinkEdit.reset();
}
