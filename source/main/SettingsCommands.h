#pragma once

#include <QObject>
#include <QString>

class QWidget;
class TDialogSet;
class TProject;
class TfrmErwEinstellungen;
struct TExtSettings;

// The settings and help commands of the main window: the form-mailer list, the extended
// settings and the project properties, the online help and the About box.
class TSettingsCommands : public QObject
{
    Q_OBJECT
public:
    TSettingsCommands(TProject &project, QWidget *owner, QObject *parent = nullptr);

    // The reused dialogs (About box, form-mailer address), made after the window.
    void setDialogs(TDialogSet *dialogs) { m_dialogs = dialogs; }

    void FormmailerLinksverwalten1Click();
    void btErwEinstellungenClick();
    void Eigen1Click();
    void actHelpExecute();
    void actInfoExecute();

    // The extended settings into the dialog's controls and back.
    static void LoadExtSettings(TfrmErwEinstellungen &dialog, const TExtSettings &settings);
    static void StoreExtSettings(const TfrmErwEinstellungen &dialog, TExtSettings &settings);

    // The online help's address from "ProgramSettings.ini" ([Help] Address) with "_linux/"
    // appended; empty while none is configured.
    static QString onlineHelpAddress();
    // The help page shipped with the program, shown while no online help is configured.
    static QString helpPageName() { return QStringLiteral("hilfe.htm"); }

Q_SIGNALS:
    // "formmailers.xml" may have changed: the suggestions are to be read again.
    void formMailersChanged();

private:
    TProject &m_project;
    QWidget *m_owner;
    TDialogSet *m_dialogs = nullptr;
};
