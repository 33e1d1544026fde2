/*
 * Edits a list of priced options in memory. The caller fills the public `elements` vector, and
 * showEvent rebuilds the grid from it. Add, edit, delete and the arrow buttons change `elements`
 * first and call UpdateGrid after, so after each change row i shows element i. Edit, delete and
 * move go through selectedEntry, which ignores a current row outside `elements`. done holds the
 * dialog open on OK while the label is empty.
 */
#include "PriceOptionDlg.h"

#include "EditOptionDlg.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/FormHelper.h"
#include "shared/tools/NumberFormat.h"
#include "shared/tools/UserInput.h"
#include "ui_PriceOptionDlg.h"

#include <QHeaderView>
#include <QStyle>

#include <utility>

TfrmPriceOption::TfrmPriceOption(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmPriceOption>())
{
    ui->setupUi(this);
    PrepareUserInput(this);
    setObjectName(QStringLiteral("frmPriceOption"));
    TFormHelper::setPosition(this, TFormPosition::poOwnerFormCenter);
    TFormHelper::InstallTabHandling(this);
    // Theme icons are used when the desktop has them; otherwise the style's standard arrows.
    ui->btUp->setIcon(QIcon::fromTheme(QStringLiteral("go-up"), style()->standardIcon(QStyle::SP_ArrowUp)));
    ui->btDown->setIcon(QIcon::fromTheme(QStringLiteral("go-down"), style()->standardIcon(QStyle::SP_ArrowDown)));
    ui->lstOptions->verticalHeader()->setVisible(false);
    ui->lstOptions->horizontalHeader()->setStretchLastSection(true);
    // The name column is 200 pixels wide; the surcharge column, as the last section, takes the
    // rest.
    ui->lstOptions->setColumnWidth(0, 200);
    // The red labels keep their room while hidden, so the edits never move or shrink under
    // the mouse when they appear.
    for (QWidget *error : {ui->LabelError, ui->LabelErrorName, ui->LabelErrorPrice}) {
        QSizePolicy policy = error->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        error->setSizePolicy(policy);
    }

    connect(ui->btAdd, &QPushButton::clicked, this, &TfrmPriceOption::btAddClick);
    connect(ui->btEdit, &QPushButton::clicked, this, &TfrmPriceOption::btEditClick);
    connect(ui->btDelete, &QPushButton::clicked, this, &TfrmPriceOption::btDeleteClick);
    connect(ui->btUp, &QToolButton::clicked, this, &TfrmPriceOption::btUpClick);
    connect(ui->btDown, &QToolButton::clicked, this, &TfrmPriceOption::btDownClick);
    connect(ui->btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmPriceOption::~TfrmPriceOption() = default;

QString TfrmPriceOption::optionsName() const
{
    return ui->edtOptionsName->text();
}

void TfrmPriceOption::setOptionsName(const QString &name)
{
    ui->edtOptionsName->setText(name);
}

void TfrmPriceOption::UpdateFormPosition()
{
    TFormHelper::UpdateFormPosition(this);
}

void TfrmPriceOption::showEvent(QShowEvent *event)
{
    // Runs before the base call, so the dialog first appears with the entries the caller put into
    // `elements`.
    UpdateGrid();
    QDialog::showEvent(event);
}

void TfrmPriceOption::UpdateGrid()
{
    QTableWidget *grid = ui->lstOptions;
    // setRowCount both adds rows and drops surplus ones; for example, after a deletion 4 entries
    // leave 4 rows. Items of kept rows are reused, and only missing ones are created.
    grid->setRowCount(int(elements.size()));
    for (int row = 0; row < grid->rowCount(); ++row) {
        const TPriceOptionElement &entry = *elements[size_t(row)];
        const QString cells[] = {entry.name, NumberFormat::money(entry.preis).trimmed()};
        for (int column = 0; column < 2; ++column) {
            if (QTableWidgetItem *item = grid->item(row, column))
                item->setText(cells[column]);
            else
                grid->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
        // Placed after the inner loop, so the item in column 1 exists.
        grid->item(row, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

int TfrmPriceOption::selectedEntry() const
{
    const int row = ui->lstOptions->currentRow();
    return row >= 0 && size_t(row) < elements.size() ? row : -1;
}

void TfrmPriceOption::btAddClick()
{
    bool valid = true;
    if (ui->edtName->text().isEmpty()) {
        ui->LabelErrorName->setVisible(true);
        ui->edtName->setFocus(Qt::OtherFocusReason);
        valid = false;
    }
    // Both checks run before returning, so an empty name and a bad price show both red labels at
    // once; focus then ends on the price edit, which is set last.
    const std::optional<double> price = NumberFormat::parse(ui->edtPreis->text());
    if (!price) {
        ui->edtPreis->setFocus(Qt::OtherFocusReason);
        ui->LabelErrorPrice->setVisible(true);
        valid = false;
    }
    if (!valid)
        return;
    auto entry = std::make_unique<TPriceOptionElement>();
    entry->name = ui->edtName->text();
    entry->preis = *price;
    elements.push_back(std::move(entry));
    ui->edtName->clear();
    ui->edtPreis->clear();
    // On success the edits are emptied and focus returns to the name for the next entry.
    ui->edtName->setFocus(Qt::OtherFocusReason);
    ui->LabelErrorName->setVisible(false);
    ui->LabelErrorPrice->setVisible(false);
    UpdateGrid();
}

void TfrmPriceOption::btEditClick()
{
    const int row = selectedEntry();
    if (row < 0)
        return;
    TPriceOptionElement &entry = *elements[size_t(row)];
    TfrmEditOption dialog(this);
    dialog.setEntry(entry.name, NumberFormat::general(entry.preis));
    if (TDialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    // The dialog accepts only a number.
    entry.name = dialog.name();
    // If the text still fails to parse, value_or keeps the old price rather than a zero.
    entry.preis = NumberFormat::parse(dialog.price()).value_or(entry.preis);
    UpdateGrid();
}

void TfrmPriceOption::btDeleteClick()
{
    const int row = selectedEntry();
    if (row < 0)
        return;
    elements.erase(elements.begin() + row);
    UpdateGrid();
}

void TfrmPriceOption::move(int offset)
{
    const int row = selectedEntry();
    const int other = row + offset;
    // Example: with 3 entries, Up on row 0 gives -1 and Down on row 2 gives 3; both fall outside,
    // so nothing moves.
    if (row < 0 || other < 0 || size_t(other) >= elements.size())
        return;
    std::swap(elements[size_t(row)], elements[size_t(other)]);
    UpdateGrid();
    // The selection follows the moved entry, so repeated clicks keep moving it.
    ui->lstOptions->setCurrentCell(other, 0);
}

void TfrmPriceOption::btUpClick()
{
    move(-1);
}

void TfrmPriceOption::btDownClick()
{
    move(+1);
}

void TfrmPriceOption::done(int result)
{
    // Only acceptance is checked, so Cancel and closing pass through; on an empty label the dialog
    // stays open with the red label shown.
    if (result == QDialog::Accepted && ui->edtOptionsName->text().isEmpty()) {
        ui->LabelError->setVisible(true);
        return;
    }
    QDialog::done(result);
}
