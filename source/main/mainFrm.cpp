/*
 * The main window builds the helpers that carry the commands, wires buttons, menus and actions to
 * them, and runs the start-up once the window is first shown. The constructor's order counts:
 * command slots are connected before the page refresh so Qt calls them first, and every action
 * first commits a colour still being typed. Files from the command line wait in m_pendingFiles
 * until the first show. Files dropped on the window or any child open after the drop has ended,
 * one at a time. All helpers share m_project and the grids.
 */
#include "mainFrm.h"

#include "ArtikelCommands.h"
#include "FieldCommands.h"
#include "ListCommands.h"
#include "MainGrids.h"
#include "MainStartup.h"
#include "PageOutput.h"
#include "ProjectCommands.h"
#include "ScrambleHints.h"
#include "SettingsBinder.h"
#include "SettingsCommands.h"
#include "TemplateCommands.h"
#include "dialogs/DialogSet.h"
#include "shared/tools/FormHelper.h"
#include "shared/tools/OpeningPlacement.h"
#include "shared/tools/ProgramSettings.h"
#include "shared/tools/TarvColorText.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/UserInput.h"
#include "shared/tools/UserMessages.h"
#include "shared/tools/WebAddress.h"
#include "ui_mainFrm.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QStyle>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <exception>

namespace {

// Takes the desktop theme's icon of that name; when the theme has none, the style's standard icon
// stands in.
QIcon themeIcon(const QWidget *w, const char *name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(name), w->style()->standardIcon(fallback));
}

// Drop-downs, number boxes and edits never get narrower than their content asks for; a tab
// that does not fit scrolls instead.
void keepContentWidths(QWidget *window)
{
    // Runs once, over the widgets that exist at that moment; widgets made later keep their own
    // policies.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!qobject_cast<QComboBox *>(w) && !qobject_cast<QAbstractSpinBox *>(w) && !qobject_cast<QLineEdit *>(w))
            continue;
        // Edits inside a compound control are sized by it; a colour edit keeps room for six digits.
        QWidget *owner = w->parentWidget();
        if (qobject_cast<QComboBox *>(owner) || qobject_cast<QAbstractSpinBox *>(owner) ||
            qobject_cast<TTarvColorText *>(owner))
            continue;
        // Only two policies change: Preferred becomes Minimum and Expanding becomes
        // MinimumExpanding, so the size hint turns into a lower bound while growth stays as it
        // was; any other policy is kept.
        QSizePolicy policy = w->sizePolicy();
        if (policy.horizontalPolicy() == QSizePolicy::Preferred)
            policy.setHorizontalPolicy(QSizePolicy::Minimum);
        else if (policy.horizontalPolicy() == QSizePolicy::Expanding)
            policy.setHorizontalPolicy(QSizePolicy::MinimumExpanding);
        w->setSizePolicy(policy);
    }
}

} // namespace

TfrmMain::TfrmMain(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::TfrmMain>())
{
    ui->setupUi(this);
    PrepareUserInput(this);
    setObjectName(QStringLiteral("frmMain"));
    // After setupUi, so every widget of the designed form is reached.
    keepContentWidths(this);
    // The description on the mail-text tab looks like a text box, and shows all its lines.
    ui->Memo1->setBackgroundRole(QPalette::Base);

    // Bound to the project's settings; toControls below fills the controls from them.
    m_binder = std::make_unique<TSettingsBinder>(this, &m_project.settings);
    m_grids = std::make_unique<TMainGrids>(ui->itemList, ui->lstArtikel, ui->cboPlatzhalter);
    m_listCommands = std::make_unique<TListCommands>(m_project, *m_grids);
    m_commands = std::make_unique<TProjectCommands>(m_project);
    m_commands->setDialogOwner(this);
    // The list is read at each call from the drop-down's current entries, so a later refill is
    // seen without setting the source again.
    m_commands->setFormMailerSource([this] {
        QStringList items;
        for (int i = 0; i < ui->cboFormMailer->count(); ++i)
            items.append(ui->cboFormMailer->itemText(i));
        return items;
    });
    m_pageOutput = std::make_unique<TPageOutput>(m_project, ui->memoHtml, this);
    m_templates =
        std::make_unique<TTemplateCommands>(m_project, *m_grids, ui->cboVorlagen, ui->cboVorlagenArtikel, this);
    // Its dialogs do not exist yet; setDialogs hands them over once m_dialogs is made.
    m_settingsCommands = std::make_unique<TSettingsCommands>(m_project, this);

    setUpToolBarAndStatus();
    setUpIcons();
    setUpPopupMenus();
    // Before refreshPageAfterCommands, since Qt calls the slots of one signal in the order they
    // were connected.
    connectCommands();
    m_scrambleHints = std::make_unique<TScrambleHints>(
        ui->memoMailtext, TScrambleHints::Hint {ui->pnlMailtextZeichen, ui->imgMailtextZeichen, ui->lblMailtextZeichen},
        QList<QLineEdit *> {ui->edtEMail, ui->edtEMail1, ui->edtEMail2}, ui->cbCryptAddr,
        TScrambleHints::Hint {ui->pnlAdressenZeichen, ui->imgAdressenZeichen, ui->lblAdressenZeichen});

    TFormHelper::setMainForm(this);
    TFormHelper::InstallTabHandling(this);
    // Never larger than the screen, frame included: on a small one the tabs scroll.
    TOpeningPlacement::install(this);
    // Every child filters its events through eventFilter, so a drop over an edit or a table
    // reaches handleDrag first.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);

    m_binder->toControls();
    // After toControls, so the panels follow the check boxes' loaded states.
    updateVisibility();
    FormCreate();
    // The reused dialogs come after the main window, which owns them.
    m_dialogs = std::make_unique<TDialogSet>(this, &m_project);
    // Needs m_dialogs for the article dialog, so it comes after it.
    connectArtikelCommands();
    m_settingsCommands->setDialogs(m_dialogs.get());
    // Field commands take the dialog set by reference, so they too are made only now.
    m_fieldCommands = std::make_unique<TFieldCommands>(m_project, *m_grids, *m_dialogs);
    connectFieldCommands();
    refreshPageAfterCommands();
}

void TfrmMain::refreshPageAfterCommands()
{
    // Menus and shortcuts reach the project also while the page is shown. Connected last, so
    // the page is made after the command has run; preview, export and copy show the page
    // they generate themselves.
    for (QAction *action : findChildren<QAction *>())
        if (action != ui->actPreviewWindows && action != ui->actHTML && action != ui->actCopyHtml)
            connect(action, &QAction::triggered, m_pageOutput.get(), &TPageOutput::refreshIfShown);
}

// Defaulted here, where the helper types are complete, so the unique_ptr members can destroy them.
TfrmMain::~TfrmMain() = default;

void TfrmMain::connectArtikelCommands()
{
    m_artikelCommands = std::make_unique<TArtikelCommands>(m_project, *m_grids, m_dialogs->frmArtikel());
    TArtikelCommands *articles = m_artikelCommands.get();
    connect(ui->btArtikelNeu, &QPushButton::clicked, articles, &TArtikelCommands::btArtikelNeuClick);
    connect(m_listCommands.get(), &TListCommands::editArtikelRequested, articles, &TArtikelCommands::editArtikel);
}

void TfrmMain::setUpToolBarAndStatus()
{
    // Object names for the tool bar's buttons; widgetForAction gives the button that shows each
    // action.
    const std::pair<QAction *, const char *> buttons[] = {
        {ui->actNeu, "ToolbarNew"},
        {ui->actLoad, "ToolbarOpen"},
        {ui->actSave, "ToolbarSave"},
        {ui->actHTML, "ToolbarExportHtml"},
        {ui->actPreviewWindows, "ToolbarPreview"},
        {ui->actHelp, "ToolbarHelp"},
    };
    for (const auto &[action, name] : buttons)
        ui->ToolBar1->widgetForAction(action)->setObjectName(QString::fromLatin1(name));
    // An expanding spacer pushes the exit button, added after it, to the far end of the tool bar.
    auto *gap = new QWidget(ui->ToolBar1);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui->ToolBar1->addWidget(gap);
    ui->ToolBar1->addAction(ui->actExit);
    ui->ToolBar1->widgetForAction(ui->actExit)->setObjectName(QStringLiteral("ToolbarExit"));

    // Starts with the untitled name until statusChanged sets another text.
    m_labelStatus = new QLabel(TProjectCommands::untitledName(), ui->StatusBar1);
    m_labelStatus->setObjectName(QStringLiteral("LabelStatus"));
    // A long path must not widen the window; the full path shows as the tool tip.
    m_labelStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Stretch 1 lets the label take the status bar's spare width.
    ui->StatusBar1->addWidget(m_labelStatus, 1);
}

void TfrmMain::setUpIcons()
{
    ui->actNeu->setIcon(themeIcon(this, "document-new", QStyle::SP_FileIcon));
    ui->actLoad->setIcon(themeIcon(this, "document-open", QStyle::SP_DialogOpenButton));
    ui->actSave->setIcon(themeIcon(this, "document-save", QStyle::SP_DialogSaveButton));
    ui->actHTML->setIcon(themeIcon(this, "document-export", QStyle::SP_DriveHDIcon));
    ui->actPreviewWindows->setIcon(themeIcon(this, "document-print-preview", QStyle::SP_FileDialogContentsView));
    ui->actHelp->setIcon(themeIcon(this, "help-contents", QStyle::SP_DialogHelpButton));
    ui->actExit->setIcon(themeIcon(this, "application-exit", QStyle::SP_DialogCloseButton));
    ui->actCopyHtml->setIcon(themeIcon(this, "edit-copy", QStyle::SP_FileLinkIcon));
    ui->actInfo->setIcon(themeIcon(this, "help-about", QStyle::SP_MessageBoxInformation));
    // Both lists' up buttons share one icon, as do the down buttons below.
    for (QToolButton *up : {ui->sbUp, ui->btArtHoch})
        up->setIcon(themeIcon(this, "go-up", QStyle::SP_ArrowUp));
    for (QToolButton *down : {ui->sbDown, ui->btArtRunter})
        down->setIcon(themeIcon(this, "go-down", QStyle::SP_ArrowDown));
    ui->btShowDankeSeite->setIcon(themeIcon(this, "internet-web-browser", QStyle::SP_DirLinkIcon));
    ui->btCheckFormmail->setIcon(themeIcon(this, "network-transmit-receive", QStyle::SP_BrowserReload));
}

void TfrmMain::setUpPopupMenus()
{
    m_popupNew = new QMenu(this);
    m_popupNew->setObjectName(QStringLiteral("PopupNew"));
    // These object names are looked up again in connectFieldCommands through findChild; a name
    // changed in one table and not the other leaves its item without a handler.
    const std::pair<const char *, const char *> newItems[] = {
        {"EinzeiligesTextfeld1", "Einzeiliges Textfeld"},
        {"Passwordfeld", "Password Textfeld"},
        {"MehrzeiligesTextfeld1", "Mehrzeiliges Textfeld"},
        {"ListeDropdownFeld1", "Liste/Dropdown Feld"},
        {"CheckBox1", "CheckBox"},
        {"RadioButtons1", "RadioButtons"},
        {"DateiUploadFeld1", "Datei-Upload Feld"},
        {"Zwischentext1", "Zwischentext"},
        {"mnuKalenderFeld", "Kalenderfeld"},
    };
    for (const auto &[name, text] : newItems) {
        QAction *item = m_popupNew->addAction(QString::fromUtf8(text));
        item->setObjectName(QString::fromLatin1(name));
    }
    // The calendar item stays hidden; connectFieldCommands still connects its handler.
    m_popupNew->findChild<QAction *>(QStringLiteral("mnuKalenderFeld"))->setVisible(false);

    m_popupFelder = new QMenu(this);
    m_popupFelder->setObjectName(QStringLiteral("PopupFelder"));
    // "Neu" clicks the new-field button, which pops the type menu up at the cursor.
    connect(m_popupFelder->addAction(QStringLiteral("Neu")), &QAction::triggered, ui->sbNew, &QPushButton::click);
    connect(m_popupFelder->addAction(QStringLiteral("Bearbeiten")), &QAction::triggered, m_listCommands.get(),
            &TListCommands::sbEditFieldClick);
    connect(m_popupFelder->addAction(QStringLiteral("Löschen")), &QAction::triggered, m_listCommands.get(),
            &TListCommands::sbDelFieldClick);
    m_popupFelder->addSeparator();
    // Only an object name is set here; connectCommands finds the action through the window's
    // findChild, which also searches the menu, since the menu is a child of the window.
    m_popupFelder->addAction(QStringLiteral("Feld als Vorlage"))->setObjectName(QStringLiteral("mnuVorlage"));

    m_popupArtikel = new QMenu(this);
    m_popupArtikel->setObjectName(QStringLiteral("PopupArtikel"));
    connect(m_popupArtikel->addAction(QStringLiteral("Neu")), &QAction::triggered, ui->btArtikelNeu,
            &QPushButton::click);
    connect(m_popupArtikel->addAction(QStringLiteral("Bearbeiten")), &QAction::triggered, m_listCommands.get(),
            &TListCommands::btArtikelBearbeitenClick);
    connect(m_popupArtikel->addAction(QStringLiteral("Löschen")), &QAction::triggered, m_listCommands.get(),
            &TListCommands::btArtikelLoeschenClick);
    m_popupArtikel->addSeparator();
    m_popupArtikel->addAction(QStringLiteral("Artikel als Vorlage"))
        ->setObjectName(QStringLiteral("mnuArtikelVorlage"));

    // The request's position is in the viewport's coordinates, so it is mapped from the viewport
    // to the screen.
    connect(ui->itemList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_popupFelder->popup(ui->itemList->viewport()->mapToGlobal(pos)); });
    connect(ui->lstArtikel, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_popupArtikel->popup(ui->lstArtikel->viewport()->mapToGlobal(pos)); });
}

void TfrmMain::connectCommands()
{
    // Connected first, so every command sees a colour that is still being typed.
    for (QAction *action : findChildren<QAction *>())
        connect(action, &QAction::triggered, this, &TfrmMain::commitTypedColour);
    // Clicking a tab commits as well, so a colour typed on one tab is kept when the user leaves
    // it.
    connect(ui->PageControl1, &QTabWidget::tabBarClicked, this, &TfrmMain::commitTypedColour);

    TProjectCommands *commands = m_commands.get();
    connect(ui->actNeu, &QAction::triggered, commands, &TProjectCommands::actNeuExecute);
    connect(ui->actLoad, &QAction::triggered, commands, &TProjectCommands::actLoadExecute);
    // The lambdas call the save commands without arguments, whatever triggered passes along.
    connect(ui->actSave, &QAction::triggered, commands, [commands] { commands->actSaveExecute(); });
    connect(ui->actSaveAs, &QAction::triggered, commands, [commands] { commands->actSaveAsExecute(); });
    connect(ui->actExit, &QAction::triggered, this, &QWidget::close);
    connect(commands, &TProjectCommands::projectLoaded, this, &TfrmMain::showProject);
    connect(commands, &TProjectCommands::projectStarted, m_pageOutput.get(), &TPageOutput::clearLastExportPath);
    // The tool tip repeats the text, since the label may be cut short.
    connect(commands, &TProjectCommands::statusChanged, m_labelStatus, [this](const QString &text) {
        m_labelStatus->setText(text);
        m_labelStatus->setToolTip(text);
    });

    TPageOutput *output = m_pageOutput.get();
    connect(ui->actPreviewWindows, &QAction::triggered, output, &TPageOutput::actPreviewWindowsExecute);
    connect(ui->actHTML, &QAction::triggered, output, &TPageOutput::actHTMLExecute);
    connect(ui->actCopyHtml, &QAction::triggered, output, &TPageOutput::actCopyHtmlExecute);
    output->showInTab(ui->PageControl1, ui->tsHTML);

    TListCommands *lists = m_listCommands.get();
    // The button has no command of its own: it pops the new-field menu up at the mouse.
    connect(ui->sbNew, &QPushButton::clicked, this, [this] { m_popupNew->popup(QCursor::pos()); });
    connect(ui->sbEditField, &QPushButton::clicked, lists, &TListCommands::sbEditFieldClick);
    connect(ui->itemList, &QTableWidget::cellDoubleClicked, lists, &TListCommands::sbEditFieldClick);
    connect(ui->sbDelField, &QPushButton::clicked, lists, &TListCommands::sbDelFieldClick);
    connect(ui->sbUp, &QToolButton::clicked, lists, &TListCommands::sbUpClick);
    connect(ui->sbDown, &QToolButton::clicked, lists, &TListCommands::sbDownClick);
    connect(ui->btArtikelBearbeiten, &QPushButton::clicked, lists, &TListCommands::btArtikelBearbeitenClick);
    connect(ui->lstArtikel, &QTableWidget::cellDoubleClicked, lists, &TListCommands::btArtikelBearbeitenClick);
    connect(ui->btArtikelLoeschen, &QPushButton::clicked, lists, &TListCommands::btArtikelLoeschenClick);
    connect(ui->btArtHoch, &QToolButton::clicked, lists, &TListCommands::btArtHochClick);
    connect(ui->btArtRunter, &QToolButton::clicked, lists, &TListCommands::btArtRunterClick);

    // Each toggle shows or hides the panel or edit that depends on it.
    connect(ui->cboStandardButton, &QCheckBox::toggled, this, &TfrmMain::updateVisibility);
    connect(ui->cboStandardFeld, &QCheckBox::toggled, this, &TfrmMain::updateVisibility);
    connect(ui->chkPrintButton, &QCheckBox::toggled, this, &TfrmMain::updateVisibility);
    connect(ui->btPlatzhalter, &QPushButton::clicked, this, &TfrmMain::btPlatzhalterClick);

    connect(ui->btShowDankeSeite, &QToolButton::clicked, this, [this] { WebAddress::open(ui->edtDanke->text()); });
    connect(ui->btCheckFormmail, &QToolButton::clicked, this,
            [this] { WebAddress::open(ui->cboFormMailer->currentText() + QStringLiteral("?action=checkurl")); });
    connect(ui->btHelpFormMail, &QPushButton::clicked, this, [] {
        QString error;
        // The help page lies in the program folder; a failure to open it is shown with the reason
        // Open gives.
        if (!TTarvPlatform::Open(TTarvPlatform::GetApplicationFolder(QStringLiteral("formmailer.htm")), &error))
            UserMessages::showMessage(error);
    });

    TTemplateCommands *templates = m_templates.get();
    connect(ui->sbVorlage, &QPushButton::clicked, templates, &TTemplateCommands::sbVorlageClick);
    connect(ui->sbVorlageArtikel, &QPushButton::clicked, templates, &TTemplateCommands::sbVorlageArtikelClick);
    // These actions come from the popup menus and are found by object name.
    connect(findChild<QAction *>(QStringLiteral("mnuVorlage")), &QAction::triggered, templates,
            &TTemplateCommands::mnuVorlageClick);
    connect(findChild<QAction *>(QStringLiteral("mnuArtikelVorlage")), &QAction::triggered, templates,
            &TTemplateCommands::mnuArtikelVorlageClick);
    connect(ui->actVorlagen, &QAction::triggered, templates, &TTemplateCommands::actVorlagenExecute);
    connect(ui->actVorlagenArtikel, &QAction::triggered, templates, &TTemplateCommands::actVorlagenArtikelExecute);

    TSettingsCommands *settings = m_settingsCommands.get();
    connect(ui->FormmailerLinksverwalten1, &QAction::triggered, settings,
            &TSettingsCommands::FormmailerLinksverwalten1Click);
    // After the form-mailer list is edited, the drop-down is refilled.
    connect(settings, &TSettingsCommands::formMailersChanged, this, &TfrmMain::LoadFormmailers);
    connect(ui->btErwEinstellungen, &QPushButton::clicked, settings, &TSettingsCommands::btErwEinstellungenClick);
    connect(ui->ErweiterteFormulareinstellungen1, &QAction::triggered, settings,
            &TSettingsCommands::btErwEinstellungenClick);
    connect(ui->Eigen1, &QAction::triggered, settings, &TSettingsCommands::Eigen1Click);
    connect(ui->actHelp, &QAction::triggered, settings, &TSettingsCommands::actHelpExecute);
    connect(ui->actInfo, &QAction::triggered, settings, &TSettingsCommands::actInfoExecute);
}

void TfrmMain::connectFieldCommands()
{
    TFieldCommands *fields = m_fieldCommands.get();
    // Pairs each object name of setUpPopupMenus with its handler; both tables must list the same
    // names.
    const std::pair<const char *, void (TFieldCommands::*)()> newItems[] = {
        {"EinzeiligesTextfeld1", &TFieldCommands::EinzeiligesTextfeld1Click},
        {"Passwordfeld", &TFieldCommands::PasswordfeldClick},
        {"MehrzeiligesTextfeld1", &TFieldCommands::MehrzeiligesTextfeld1Click},
        {"ListeDropdownFeld1", &TFieldCommands::ListeDropdownFeld1Click},
        {"CheckBox1", &TFieldCommands::CheckBox1Click},
        {"RadioButtons1", &TFieldCommands::RadioButtons1Click},
        {"DateiUploadFeld1", &TFieldCommands::DateiUploadFeld1Click},
        {"Zwischentext1", &TFieldCommands::Zwischentext1Click},
        {"mnuKalenderFeld", &TFieldCommands::mnuKalenderFeldClick},
    };
    for (const auto &[name, handler] : newItems)
        connect(m_popupNew->findChild<QAction *>(QString::fromLatin1(name)), &QAction::triggered, fields, handler);
    connect(m_listCommands.get(), &TListCommands::editFieldRequested, fields, &TFieldCommands::editField);
}

// Prepares the data folder before the window shows. The settings and the template files are made
// or copied, while copy failures and unusable template files are only collected here; FormShow
// reports them once the window is there.
void TfrmMain::FormCreate()
{
    // Files handed over by the desktop arrive through openWhenShown (see main.cpp).
    if (!MainStartup::ensureDataFolder())
        UserMessages::showMessage(QStringLiteral("Der Datenordner %1 konnte nicht angelegt werden.")
                                      .arg(TTarvPlatform::GetApplicationDataFolder()));
    try {
        // A failure is shown, and start-up goes on.
        TProgramSettings::create();
    } catch (const std::exception &e) {
        UserMessages::showMessage(QString::fromStdString(e.what()));
    }
    for (const char *name : {"vorlagen.xml", "vorlagen_artikel.xml"})
        if (QString failure = MainStartup::copyWhenMissing(QString::fromLatin1(name)); !failure.isEmpty())
            m_failedCopies.append(std::move(failure));
    // Problems with the template files are collected in m_dataFileProblems for FormShow.
    m_templates->SetTemplates(&m_dataFileProblems);
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show runs the start-up; a window shown again after hiding skips it.
    if (m_shown)
        return;
    // Set before FormShow, so openWhenShown calls from now on open their files at once instead of
    // queuing them.
    m_shown = true;
    // The show event comes before the window is on screen. What the start-up has to say (a
    // project to mend, a data file that cannot be used) is told once it is there, over it.
    THeldMessages held;
    FormShow();
    if (QStringList texts = held.take(); !texts.isEmpty())
        QTimer::singleShot(0, this, [texts = std::move(texts)] {
            for (const QString &text : texts)
                UserMessages::showMessage(text);
        });
}

void TfrmMain::FormShow()
{
    // The form-mailer file is copied here; its failure joins those from FormCreate, so one report
    // names them all.
    if (QString failure = MainStartup::copyWhenMissing(QStringLiteral("formmailers.xml")); !failure.isEmpty())
        m_failedCopies.append(std::move(failure));
    // std::exchange empties the list as it passes it on, so nothing is reported twice.
    MainStartup::reportFailedCopies(std::exchange(m_failedCopies, {}));
    showFormMailers(MainStartup::formMailers(&m_dataFileProblems));
    // A new project comes first, then any pending files open over it in their order.
    m_commands->FileNew();
    // Reported after the form-mailer file has been read, so its problem is among them.
    MainStartup::reportUnusableDataFiles(std::exchange(m_dataFileProblems, {}));
    // The update check stays hidden; the "Datei" menu keeps its caption on this desktop.
    ui->mnuUpdateCheck->setVisible(false);

    // Taken out before opening, so m_pendingFiles is empty while OpenFile runs.
    const QStringList pending = std::exchange(m_pendingFiles, {});
    for (const QString &path : pending)
        m_commands->OpenFile(path);
}

// Makes each path absolute: a "file:" URL becomes its local path, and anything else is resolved
// against the current directory. Before the first show the paths wait for FormShow; afterwards
// they open at once, in order.
void TfrmMain::openWhenShown(const QStringList &paths)
{
    QStringList absolute;
    for (const QString &path : paths)
        absolute.append(path.startsWith(QLatin1String("file:")) ? QUrl(path).toLocalFile()
                                                                : QFileInfo(path).absoluteFilePath());
    if (!m_shown) {
        m_pendingFiles.append(absolute);
        return;
    }
    for (const QString &path : absolute)
        m_commands->OpenFile(path);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // Committed first, so a save offered by queryClose includes a colour still being typed; a
    // refused close keeps the window open.
    commitTypedColour();
    if (m_commands->queryClose())
        event->accept();
    else
        event->ignore();
}

// Runs after a project is loaded: the controls, the dependent panels and the grids are redrawn
// from it.
void TfrmMain::showProject()
{
    m_binder->toControls();
    updateVisibility();
    UpDateGrid();
}

void TfrmMain::updateVisibility()
{
    ui->pButtonDesign->setVisible(!ui->cboStandardButton->isChecked());
    ui->pCSSFormularfeld->setVisible(!ui->cboStandardFeld->isChecked());
    ui->edtPrint->setVisible(ui->chkPrintButton->isChecked());
}

void TfrmMain::UpDateGrid()
{
    m_grids->UpDateGrid(m_project);
}

int TfrmMain::GetFieldNr(const QString &name) const
{
    return m_project.GetFieldNr(name);
}

void TfrmMain::SetTemplates()
{
    m_templates->SetTemplates();
}

void TfrmMain::LoadFormmailers()
{
    showFormMailers(MainStartup::formMailers());
}

void TfrmMain::showFormMailers(const QStringList &addresses)
{
    // The typed address survives the refill: it is saved, the list is replaced with no entry
    // chosen, and the text is put back. With "x" typed, "x" stays in the box whatever the new list
    // holds.
    const QString address = ui->cboFormMailer->currentText();
    ui->cboFormMailer->clear();
    ui->cboFormMailer->addItems(addresses);
    ui->cboFormMailer->setCurrentIndex(-1);
    ui->cboFormMailer->setEditText(address);
}

QString TfrmMain::statusText() const
{
    return m_labelStatus->text();
}

void TfrmMain::btPlatzhalterClick()
{
    // Nothing is inserted while no placeholder is chosen.
    if (ui->cboPlatzhalter->currentIndex() < 0)
        return;
    // At the caret, replacing nothing even when text is selected.
    QTextCursor cursor = ui->memoMailtext->textCursor();
    cursor.clearSelection();
    // The chosen name goes between "{#" and "#}": "Summe" gives "{#Summe#}".
    cursor.insertText(QStringLiteral("{#") + ui->cboPlatzhalter->currentText() + QStringLiteral("#}"));
    // Set back on the memo, so the caret ends after the inserted placeholder.
    ui->memoMailtext->setTextCursor(cursor);
}

void TfrmMain::commitTypedColour()
{
    // Walks from the focused widget up through its parents, so an edit inside a colour control
    // commits that control; only the first such ancestor commits.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto *colour = qobject_cast<TTarvColorText *>(w)) {
            colour->commitTyped();
            return;
        }
}

// Gives a path only for exactly one local file; several files, a remote address or no URLs at all
// give an empty string.
QString TfrmMain::singleDroppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return QString();
    return urls.constFirst().toLocalFile();
}

bool TfrmMain::handleDrag(QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        // Anything but a single local file is left to the widget's own handling.
        if (singleDroppedFile(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = singleDroppedFile(drop->mimeData());
        if (path.isEmpty())
            return false;
        // A second drop while one still waits to be opened is refused, not queued.
        if (m_dropPending) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // Asked once the drop has ended: a modal question inside it would hold the program the
        // file was dragged from until it is answered.
        m_dropPending = true;
        // A zero timer runs once control is back in the event loop, after the drop has finished.
        QTimer::singleShot(0, this, [this, path] { openDroppedFile(path); });
        return true;
    }
    default:
        return false;
    }
}

void TfrmMain::openDroppedFile(const QString &path)
{
    // The flag is cleared on every way out, the early return included.
    const auto done = qScopeGuard([this] { m_dropPending = false; });
    // A window closed meanwhile has asked its own question; the drop goes with it.
    if (!isVisible())
        return;
    // "Ja" saves what is on screen, a colour still being typed included.
    commitTypedColour();
    m_commands->OpenDroppedFile(path);
    // The page, if shown, is made again from the project just opened.
    m_pageOutput->refreshIfShown();
}

void TfrmMain::dragEnterEvent(QDragEnterEvent *event)
{
    // Drags that are not a single local file go to Qt's default handling.
    if (!handleDrag(event))
        QMainWindow::dragEnterEvent(event);
}

void TfrmMain::dragMoveEvent(QDragMoveEvent *event)
{
    if (!handleDrag(event))
        QMainWindow::dragMoveEvent(event);
}

void TfrmMain::dropEvent(QDropEvent *event)
{
    if (!handleDrag(event))
        QMainWindow::dropEvent(event);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // A single file dropped anywhere on the window opens it after the save question, also over
    // an edit or a memo.
    if (handleDrag(event))
        return true;
    // Events that handleDrag leaves alone go on as usual.
    return QMainWindow::eventFilter(watched, event);
}
