#pragma once

#include <QObject>

class TProject;
class TMainGrids;
class TfrmArtikel;

// The article commands that open the article dialog: new and edit. Both refresh the grids
// afterwards, however the dialog was closed.
class TArtikelCommands : public QObject
{
    Q_OBJECT
public:
    TArtikelCommands(TProject &project, TMainGrids &grids, TfrmArtikel &dialog, QObject *parent = nullptr);

    // A new article, appended on OK; on Cancel it goes, with the options added to it.
    void btArtikelNeuClick();
    // The article at `row`, edited in place where the dialog last stood. Its own fields change
    // on OK only; option changes stay whatever closes the dialog.
    void editArtikel(int row);

private:
    TProject &m_project;
    TMainGrids &m_grids;
    TfrmArtikel &m_dialog;
};
