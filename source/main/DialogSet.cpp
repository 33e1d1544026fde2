#include "DialogSet.h"

#include "dialogs/CheckBoxDlg.h"
#include "dialogs/CheckBoxListDlg.h"
#include "dialogs/EinzFieldDlg.h"
#include "dialogs/FileUploadDlg.h"
#include "dialogs/ListBoxDlg.h"
#include "dialogs/MehrzFieldDlg.h"
#include "dialogs/PassFieldDlg.h"
#include "dialogs/RadioButtonsDlg.h"
#include "dialogs/ZwTextDlg.h"

#include <QWidget>

TDialogSet::TDialogSet(QWidget *owner)
    : frmEinzField(new TfrmEinzField(owner)), frmPassField(new TfrmPassField(owner)),
      frmMehrzField(new TfrmMehrzField(owner)), frmListBox(new TfrmListBox(owner)),
      frmRadioButtons(new TfrmRadioButtons(owner)), frmCheckBox(new TfrmCheckBox(owner)),
      frmFileUpload(new TfrmFileUpload(owner)), frmZwText(new TfrmZwText(owner)),
      frmCheckBoxList(new TfrmCheckBoxList(*frmCheckBox, owner)), m_owner(owner)
{}

TDialogSet::~TDialogSet() = default;
