#pragma once

#include "MainStartup.h"

#include <QObject>
#include <QString>

class QComboBox;
class QWidget;
class TMainGrids;
class TProject;

// Field and article templates: the two drop-downs, inserting a chosen template, keeping the
// selected field or article as a template, and the dialog that deletes templates. Every
// command reads its template file afresh from the data folder.
class TTemplateCommands : public QObject
{
    Q_OBJECT
public:
    TTemplateCommands(TProject &project, TMainGrids &grids, QComboBox *cboVorlagen, QComboBox *cboVorlagenArtikel,
                      QWidget *owner, QObject *parent = nullptr);

    // Refills both drop-downs; none of their entries is chosen afterwards. A template file that
    // cannot be used is noted in `problems` when given.
    void SetTemplates(MainStartup::TDataFileProblems *problems = nullptr);

    void sbVorlageClick();
    void sbVorlageArtikelClick();
    void mnuVorlageClick();
    void mnuArtikelVorlageClick();
    void actVorlagenExecute();
    void actVorlagenArtikelExecute();

private:
    void insertTemplate(bool article);
    void saveTemplate(bool article);
    void manageTemplates(const QString &fileName, const QString &shownChild);

    TProject &m_project;
    TMainGrids &m_grids;
    QComboBox *m_cboVorlagen;
    QComboBox *m_cboVorlagenArtikel;
    QWidget *m_owner;
};
