#include "DialogSet.h"

#include "dialogs/ArtikelDlg.h"
#include "dialogs/EditArtikelOptionDlg.h"

#include <QWidget>

TDialogSet::TDialogSet(QWidget *owner)
    : m_owner(owner), m_frmEditArtikelOption(std::make_unique<TfrmEditArtikelOption>(owner)),
      m_frmArtikel(std::make_unique<TfrmArtikel>(*m_frmEditArtikelOption, owner))
{}

// The article dialog uses the option dialog, so it goes first.
TDialogSet::~TDialogSet()
{
    m_frmArtikel.reset();
    m_frmEditArtikelOption.reset();
}
