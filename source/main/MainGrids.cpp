/*
 * Fills the field grid, the article grid and the placeholder combo box from the project's lists,
 * and reads the selection back. UpDateGrid sizes each grid to its list, rewrites every cell, and
 * refills the combo box with the names of fields that offer a placeholder. It then restores each
 * selected row that still falls inside its list. The select functions check the current row
 * against the list size, so callers get either -1 or an index into the list.
 */
#include "MainGrids.h"

#include "model/ArtikelField.h"
#include "model/FormField.h"
#include "model/Project.h"
#include "shared/tools/LanguageIni.h"
#include "shared/tools/NumberFormat.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>

namespace {

// A cell shows only the start of a long text (a heading may hold millions of characters): the
// grid lays out the whole text of a cell whenever it draws it.
QString shownInCell(const QString &text)
{
    constexpr qsizetype kShown = 1000;
    // Example: a 1500-character heading shows its first 1000 characters plus an ellipsis, 1001
    // characters in all.
    return text.size() <= kShown ? text : text.first(kShown) + QChar(0x2026);
}

void setCell(QTableWidget *grid, int row, int column, const QString &text)
{
    const QString shown = shownInCell(text);
    // An item already in the cell is rewritten, so a rebuild creates items only for newly added
    // rows; setItem hands each new item to the table.
    if (QTableWidgetItem *item = grid->item(row, column)) {
        item->setText(shown);
        return;
    }
    grid->setItem(row, column, new QTableWidgetItem(shown));
}

int validRow(const QTableWidget *grid, size_t count)
{
    const int row = grid->currentRow();
    // Also gives -1 when the current row lies past the end of the list, not only when nothing is
    // selected.
    return row >= 0 && size_t(row) < count ? row : -1;
}

} // namespace

TMainGrids::TMainGrids(QTableWidget *itemList, QTableWidget *lstArtikel, QComboBox *cboPlatzhalter, QObject *parent)
    : QObject(parent), m_itemList(itemList), m_lstArtikel(lstArtikel), m_cboPlatzhalter(cboPlatzhalter)
{
    // Widths in pixels for name, label, type and required, in the column order UpDateGrid fills;
    // the article widths are for number, name, price, tax and type.
    const int fieldWidths[] = {150, 200, 175, 100};
    for (int c = 0; c < 4; ++c)
        m_itemList->setColumnWidth(c, fieldWidths[c]);
    const int articleWidths[] = {100, 250, 100, 100, 100};
    for (int c = 0; c < 5; ++c)
        m_lstArtikel->setColumnWidth(c, articleWidths[c]);
    for (QTableWidget *grid : {m_itemList, m_lstArtikel}) {
        grid->verticalHeader()->setVisible(false);
        grid->horizontalHeader()->setStretchLastSection(true);
    }
}

QString TMainGrids::typeText(const TFormField &field)
{
    const QString typ = field.typName();
    if (typ == QLatin1String("TEinzField"))
        return QStringLiteral("Einzeiliges Textfeld");
    if (typ == QLatin1String("TMehrzField"))
        return QStringLiteral("Mehrzeiliges Textfeld");
    if (typ == QLatin1String("TDropDownField"))
        return QStringLiteral("Liste / Dropdown");
    if (typ == QLatin1String("TZwField"))
        return QStringLiteral("Zwischenfeld");
    if (typ == QLatin1String("TPassField"))
        return QStringLiteral("Passwortfeld");
    if (typ == QLatin1String("TCheckBoxField"))
        return QStringLiteral("Checkbox");
    if (typ == QLatin1String("TRadioField"))
        return QStringLiteral("Radio Button(s)");
    if (typ == QLatin1String("TFileField"))
        return QStringLiteral("Datei-Upload Feld");
    // The calendar text comes from the language file rather than a fixed string; an unknown kind
    // gives an empty type text.
    if (typ == QLatin1String("TCalField"))
        return LanguageIni::text(QStringLiteral("48"));
    return QString();
}

bool TMainGrids::offersPlaceholder(const TFormField &field)
{
    const QString typ = field.typName();
    // Only TZwField and TFileField are left out of the placeholder list.
    return typ != QLatin1String("TZwField") && typ != QLatin1String("TFileField");
}

QString TMainGrids::artikelTypText(int artikelTyp)
{
    switch (artikelTyp) {
    case 0:
        return QStringLiteral("Normaler Artikel");
    case 1:
        return QStringLiteral("Festpreis Artikel");
    case 2:
        return QStringLiteral("Auswahlfeld Artikel");
    default:
        return QString();
    }
}

void TMainGrids::UpDateGrid(const TProject &project)
{
    // The current rows are read before setRowCount can drop them. Rows that remain keep their
    // items, which setCell then rewrites.
    const int fieldRow = m_itemList->currentRow();
    const int articleRow = m_lstArtikel->currentRow();

    m_itemList->setRowCount(int(project.ListField.size()));
    m_cboPlatzhalter->clear();
    int row = 0;
    for (const auto &field : project.ListField) {
        setCell(m_itemList, row, 0, field->Name);
        setCell(m_itemList, row, 1, field->Beschriftung);
        setCell(m_itemList, row, 2, typeText(*field));
        if (offersPlaceholder(*field))
            m_cboPlatzhalter->addItem(field->Name);
        setCell(m_itemList, row, 3, field->Pflicht ? QStringLiteral("X") : QString());
        ++row;
    }
    // No placeholder is preselected after the refill.
    m_cboPlatzhalter->setCurrentIndex(-1);

    m_lstArtikel->setRowCount(int(project.ListArtikel.size()));
    row = 0;
    for (const auto &article : project.ListArtikel) {
        setCell(m_lstArtikel, row, 0, article->artikelNummer);
        setCell(m_lstArtikel, row, 1, article->name);
        setCell(m_lstArtikel, row, 2, NumberFormat::general(article->preis));
        setCell(m_lstArtikel, row, 3, NumberFormat::general(article->mwst));
        setCell(m_lstArtikel, row, 4, artikelTypText(article->artikelTyp));
        ++row;
    }

    // Keep the selected row where it still names an entry.
    if (fieldRow >= 0 && fieldRow < m_itemList->rowCount())
        selectField(fieldRow);
    // Example: if the last of 5 articles was selected and then deleted, articleRow 4 is not below
    // the new count of 4, so no row is reselected here.
    if (articleRow >= 0 && articleRow < m_lstArtikel->rowCount())
        selectArtikel(articleRow);
}

int TMainGrids::selectedField(const TProject &project) const
{
    return validRow(m_itemList, project.ListField.size());
}

int TMainGrids::selectedArtikel(const TProject &project) const
{
    return validRow(m_lstArtikel, project.ListArtikel.size());
}

void TMainGrids::selectField(int row)
{
    m_itemList->setCurrentCell(row, 0);
}

void TMainGrids::selectArtikel(int row)
{
    m_lstArtikel->setCurrentCell(row, 0);
}
