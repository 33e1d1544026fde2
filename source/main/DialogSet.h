#pragma once

#include <memory>

class QWidget;
class TAboutBox;
class TfrmArtikel;
class TfrmCheckBox;
class TfrmEditArtikelOption;
class TfrmCheckBoxList;
class TfrmEinzField;
class TfrmFileUpload;
class TfrmFormMailLinkEdit;
class TfrmListBox;
class TfrmMehrzField;
class TfrmPassField;
class TfrmRadioButtons;
class TfrmZwText;

// The dialogs made once, when the main window is created, and reused for every field, article
// or address of their kind: what a dialog's ClearAll does not reset carries over to its next
// use. Dialogs made for one use are not kept here. The owner window owns the dialogs.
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
    TAboutBox &AboutBox() { return *m_aboutBox; }

    // The form-mailer address dialog; made anew when it was released.
    TfrmFormMailLinkEdit &frmFormMailLinkEdit();
    bool hasFormMailLinkEdit() const { return m_formMailLinkEdit != nullptr; }
    void releaseFormMailLinkEdit();

    // The field dialogs, one per kind; owned by the owner window.
    TfrmEinzField *const frmEinzField;
    TfrmPassField *const frmPassField;
    TfrmMehrzField *const frmMehrzField;
    TfrmListBox *const frmListBox;
    TfrmRadioButtons *const frmRadioButtons;
    TfrmCheckBox *const frmCheckBox;
    TfrmFileUpload *const frmFileUpload;
    TfrmZwText *const frmZwText;
    // Made with the others but shown by no command.
    TfrmCheckBoxList *const frmCheckBoxList;

private:
    QWidget *m_owner;
    std::unique_ptr<TfrmEditArtikelOption> m_frmEditArtikelOption;
    std::unique_ptr<TfrmArtikel> m_frmArtikel;
    std::unique_ptr<TAboutBox> m_aboutBox;
    std::unique_ptr<TfrmFormMailLinkEdit> m_formMailLinkEdit;
};
