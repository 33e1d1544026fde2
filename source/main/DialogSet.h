#pragma once

class QWidget;
class TfrmCheckBox;
class TfrmCheckBoxList;
class TfrmEinzField;
class TfrmFileUpload;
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
};
