#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QTabWidget;
class TSourceView;
class QWidget;
class TProject;

// The generated page: shown in the "HTML-Code" tab, previewed in the browser, exported to a
// file and copied to the clipboard. Every delivery generates the page afresh.
class TPageOutput : public QObject
{
    Q_OBJECT
public:
    TPageOutput(const TProject &project, TSourceView *memoHtml, QWidget *dialogOwner, QObject *parent = nullptr);

    // The page text of a project; the page generator unless a test puts in its own.
    using Generator = std::function<QString(const TProject &project)>;
    void setGenerator(Generator generator) { m_generator = std::move(generator); }
    static QString generatePage(const TProject &project);

    // Generates the page, shows it in memoHtml and returns it. While an article's tax rate makes
    // a correct page impossible, memoHtml names the articles to mend instead and nothing is
    // returned: no page with a wrong total is ever shown, written or copied.
    std::optional<QString> GenerateHTML();

    // The tab that shows memoHtml shows the current page whenever it is visible: the page is
    // generated when the tab becomes the current one and on a click on it, never for a click
    // on another tab.
    void showInTab(QTabWidget *tabs, QWidget *htmlTab);
    // After a command that may have changed the project: a visible page is generated afresh.
    void refreshIfShown();

    void actPreviewWindowsExecute();
    void actHTMLExecute();
    void actCopyHtmlExecute();

    const QString &LastExportPath() const { return m_lastExportPath; }
    void clearLastExportPath() { m_lastExportPath.clear(); }

    // The preview file in the private temporary folder.
    static QString previewPath();

private:
    // GenerateHTML for a delivery: when there is no page, the user is told why.
    std::optional<QString> pageToDeliver();

    const TProject &m_project;
    TSourceView *m_memoHtml;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_htmlTab = nullptr;
    QWidget *m_dialogOwner;
    QString m_lastExportPath;
    Generator m_generator;
};
