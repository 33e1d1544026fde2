/*
 * Edits a check-box group on owned copies of its entries: LoadFromObject replaces them with fresh
 * copies of the field's entries and SaveToObject replaces the field's entries with fresh copies of
 * these, so cancelling leaves the field untouched. New and Edit run the shared check box dialog in
 * list-entry mode and show it again until the entry's name occurs nowhere else, as counted by
 * GetFieldCountByName. Delete, Up and Down act on the selected row, and every change redraws the
 * table through UpdateGrid. OK runs the base checks, then tests whether the group as it stands can
 * pass.
 */
#include "CheckBoxListDlg.h"

#include "CheckBoxDlg.h"
#include "model/CheckBoxFieldSimple.h"
#include "model/CheckBoxList.h"
#include "model/Project.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/FormHelper.h"
#include "shared/tools/LanguageIni.h"
#include "shared/tools/TarvMessageBox.h"
#include "shared/tools/UserMessages.h"
#include "ui_CheckBoxListDlg.h"

#include <QHeaderView>
#include <QStyle>

namespace {

// Copies the six values the dialogs edit into a new entry, so this dialog's list and the field's
// list never share an entry object.
std::unique_ptr<TCheckBoxFieldSimple> copyEntry(const TCheckBoxFieldSimple &entry)
{
    auto copy = std::make_unique<TCheckBoxFieldSimple>();
    copy->Name = entry.Name;
    copy->Beschriftung = entry.Beschriftung;
    copy->Vorgabewert = entry.Vorgabewert;
    copy->Pflicht = entry.Pflicht;
    copy->Meldung = entry.Meldung;
    copy->Cookie = entry.Cookie;
    return copy;
}

// Uses the desktop theme's icon when there is one, else the style's standard icon.
QIcon themeIcon(const QWidget *w, const char *name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(name), w->style()->standardIcon(fallback));
}

// Switches the entry dialog into list-entry mode for as long as it serves the group dialog.
class TListEntryMode
{
public:
    // Tied to a scope, so the mode is switched off on every way out of a handler, including the
    // early returns on cancel.
    explicit TListEntryMode(TfrmCheckBox &dialog) : m_dialog(dialog) { m_dialog.setCallFromCheckboxList(true); }
    ~TListEntryMode() { m_dialog.setCallFromCheckboxList(false); }
    TListEntryMode(const TListEntryMode &) = delete;
    TListEntryMode &operator=(const TListEntryMode &) = delete;

private:
    TfrmCheckBox &m_dialog;
};

} // namespace

TfrmCheckBoxList::TfrmCheckBoxList(TfrmCheckBox &entryDialog, QWidget *parent)
    : TFieldDialog(parent), ui(std::make_unique<Ui::TfrmCheckBoxList>()), m_entryDialog(entryDialog)
{
    ui->setupUi(this);
    ui->sbNew->setIcon(themeIcon(this, "document-new", QStyle::SP_FileIcon));
    ui->sbEditField->setIcon(themeIcon(this, "document-edit", QStyle::SP_FileDialogDetailedView));
    ui->sbDelField->setIcon(themeIcon(this, "edit-delete", QStyle::SP_TrashIcon));
    ui->sbUp->setIcon(themeIcon(this, "go-up", QStyle::SP_ArrowUp));
    ui->sbDown->setIcon(themeIcon(this, "go-down", QStyle::SP_ArrowDown));
    ui->ListItems->verticalHeader()->setVisible(false);
    ui->ListItems->horizontalHeader()->setStretchLastSection(true);
    // Widths for the first three columns; the last section stretches over the rest.
    const int widths[] = {130, 200, 120};
    for (int c = 0; c < 3; ++c)
        ui->ListItems->setColumnWidth(c, widths[c]);

    connect(ui->sbNew, &QToolButton::clicked, this, &TfrmCheckBoxList::sbNewClick);
    connect(ui->sbEditField, &QToolButton::clicked, this, &TfrmCheckBoxList::sbEditFieldClick);
    connect(ui->sbDelField, &QToolButton::clicked, this, &TfrmCheckBoxList::sbDelFieldClick);
    connect(ui->sbUp, &QToolButton::clicked, this, &TfrmCheckBoxList::sbUpClick);
    connect(ui->sbDown, &QToolButton::clicked, this, &TfrmCheckBoxList::sbDownClick);
    // A double click has made its row current, and the edit handler works on the current row.
    connect(ui->ListItems, &QTableWidget::cellDoubleClicked, this, &TfrmCheckBoxList::sbEditFieldClick);

    FormCreate(nullptr, ui->edtName, ui->btOK);
    connectHtmlButton("btOpenBeschriftung", ui->edtBeschriftung);
    TFormHelper::setPosition(this, TFormPosition::poOwnerFormCenter);
}

TfrmCheckBoxList::~TfrmCheckBoxList() = default;

void TfrmCheckBoxList::LoadFromObject(const TCheckBoxList &obj)
{
    ui->edtBeschriftung->setText(obj.Beschriftung);
    ui->MandatoryCheck->setIsChecked(obj.Pflicht);
    ui->MandatoryCheck->setText(obj.Meldung);
    ui->edtName->setText(obj.Name);
    // Copies from an earlier load are dropped, not merged.
    ListField.clear();
    for (const auto &entry : obj.ListCheckboxes)
        ListField.push_back(copyEntry(*entry));
    UpdateGrid();
}

void TfrmCheckBoxList::SaveToObject(TCheckBoxList &obj) const
{
    obj.Beschriftung = ui->edtBeschriftung->text();
    obj.Pflicht = ui->MandatoryCheck->IsChecked();
    obj.Meldung = ui->MandatoryCheck->Text();
    obj.Name = ui->edtName->text();
    obj.ListCheckboxes.clear();
    for (const auto &entry : ListField)
        obj.ListCheckboxes.push_back(copyEntry(*entry));
}

bool TfrmCheckBoxList::CheckOnOk()
{
    if (!TFieldDialog::CheckOnOk())
        return false;
    // A temporary group built from the controls lets the check see unsaved edits without touching
    // the real field.
    TCheckBoxList field;
    SaveToObject(field);
    return CheckChoiceCanPass(field, QStringLiteral("txtCheckboxList2"), ui->sbNew);
}

void TfrmCheckBoxList::UpdateGrid()
{
    QTableWidget *grid = ui->ListItems;
    // The row count follows the list; existing cell items are reused and only missing ones
    // created, with "x" in the last of the four cells for a mandatory entry.
    grid->setRowCount(int(ListField.size()));
    for (int row = 0; row < grid->rowCount(); ++row) {
        const TCheckBoxFieldSimple &entry = *ListField[size_t(row)];
        const QString cells[] = {entry.Name, entry.Beschriftung, entry.Vorgabewert,
                                 entry.Pflicht ? QStringLiteral("x") : QString()};
        for (int column = 0; column < 4; ++column) {
            if (QTableWidgetItem *item = grid->item(row, column))
                item->setText(cells[column]);
            else
                grid->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
}

// Example: a name used by one project field and by this dialog's row 2, counted with except 2,
// gives 1.
int TfrmCheckBoxList::GetFieldCountByName(const QString &name, int except) const
{
    int count = 0;
    if (const TProject *owner = project()) {
        const auto &fields = owner->ListField;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (fields[i]->Name == name)
                ++count;
            // This group's own entries in the project are the ones being edited here.
            const auto *group = dynamic_cast<const TCheckBoxList *>(fields[i].get());
            // The stored copy of the group being edited, at index feldNr, is skipped, since its
            // current entries are counted from ListField below.
            if (group && int(i) != feldNr)
                for (const auto &entry : group->ListCheckboxes)
                    if (entry->Name == name)
                        ++count;
        }
    }
    for (size_t i = 0; i < ListField.size(); ++i)
        if (int(i) != except && ListField[i]->Name == name)
            ++count;
    // The group's own name counts as typed, not as stored.
    if (ui->edtName->text() == name)
        ++count;
    return count;
}

int TfrmCheckBoxList::selectedRow() const
{
    return ui->ListItems->currentRow();
}

bool TfrmCheckBoxList::IsFieldSelected() const
{
    const int row = selectedRow();
    // currentRow is -1 when nothing is selected; the size test also guards a row past the list.
    return row >= 0 && size_t(row) < ListField.size();
}

void TfrmCheckBoxList::selectRow(int row)
{
    ui->ListItems->setCurrentCell(row, 0);
}

void TfrmCheckBoxList::sbNewClick()
{
    // Message shown for a name that is already taken.
    const QString duplicate = LanguageIni::text(QStringLiteral("txtCalender1"));
    m_entryDialog.ClearAll();
    // Set after ClearAll, which turns list-entry mode off again.
    TListEntryMode mode(m_entryDialog);
    auto entry = std::make_unique<TCheckBoxFieldSimple>();
    m_entryDialog.LoadFromObject(*entry);
    // Shown again, with the input as typed, until the name is unique or the user cancels.
    for (;;) {
        if (TDialogRunner::Exec(m_entryDialog) != QDialog::Accepted)
            return;
        // Saved on every round so the dialog shows the last input again; on cancel the new entry
        // is discarded and the list stays as it was.
        m_entryDialog.SaveToObject(*entry);
        // -1 excludes no row, as the new entry is not in the list yet.
        if (GetFieldCountByName(entry->Name, -1) == 0)
            break;
        UserMessages::showMessage(duplicate);
    }
    ListField.push_back(std::move(entry));
    UpdateGrid();
    selectRow(int(ListField.size()) - 1);
}

void TfrmCheckBoxList::sbEditFieldClick()
{
    if (!IsFieldSelected())
        return;
    const int row = selectedRow();
    TListEntryMode mode(m_entryDialog);
    const QString duplicate = LanguageIni::text(QStringLiteral("txtCalender1"));
    TCheckBoxFieldSimple &entry = *ListField[size_t(row)];
    // The row index reaches the entry dialog's own name checks as its field number.
    m_entryDialog.feldNr = row;
    m_entryDialog.LoadFromObject(entry);
    for (;;) {
        if (TDialogRunner::Exec(m_entryDialog) != QDialog::Accepted)
            return;
        // The name is read from the edit and the entry's own row is excluded, so keeping its name
        // passes; the entry is written only once the name is unique, and a cancel leaves it as it
        // was.
        if (GetFieldCountByName(m_entryDialog.edtName()->text(), row) == 0)
            break;
        UserMessages::showMessage(duplicate);
    }
    m_entryDialog.SaveToObject(entry);
    UpdateGrid();
    selectRow(row);
}

void TfrmCheckBoxList::sbDelFieldClick()
{
    if (!IsFieldSelected())
        return;
    const int row = selectedRow();
    // The entry is removed only on Yes; the table is redrawn either way.
    if (TTarvMessageBox::MessageDialog(LanguageIni::text(QStringLiteral("txtMainFrmDelete")),
                                       TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes)
        ListField.erase(ListField.begin() + row);
    UpdateGrid();
}

void TfrmCheckBoxList::moveSelected(int step)
{
    if (!IsFieldSelected())
        return;
    const int row = selectedRow();
    const int target = row + step;
    // The first row moving up or the last moving down (target -1 or the list size) does nothing.
    if (target < 0 || size_t(target) >= ListField.size())
        return;
    // Only the pointers change places; the selection then follows the moved entry to its new row.
    std::swap(ListField[size_t(row)], ListField[size_t(target)]);
    UpdateGrid();
    selectRow(target);
}

void TfrmCheckBoxList::sbUpClick()
{
    moveSelected(-1);
}

void TfrmCheckBoxList::sbDownClick()
{
    moveSelected(1);
}
