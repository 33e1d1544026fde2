#pragma once

#include <QObject>

class TDialogSet;
class TFormField;
class TMainGrids;
class TProject;

// New and edit for the form fields: each kind opens its reused dialog. A new field is made
// only when its dialog closes with OK, and an edited field changes only then. The grids are
// rebuilt after every command.
class TFieldCommands : public QObject
{
    Q_OBJECT
public:
    TFieldCommands(TProject &project, TMainGrids &grids, TDialogSet &dialogs, QObject *parent = nullptr);

    // The items of the new-field menu.
    void EinzeiligesTextfeld1Click();
    void PasswordfeldClick();
    void MehrzeiligesTextfeld1Click();
    void ListeDropdownFeld1Click();
    void CheckBox1Click();
    void RadioButtons1Click();
    void DateiUploadFeld1Click();
    void Zwischentext1Click();
    // The calendar field's item, which the menu never shows: its dialog is made for one use.
    void mnuKalenderFeldClick();

    // Edits the field at `row` of the field list in the dialog of its exact kind; a row that
    // is not in the list does nothing.
    void editField(int row);

private:
    template <typename Field, typename Dialog> void newField(Dialog &dialog);
    template <typename Field, typename Dialog> bool editAs(TFormField &field, int row, Dialog &dialog);
    void refresh();

    TProject &m_project;
    TMainGrids &m_grids;
    TDialogSet &m_dialogs;
};
