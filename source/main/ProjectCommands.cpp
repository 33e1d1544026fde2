#include "ProjectCommands.h"

#include "TaxRateNotice.h"
#include "files/ProjectFile.h"
#include "model/Project.h"
#include "shared/tools/OpenSaveDialogHelper.h"
#include "shared/tools/TarvMessageBox.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/UserMessages.h"

#include <QFileInfo>

TProjectCommands::TProjectCommands(TProject &project, QObject *parent) : QObject(parent), m_project(project)
{
    m_status = untitledName();
}

void TProjectCommands::setStatus(const QString &text)
{
    m_status = text;
    Q_EMIT statusChanged(text);
}

void TProjectCommands::actNeuExecute()
{
    // The same question as opening and closing, so unsaved work is never thrown away unasked.
    if (saveQuestionAllowsGoingOn())
        FileNew();
}

void TProjectCommands::FileNew()
{
    // A refused "default.kmo" has shown its message; the project is new all the same.
    const bool read = ProjectFile::LoadXML(TTarvPlatform::GetApplicationFolder(QStringLiteral("default.kmo")),
                                           m_project, formMailers());
    m_saved = false;
    m_savePath.clear();
    m_lastSavePath.clear();
    setStatus(untitledName());
    Q_EMIT projectStarted();
    Q_EMIT projectLoaded();
    if (read)
        tellAboutInvalidTaxRates();
}

void TProjectCommands::tellAboutInvalidTaxRates()
{
    // Once the project shows, so the articles named can be found in the list.
    if (const QString notice = TaxRateNotice::kept(m_project); !notice.isEmpty())
        UserMessages::showMessage(notice);
}

bool TProjectCommands::saveQuestionAllowsGoingOn()
{
    const int answer = TTarvMessageBox::MessageDialog(QStringLiteral("Soll die aktuelle Datei gespeichert werden?"),
                                                      TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel);
    if (answer == mrNo)
        return true;
    if (answer == mrYes)
        // A cancelled or failed save stops the command, so nothing unsaved is thrown away.
        return actSaveExecute() == SaveResult::Saved;
    return false;
}

void TProjectCommands::actLoadExecute()
{
    if (!saveQuestionAllowsGoingOn())
        return;
    const auto dialog = TOpenSaveDialogHelper::OpenDialogKMF(m_dialogOwner);
    if (!dialog->Execute())
        return;
    OpenFile(dialog->FileName);
}

bool TProjectCommands::OpenFile(const QString &path)
{
    // Something that is there but no ordinary file (a folder, a FIFO, a device) is not missing:
    // the reader refuses it and says what it is.
    if (!QFileInfo::exists(path)) {
        UserMessages::showMessage(QStringLiteral("Datei konnte nicht gefunden werden."));
        return false;
    }
    const bool read = ProjectFile::LoadXML(path, m_project, formMailers());
    if (read) {
        m_saved = true;
        m_savePath = path;
        setStatus(path);
    }
    Q_EMIT projectLoaded();
    if (read)
        tellAboutInvalidTaxRates();
    return read;
}

bool TProjectCommands::OpenDroppedFile(const QString &path)
{
    return saveQuestionAllowsGoingOn() && OpenFile(path);
}

TProjectCommands::SaveResult TProjectCommands::actSaveExecute()
{
    if (m_saved && !m_savePath.isEmpty()) {
        const QString error = ProjectFile::SaveFile(m_project, m_savePath);
        if (!error.isEmpty()) {
            reportSaveError(m_savePath, error);
            return SaveResult::Failed;
        }
        return SaveResult::Saved;
    }
    return saveThroughDialog(QString());
}

TProjectCommands::SaveResult TProjectCommands::actSaveAsExecute()
{
    return saveThroughDialog(m_lastSavePath);
}

TProjectCommands::SaveResult TProjectCommands::saveThroughDialog(const QString &initialFile)
{
    const auto dialog = TOpenSaveDialogHelper::SaveDialogKMF(m_dialogOwner, initialFile);
    if (!dialog->Execute())
        return SaveResult::Cancelled;
    const SaveResult result = FileSave(dialog->FileName);
    if (result == SaveResult::Saved)
        m_lastSavePath = dialog->FileName;
    return result;
}

TProjectCommands::SaveResult TProjectCommands::FileSave(const QString &path)
{
    // Bound to the new file only once it is really written.
    const QString error = ProjectFile::SaveFile(m_project, path);
    if (!error.isEmpty()) {
        reportSaveError(path, error);
        return SaveResult::Failed;
    }
    m_saved = true;
    m_savePath = path;
    setStatus(path);
    return SaveResult::Saved;
}

void TProjectCommands::reportSaveError(const QString &path, const QString &error)
{
    UserMessages::showMessage(QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden: %2").arg(path, error));
}

bool TProjectCommands::queryClose()
{
    return saveQuestionAllowsGoingOn();
}
