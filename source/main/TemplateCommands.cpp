/*
 * Carries the template commands between the two drop-downs, the template files in the program's
 * data folder and the project. SetTemplates fills each drop-down with the entry names of its file.
 * Inserting reads the entry at the chosen drop-down index from that same file, appends it to the
 * project's field or article list and redraws the grids. Saving appends the selected row to the
 * file, and managing runs the template dialog; both refill the drop-downs afterwards, so their
 * indices follow the file.
 */
#include "TemplateCommands.h"

#include "MainGrids.h"
#include "TaxRateNotice.h"
#include "dialogs/VorlagenDlg.h"
#include "files/ProjectFile.h"
#include "files/TemplateFile.h"
#include "model/ArtikelField.h"
#include "model/FormField.h"
#include "model/Project.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/FormHelper.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/UserMessages.h"
#include "shared/tools/XmlElement.h"

#include <QComboBox>

#include <exception>
#include <memory>

namespace {

QString dataFile(const QString &name)
{
    return TTarvPlatform::GetApplicationDataFolder(name);
}

// One write can give both a notice and an error; the notice is shown first, then the error when
// the write failed.
void report(const DataFile::TWriteOutcome &outcome)
{
    if (!outcome.notice.isEmpty())
        UserMessages::showMessage(outcome.notice);
    if (!outcome.ok())
        UserMessages::showMessage(outcome.error);
}

// Leaves no entry chosen, so inserting does nothing until the user picks one.
void fill(QComboBox *combo, const QStringList &names)
{
    combo->clear();
    combo->addItems(names);
    combo->setCurrentIndex(-1);
}

} // namespace

TTemplateCommands::TTemplateCommands(TProject &project, TMainGrids &grids, QComboBox *cboVorlagen,
                                     QComboBox *cboVorlagenArtikel, QWidget *owner, QObject *parent)
    : QObject(parent), m_project(project), m_grids(grids), m_cboVorlagen(cboVorlagen),
      m_cboVorlagenArtikel(cboVorlagenArtikel), m_owner(owner)
{}

void TTemplateCommands::SetTemplates(MainStartup::TDataFileProblems *problems)
{
    // Reads the names of one file and notes its problem, if any, against its path.
    const auto names = [problems](const QString &fileName, const QString &shownChild) {
        const QString path = dataFile(fileName);
        QString problem;
        const QStringList out = TemplateFile::names(path, shownChild, &problem);
        MainStartup::note(problems, path, problem);
        return out;
    };
    fill(m_cboVorlagen, names(TemplateFile::fieldFileName(), TemplateFile::fieldShownChild()));
    fill(m_cboVorlagenArtikel, names(TemplateFile::articleFileName(), TemplateFile::articleShownChild()));
}

void TTemplateCommands::sbVorlageClick()
{
    insertTemplate(false);
}

void TTemplateCommands::sbVorlageArtikelClick()
{
    insertTemplate(true);
}

void TTemplateCommands::insertTemplate(bool article)
{
    // Index -1 means nothing is chosen, and then nothing happens.
    const int index = (article ? m_cboVorlagenArtikel : m_cboVorlagen)->currentIndex();
    if (index < 0)
        return;
    const QString path = dataFile(article ? TemplateFile::articleFileName() : TemplateFile::fieldFileName());
    QString notice;
    // Anything thrown while reading or converting the entry is shown to the user, and the grid is
    // then not redrawn.
    try {
        const TXmlElement element = TemplateFile::entry(path, index);
        if (article) {
            // Kept as it is, like an article of an opened project; an invalid tax rate is named.
            m_project.ListArtikel.push_back(ProjectFile::GetXMLArticle(element));
            // Only the article just appended is checked: with five articles before, `from` is 5,
            // so older invalid ones are not named again.
            notice = TaxRateNotice::kept(m_project, m_project.ListArtikel.size() - 1);
        } else {
            std::unique_ptr<TFormField> field = ProjectFile::GetXMLNode(element);
            // A page with two fields of one name sends one of them and checks neither properly,
            // so a template inserted again (the way to copy a field) takes a free name. A heading
            // has no name.
            if (!field->Name.isEmpty() && m_project.GetFieldNr(field->Name) != -1) {
                // An empty free name means none could be found; the template is then not inserted
                // at all.
                const QString freeName = m_project.FreeFieldName(field->Name);
                if (freeName.isEmpty()) {
                    UserMessages::showMessage(
                        QStringLiteral("Die Vorlage kann nicht eingefügt werden: Es gibt bereits ein Feld \"%1\".")
                            .arg(field->Name));
                    return;
                }
                notice = QStringLiteral("Es gibt bereits ein Feld \"%1\". Die Vorlage wurde deshalb unter dem Namen "
                                        "\"%2\" eingefügt.")
                             .arg(field->Name, freeName);
                // Renamed only after the notice is built, so the notice names both the old and the
                // new name.
                field->Name = freeName;
            }
            m_project.ListField.push_back(std::move(field));
        }
    } catch (const std::exception &e) {
        UserMessages::showMessage(
            QStringLiteral("Die Vorlage kann nicht eingefügt werden: %1").arg(QString::fromStdString(e.what())));
        return;
    }
    // The grid is redrawn before any notice, so the inserted item is already listed behind it.
    m_grids.UpDateGrid(m_project);
    if (!notice.isEmpty())
        UserMessages::showMessage(notice);
}

void TTemplateCommands::mnuVorlageClick()
{
    saveTemplate(false);
}

void TTemplateCommands::mnuArtikelVorlageClick()
{
    saveTemplate(true);
}

void TTemplateCommands::saveTemplate(bool article)
{
    TXmlElement element;
    if (article) {
        // -1 when no row is selected; nothing is saved then.
        const int row = m_grids.selectedArtikel(m_project);
        if (row < 0)
            return;
        element = TemplateFile::articleElement(*m_project.ListArtikel.at(size_t(row)));
    } else {
        const int row = m_grids.selectedField(m_project);
        if (row < 0)
            return;
        element = TemplateFile::fieldElement(*m_project.ListField.at(size_t(row)));
    }
    report(TemplateFile::append(dataFile(article ? TemplateFile::articleFileName() : TemplateFile::fieldFileName()),
                                element));
    // Refilled without a problem list, so the new template shows in the drop-down.
    SetTemplates();
}

void TTemplateCommands::actVorlagenExecute()
{
    manageTemplates(TemplateFile::fieldFileName(), TemplateFile::fieldShownChild());
}

void TTemplateCommands::actVorlagenArtikelExecute()
{
    manageTemplates(TemplateFile::articleFileName(), TemplateFile::articleShownChild());
}

void TTemplateCommands::manageTemplates(const QString &fileName, const QString &shownChild)
{
    TfrmVorlagen dialog(m_owner, fileName, shownChild);
    // A file the dialog could not load is only reported, but the drop-downs are still refilled.
    if (!dialog.loadError().isEmpty()) {
        UserMessages::showMessage(dialog.loadError());
    } else {
        TFormHelper::UpdateFormPosition(&dialog);
        TDialogRunner::Exec(dialog);
    }
    SetTemplates();
}
