#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TProject;

// New, open, save and save as: which file the project belongs to, the save question, and
// the status text that names the file. Reading and writing the file is ProjectFile's work.
class TProjectCommands : public QObject
{
    Q_OBJECT
public:
    enum class SaveResult { Saved, Cancelled, Failed };

    explicit TProjectCommands(TProject &project, QObject *parent = nullptr);

    // The form-mailer addresses a load may take the first of (see ProjectFile::LoadXML).
    void setDialogOwner(QWidget *owner) { m_dialogOwner = owner; }
    void setFormMailerSource(std::function<QStringList()> source) { m_formMailers = std::move(source); }

    // Asks the save question, then starts a new project.
    void actNeuExecute();
    void FileNew();
    void actLoadExecute();
    // Opens `path` at once, without the save question; true when the project was read.
    bool OpenFile(const QString &path);
    // A dropped file: asks the save question, then opens `path`; true when the project was read.
    bool OpenDroppedFile(const QString &path);
    SaveResult actSaveExecute();
    SaveResult actSaveAsExecute();
    SaveResult FileSave(const QString &path);
    // The question before the window closes; true when it may close.
    bool queryClose();

    bool bSaved() const { return m_saved; }
    const QString &strSavePath() const { return m_savePath; }
    const QString &LastSavePath() const { return m_lastSavePath; }
    const QString &statusText() const { return m_status; }

    static QString untitledName() { return QStringLiteral("unbenannt.kmo"); }

Q_SIGNALS:
    // The project was replaced or reread (new, open): show its settings and lists.
    void projectLoaded();
    // A new project was started (the last export path is forgotten).
    void projectStarted();
    void statusChanged(const QString &text);

private:
    // Asks whether to save first; false when the command must stop.
    bool saveQuestionAllowsGoingOn();
    // A project just read whose articles hold a tax rate no page can use: the user is told once.
    void tellAboutInvalidTaxRates();
    void setStatus(const QString &text);
    // Saves under the file chosen in the project save dialog, which proposes `initialFile`.
    SaveResult saveThroughDialog(const QString &initialFile);
    // A failed write leaves the previous file as it was; the user learns why.
    static void reportSaveError(const QString &path, const QString &error);
    QStringList formMailers() const { return m_formMailers ? m_formMailers() : QStringList(); }

    TProject &m_project;
    QWidget *m_dialogOwner = nullptr;
    std::function<QStringList()> m_formMailers;
    bool m_saved = false;
    QString m_savePath;
    QString m_lastSavePath;
    QString m_status;
};
