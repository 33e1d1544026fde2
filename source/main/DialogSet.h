#pragma once

#include <memory>

class QWidget;
class TfrmArtikel;
class TfrmEditArtikelOption;

// The dialogs made once, when the main window is created, and reused for every field, article
// or address of their kind: what a dialog's ClearAll does not reset carries over to its next
// use. Dialogs made for one use are not kept here.
class TDialogSet
{
public:
    explicit TDialogSet(QWidget *owner);
    ~TDialogSet();
    TDialogSet(const TDialogSet &) = delete;
    TDialogSet &operator=(const TDialogSet &) = delete;

    QWidget *owner() const { return m_owner; }

    TfrmEditArtikelOption &frmEditArtikelOption() { return *m_frmEditArtikelOption; }
    TfrmArtikel &frmArtikel() { return *m_frmArtikel; }

private:
    QWidget *m_owner;
    std::unique_ptr<TfrmEditArtikelOption> m_frmEditArtikelOption;
    std::unique_ptr<TfrmArtikel> m_frmArtikel;
};
