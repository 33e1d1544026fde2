/*
 * Creates and edits form fields through their dialogs. newField clears and shows a kind's reused
 * dialog and appends a new field only on OK. editAs checks the field's exact dynamic type, loads
 * the field into the matching dialog and saves it back on OK. editField tries each reused dialog
 * in turn and handles the calendar kind separately, with a dialog built for that one call from the
 * project's calendar design. Every command ends by rebuilding the grids.
 */
#include "FieldCommands.h"

#include "MainGrids.h"
#include "dialogs/CalenderDlg.h"
#include "dialogs/CheckBoxDlg.h"
#include "dialogs/DialogSet.h"
#include "dialogs/EinzFieldDlg.h"
#include "dialogs/FileUploadDlg.h"
#include "dialogs/ListBoxDlg.h"
#include "dialogs/MehrzFieldDlg.h"
#include "dialogs/PassFieldDlg.h"
#include "dialogs/RadioButtonsDlg.h"
#include "dialogs/ZwTextDlg.h"
#include "model/CalField.h"
#include "model/CheckBoxField.h"
#include "model/DropDownField.h"
#include "model/EinzField.h"
#include "model/FileField.h"
#include "model/MehrzField.h"
#include "model/PassField.h"
#include "model/Project.h"
#include "model/RadioField.h"
#include "model/ZwField.h"
#include "shared/tools/DialogRunner.h"

#include <memory>
#include <typeinfo>

TFieldCommands::TFieldCommands(TProject &project, TMainGrids &grids, TDialogSet &dialogs, QObject *parent)
    : QObject(parent), m_project(project), m_grids(grids), m_dialogs(dialogs)
{}

void TFieldCommands::refresh()
{
    m_grids.UpDateGrid(m_project);
}

template <typename Field, typename Dialog> void TFieldCommands::newField(Dialog &dialog)
{
    // ClearAll runs before the dialog is shown, so a new field does not start from the last field
    // edited in this dialog; whatever ClearAll leaves alone still carries over.
    dialog.ClearAll();
    dialog.UpdateFormPosition();
    if (TDialogRunner::Exec(dialog) == QDialog::Accepted) {
        auto field = std::make_unique<Field>();
        dialog.SaveToObject(*field);
        m_project.ListField.push_back(std::move(field));
    }
    refresh();
}

template <typename Field, typename Dialog> bool TFieldCommands::editAs(TFormField &field, int row, Dialog &dialog)
{
    // The exact kind: a field derived from another kind has a dialog of its own.
    if (typeid(field) != typeid(Field))
        return false;
    // The cast is valid because typeid has shown that the dynamic type is exactly Field.
    auto &typed = static_cast<Field &>(field);
    dialog.feldNr = row;
    dialog.LoadFromObject(typed);
    dialog.UpdateFormPosition();
    if (TDialogRunner::Exec(dialog) == QDialog::Accepted)
        dialog.SaveToObject(typed);
    // Returns true once the kind has matched, whether OK or Cancel closed the dialog, so the
    // caller's chain stops here.
    return true;
}

void TFieldCommands::EinzeiligesTextfeld1Click()
{
    newField<TEinzField>(m_dialogs.frmEinzField());
}

void TFieldCommands::PasswordfeldClick()
{
    newField<TPassField>(m_dialogs.frmPassField());
}

void TFieldCommands::MehrzeiligesTextfeld1Click()
{
    newField<TMehrzField>(m_dialogs.frmMehrzField());
}

void TFieldCommands::ListeDropdownFeld1Click()
{
    newField<TDropDownField>(m_dialogs.frmListBox());
}

void TFieldCommands::CheckBox1Click()
{
    newField<TCheckBoxField>(m_dialogs.frmCheckBox());
}

void TFieldCommands::RadioButtons1Click()
{
    newField<TRadioField>(m_dialogs.frmRadioButtons());
}

void TFieldCommands::DateiUploadFeld1Click()
{
    newField<TFileField>(m_dialogs.frmFileUpload());
}

void TFieldCommands::Zwischentext1Click()
{
    newField<TZwField>(m_dialogs.frmZwText());
}

void TFieldCommands::mnuKalenderFeldClick()
{
    TfrmCalender dialog(m_project.ExtSettings.CalendarDesign, m_dialogs.owner());
    dialog.setProject(&m_project);
    // editAs passes the field's row, but a new field has no row yet, so -1 is set here.
    dialog.feldNr = -1;
    dialog.UpdateFormPosition();
    if (TDialogRunner::Exec(dialog) == QDialog::Accepted) {
        auto field = std::make_unique<TCalField>();
        dialog.SaveToObject(*field);
        m_project.ListField.push_back(std::move(field));
    }
    refresh();
}

void TFieldCommands::editField(int row)
{
    if (row < 0 || size_t(row) >= m_project.ListField.size())
        return;
    TFormField &field = *m_project.ListField[size_t(row)];
    // Example: for a TPassField, editAs<TEinzField> fails its typeid check, editAs<TPassField>
    // opens frmPassField and returns true, and || skips the rest.
    TDialogSet &d = m_dialogs;
    // A kind none of these dialogs edits is left as it is.
    [[maybe_unused]] const bool edited =
        editAs<TEinzField>(field, row, d.frmEinzField()) || editAs<TPassField>(field, row, d.frmPassField()) ||
        editAs<TMehrzField>(field, row, d.frmMehrzField()) || editAs<TDropDownField>(field, row, d.frmListBox()) ||
        editAs<TRadioField>(field, row, d.frmRadioButtons()) || editAs<TCheckBoxField>(field, row, d.frmCheckBox()) ||
        editAs<TFileField>(field, row, d.frmFileUpload()) || editAs<TZwField>(field, row, d.frmZwText());
    // The calendar dialog stays out of the chain because it is built per call, with the project
    // and its calendar design, and only when the kind is TCalField.
    if (typeid(field) == typeid(TCalField)) {
        TfrmCalender calendar(m_project.ExtSettings.CalendarDesign, m_dialogs.owner());
        calendar.setProject(&m_project);
        editAs<TCalField>(field, row, calendar);
    }
    refresh();
}
