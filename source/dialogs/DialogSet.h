#pragma once

#include <memory>

class QWidget;
class TProject;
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
// use. Dialogs made for one use are not kept here.
class TDialogSet
{
public:
    // The field dialogs check new names against `project`'s fields.
    explicit TDialogSet(QWidget *owner, const TProject *project = nullptr);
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

    // The field dialogs, one per kind, and the check-box group dialog.
    TfrmEinzField &frmEinzField() { return *m_frmEinzField; }
    TfrmPassField &frmPassField() { return *m_frmPassField; }
    TfrmMehrzField &frmMehrzField() { return *m_frmMehrzField; }
    TfrmListBox &frmListBox() { return *m_frmListBox; }
    TfrmRadioButtons &frmRadioButtons() { return *m_frmRadioButtons; }
    TfrmCheckBox &frmCheckBox() { return *m_frmCheckBox; }
    TfrmFileUpload &frmFileUpload() { return *m_frmFileUpload; }
    TfrmZwText &frmZwText() { return *m_frmZwText; }
    TfrmCheckBoxList &frmCheckBoxList() { return *m_frmCheckBoxList; }

private:
    QWidget *m_owner;
    std::unique_ptr<TfrmEinzField> m_frmEinzField;
    std::unique_ptr<TfrmPassField> m_frmPassField;
    std::unique_ptr<TfrmMehrzField> m_frmMehrzField;
    std::unique_ptr<TfrmListBox> m_frmListBox;
    std::unique_ptr<TfrmRadioButtons> m_frmRadioButtons;
    std::unique_ptr<TfrmCheckBox> m_frmCheckBox;
    std::unique_ptr<TfrmFileUpload> m_frmFileUpload;
    std::unique_ptr<TfrmZwText> m_frmZwText;
    std::unique_ptr<TfrmCheckBoxList> m_frmCheckBoxList;
    std::unique_ptr<TfrmEditArtikelOption> m_frmEditArtikelOption;
    std::unique_ptr<TfrmArtikel> m_frmArtikel;
    std::unique_ptr<TAboutBox> m_aboutBox;
    std::unique_ptr<TfrmFormMailLinkEdit> m_formMailLinkEdit;
};
