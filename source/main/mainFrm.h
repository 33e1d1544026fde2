#pragma once

#include "MainStartup.h"
#include "model/Project.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

namespace Ui {
class TfrmMain;
}
class QLabel;
class QMenu;
class QMimeData;
class TArtikelCommands;
class TDialogSet;
class TFieldCommands;
class TListCommands;
class TMainGrids;
class TPageOutput;
class TProjectCommands;
class TScrambleHints;
class TSettingsBinder;
class TSettingsCommands;
class TTemplateCommands;

// The main window: it holds the project and wires its tabs, menus and toolbar to the
// controllers that do the work (settings binding, grids, project commands, page output).
class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    TProject &project() { return m_project; }
    const TProject &project() const { return m_project; }
    TSettingsBinder &settingsBinder() { return *m_binder; }
    TMainGrids &grids() { return *m_grids; }
    TListCommands &listCommands() { return *m_listCommands; }
    TProjectCommands &commands() { return *m_commands; }
    TPageOutput &pageOutput() { return *m_pageOutput; }
    TDialogSet &dialogs() { return *m_dialogs; }
    TArtikelCommands &artikelCommands() { return *m_artikelCommands; }
    TTemplateCommands &templates() { return *m_templates; }
    TSettingsCommands &settingsCommands() { return *m_settingsCommands; }
    TFieldCommands &fieldCommands() { return *m_fieldCommands; }
    TScrambleHints &scrambleHints() { return *m_scrambleHints; }

    // Rebuilds the field and article grids and the placeholder list from the project.
    void UpDateGrid();
    // Index of the last field named exactly `name`, -1 when none (the field dialogs' check).
    int GetFieldNr(const QString &name) const;
    // Refills the two template drop-downs from the template files.
    void SetTemplates();
    // Refills the form-mailer suggestions, keeping the address the project holds.
    void LoadFormmailers();

    // Project files handed over at launch: opened, in turn, once the window has been shown and
    // its start-up project is in place (at once when that has happened already).
    void openWhenShown(const QStringList &paths);

    QString statusText() const;
    // The single local file a drag carries, or an empty text.
    static QString singleDroppedFile(const QMimeData *data);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void setUpToolBarAndStatus();
    void setUpIcons();
    void setUpPopupMenus();
    void connectCommands();
    void connectArtikelCommands();
    void connectFieldCommands();
    void refreshPageAfterCommands();
    void showProject();
    void updateVisibility();
    void btPlatzhalterClick();
    void commitTypedColour();
    bool handleDrag(QEvent *event);
    void openDroppedFile(const QString &path);
    void showFormMailers(const QStringList &addresses);

    std::unique_ptr<Ui::TfrmMain> ui;
    TProject m_project;
    std::unique_ptr<TSettingsBinder> m_binder;
    std::unique_ptr<TMainGrids> m_grids;
    std::unique_ptr<TListCommands> m_listCommands;
    std::unique_ptr<TProjectCommands> m_commands;
    std::unique_ptr<TPageOutput> m_pageOutput;
    std::unique_ptr<TTemplateCommands> m_templates;
    std::unique_ptr<TSettingsCommands> m_settingsCommands;
    std::unique_ptr<TDialogSet> m_dialogs;
    std::unique_ptr<TArtikelCommands> m_artikelCommands;
    std::unique_ptr<TFieldCommands> m_fieldCommands;
    std::unique_ptr<TScrambleHints> m_scrambleHints;
    QLabel *m_labelStatus = nullptr;
    QMenu *m_popupNew = nullptr;
    QMenu *m_popupFelder = nullptr;
    QMenu *m_popupArtikel = nullptr;
    bool m_shown = false;
    // A dropped file waits for its save question; a second drop meanwhile is refused.
    bool m_dropPending = false;
    QStringList m_pendingFiles;
    // Data files that the start-up's own reading found unusable, reported once when shown.
    MainStartup::TDataFileProblems m_dataFileProblems;
    QStringList m_failedCopies;
};
