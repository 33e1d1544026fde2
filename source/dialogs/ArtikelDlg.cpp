/*
 * Edits one article, `myField`, in a dialog. LoadFromObject copies the article into the controls,
 * and SaveToObject copies them back. done refuses OK until the price, the tax rate and the name
 * are acceptable. The options table works on `myField->listOptionen` directly: each new, edited or
 * deleted option changes the article at once, not only on OK, and UpdateGrid redraws the table
 * afterwards. Input and select options go through the shared option dialog given to the
 * constructor, and price options through a dialog made for the occasion. With `myField` null,
 * every method that touches the article returns without effect.
 */
#include "ArtikelDlg.h"

#include "EditArtikelOptionDlg.h"
#include "HtmlEditDlg.h"
#include "PriceOptionDlg.h"
#include "model/ArtikelField.h"
#include "model/InputOption.h"
#include "model/SelectOption.h"
#include "model/SelectPriceOption.h"
#include "shared/tools/DialogBody.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/FormHelper.h"
#include "shared/tools/Memo.h"
#include "shared/tools/NumberFormat.h"
#include "shared/tools/TarvMessageBox.h"
#include "shared/tools/UserInput.h"
#include "shared/tools/UserMessages.h"
#include "ui_ArtikelDlg.h"

#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QStyle>

#include <algorithm>

namespace {

// Characters the tax-rate drop-down always has room for: "-100,5" as much as "19".
constexpr int kMwstLength = 6;

// Text for the grid's second column; an option of none of the three kinds gets an empty cell.
QString optionKindText(const TOptionField &option)
{
    if (dynamic_cast<const TSelectPriceOption *>(&option))
        return QStringLiteral("Auswahl/Preis");
    if (dynamic_cast<const TSelectOption *>(&option))
        return QStringLiteral("Auswahlfeld");
    if (dynamic_cast<const TInputOption *>(&option))
        return QStringLiteral("Eingabefeld");
    return QString();
}

// Used when editing price options, so the price dialog works on copies and the option's own
// entries stay untouched if that dialog is cancelled.
std::unique_ptr<TPriceOptionElement> copyOf(const TPriceOptionElement &entry)
{
    auto copy = std::make_unique<TPriceOptionElement>();
    copy->name = entry.name;
    copy->preis = entry.preis;
    return copy;
}

} // namespace

// The option dialog is kept by reference and reused for every input or select option, so it must
// outlive this dialog.
TfrmArtikel::TfrmArtikel(TfrmEditArtikelOption &optionDialog, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmArtikel>()), m_optionDialog(optionDialog)
{
    ui->setupUi(this);
    PrepareUserInput(this);
    TDialogBody::install(this, ui->OK);
    setObjectName(QStringLiteral("frmArtikel"));
    TFormHelper::setPosition(this, TFormPosition::poOwnerFormCenter);
    TFormHelper::InstallTabHandling(this);
    ui->lstOptionen->verticalHeader()->setVisible(false);
    ui->lstOptionen->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->lstOptionen->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    // The menu has this dialog as parent, which deletes it; btNewOptionClick only pops it up, and
    // its actions create the options.
    m_mnuOption = new QMenu(this);
    m_mnuOption->setObjectName(QStringLiteral("mnuOption"));
    // Takes the desktop theme's icon by name and falls back to the style's standard icon where the
    // theme has none.
    const auto icon = [this](const char *name, QStyle::StandardPixmap fallback) {
        return QIcon::fromTheme(QString::fromLatin1(name), style()->standardIcon(fallback));
    };
    QAction *input =
        m_mnuOption->addAction(icon("insert-text", QStyle::SP_FileDialogDetailedView), QStringLiteral("Eingabefeld"));
    input->setObjectName(QStringLiteral("Eingabefeld"));
    QAction *select =
        m_mnuOption->addAction(icon("view-list", QStyle::SP_FileDialogListView), QStringLiteral("Auswahlfeld"));
    select->setObjectName(QStringLiteral("Auswahlfeld"));
    QAction *price = m_mnuOption->addAction(icon("accessories-calculator", QStyle::SP_FileDialogInfoView),
                                            QStringLiteral("Auswahlfeld mit Preis"));
    price->setObjectName(QStringLiteral("mnuPriceOption"));
    connect(input, &QAction::triggered, this, &TfrmArtikel::EingabefeldClick);
    connect(select, &QAction::triggered, this, &TfrmArtikel::AuswahlfeldClick);
    connect(price, &QAction::triggered, this, &TfrmArtikel::mnuPriceOptionClick);

    connect(ui->btNewOption, &QPushButton::clicked, this, &TfrmArtikel::btNewOptionClick);
    connect(ui->btEdit, &QPushButton::clicked, this, &TfrmArtikel::btEditClick);
    connect(ui->btDelete, &QPushButton::clicked, this, &TfrmArtikel::btDeleteClick);
    connect(ui->btHtmlBeschreibung, &QPushButton::clicked, this, &TfrmArtikel::btHtmlBeschreibungClick);
    connect(ui->OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmArtikel::~TfrmArtikel() = default;

// Puts the controls back to the defaults for a new article, with the third tax-rate item
// preselected. It leaves `myField` untouched.
void TfrmArtikel::ClearAll()
{
    ui->edtArtikelNummer->setText(QStringLiteral("0"));
    ui->edtName->clear();
    ui->edtPreis->clear();
    setMwstText(ui->cboMwst->itemText(2));
    ui->memoBeschreibung->setText(QString());
    ui->cboArtikelTyp->setCurrentIndex(0);
    ui->edtLinkLabel->setText(QStringLiteral("Weitere Informationen"));
    ui->edtLink->clear();
    ui->cboNebeneinander->setChecked(false);
    ui->lstOptionen->setRowCount(0);
}

void TfrmArtikel::LoadFromObject()
{
    if (!myField)
        return;
    ui->edtArtikelNummer->setText(myField->artikelNummer);
    ui->edtName->setText(myField->name);
    ui->memoBeschreibung->setText(myField->beschreibung);
    ui->edtPreis->setText(NumberFormat::general(myField->preis));
    setMwstText(NumberFormat::general(myField->mwst));
    // An article type outside the drop-down's range shows no selection; SaveToObject then keeps
    // the stored type instead of overwriting it.
    ui->cboArtikelTyp->setCurrentIndex(
        myField->artikelTyp >= 0 && myField->artikelTyp < ui->cboArtikelTyp->count() ? myField->artikelTyp : -1);
    ui->cboNebeneinander->setChecked(myField->optionenNebeneinander);
    ui->edtLinkLabel->setText(myField->linklabel);
    ui->edtLink->setText(myField->link);
    // A row chosen in the previous article's options is not one of this article's.
    ui->lstOptionen->setRowCount(0);
    UpdateGrid();
}

// Options are missing here because they were already written to the article as they were edited.
void TfrmArtikel::SaveToObject()
{
    if (!myField)
        return;
    myField->artikelNummer = ui->edtArtikelNummer->text();
    myField->name = ui->edtName->text();
    myField->beschreibung = ui->memoBeschreibung->text();
    // OK passes only numbers; a value that cannot be read keeps the article's own.
    myField->preis = NumberFormat::parse(ui->edtPreis->text()).value_or(myField->preis);
    myField->mwst = NumberFormat::parse(ui->cboMwst->currentText()).value_or(myField->mwst);
    if (ui->cboArtikelTyp->currentIndex() >= 0)
        myField->artikelTyp = ui->cboArtikelTyp->currentIndex();
    myField->optionenNebeneinander = ui->cboNebeneinander->isChecked();
    myField->linklabel = ui->edtLinkLabel->text();
    myField->link = ui->edtLink->text();
}

// A rate not in the list gives index -1, which clears the selection before the text is set.
void TfrmArtikel::setMwstText(const QString &text)
{
    // The edit too: a text typed over the selected item does not change the index.
    ui->cboMwst->setCurrentIndex(ui->cboMwst->findText(text));
    ui->cboMwst->setEditText(text);
    // Wide enough for the whole rate: the one to mend ("-100", "-1E-6") shows in full.
    ui->cboMwst->setMinimumContentsLength(std::max(kMwstLength, int(text.size())));
}

void TfrmArtikel::UpdateFormPosition()
{
    TFormHelper::UpdateFormPosition(this);
}

// Only OK is checked; Cancel always closes. All three checks run before returning, so a bad price
// and an empty name each show their message and the dialog stays open.
void TfrmArtikel::done(int result)
{
    if (result == QDialog::Accepted) {
        bool ok = true;
        if (!NumberFormat::parse(ui->edtPreis->text())) {
            UserMessages::showMessage(QStringLiteral("Bitte geben Sie einen korrekten Preis ein."));
            ok = false;
        }
        // No tax rate is negative, and -100 would make the page's tax sum divide by zero.
        const auto mwst = NumberFormat::parse(ui->cboMwst->currentText());
        if (!mwst || *mwst < 0) {
            UserMessages::showMessage(QStringLiteral("Bitte geben Sie eine korrekte Mwst. ein."));
            ok = false;
        }
        if (ui->edtName->text().isEmpty()) {
            UserMessages::showMessage(QStringLiteral("Bitte geben Sie einen Produktnamen ein."));
            ok = false;
        }
        if (!ok)
            return;
    }
    QDialog::done(result);
}

// Existing cells are reused and missing ones created. setRowCount also drops surplus rows, which a
// delete leaves behind, and with no article the table ends up empty.
void TfrmArtikel::UpdateGrid()
{
    QTableWidget *grid = ui->lstOptionen;
    const int count = myField ? int(myField->listOptionen.size()) : 0;
    grid->setRowCount(count);
    for (int row = 0; row < count; ++row) {
        const TOptionField &option = *myField->listOptionen[size_t(row)];
        const QString cells[] = {option.beschriftung, optionKindText(option)};
        for (int column = 0; column < 2; ++column) {
            if (QTableWidgetItem *item = grid->item(row, column))
                item->setText(cells[column]);
            else
                grid->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
}

// Returns -1 when nothing is selected, no article is set, or the current row lies past the
// article's options.
int TfrmArtikel::selectedOption() const
{
    const int row = ui->lstOptionen->currentRow();
    return myField && row >= 0 && size_t(row) < myField->listOptionen.size() ? row : -1;
}

void TfrmArtikel::btNewOptionClick()
{
    m_mnuOption->popup(QCursor::pos());
}

// The shared dialog is cleared for the new option's kind. On cancel the option is destroyed with
// its unique_ptr; on accept it is appended to the article straight away.
void TfrmArtikel::newInputOrSelectOption(std::unique_ptr<TOptionField> option)
{
    if (!myField)
        return;
    m_optionDialog.ClearAll(option->typ());
    m_optionDialog.UpdateFormPosition();
    if (TDialogRunner::Exec(m_optionDialog) != QDialog::Accepted)
        return;
    m_optionDialog.SaveToObject(*option);
    myField->listOptionen.push_back(std::move(option));
    UpdateGrid();
}

void TfrmArtikel::EingabefeldClick()
{
    newInputOrSelectOption(std::make_unique<TInputOption>());
}

void TfrmArtikel::AuswahlfeldClick()
{
    newInputOrSelectOption(std::make_unique<TSelectOption>());
}

// The accepted dialog's entries are moved into the new option, so they leave that dialog empty.
void TfrmArtikel::mnuPriceOptionClick()
{
    if (!myField)
        return;
    TfrmPriceOption dialog(this);
    dialog.UpdateFormPosition();
    if (TDialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    // The entries themselves, with their exact prices, not the money text of the grid.
    auto option = std::make_unique<TSelectPriceOption>();
    option->beschriftung = dialog.optionsName();
    option->elements = std::move(dialog.elements);
    myField->listOptionen.push_back(std::move(option));
    UpdateGrid();
}

// The option's name and entries are replaced only when the dialog is accepted; otherwise the
// copies are discarded with the dialog.
void TfrmArtikel::editPriceOption(TSelectPriceOption &option)
{
    TfrmPriceOption dialog(this);
    dialog.setOptionsName(option.beschriftung);
    for (const auto &entry : option.elements)
        dialog.elements.push_back(copyOf(*entry));
    dialog.UpdateFormPosition();
    if (TDialogRunner::Exec(dialog) != QDialog::Accepted)
        return;
    option.beschriftung = dialog.optionsName();
    option.elements = std::move(dialog.elements);
    UpdateGrid();
}

// Price options have their own dialog. All other kinds go through the shared option dialog, loaded
// from the option, and are written back only on OK.
void TfrmArtikel::btEditClick()
{
    const int row = selectedOption();
    if (row < 0)
        return;
    TOptionField &option = *myField->listOptionen[size_t(row)];
    if (auto *price = dynamic_cast<TSelectPriceOption *>(&option)) {
        editPriceOption(*price);
        return;
    }
    m_optionDialog.LoadFromObject(option);
    if (TDialogRunner::Exec(m_optionDialog) != QDialog::Accepted)
        return;
    m_optionDialog.SaveToObject(option);
    UpdateGrid();
}

void TfrmArtikel::btDeleteClick()
{
    const int row = selectedOption();
    if (row < 0)
        return;
    if (TTarvMessageBox::MessageDialog(QStringLiteral("Soll der Eintrag wirklich gelöscht werden?"),
                                       TMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    // Removing the option shifts the later ones up a row, and UpdateGrid then shrinks the table to
    // match.
    myField->listOptionen.erase(myField->listOptionen.begin() + row);
    UpdateGrid();
}

void TfrmArtikel::btHtmlBeschreibungClick()
{
    // Any exception from creating or running the HTML editor leaves the description as it was and
    // shows a message instead.
    try {
        TfrmHtmlEdit editor(this);
        editor.SetSource(ui->memoBeschreibung->text());
        if (TDialogRunner::Exec(editor) == QDialog::Accepted)
            ui->memoBeschreibung->setText(editor.GetSource());
    } catch (...) {
        UserMessages::showMessage(
            QStringLiteral("Sie benötigen mindestens den InternetExplorer 5.5 zur Nutzung des HTML-Editors."));
    }
}
