/*
 * Deletes and moves entries of the field and article lists, and passes edit requests on as signals
 * carrying the row. Rows come from the grids' selectedField or selectedArtikel, which give either
 * -1 or a valid index. After a move, the grid selection follows the moved entry.
 */
#include "ListCommands.h"

#include "MainGrids.h"
#include "model/ArtikelField.h"
#include "model/FormField.h"
#include "model/Project.h"
#include "shared/tools/TarvMessageBox.h"

#include <utility>

TListCommands::TListCommands(TProject &project, TMainGrids &grids, QObject *parent)
    : QObject(parent), m_project(project), m_grids(grids)
{}

void TListCommands::refresh()
{
    m_grids.UpDateGrid(m_project);
}

template <typename List> void TListCommands::remove(List &list, int row)
{
    // -1 means there is no valid selection: nothing is asked and the grids are not rebuilt.
    if (row < 0)
        return;
    if (TTarvMessageBox::MessageDialog(QStringLiteral("Soll der Eintrag wirklich gelöscht werden?"),
                                       TMsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes)
        list.erase(list.begin() + row);
    // The grids are rebuilt after No as well, with the list unchanged.
    refresh();
}

template <typename List> bool TListCommands::swap(List &list, int row, int other)
{
    // `row` is a valid index from the grids, so only `other` needs the upper bound. Moving row 0
    // up gives other -1, and moving the last of 5 down gives other 5; both are refused without a
    // refresh.
    if (row < 0 || other < 0 || size_t(other) >= list.size())
        return false;
    std::swap(list[size_t(row)], list[size_t(other)]);
    refresh();
    return true;
}

void TListCommands::sbEditFieldClick()
{
    const int row = m_grids.selectedField(m_project);
    if (row >= 0)
        Q_EMIT editFieldRequested(row);
}

void TListCommands::sbDelFieldClick()
{
    remove(m_project.ListField, m_grids.selectedField(m_project));
}

void TListCommands::sbUpClick()
{
    const int row = m_grids.selectedField(m_project);
    if (swap(m_project.ListField, row, row - 1))
        m_grids.selectField(row - 1);
}

void TListCommands::sbDownClick()
{
    const int row = m_grids.selectedField(m_project);
    if (swap(m_project.ListField, row, row + 1))
        m_grids.selectField(row + 1);
}

void TListCommands::btArtikelBearbeitenClick()
{
    const int row = m_grids.selectedArtikel(m_project);
    if (row >= 0)
        Q_EMIT editArtikelRequested(row);
}

void TListCommands::btArtikelLoeschenClick()
{
    remove(m_project.ListArtikel, m_grids.selectedArtikel(m_project));
}

void TListCommands::btArtHochClick()
{
    const int row = m_grids.selectedArtikel(m_project);
    if (swap(m_project.ListArtikel, row, row - 1))
        m_grids.selectArtikel(row - 1);
}

void TListCommands::btArtRunterClick()
{
    const int row = m_grids.selectedArtikel(m_project);
    if (swap(m_project.ListArtikel, row, row + 1))
        m_grids.selectArtikel(row + 1);
}
