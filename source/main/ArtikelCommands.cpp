/*
 * Runs the article dialog for a new or an existing article. The dialog works on the article
 * through its myField pointer, and a scope guard clears that pointer when the dialog is done. The
 * grids are refreshed only after the guard and any new article that was not kept are gone.
 */
#include "ArtikelCommands.h"

#include "MainGrids.h"
#include "dialogs/ArtikelDlg.h"
#include "model/ArtikelField.h"
#include "model/Project.h"
#include "shared/tools/DialogRunner.h"

#include <memory>

namespace {

// The dialog never keeps an article it does not own beyond one use.
struct TFieldHandOver
{
    TfrmArtikel &dialog;
    ~TFieldHandOver() { dialog.myField = nullptr; }
};

} // namespace

TArtikelCommands::TArtikelCommands(TProject &project, TMainGrids &grids, TfrmArtikel &dialog, QObject *parent)
    : QObject(parent), m_project(project), m_grids(grids), m_dialog(dialog)
{}

void TArtikelCommands::btArtikelNeuClick()
{
    {
        m_dialog.ClearAll();
        auto article = std::make_unique<TArtikelField>();
        // Declared after `article`, so it is destroyed first: myField is cleared before a
        // cancelled new article is freed.
        const TFieldHandOver handOver {m_dialog};
        m_dialog.myField = article.get();
        m_dialog.UpdateFormPosition();
        if (TDialogRunner::Exec(m_dialog) == QDialog::Accepted) {
            m_dialog.SaveToObject();
            m_project.ListArtikel.push_back(std::move(article));
        }
    }
    m_grids.UpDateGrid(m_project);
}

void TArtikelCommands::editArtikel(int row)
{
    if (row < 0 || size_t(row) >= m_project.ListArtikel.size())
        return;
    {
        const TFieldHandOver handOver {m_dialog};
        // The stored article is edited directly, and there is no UpdateFormPosition here, so the
        // dialog opens where it last stood.
        m_dialog.myField = m_project.ListArtikel[size_t(row)].get();
        m_dialog.LoadFromObject();
        if (TDialogRunner::Exec(m_dialog) == QDialog::Accepted)
            m_dialog.SaveToObject();
    }
    m_grids.UpDateGrid(m_project);
}
