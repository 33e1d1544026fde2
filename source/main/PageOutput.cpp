/*
 * Produces the page text from the project and hands it to four places: the HTML memo, a preview
 * file in the temporary folder opened by the platform, a file chosen in the export dialog, and the
 * clipboard. Every path goes through GenerateHTML, which first asks TaxRateNotice::noPage for a
 * refusal; a non-empty refusal replaces the page in the memo and the delivery stops. The delivery
 * commands go through pageToDeliver, which also shows that refusal to the user. refreshIfShown
 * does nothing until showInTab has stored the tab widget and the HTML tab it checks.
 */
#include "PageOutput.h"

#include "TaxRateNotice.h"
#include "files/PageFile.h"
#include "model/GenHTML.h"
#include "model/Project.h"
#include "shared/tools/Clipboard.h"
#include "shared/tools/OpenSaveDialogHelper.h"
#include "shared/tools/SourceView.h"
#include "shared/tools/TarvMessageBox.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/UserMessages.h"

#include <QDir>
#include <QTabWidget>

TPageOutput::TPageOutput(const TProject &project, TSourceView *memoHtml, QWidget *dialogOwner, QObject *parent)
    : QObject(parent), m_project(project), m_memoHtml(memoHtml), m_dialogOwner(dialogOwner)
{}

std::optional<QString> TPageOutput::GenerateHTML()
{
    // The refusal is checked before generating, so a project with an unusable tax rate never
    // reaches the generator, and the memo shows the refusal instead of an older page.
    if (const QString refusal = TaxRateNotice::noPage(m_project); !refusal.isEmpty()) {
        m_memoHtml->setPlainText(refusal);
        return std::nullopt;
    }
    // A generator put in through setGenerator replaces generatePage; an empty std::function falls
    // back to it.
    const QString page = m_generator ? m_generator(m_project) : generatePage(m_project);
    m_memoHtml->setPlainText(page);
    return page;
}

std::optional<QString> TPageOutput::pageToDeliver()
{
    std::optional<QString> page = GenerateHTML();
    if (!page)
        UserMessages::showMessage(TaxRateNotice::noPage(m_project));
    return page;
}

void TPageOutput::showInTab(QTabWidget *tabs, QWidget *htmlTab)
{
    m_tabs = tabs;
    m_htmlTab = htmlTab;
    // currentChanged fires only when the current tab changes, so a click on the tab already shown
    // needs the second connection below.
    connect(tabs, &QTabWidget::currentChanged, this, [this] {
        if (m_tabs->currentWidget() == m_htmlTab)
            GenerateHTML();
    });
    // A click on the tab already shown: the page afresh, with a new form id.
    connect(tabs, &QTabWidget::tabBarClicked, this, [this](int index) {
        // An index of -1 is a click outside any tab; the current-widget test limits this to a
        // click on the tab already shown, while a click that switches tabs is left to
        // currentChanged.
        if (index >= 0 && m_tabs->widget(index) == m_htmlTab && m_tabs->currentWidget() == m_htmlTab)
            GenerateHTML();
    });
}

void TPageOutput::refreshIfShown()
{
    // m_tabs stays null until showInTab runs, so before that call nothing is generated; afterwards
    // only a current and visible HTML tab is refreshed.
    if (m_tabs && m_tabs->currentWidget() == m_htmlTab && m_htmlTab->isVisible())
        GenerateHTML();
}

QString TPageOutput::generatePage(const TProject &project)
{
    TGenHTML generator(project);
    return generator.GenCode();
}

QString TPageOutput::previewPath()
{
    // The file name is fixed, so each preview overwrites the one before.
    return TTarvPlatform::GetTempFolder(QStringLiteral("temptarvform.htm"));
}

void TPageOutput::actPreviewWindowsExecute()
{
    // The generated text itself, not the memo's copy (which would lose no-break spaces).
    const std::optional<QString> page = pageToDeliver();
    if (!page)
        return;
    const QString path = previewPath();
    // A failed write leaves the old preview, and then nothing is opened.
    const QString error = PageFile::write(path, *page);
    if (!error.isEmpty()) {
        UserMessages::showMessage(QStringLiteral("Die Vorschau \"%1\" konnte nicht geschrieben werden: %2")
                                      .arg(QDir::toNativeSeparators(path), error));
        return;
    }
    QString openError;
    // Open reports its own failure text through openError, and that text is shown as it is.
    if (!TTarvPlatform::Open(path, &openError))
        UserMessages::showMessage(openError);
}

void TPageOutput::actHTMLExecute()
{
    const std::optional<QString> page = pageToDeliver();
    if (!page)
        return;
    // The last export path is proposed in the dialog; it is empty after clearLastExportPath.
    const auto dialog = TOpenSaveDialogHelper::ExportHTML(m_dialogOwner, m_lastExportPath);
    if (!dialog->Execute())
        return;
    // The path is remembered before writing, so even a failed write proposes it again next time.
    m_lastExportPath = dialog->FileName;
    const QString error = PageFile::write(m_lastExportPath, *page);
    // A failed export is thrown as TFileError instead of being shown here as the preview does,
    // leaving the handling to whoever runs the command.
    if (!error.isEmpty())
        throw TFileError(
            QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2").arg(m_lastExportPath, error));
}

void TPageOutput::actCopyHtmlExecute()
{
    const std::optional<QString> page = pageToDeliver();
    if (!page)
        return;
    TClipboard::setText(*page);
    TTarvMessageBox::MessageDialog(QStringLiteral("Quelltext wurde in die Zwischenablage kopiert."),
                                   TMsgDlgType::mtInformation, mbOK);
}
