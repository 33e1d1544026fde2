#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QTableWidget;
class TProject;
class TFormField;

// The field grid, the article grid and the mail-text placeholder list: views of the
// project's lists, rebuilt by UpDateGrid and holding nothing of their own.
class TMainGrids : public QObject
{
    Q_OBJECT
public:
    TMainGrids(QTableWidget *itemList, QTableWidget *lstArtikel, QComboBox *cboPlatzhalter, QObject *parent = nullptr);

    void UpDateGrid(const TProject &project);

    // Type text of the field's exact kind, and whether its name is offered as a placeholder.
    static QString typeText(const TFormField &field);
    static bool offersPlaceholder(const TFormField &field);
    static QString artikelTypText(int artikelTyp);

    // The selected row when it is an entry of the list, else -1 (an empty grid selects nothing).
    int selectedField(const TProject &project) const;
    int selectedArtikel(const TProject &project) const;
    bool IsFieldSelected(const TProject &project) const { return selectedField(project) >= 0; }
    bool IsArtikelSelected(const TProject &project) const { return selectedArtikel(project) >= 0; }
    void selectField(int row);
    void selectArtikel(int row);

private:
    QTableWidget *m_itemList;
    QTableWidget *m_lstArtikel;
    QComboBox *m_cboPlatzhalter;
};
