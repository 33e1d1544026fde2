#pragma once

#include <QObject>

class TProject;
class TMainGrids;

// The commands of the field and article tabs that need no dialog: delete and move. Edit
// passes on the selected row to whoever opens the dialogs. A command whose grid has no
// valid selected row does nothing.
class TListCommands : public QObject
{
    Q_OBJECT
public:
    TListCommands(TProject &project, TMainGrids &grids, QObject *parent = nullptr);

    void sbEditFieldClick();
    void sbDelFieldClick();
    void sbUpClick();
    void sbDownClick();
    void btArtikelBearbeitenClick();
    void btArtikelLoeschenClick();
    void btArtHochClick();
    void btArtRunterClick();

Q_SIGNALS:
    void editFieldRequested(int row);
    void editArtikelRequested(int row);

private:
    template <typename List> void remove(List &list, int row);
    template <typename List> bool swap(List &list, int row, int other);
    void refresh();

    TProject &m_project;
    TMainGrids &m_grids;
};
