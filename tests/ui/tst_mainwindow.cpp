/*
 * Drives a shown main window through its controls, menus, keys, drops and dialogs, and checks what
 * reaches the project, the files, the messages and the generated page. Most slots get their window
 * from makeWindow, which swaps the page generator for one that counts its runs in m_generated and
 * puts the project title and that count into the page, so tests can tell one generation from the
 * next. Message boxes are answered ahead of time through a TScriptedMessages object, and file
 * dialogs through TFileDialog::setNextFileName. Targets to open and clipboard texts go to handlers
 * installed once in initTestCase, which fill m_opened and m_clipboard; init empties both before
 * every slot. Project, page and export files are written into the temporary folder m_dir.
 */
#include "common/Controls.h"
#include "common/FileSizeLimit.h"
#include "common/LoweredSizeCap.h"
#include "common/OddFiles.h"
#include "common/ScriptedMessages.h"
#include "files/ProjectFile.h"
#include "main/ListCommands.h"
#include "main/MainGrids.h"
#include "main/PageOutput.h"
#include "main/ProjectCommands.h"
#include "main/ScrambleHints.h"
#include "main/SettingsBinder.h"
#include "main/TaxRateNotice.h"
#include "main/mainFrm.h"
#include "model/ArtikelField.h"
#include "model/CalField.h"
#include "model/EinzField.h"
#include "model/FileField.h"
#include "model/ZwField.h"
#include "shared/tools/Clipboard.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/FileDialog.h"
#include "shared/tools/LanguageIni.h"
#include "shared/tools/Memo.h"
#include "shared/tools/QtMessageBackend.h"
#include "shared/tools/SourceView.h"
#include "shared/tools/TarvColorText.h"
#include "shared/tools/TarvPlatform.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

namespace {

// The question asked before the current project is replaced or the window closes; many slots
// compare the first or last recorded message with it to prove the question came, and came in the
// right order.
const QString kSaveQuestion = QStringLiteral("Soll die aktuelle Datei gespeichert werden?");
// Button indices handed to messages.answer; the slots use 0 for the answer that saves first, 1 for
// going on without saving and 2 for stopping, in the order of the German Ja, Nein and Abbrechen.
enum Answer { Yes = 0, No = 1, Cancel = 2 };

// Gives an empty array when the file cannot be opened, so a missing file reads like an empty one
// and any contains() check on it fails rather than throwing.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and every byte was written; a failed open or a short write both
// give false.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Shorthand for findControl on a window by object name; wheelScrollsPastControls calls it as
// ::control because a local variable there has the same name.
template <typename T> T *control(TfrmMain &w, const char *name)
{
    return findControl<T>(&w, name);
}

// Which steps of a simulated drop the target accepted; dropTakesOneFileAtATime needs both, since a
// two-file drag must be refused on entry while a second drop during a pending question enters but
// is not taken.
struct DropTaken
{
    bool entered = false; // the drag was accepted on its way in
    bool dropped = false; // and so was the drop
};

// Drags `files` from a file manager onto `target` and drops them there.
DropTaken dropFiles(QWidget *target, const QStringList &files)
{
    // The mime data lives on the stack; that is enough because sendEvent delivers each of the
    // three events at once and returns before the next one is built.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    // Position in the target's own coordinates; move and drop come one pixel further, so the
    // target sees a real move, e.g. enter at (5, 5), then move and drop at (6, 6).
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at + QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at + QPoint(1, 1)), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // entered requires the move to be accepted as well as the enter, because a widget can accept
    // the drag on entry and still refuse it at the move position.
    return {enter.isAccepted() && move.isAccepted(), drop.isAccepted()};
}

// Types `text` key by key, also characters that no key of QTest's table gives ("€", "„").
void typeKeys(QWidget *widget, const QString &text)
{
    // Walks UTF-16 code units; a character outside the basic plane, such as an emoji, is two units
    // and must reach the widget as one key event, never as half a surrogate pair.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Two units only when a high surrogate has a unit after it; a high surrogate at the very
        // end is sent alone.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        // Key_unknown with the character as event text, so characters that have no key in QTest's
        // table still arrive as typed text.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        // Skips the low surrogate already sent with its partner; together with the loop's ++i, i
        // moves by n.
        i += n - 1;
    }
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    // Holds every project, page and export file the slots write; it and its content go when the
    // test object is destroyed.
    QTemporaryDir m_dir;
    // Targets handed to the platform open handler, such as the preview file or a web address,
    // recorded instead of being launched.
    QStringList m_opened;
    // Each text given to the clipboard handler, in order; tests read the first entry.
    QStringList m_clipboard;
    // Runs of the counting generator over the whole test run; never reset, so slots always compare
    // with a value taken earlier, e.g. before + 1.
    int m_generated = 0;

    // A shown main window with its start-up project, the generator replaced by a counter.
    std::unique_ptr<TfrmMain> makeWindow()
    {
        auto w = std::make_unique<TfrmMain>();
        // The counting generator: the page mixes CR LF, a lone CR and LF and holds a euro sign, so
        // page-output tests can check that files get LF and UTF-8 while the clipboard keeps the
        // endings as generated. With the default title and a third run it ends in "Run 3".
        w->pageOutput().setGenerator([this](const TProject &p) {
            ++m_generated;
            return QStringLiteral("<title>%1</title>\r\nZeile € 2\rZeile 3\nRun %2")
                .arg(p.settings.text(QStringLiteral("edtTitel")))
                .arg(m_generated);
        });
        // Shown before it is returned, so visibility checks, focus and clicks on the tab bar work
        // on it.
        w->show();
        return w;
    }
    // Builds a path inside m_dir; it creates no subfolder, which the tests rely on when a path
    // under "kein/ordner" must fail to save.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        // Every path the slots build lies in this folder, so nothing else can run without it.
        QVERIFY(m_dir.isValid());
        // The program folder points at the test resources, so default files and default.kmo are
        // taken from there; newProjectNamesInvalidTaxRates changes this for its own run and puts
        // it back.
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        // Records the target and reports success, so no browser or viewer starts; the second
        // argument is ignored.
        TTarvPlatform::SetOpenHandler([this](const QString &target, bool) {
            m_opened << target;
            return true;
        });
        // Clipboard texts are recorded rather than put on the system clipboard.
        TClipboard::setHandler([this](const QString &text) { m_clipboard << text; });
        // German locale before any window exists; the grid and the messages are expected to show
        // numbers such as 12.5 as "12,5".
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void init()
    {
        // Runs before every slot and every data row, so each sees only what it opened or copied
        // itself.
        m_opened.clear();
        m_clipboard.clear();
    }

    // Start-up: data folder, program settings and the default files, copied only when missing.
    void startupPreparesDataFolderOnce()
    {
        // Removes the data folder so the first window has to create it and copy the default files
        // into it.
        QDir(TTarvPlatform::GetApplicationDataFolder()).removeRecursively();
        TScriptedMessages messages;
        {
            // The first window lives in its own scope, so it is gone before the template file is
            // overwritten and the second start is a fresh one.
            auto w = makeWindow();
            for (const char *name : {"ProgramSettings.ini", "vorlagen.xml", "vorlagen_artikel.xml", "formmailers.xml"})
                QVERIFY2(QFile::exists(TTarvPlatform::GetApplicationDataFolder(QString::fromLatin1(name))), name);
            // A start-up project belongs to no file; the status line shows the untitled name.
            QCOMPARE(w->statusText(), QStringLiteral("unbenannt.kmo"));
            auto *mailer = control<QComboBox>(*w, "cboFormMailer");
            // The mailer list comes from the copied default file, which holds one address.
            QCOMPARE(mailer->count(), 1);
            QCOMPARE(mailer->itemText(0), QStringLiteral("https://www.example.com/formmailer.php"));
        }
        // The copied template file is replaced by one with a single template, "Mein Feld"; a
        // second start must keep it, which shows files are copied only when missing.
        const QString templates = TTarvPlatform::GetApplicationDataFolder(QStringLiteral("vorlagen.xml"));
        {
            QFile f(templates);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xml><feld><beschriftung>Mein "
                    "Feld</beschriftung></feld></xml>");
        }
        auto w = makeWindow();
        // Read after the second window started: had start-up copied the default again, "Mein Feld"
        // would be gone.
        QVERIFY(readAll(templates).contains("Mein Feld"));
        auto *vorlagen = control<QComboBox>(*w, "cboVorlagen");
        QCOMPARE(vorlagen->count(), 1);
        QCOMPARE(vorlagen->itemText(0), QStringLiteral("Mein Feld"));
        // The list is filled from the file but nothing in it is chosen.
        QCOMPARE(vorlagen->currentIndex(), -1);
        // Neither start may have shown a message, not even about the missing data folder.
        QVERIFY(messages.texts().isEmpty());
    }

    // The frame: tabs in order, menus, shortcuts, hidden update check, toolbar buttons.
    void frameMatchesTheWindow()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        auto *tabs = control<QTabWidget>(*w, "PageControl1");
        // The eight tab captions in order; several slots click tab 7 as the "HTML-Code" tab, so a
        // change in this order breaks them too.
        const QStringList captions {"Artikel",      "Felder",     "Einstellungen", "Beschriftungen",
                                    "Design / CSS", "Spamschutz", "Mailtext",      "HTML-Code"};
        QCOMPARE(tabs->count(), captions.size());
        for (int i = 0; i < tabs->count(); ++i)
            QCOMPARE(tabs->tabText(i), captions.at(i));
        // The window opens on the first tab.
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(control<QMenu>(*w, "Datei1")->title(), QStringLiteral("Datei"));
        QCOMPARE(control<QAction>(*w, "actExit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        QCOMPARE(control<QAction>(*w, "Eigen1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
        // The update check exists but is not shown.
        QVERIFY(!control<QAction>(*w, "mnuUpdateCheck")->isVisible());
        for (const char *name : {"ToolbarNew", "ToolbarOpen", "ToolbarSave", "ToolbarExportHtml", "ToolbarPreview",
                                 "ToolbarHelp", "ToolbarExit"}) {
            auto *button = w->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(button && button->isVisible(), name);
        }
        QVERIFY(!control<QAction>(*w, "actNeu")->icon().isNull());
        // Both group boxes are present but hidden at start.
        QVERIFY(control<QGroupBox>(*w, "GroupBox11")->isHidden());
        QVERIFY(control<QGroupBox>(*w, "GroupBox9")->isHidden());

        // A long project path in the status line never makes the window wider.
        const QString deep = path(QStringLiteral("sehr/").repeated(60) + QStringLiteral("lang.kmo"));
        // The folders are made first, so the save succeeds and the long path really lands in the
        // status line.
        QDir().mkpath(QFileInfo(deep).path());
        TFileDialog::setNextFileName(deep);
        // Save as runs the dialog, which takes the scripted name.
        QCOMPARE(w->commands().actSaveAsExecute(), TProjectCommands::SaveResult::Saved);
        QCOMPARE(w->statusText(), deep);
        // Lets the layout take in the new status text before the size hint is read.
        QApplication::processEvents();
        // A window sized to such a path would be far wider; the hint must stay under 900 pixels.
        QVERIFY(w->minimumSizeHint().width() < 900);
    }

    // Every setting has its control of the right kind, showing the project's value.
    void everySettingHasItsControl()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        using Kind = TSettingsValues::Kind;
        const TSettingsValues &values = w->project().settings;
        // Walks every defined setting, so a setting added without its control fails here with its
        // name in the message.
        for (const auto &def : TSettingsValues::definitions()) {
            QWidget *c = w->findChild<QWidget *>(def.name);
            QVERIFY2(c, qPrintable(def.name));
            switch (def.kind) {
            case Kind::Edit:
                // Each case reads the control through the class its kind calls for and compares
                // with the project's stored value.
                QCOMPARE(qobject_cast<QLineEdit *>(c)->text(), values.text(def.name));
                break;
            case Kind::Memo:
                QCOMPARE(qobject_cast<QPlainTextEdit *>(c)->toPlainText(), values.text(def.name));
                break;
            case Kind::Spin:
                // The number box is compared as text, so the stored value must be the plain
                // decimal form of the number shown.
                QCOMPARE(QString::number(qobject_cast<QSpinBox *>(c)->value()), values.text(def.name));
                break;
            case Kind::Colour:
                QCOMPARE(qobject_cast<TTarvColorText *>(c)->GetText(), values.text(def.name));
                break;
            case Kind::ComboEdit:
                // An editable drop-down shows the stored text, which need not be one of its items.
                QVERIFY(qobject_cast<QComboBox *>(c)->isEditable());
                QCOMPARE(qobject_cast<QComboBox *>(c)->currentText(), values.text(def.name));
                break;
            case Kind::Check:
                QCOMPARE(qobject_cast<QCheckBox *>(c)->isChecked(), values.checked(def.name));
                break;
            // A fixed list must be non-editable, hold exactly the items of its definition and show
            // the stored index.
            case Kind::List:
                QVERIFY(!qobject_cast<QComboBox *>(c)->isEditable());
                QCOMPARE(qobject_cast<QComboBox *>(c)->count(), def.items.size());
                QCOMPARE(qobject_cast<QComboBox *>(c)->currentIndex(), values.index(def.name));
                break;
            }
        }
    }

    // Object names with their help context numbers; a number may belong to several controls, e.g.
    // 305 and 306 twice each. A row with 0 passes whether the property is 0 or not set at all,
    // since an absent property reads as 0.
    void helpContextNumbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        const std::pair<const char *, int> rows[] = {
            {"edtEMail", 101},
            {"btErwEinstellungen", 108},
            {"cboTarget", 112},
            {"cboFormMailer", 114},
            {"btHelpFormMail", 115},
            {"edtFormTitel", 201},
            {"memoTextEnde", 209},
            {"cboFontHeader", 301},
            {"edtTabWidth", 305},
            {"cboTabAusrichtung", 305},
            {"edtBGPicture", 306},
            {"cboStandardButton", 306},
            {"cboStandardFeld", 307},
            {"edtPrint", 310},
            {"chkCaptcha", 401},
            {"cboPlatzhalter", 501},
            {"memoMailtext", 503},
            {"GroupBox5", 1003},
            {"ts1", 1005},
            {"TabSheet3", 1007},
            {"ts2", 1009},
            {"tsHTML", 1010},
            {"FTP", 1024},
            {"TabSheet2", 1025},
            {"edtHeaderColor", 0},
            {"edtFtpServer", 0},
            {"chkPrintButton", 0},
        };
        for (const auto &[name, number] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << number;
    }
    void helpContextNumbers()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        TScriptedMessages messages;
        // The window is never shown; only a property set on its controls is read.
        TfrmMain w;
        QWidget *c = w.findChild<QWidget *>(name);
        QVERIFY(c);
        // toInt of the dynamic property; an unset property gives 0.
        QCOMPARE(c->property("helpContext").toInt(), number);
    }

    // A value a control cannot show is replaced by what the control shows: one state.
    void valuesTheControlsCannotShow()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        TSettingsValues &values = w->project().settings;
        // "gross" is not a number, so the number box cannot show it.
        values.setText(QStringLiteral("edtSizeHeader"), QStringLiteral("gross"));
        // Index 7 is beyond the items of the mail format list.
        values.setIndex(QStringLiteral("cboMailFormat"), 7);
        // A memo text with CR LF, which the memo shows as a plain line break.
        values.setText(QStringLiteral("memoTextEnde"), QStringLiteral("a\r\nb"));
        // Pushes the settings into the controls; a value a control cannot show is then written
        // back as what it shows, so project and window hold one state.
        w->settingsBinder().toControls();
        // The number box shows 0 for "gross", and the project now stores "0".
        QCOMPARE(values.text(QStringLiteral("edtSizeHeader")), QStringLiteral("0"));
        QCOMPARE(control<QSpinBox>(*w, "edtSizeHeader")->value(), 0);
        // The list shows no item for index 7, and the project stores -1.
        QCOMPARE(values.index(QStringLiteral("cboMailFormat")), -1);
        // A memo shows every text; it gives back the very characters it was given.
        QCOMPARE(control<QPlainTextEdit>(*w, "memoTextEnde")->toPlainText(), QStringLiteral("a\nb"));
        QCOMPARE(values.text(QStringLiteral("memoTextEnde")), QStringLiteral("a\r\nb"));
    }

    // Tab walks by the numbers across tabs, Shift+Tab too; a memo never gets a Tab character.
    void tabOrderAcrossTabs_data()
    {
        // Start and expected end of one Tab press, with the modifiers as an int; the row names
        // give help context numbers, by which Tab walks even across tabs.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("304 to the later 305") << "edtSizeForm"
                                              << "cboTabAusrichtung" << int(Qt::NoModifier);
        QTest::newRow("305 to the later 306") << "cboTabAusrichtung"
                                              << "cboStandardButton" << int(Qt::NoModifier);
        QTest::newRow("115 to another tab") << "btHelpFormMail"
                                            << "edtFormTitel" << int(Qt::NoModifier);
        QTest::newRow("shift tab moves forward") << "edtEMail"
                                                 << "edtEMail1" << int(Qt::ShiftModifier);
        QTest::newRow("memo passes on") << "memoEinleitung"
                                        << "memoTextEnde" << int(Qt::NoModifier);
        // A control without help context, here the colour entry, passes to edtEMail, whose number
        // is 101.
        QTest::newRow("0 goes to 101") << "edtHeaderColor"
                                       << "edtEMail" << int(Qt::NoModifier);
    }
    void tabOrderAcrossTabs()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, modifiers);
        TScriptedMessages messages;
        auto w = makeWindow();
        // The window must be active, or focus and key events do not land.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QWidget *start = w->findChild<QWidget *>(from);
        QVERIFY(start);
        auto *tabs = control<QTabWidget>(*w, "PageControl1");
        // Walks up from the start control; the ancestor that is a page of the tab widget becomes
        // the current tab, so the control is visible and can take focus.
        for (QWidget *p = start; p; p = p->parentWidget())
            if (tabs->indexOf(p) >= 0)
                tabs->setCurrentWidget(p);
        // The colour control takes focus in its inner line edit, so that edit is the start.
        if (auto *colour = qobject_cast<TTarvColorText *>(start))
            start = colour->ColorText();
        start->setFocus();
        QVERIFY(start->hasFocus());
        // The memo's text is kept to prove, after the key press, that Tab never wrote a tab
        // character into it.
        const QString before = control<QPlainTextEdit>(*w, "memoEinleitung")->toPlainText();
        // Sent to the focus widget, which may be a child of the start, such as a drop-down's line
        // edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::KeyboardModifiers(modifiers));
        QWidget *target = w->findChild<QWidget *>(to);
        // Focus may sit inside the target, e.g. in an editable drop-down's line edit, so either
        // the target or a descendant passes.
        QVERIFY(target->isAncestorOf(QApplication::focusWidget()) || target == QApplication::focusWidget());
        // Visible means the tab holding the target was brought forward.
        QVERIFY(target->isVisible());
        QCOMPARE(control<QPlainTextEdit>(*w, "memoEinleitung")->toPlainText(), before);
    }

    // Check boxes show and hide their panels, also when a project sets them.
    void visibilityFollowsCheckBoxes()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        auto *button = control<QCheckBox>(*w, "cboStandardButton");
        auto *field = control<QCheckBox>(*w, "cboStandardFeld");
        auto *print = control<QCheckBox>(*w, "chkPrintButton");
        // At start the project uses the standard button and field design and no print button, so
        // all three panels are hidden.
        QVERIFY(control<QWidget>(*w, "pButtonDesign")->isHidden());
        QVERIFY(control<QWidget>(*w, "pCSSFormularfeld")->isHidden());
        QVERIFY(control<QWidget>(*w, "edtPrint")->isHidden());
        button->setChecked(false);
        field->setChecked(false);
        // Unticking the standard designs and ticking the print button shows all three; the print
        // edit then shows its default "Drucken".
        print->setChecked(true);
        QVERIFY(!control<QWidget>(*w, "pButtonDesign")->isHidden());
        QVERIFY(!control<QWidget>(*w, "pCSSFormularfeld")->isHidden());
        QVERIFY(!control<QWidget>(*w, "edtPrint")->isHidden());
        QCOMPARE(control<QLineEdit>(*w, "edtPrint")->text(), QStringLiteral("Drucken"));
        print->setChecked(false);
        QVERIFY(control<QWidget>(*w, "edtPrint")->isHidden());

        // A project that stores the button design as not standard shows the panel.
        w->project().settings.setChecked(QStringLiteral("cboStandardButton"), false);
        const QString file = path(QStringLiteral("button.kmo"));
        QVERIFY(ProjectFile::SaveFile(w->project(), file).isEmpty());
        w->commands().FileNew();
        QVERIFY(control<QWidget>(*w, "pButtonDesign")->isHidden());
        QVERIFY(w->commands().OpenFile(file));
        QVERIFY(!control<QWidget>(*w, "pButtonDesign")->isHidden());
    }

    // What the window shows is what the project file gets, and what it reads back.
    void settingsRoundTripThroughTheWindow()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        auto *titel = control<QLineEdit>(*w, "edtTitel");
        // Selects the title first, so the typed text replaces the default instead of joining it.
        titel->selectAll();
        QTest::keyClicks(titel, QStringLiteral("Mein Shop & Co"));
        control<QPlainTextEdit>(*w, "memoTextEnde")->setPlainText(QStringLiteral("Zeile 1\nZeile 2"));
        control<QSpinBox>(*w, "edtSizeHeader")->setValue(22);
        control<TTarvColorText>(*w, "edtHeaderColor")->SetText(QStringLiteral("12AB34"));
        control<QComboBox>(*w, "cboFontForm")->setEditText(QStringLiteral("Verdana,Arial,Geneva"));
        control<QComboBox>(*w, "cboMailFormat")->setCurrentIndex(1);
        control<QComboBox>(*w, "cboTabAusrichtung")->setCurrentIndex(2);
        control<QCheckBox>(*w, "chkCaptcha")->setChecked(true);
        control<QCheckBox>(*w, "cboStandardFeld")->setChecked(false);
        control<QLineEdit>(*w, "edtPort")->setText(QStringLiteral("2121"));
        // A copy taken right after editing; the checks below show that edits, colour and list
        // reach the project at once.
        const TSettingsValues edited = w->project().settings;
        QCOMPARE(edited.text(QStringLiteral("edtTitel")), QStringLiteral("Mein Shop & Co"));
        QCOMPARE(edited.text(QStringLiteral("edtHeaderColor")), QStringLiteral("12AB34"));
        QCOMPARE(edited.index(QStringLiteral("cboMailFormat")), 1);

        const QString file = path(QStringLiteral("roundtrip.kmo"));
        TFileDialog::setNextFileName(file);
        QCOMPARE(w->commands().actSaveAsExecute(), TProjectCommands::SaveResult::Saved);

        // New asks the save question; No discards the edits without saving.
        messages.answer(No);
        w->commands().actNeuExecute();
        QCOMPARE(messages.texts().constLast(), kSaveQuestion);
        // After New the title is the default of fresh settings and the captcha box is unticked
        // again.
        QCOMPARE(titel->text(), TSettingsValues().text(QStringLiteral("edtTitel")));
        QVERIFY(!control<QCheckBox>(*w, "chkCaptcha")->isChecked());

        // Opening the saved file must bring every edited control back.
        QVERIFY(w->commands().OpenFile(file));
        QCOMPARE(titel->text(), QStringLiteral("Mein Shop & Co"));
        QCOMPARE(control<QPlainTextEdit>(*w, "memoTextEnde")->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
        QCOMPARE(control<QSpinBox>(*w, "edtSizeHeader")->value(), 22);
        QCOMPARE(control<TTarvColorText>(*w, "edtHeaderColor")->GetText(), QStringLiteral("12AB34"));
        QCOMPARE(control<QComboBox>(*w, "cboFontForm")->currentText(), QStringLiteral("Verdana,Arial,Geneva"));
        QCOMPARE(control<QComboBox>(*w, "cboMailFormat")->currentIndex(), 1);
        QCOMPARE(control<QComboBox>(*w, "cboTabAusrichtung")->currentIndex(), 2);
        QVERIFY(control<QCheckBox>(*w, "chkCaptcha")->isChecked());
        QVERIFY(!control<QCheckBox>(*w, "cboStandardFeld")->isChecked());
        QCOMPARE(control<QLineEdit>(*w, "edtPort")->text(), QStringLiteral("2121"));
        // Line breaks of memos may differ in form (CR LF after a load); the lines are the same.
        TSettingsValues loaded = w->project().settings;
        // Memos may come back with CR LF after a load, so CR LF is turned into LF in both copies
        // before the whole settings are compared.
        TSettingsValues expected = edited;
        for (const auto &def : TSettingsValues::definitions())
            if (def.kind == TSettingsValues::Kind::Memo) {
                loaded.setText(def.name, loaded.text(def.name).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
                expected.setText(def.name,
                                 expected.text(def.name).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            }
        // Comparing all settings, not just the edited ones, shows that no other setting changes
        // through a save and open.
        QVERIFY(loaded == expected);
    }

    // What is typed into "Pfad zum FormMailer" stays, whatever the list suggests.
    void typedFormMailerStays_data()
    {
        QTest::addColumn<QString>("typed");
        // A prefix of the first list item: completion must not extend it to the item.
        QTest::newRow("beginning of an item") << QStringLiteral("http://host/mailer.php");
        // The same as the first item except for letter case: it must not be replaced by the item.
        QTest::newRow("an item in other letter case") << QStringLiteral("HTTP://HOST/MAILER.PHP?A=1&B=2");
    }
    void typedFormMailerStays()
    {
        QFETCH(QString, typed);
        TScriptedMessages messages;
        auto w = makeWindow();
        // An active window, so keys and focus changes take effect.
        QApplication::setActiveWindow(w.get());
        auto *tabs = control<QTabWidget>(*w, "PageControl1");
        auto *combo = control<QComboBox>(*w, "cboFormMailer");
        // Brings forward the tab that holds the drop-down.
        for (QWidget *p = combo; p; p = p->parentWidget())
            if (tabs->indexOf(p) >= 0)
                tabs->setCurrentWidget(p);
        // Two known items in place of the start-up list.
        combo->clear();
        combo->addItems({QStringLiteral("http://host/mailer.php?a=1&b=2"), QStringLiteral("https://other/fm.php")});
        combo->setFocus();
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), typed);
        QCOMPARE(combo->currentText(), typed);
        // Return in an editable drop-down could add the text as an item; the count of 2 shows it
        // did not.
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        // Moving focus away must not change the text, and the typed text must be what the project
        // stores.
        control<QLineEdit>(*w, "edtEMail")->setFocus();
        QCOMPARE(combo->currentText(), typed);
        QCOMPARE(combo->count(), 2);
        QCOMPARE(w->project().settings.text(QStringLiteral("cboFormMailer")), typed);
    }

    // The wheel over a drop-down or number box on a scrolling tab scrolls the page; it changes
    // the control only once the user has clicked into it.
    void wheelScrollsPastControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("drop-down") << QStringLiteral("cboTabAusrichtung");
        QTest::newRow("editable drop-down") << QStringLiteral("cboFontHeader");
        QTest::newRow("number box") << QStringLiteral("edtSizeHeader");
    }
    void wheelScrollsPastControls()
    {
        QFETCH(QString, name);
        TScriptedMessages messages;
        auto w = makeWindow();
        // 420 pixels high, so the settings tab is too tall for the window and scrolls.
        w->resize(w->width(), 420);
        QApplication::setActiveWindow(w.get());
        auto *control = w->findChild<QWidget *>(name);
        QVERIFY(control);
        // The global helper, since the local variable control hides it.
        auto *tabs = ::control<QTabWidget>(*w, "PageControl1");
        QScrollArea *area = nullptr;
        // Finds the nearest scroll area above the control and makes the page that holds it
        // current.
        for (QWidget *p = control; p; p = p->parentWidget()) {
            if (!area)
                area = qobject_cast<QScrollArea *>(p);
            if (tabs->indexOf(p) >= 0)
                tabs->setCurrentWidget(p);
        }
        QVERIFY(area);
        QScrollBar *bar = area->verticalScrollBar();
        // The page must be able to scroll at all, or the checks below prove nothing.
        QVERIFY(bar->maximum() > 0);
        bar->setValue(0);
        // A drop-down with more than one item starts on its second item, not its first.
        if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->count() > 1)
            combo->setCurrentIndex(1);
        // Focus goes to the tab widget, so the control has not been clicked into.
        tabs->setFocus();
        // Text and index of the setting in one string, so one comparison covers lists by index and
        // number boxes and editable drop-downs by text.
        const QString before = w->project().settings.text(name) + QString::number(w->project().settings.index(name));

        // One wheel notch down (an angle delta of -120 is one standard step), sent straight to the
        // middle of the control.
        const auto wheel = [control] {
            const QPoint at = control->rect().center();
            QWheelEvent down(at, control->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QApplication::sendEvent(control, &down);
        };
        wheel();
        const QString unchanged = w->project().settings.text(name) + QString::number(w->project().settings.index(name));
        QCOMPARE(unchanged, before);
        // The control stayed as it was, and the page moved instead.
        QVERIFY(bar->value() > 0);

        const int scrolled = bar->value();
        // The reason a mouse click gives; after it the wheel changes the control and the page
        // stays where it scrolled to.
        control->setFocus(Qt::MouseFocusReason);
        wheel();
        const QString changed = w->project().settings.text(name) + QString::number(w->project().settings.index(name));
        QVERIFY2(changed != before, qPrintable(changed));
        QCOMPARE(bar->value(), scrolled);
    }

    // A colour still being typed is saved by a shortcut or toolbar save, which keep the focus,
    // and by "Ja" to the question after a file is dropped; typed as on the web, with "#", it is
    // the same colour.
    void typedColourReachesTheSave_data()
    {
        // The colour as typed, with or without "#", and whether the save comes from a dropped file
        // answered with Ja instead of the save command.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("Speichern") << "ab12cd" << false;
        QTest::newRow("Speichern, with #") << "#ab12cd" << false;
        QTest::newRow("file dropped, Ja") << "ab12cd" << true;
        QTest::newRow("file dropped, Ja, with #") << "#ab12cd" << true;
    }
    void typedColourReachesTheSave()
    {
        QFETCH(QString, typed);
        QFETCH(bool, dropped);
        TScriptedMessages messages;
        auto w = makeWindow();
        QApplication::setActiveWindow(w.get());
        const QString file = path(QStringLiteral("farbe.kmo"));
        TFileDialog::setNextFileName(file);
        // The first save binds the project to farbe.kmo, so later saves write there without a
        // dialog.
        QVERIFY(w->commands().actSaveExecute() == TProjectCommands::SaveResult::Saved);
        // The "ts1" tab holds the colour control.
        control<QTabWidget>(*w, "PageControl1")->setCurrentWidget(control<QWidget>(*w, "ts1"));
        QLineEdit *edit = control<TTarvColorText>(*w, "edtHeaderColor")->ColorText();
        edit->setFocus();
        edit->selectAll();
        // Typed in lower case; the file must hold "AB12CD", upper case and without "#".
        QTest::keyClicks(edit, typed);
        // Still in the edit: no focus change has handed the colour on, so the save itself must
        // pick it up.
        QVERIFY(edit->hasFocus());
        if (dropped) {
            const QString other = path(QStringLiteral("farbe-gezogen.kmo"));
            QVERIFY(ProjectFile::SaveFile(TProject(), other).isEmpty());
            // Ja to the question the drop raises saves the current project to farbe.kmo before the
            // dropped file opens.
            messages.answer(Yes);
            QVERIFY(dropFiles(edit, {other}).dropped);
            // Waits, since the question and the open come after the drop has ended.
            QTRY_COMPARE(w->statusText(), other);
            QCOMPARE(messages.texts(), QStringList {kSaveQuestion});
        } else {
            // Triggering the action keeps focus in the edit, as a shortcut or a toolbar button
            // does.
            control<QAction>(*w, "actSave")->trigger();
            QVERIFY(messages.texts().isEmpty());
        }
        QVERIFY(readAll(file).contains("<edtHeaderColor>AB12CD</edtHeaderColor>"));
    }

    // A memo's text reaches the project when the project is read, not at every key: whatever
    // reads the project right after typing (saving, closing, opening, the page in every form)
    // sees what was typed, also after a project was opened, and an undone edit is gone.
    void typedMemoReachesEveryReader_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("lands"); // project, saved as, page file, exported, clipboard, HTML tab, kept
        QTest::addColumn<bool>("undone");
        QTest::newRow("Ctrl+S") << "ctrl+s"
                                << "project" << false;
        QTest::newRow("Speichern unter") << "actSaveAs"
                                         << "saved as" << false;
        QTest::newRow("closing, Ja") << "close"
                                     << "project" << false;
        QTest::newRow("Öffnen, Ja") << "actLoad"
                                    << "project" << false;
        QTest::newRow("Neu, Ja") << "actNeu"
                                 << "project" << false;
        QTest::newRow("file dropped on the memo, Ja") << "drop"
                                                      << "project" << false;
        QTest::newRow("Öffnen, Nein, a file that is refused") << "open refused"
                                                              << "kept" << false;
        QTest::newRow("Vorschau") << "actPreviewWindows"
                                  << "page file" << false;
        QTest::newRow("HTML Export") << "actHTML"
                                     << "exported" << false;
        QTest::newRow("HTML-Quelltext kopieren") << "actCopyHtml"
                                                 << "clipboard" << false;
        QTest::newRow("HTML-Code tab") << "tab"
                                       << "HTML tab" << false;
        QTest::newRow("undone, then Ctrl+S") << "ctrl+s"
                                             << "project" << true;
    }
    void typedMemoReachesEveryReader()
    {
        QFETCH(QString, command);
        QFETCH(QString, lands);
        QFETCH(bool, undone);
        // Starts with a space and holds a no-break space, so trimming or folding blanks would show
        // in every reader.
        const QString typed = QStringLiteral(" Getippt\u00a0vor dem Befehl");
        TScriptedMessages messages;
        auto w = makeWindow();
        // The counting generator's page never holds the memo text, so it is cleared; the page
        // checks below must then find what was typed.
        w->pageOutput().setGenerator({});
        QApplication::setActiveWindow(w.get());
        auto *memo = control<TMemo>(*w, "memoEinleitung");
        // Bound to a file, opened as a user opens it.
        const QString file = path(QStringLiteral("getippt.kmo"));
        // The project is saved with a two-line memo and opened as a user opens it, so it is bound
        // to getippt.kmo.
        w->project().settings.setText(QStringLiteral("memoEinleitung"), QStringLiteral("Zeile 1\nZeile 2"));
        QVERIFY(ProjectFile::SaveFile(w->project(), file).isEmpty());
        QVERIFY(w->commands().OpenFile(file));
        // The memo text as shown after opening, which may differ in line breaks from what was set.
        const QString before = memo->text();

        auto *tabs = control<QTabWidget>(*w, "PageControl1");
        for (QWidget *p = memo; p; p = p->parentWidget())
            if (tabs->indexOf(p) >= 0)
                tabs->setCurrentWidget(p);
        memo->setFocus();
        // Caret to the end, so the typed text is appended.
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, typed);
        // A single Ctrl+Z must take back the whole typed run; shown is then the text before
        // typing.
        if (undone)
            QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
        const QString shown = undone ? before : before + typed;
        QCOMPARE(memo->text(), shown);

        // other is a second project to open or drop; target is where Speichern unter, Vorschau's
        // dialog-free sibling commands and export write.
        const QString other = path(QStringLiteral("anderes.kmo"));
        const QString target = path(QStringLiteral("ziel"));
        // Removed first, so a file left by another row cannot pass the check.
        QFile::remove(target);
        const auto trigger = [&w](const char *name) { control<QAction>(*w, name)->trigger(); };
        if (command == QLatin1String("ctrl+s")) {
            // The save shortcut pressed while the memo has focus.
            QTest::keyClick(memo, Qt::Key_S, Qt::ControlModifier);
        } else if (command == QLatin1String("close")) {
            messages.answer(Yes);
            // Ja to the closing question saves into the bound file before the window closes.
            QVERIFY(w->close());
        } else if (command == QLatin1String("actLoad")) {
            // An empty project to open; Ja saves the current one first, and the status then shows
            // the new file.
            QVERIFY(ProjectFile::SaveFile(TProject(), other).isEmpty());
            messages.answer(Yes);
            TFileDialog::setNextFileName(other);
            trigger("actLoad");
            QCOMPARE(w->statusText(), other);
        } else if (command == QLatin1String("actNeu")) {
            messages.answer(Yes);
            trigger("actNeu");
            // New with Ja: the old project is saved and the window holds an untitled project.
            QCOMPARE(w->statusText(), TProjectCommands::untitledName());
        } else if (command == QLatin1String("drop")) {
            QVERIFY(ProjectFile::SaveFile(TProject(), other).isEmpty());
            messages.answer(Yes);
            // A plain text edit takes drops in its viewport, so the drop goes there.
            QVERIFY(dropFiles(memo->viewport(), {other}).dropped);
            QTRY_COMPARE(w->statusText(), other);
        } else if (command == QLatin1String("open refused")) {
            // An XML file without a project's content; No to the save question, then the open is
            // refused and the window stays on its file.
            QVERIFY(writeFile(other, "<?xml version=\"1.0\"?>\n<html/>"));
            messages.answer(No);
            TFileDialog::setNextFileName(other);
            trigger("actLoad");
            QCOMPARE(w->statusText(), file);
        } else if (command == QLatin1String("tab")) {
            // Clicks the "HTML-Code" tab at index 7; the page is generated from the project with
            // the typed text.
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(7).center());
            QCOMPARE(tabs->currentIndex(), 7);
        } else {
            // The remaining commands take their file from the dialog, and each is triggered by its
            // action name.
            TFileDialog::setNextFileName(target);
            trigger(command.toLatin1().constData());
        }

        // The saved file holds the memo's lines with LF, as every project file does.
        const QByteArray inFile = QString(shown).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8();
        const QString inPage = QString(shown).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (lands == QLatin1String("project")) {
            // Saving wrote into the bound file, in every case that answered Ja or used the
            // shortcut.
            QVERIFY(readAll(file).contains("<memoEinleitung>" + inFile + "</memoEinleitung>"));
        } else if (lands == QLatin1String("saved as")) {
            QVERIFY(readAll(target).contains("<memoEinleitung>" + inFile + "</memoEinleitung>"));
        } else if (lands == QLatin1String("kept")) {
            // After a refused open the typed text is still shown and also stored in the project.
            QCOMPARE(memo->text(), shown);
            QCOMPARE(w->project().settings.text(QStringLiteral("memoEinleitung")), shown);
        } else {
            // Picks the page's text by where it landed: the preview file, the exported file, the
            // first clipboard entry or the source view on the tab.
            const QString page =
                lands == QLatin1String("page file")   ? QString::fromUtf8(readAll(TPageOutput::previewPath()))
                : lands == QLatin1String("exported")  ? QString::fromUtf8(readAll(target))
                : lands == QLatin1String("clipboard") ? m_clipboard.value(0)
                                                      : control<TSourceView>(*w, "memoHtml")->toPlainText();
            // CR LF is made LF before the search, since the clipboard keeps the generator's line
            // breaks; the first 200 characters go into the failure message.
            QVERIFY2(QString(page).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).contains(inPage),
                     qPrintable(page.left(200)));
        }
    }

    // How the hints list what a scrambled text loses: each character once, invisible ones by
    // their code, a dozen at most.
    void scrambleHintNamesTheCharacters_data()
    {
        // listed is exactly what follows "als Fragezeichen an: " up to the line break; an empty
        // one means no hint at all.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("listed");
        QTest::newRow("euro") << QStringLiteral("Summe in €") << QStringLiteral("€");
        QTest::newRow("quotes, dash, apostrophe")
            << QStringLiteral("„Summe in €“ – Oma’s Laden, 5\" Rohr") << QStringLiteral("„ € “ – ’");
        QTest::newRow("blanks and marks by their code")
            << QStringLiteral("5\u2009€ und Gru\u0308ße\u200B") << QStringLiteral("U+2009 € U+0308 U+200B");
        QTest::newRow("emoji whole") << QStringLiteral("Danke 🙂") << QStringLiteral("🙂");
        // Thirteen characters: twelve are named and the thirteenth is counted in the singular;
        // with fifteen, three remain and the plural is used.
        QTest::newRow("thirteen") << QStringLiteral("ĀāĂăĄąĆćĈĉĊċČ")
                                  << QStringLiteral("Ā ā Ă ă Ą ą Ć ć Ĉ ĉ Ċ ċ und ein weiteres");
        QTest::newRow("fifteen") << QStringLiteral("ĀāĂăĄąĆćĈĉĊċČčĎ")
                                 << QStringLiteral("Ā ā Ă ă Ą ą Ć ć Ĉ ĉ Ċ ċ und 3 weitere");
        // Every character here is in Latin-1, so no hint.
        QTest::newRow("latin-1 only") << QStringLiteral("Grüße, 's Lädle, O'Neill, 5\" × ½") << QString();
    }
    void scrambleHintNamesTheCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, listed);
        const QString hint = TScrambleHints::mailTextHint(text);
        // A hint exists exactly when something is listed.
        QCOMPARE(hint.isEmpty(), listed.isEmpty());
        if (!listed.isEmpty())
            QVERIFY2(hint.contains(QStringLiteral("als Fragezeichen an: ") + listed + QLatin1Char('\n')),
                     qPrintable(hint));
    }

    // The mail text and, while they are scrambled, the addresses reach the form mailer only in
    // Latin-1. Beside them a hint names what will arrive as "?", without holding up the typing
    // or changing the text; it goes when the characters go.
    void scrambledTextsNameWhatArrivesAsQuestionMarks()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        QApplication::setActiveWindow(w.get());
        auto *memo = control<TMemo>(*w, "memoMailtext");
        auto *mailHint = control<QWidget>(*w, "pnlMailtextZeichen");
        auto *mailText = control<QLabel>(*w, "lblMailtextZeichen");
        auto *addressHint = control<QWidget>(*w, "pnlAdressenZeichen");
        auto *addressText = control<QLabel>(*w, "lblAdressenZeichen");
        auto *crypt = control<QCheckBox>(*w, "cbCryptAddr");
        auto *address = control<QLineEdit>(*w, "edtEMail1");
        QVERIFY(mailHint->isHidden());
        QVERIFY(addressHint->isHidden());

        auto *tabs = control<QTabWidget>(*w, "PageControl1");
        tabs->setCurrentWidget(control<QWidget>(*w, "TabSheet2"));
        memo->setFocus();
        memo->selectAll();
        // typeKeys, since „, € and “ have no key in QTest's table.
        typeKeys(memo, QStringLiteral("„Summe in €“"));
        QTest::keyClick(memo, Qt::Key_Return);
        typeKeys(memo, QStringLiteral("Oma’s Laden"));
        // The hint leaves the typed text as it is.
        QCOMPARE(memo->text(), QStringLiteral("„Summe in €“\nOma’s Laden"));
        // Waits, as the hint may follow the typing instead of holding it up; visible as well, so
        // it shows on the current tab.
        QTRY_VERIFY(!mailHint->isHidden());
        QVERIFY(mailHint->isVisible());
        // Each character once, in order of appearance, ending with a line break; ’ from the second
        // line joins them.
        QVERIFY2(mailText->text().contains(QStringLiteral("Fragezeichen an: „ € “ ’\n")), qPrintable(mailText->text()));
        // Only characters are listed, never the text around them.
        QVERIFY(!mailText->text().contains(QStringLiteral("Oma")));
        QCOMPARE(w->project().settings.text(QStringLiteral("memoMailtext")),
                 QStringLiteral("„Summe in €“\nOma’s Laden"));

        memo->selectAll();
        // The whole text is replaced with one in Latin-1, so the hint must go.
        typeKeys(memo, QStringLiteral("\"Summe in EUR\" für Oma's Laden"));
        QTRY_VERIFY(mailHint->isHidden());

        // Addresses: only while they are scrambled, at once when the box is ticked.
        crypt->setChecked(false);
        address->setText(QStringLiteral("bestellung@łódź.example"));
        w->scrambleHints().refresh();
        QVERIFY(addressHint->isHidden());
        // Ticking shows the hint at once, with no waiting.
        crypt->setChecked(true);
        QVERIFY(!addressHint->isHidden());
        // Only ł and ź are listed; ó is Latin-1.
        QVERIFY2(addressText->text().contains(QStringLiteral("Fragezeichen an: ł ź\n")),
                 qPrintable(addressText->text()));
        // The hint does not change the address.
        QCOMPARE(address->text(), QStringLiteral("bestellung@łódź.example"));
        address->setText(QStringLiteral("bestellung@lodz.example"));
        QTRY_VERIFY(addressHint->isHidden());

        // An opened project shows its hints.
        TProject p;
        p.settings.setText(QStringLiteral("memoMailtext"), QStringLiteral("Summe in €"));
        const QString file = path(QStringLiteral("euro.kmo"));
        QVERIFY(ProjectFile::SaveFile(p, file).isEmpty());
        QVERIFY(w->commands().OpenFile(file));
        QTRY_VERIFY(!mailHint->isHidden());
        QVERIFY(mailText->text().contains(QStringLiteral("Fragezeichen an: €\n")));
        QVERIFY(messages.texts().isEmpty());
    }

    // New, open, save and save as: which file the project belongs to.
    void projectCommands()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        TProjectCommands &c = w->commands();

        // Cancel to the question of New leaves the project as it was, title included.
        messages.answer(Cancel);
        w->project().settings.setText(QStringLiteral("edtTitel"), QStringLiteral("bleibt"));
        c.actNeuExecute();
        QCOMPARE(w->project().settings.text(QStringLiteral("edtTitel")), QStringLiteral("bleibt"));

        // Save of a new project asks for a file; cancelling leaves it new.
        TFileDialog::setNextFileName(QString());
        QCOMPARE(c.actSaveExecute(), TProjectCommands::SaveResult::Cancelled);
        QCOMPARE(TFileDialog::lastExecuted()->FileName, QStringLiteral("formular.kmo"));
        QCOMPARE(w->statusText(), QStringLiteral("unbenannt.kmo"));
        QVERIFY(!c.bSaved());

        const QString first = path(QStringLiteral("erstes.kmo"));
        TFileDialog::setNextFileName(first);
        QCOMPARE(c.actSaveExecute(), TProjectCommands::SaveResult::Saved);
        QCOMPARE(w->statusText(), first);
        QVERIFY(c.bSaved());
        // Counts dialogs, to prove the next save runs none.
        const int dialogsBefore = TFileDialog::executions();

        // Bound to a file: save writes without a dialog.
        QFile::remove(first);
        QCOMPARE(c.actSaveExecute(), TProjectCommands::SaveResult::Saved);
        QVERIFY(QFile::exists(first));
        QCOMPARE(TFileDialog::executions(), dialogsBefore);

        // Save as proposes the path last chosen.
        const QString second = path(QStringLiteral("zweites.kmo"));
        TFileDialog::setNextFileName(second);
        // Save as proposes the file the project is bound to; after a successful save as, the next
        // one proposes the new file, even when that next dialog is cancelled.
        QCOMPARE(c.actSaveAsExecute(), TProjectCommands::SaveResult::Saved);
        QCOMPARE(QDir(TFileDialog::lastExecuted()->InitialDir).filePath(TFileDialog::lastExecuted()->FileName), first);
        TFileDialog::setNextFileName(QString());
        c.actSaveAsExecute();
        QCOMPARE(QDir(TFileDialog::lastExecuted()->InitialDir).filePath(TFileDialog::lastExecuted()->FileName), second);

        // Open asks the save question; Cancel stops before the dialog.
        messages.clear();
        // Cancel to the open's save question stops before the open dialog runs.
        messages.answer(Cancel);
        const int beforeOpen = TFileDialog::executions();
        c.actLoadExecute();
        QCOMPARE(messages.texts(), QStringList {kSaveQuestion});
        QCOMPARE(TFileDialog::executions(), beforeOpen);

        // No, then a file that has vanished meanwhile: said so, nothing opens.
        messages.clear();
        // No, then a path that does not exist: a message says so and the window stays on its file.
        messages.answer(No);
        TFileDialog::setNextFileName(path(QStringLiteral("gibtsnicht.kmo")));
        c.actLoadExecute();
        QCOMPARE(w->statusText(), second);
        QCOMPARE(messages.texts(),
                 (QStringList {kSaveQuestion, QStringLiteral("Datei konnte nicht gefunden werden.")}));

        // No, then the first file.
        messages.answer(No);
        TFileDialog::setNextFileName(first);
        c.actLoadExecute();
        QCOMPARE(w->statusText(), first);

        // A vanished path and a file that is no project leave the project's file as it was.
        messages.clear();
        // OpenFile asks no save question; a missing file gives only the not-found message.
        QVERIFY(!c.OpenFile(path(QStringLiteral("weg.kmo"))));
        QCOMPARE(messages.texts(), QStringList {QStringLiteral("Datei konnte nicht gefunden werden.")});
        const QString foreign = path(QStringLiteral("fremd.kmo"));
        QFile f(foreign);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // XML that is no project; the refusal wraps a detail naming the missing FileInfo element.
        f.write("<?xml version=\"1.0\"?>\n<html/>");
        f.close();
        messages.clear();
        QVERIFY(!c.OpenFile(foreign));
        QCOMPARE(messages.texts(), QStringList {ProjectFile::refusalMessage(
                                       QStringLiteral("\"%1\": Element \"FileInfo\" fehlt.").arg(foreign))});
        // Neither failed open changes which file the project belongs to.
        QCOMPARE(w->statusText(), first);
        QCOMPARE(c.strSavePath(), first);

        // New forgets the file and the paths.
        messages.answer(No);
        // New forgets the bound file, the last save path and the saved flag.
        c.actNeuExecute();
        QCOMPARE(w->statusText(), QStringLiteral("unbenannt.kmo"));
        QVERIFY(c.strSavePath().isEmpty() && c.LastSavePath().isEmpty() && !c.bSaved());
    }

    // A folder, a FIFO or a device given as a project is not called missing: whichever way it
    // comes (launch, drop, the open dialog), the refusal says what it is, and nothing hangs.
    void oddFilesAreRefusedWithTheirReason_data()
    {
        // kind names the odd file makeOddFile makes; says is what the refusal states right after
        // the quoted path.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("throughDialog");
        QTest::addColumn<QString>("says");
        QTest::newRow("FIFO") << "fifo" << false << "ist keine gewöhnliche Datei";
        QTest::newRow("FIFO, open dialog") << "fifo" << true << "ist keine gewöhnliche Datei";
        QTest::newRow("folder, open dialog") << "folder" << true << "ist ein Ordner, keine Datei.";
        QTest::newRow("link to /dev/zero") << "zero" << false << "ist keine gewöhnliche Datei";
    }
    void oddFilesAreRefusedWithTheirReason()
    {
        QFETCH(QString, kind);
        QFETCH(bool, throughDialog);
        QFETCH(QString, says);
        const QString odd = path(QStringLiteral("seltsam-%1.kmo").arg(kind));
        // Clears a leftover of either form, folder or file, before the odd file is made.
        QDir(odd).removeRecursively();
        QFile::remove(odd);
        QVERIFY(makeOddFile(odd, kind));

        TScriptedMessages messages;
        auto w = makeWindow();
        TProjectCommands &c = w->commands();
        // Through the dialog, No to the save question comes first, so two messages; opened
        // directly, only the refusal.
        if (throughDialog) {
            messages.answer(No);
            TFileDialog::setNextFileName(odd);
            c.actLoadExecute();
        } else {
            QVERIFY(!c.OpenFile(odd));
        }
        const QStringList texts = messages.texts();
        QCOMPARE(texts.size(), throughDialog ? 2 : 1);
        // The last message is the refusal built from its own text after the first line, so it has
        // the refusal's form.
        QCOMPARE(texts.constLast(), ProjectFile::refusalMessage(texts.constLast().section(QLatin1Char('\n'), 1)));
        QVERIFY2(texts.constLast().contains(QLatin1Char('"') + odd + QStringLiteral("\" ") + says),
                 qPrintable(texts.constLast()));
        // Nothing opened: the window still holds its untitled project.
        QCOMPARE(w->statusText(), QStringLiteral("unbenannt.kmo"));
    }

    // A save that fails on a full disk says so and leaves the file as it was, both through
    // "Speichern" and through "Ja" on closing, which then keeps the window open. Projects under
    // and over Qt's 16 KiB write buffer alike; so does a project larger than Kalumo opens.
    void saveOnAFullDiskKeepsTheFile_data()
    {
        // grows is the title's length in characters: 3000 keeps the project under 16 KiB, 40000
        // takes it over.
        QTest::addColumn<int>("grows");
        QTest::addColumn<bool>("overCap"); // else the disk is full
        QTest::newRow("small project") << 3000 << false;
        QTest::newRow("large project") << 40000 << false;
        QTest::newRow("project larger than Kalumo opens") << 40000 << true;
    }
    void saveOnAFullDiskKeepsTheFile()
    {
        QFETCH(int, grows);
        QFETCH(bool, overCap);
        TScriptedMessages messages;
        auto w = makeWindow();
        TProjectCommands &c = w->commands();
        const QString file = path(QStringLiteral("voll.kmo"));
        QFile::remove(file);
        // The window is bound to voll.kmo, so Speichern writes without a dialog.
        QVERIFY(ProjectFile::SaveFile(w->project(), file).isEmpty());
        QVERIFY(c.OpenFile(file));
        const QByteArray old = readAll(file);
        // The old file is small enough to fit within the limit set below.
        QVERIFY(old.size() < 16 * 1024);
        control<QLineEdit>(*w, "edtTitel")->setText(QString(grows, QLatin1Char('t')));
        const QString reason =
            overCap ? QStringLiteral("Sie wäre größer als 32 KB, und so große Dateien dieser Art öffnet Kalumo nicht.")
                    : TFileSizeLimit::reason();
        const QString expected =
            QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden: %2").arg(file, reason);
        {
            // Cap and limit live only in this scope, so the save after it runs without them.
            std::optional<TLoweredSizeCap> cap;
            std::optional<TFileSizeLimit> limit;
            if (overCap) {
                // The project cap is lowered to 32 KiB, 32768 bytes, which a 40000-character title
                // exceeds.
                cap.emplace(SafeFile::TCapped::Project, 32 * 1024);
            } else {
                // A limit of the old size plus 100 bytes: the old file fits, the grown project
                // does not.
                limit.emplace(rlim_t(old.size()) + 100);
                QVERIFY(limit->active());
            }
            control<QAction>(*w, "actSave")->trigger();
            QCOMPARE(messages.texts(), QStringList {expected});
            // The failed save leaves the file byte for byte as it was.
            QCOMPARE(readAll(file), old);

            messages.clear();
            messages.answer(Yes);
            // Ja on closing tries the save; when it fails, close returns false and the window
            // stays.
            QVERIFY(!w->close());
            QVERIFY(w->isVisible());
            QCOMPARE(messages.texts(), (QStringList {kSaveQuestion, expected}));
            QCOMPARE(readAll(file), old);
        }
        // Still bound to the file after both failures; without the limit the save now writes the
        // long title.
        QCOMPARE(w->statusText(), file);
        QCOMPARE(int(c.actSaveExecute()), int(TProjectCommands::SaveResult::Saved));
        QVERIFY(readAll(file).contains(QByteArray(grows, 't')));
    }

    // The open command with Yes: a cancelled or failed save stops the open.
    void openAfterYesNeedsTheSave()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        const TFileDialog *before = nullptr;
        // Ja to the open's question with an untitled project needs a save dialog; it is cancelled
        // by the empty name.
        messages.answer(Yes);
        TFileDialog::setNextFileName(QString());
        w->commands().actLoadExecute();
        before = TFileDialog::lastExecuted();
        // The last dialog run is the save dialog, so no open dialog followed the cancelled save.
        QCOMPARE(before->kind(), TFileDialog::Kind::Save);
        // The single scripted answer was used.
        QCOMPARE(messages.unusedAnswers(), 0);
    }

    // Closing asks; Yes saves, No closes, Cancel stays; a cancelled or failed save stays open.
    void closeQuestion_data()
    {
        // saveAs: a file name for the dialog, "" for a cancelled dialog, "-" for no dialog; a path
        // under "kein/ordner" fails, since that folder does not exist. messagesShown counts the
        // question plus any save error.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs"); // "-" : no dialog expected
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("messagesShown");
        QTest::newRow("yes, saved") << int(Yes) << "close.kmo" << true << true << 1;
        QTest::newRow("yes, dialog cancelled") << int(Yes) << "" << false << false << 1;
        QTest::newRow("yes, save fails") << int(Yes) << "kein/ordner/close.kmo" << false << false << 2;
        QTest::newRow("no") << int(No) << "-" << true << false << 1;
        QTest::newRow("cancel") << int(Cancel) << "-" << false << false << 1;
    }
    void closeQuestion()
    {
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, closes);
        QFETCH(bool, written);
        QFETCH(int, messagesShown);
        TScriptedMessages messages;
        auto w = makeWindow();
        // "" and "-" are kept as they are; any other name becomes a path in m_dir.
        const QString target = saveAs.isEmpty() || saveAs == QLatin1String("-") ? saveAs : path(saveAs);
        QFile::remove(target);
        // A name is set only when a dialog is expected.
        if (saveAs != QLatin1String("-"))
            TFileDialog::setNextFileName(target);
        messages.answer(answer);
        QCOMPARE(w->close(), closes);
        QCOMPARE(w->isVisible(), !closes);
        QCOMPARE(messages.texts().constFirst(), kSaveQuestion);
        QCOMPARE(int(messages.shown.size()), messagesShown);
        if (!target.isEmpty() && target != QLatin1String("-"))
            QCOMPARE(QFile::exists(target), written);
        // A window that stays open still holds its untitled project, even after a failed save.
        if (!closes)
            QCOMPARE(w->statusText(), QStringLiteral("unbenannt.kmo"));
        // A failed save adds a message naming the file.
        if (messagesShown > 1)
            QVERIFY(messages.texts().constLast().startsWith(
                QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden: ").arg(target)));
    }

    // The exit command asks the same question.
    void exitCommandAsks()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        // Cancel keeps the window open; the exit action must ask exactly the closing question.
        messages.answer(Cancel);
        control<QAction>(*w, "actExit")->trigger();
        QCOMPARE(messages.texts(), QStringList {kSaveQuestion});
        QVERIFY(w->isVisible());
    }

    // A dropped project file (on the window, a memo or an edit) and "Neu" ask the save question
    // before the project goes, the drop's question once the drop has ended. "Ja" saves first,
    // and a cancelled or failed save stops; "Nein" goes on; "Abbrechen" keeps everything.
    void dropAndNewAskTheSaveQuestion_data()
    {
        QTest::addColumn<QString>("command"); // window, memo, edit: a drop there; neu
        QTest::addColumn<int>("answer");      // -1: the question closed without a button
        QTest::addColumn<QString>("saveAs");  // "-": no dialog expected; "bound": the project has a file
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<int>("messagesShown");
        QTest::newRow("drop on the window, Nein") << "window" << int(No) << "-" << true << 1;
        QTest::newRow("drop on a memo, Nein") << "memo" << int(No) << "-" << true << 1;
        QTest::newRow("drop on an edit, Ja, saved") << "edit" << int(Yes) << "vorher.kmo" << true << 1;
        QTest::newRow("drop on the window, Ja, the project's file") << "window" << int(Yes) << "bound" << true << 1;
        QTest::newRow("drop on a memo, Ja, save dialog cancelled") << "memo" << int(Yes) << "" << false << 1;
        QTest::newRow("drop on the window, Ja, save fails")
            << "window" << int(Yes) << "kein/ordner/vorher.kmo" << false << 2;
        QTest::newRow("drop on an edit, Abbrechen") << "edit" << int(Cancel) << "-" << false << 1;
        QTest::newRow("drop on a memo, closed without a button") << "memo" << -1 << "-" << false << 1;
        QTest::newRow("Neu, Nein") << "neu" << int(No) << "-" << true << 1;
        QTest::newRow("Neu, Ja, saved") << "neu" << int(Yes) << "vorher.kmo" << true << 1;
        QTest::newRow("Neu, Ja, the project's file") << "neu" << int(Yes) << "bound" << true << 1;
        QTest::newRow("Neu, Ja, save dialog cancelled") << "neu" << int(Yes) << "" << false << 1;
        QTest::newRow("Neu, Ja, save fails") << "neu" << int(Yes) << "kein/ordner/vorher.kmo" << false << 2;
        QTest::newRow("Neu, Abbrechen") << "neu" << int(Cancel) << "-" << false << 1;
    }
    void dropAndNewAskTheSaveQuestion()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, goesOn);
        QFETCH(int, messagesShown);
        TScriptedMessages messages;
        auto w = makeWindow();
        const QString dropped = path(QStringLiteral("gezogen.kmo"));
        {
            TProject p;
            p.settings.setText(QStringLiteral("edtTitel"), QStringLiteral("Gezogen"));
            QVERIFY(ProjectFile::SaveFile(p, dropped).isEmpty());
        }
        // bound means the project was opened from gebunden.kmo first, so Ja saves there without a
        // dialog.
        const bool bound = saveAs == QLatin1String("bound");
        const QString target = bound                                              ? path(QStringLiteral("gebunden.kmo"))
                               : saveAs.isEmpty() || saveAs == QLatin1String("-") ? saveAs
                                                                                  : path(saveAs);
        QFile::remove(target);
        if (bound) {
            // Saves and opens the start-up project, binding the window to the file.
            QVERIFY(ProjectFile::SaveFile(w->project(), target).isEmpty());
            QVERIFY(w->commands().OpenFile(target));
        }
        const QString statusBefore = w->statusText();
        // The start-up title, which New must bring back.
        const QString defaultTitle = w->project().settings.text(QStringLiteral("edtTitel"));

        // Typed, not yet saved.
        QApplication::setActiveWindow(w.get());
        auto *titel = control<QLineEdit>(*w, "edtTitel");
        auto *memo = control<QPlainTextEdit>(*w, "memoMailtext");
        titel->setFocus();
        titel->selectAll();
        QTest::keyClicks(titel, QStringLiteral("Ungespeichert"));
        // The memo before the drop, to show later that no file address landed in it.
        const QString memoBefore = memo->toPlainText();

        // Dialogs are counted so the number run by this row can be checked.
        const int dialogsBefore = TFileDialog::executions();
        // -1 scripts no answer; the question then closes without a button and the row expects
        // nothing to change.
        if (answer >= 0)
            messages.answer(answer);
        // The dialog's name is set only when a dialog is expected; a bound project saves without
        // one.
        if (saveAs != QLatin1String("-") && !bound)
            TFileDialog::setNextFileName(target);
        if (command == QLatin1String("neu")) {
            control<QAction>(*w, "actNeu")->trigger();
        } else {
            // Drop target: the memo's viewport, the title edit or the window itself.
            QWidget *on = command == QLatin1String("memo")   ? memo->viewport()
                          : command == QLatin1String("edit") ? static_cast<QWidget *>(titel)
                                                             : w.get();
            const DropTaken taken = dropFiles(on, {dropped});
            QVERIFY(taken.entered);
            QVERIFY(taken.dropped);
            // Not inside the drop: the program the file came from is not held by the question.
            QVERIFY(messages.texts().isEmpty());
            // Right after the drop nothing has changed yet.
            QCOMPARE(titel->text(), QStringLiteral("Ungespeichert"));
            // Waits for the question, which comes after the drop has ended.
            QTRY_VERIFY(!messages.texts().isEmpty());
        }

        QCOMPARE(messages.texts().constFirst(), kSaveQuestion);
        QCOMPARE(int(messages.shown.size()), messagesShown);
        // The question offers three buttons.
        QCOMPARE(messages.shown.constFirst().buttons.size(), 3);
        QCOMPARE(messages.unusedAnswers(), 0);
        if (messagesShown > 1)
            QVERIFY(messages.texts().constLast().startsWith(
                QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden: ").arg(target)));
        // One dialog only when Ja has to save an unbound project; none otherwise.
        QCOMPARE(TFileDialog::executions() - dialogsBefore, saveAs == QLatin1String("-") || bound ? 0 : 1);
        if (!target.isEmpty() && target != QLatin1String("-"))
            QCOMPARE(readAll(target).contains("<edtTitel>Ungespeichert</edtTitel>"), answer == Yes && goesOn);

        // Going on opens the dropped file for a drop and starts from the defaults for New;
        // stopping keeps the typed title and the status.
        const bool opened = goesOn && command != QLatin1String("neu");
        const bool started = goesOn && command == QLatin1String("neu");
        QCOMPARE(titel->text(), opened    ? QStringLiteral("Gezogen")
                                : started ? defaultTitle
                                          : QStringLiteral("Ungespeichert"));
        QCOMPARE(w->statusText(), opened ? dropped : started ? TProjectCommands::untitledName() : statusBefore);
        // The dropped file's address never lands in the control it was dropped on.
        if (!opened)
            QCOMPARE(memo->toPlainText(), memoBefore);
        // When the command stops, the typed title has reached the project, not only the edit.
        if (!goesOn)
            QCOMPARE(w->project().settings.text(QStringLiteral("edtTitel")), QStringLiteral("Ungespeichert"));
    }

    // Only a single file is taken: two open nothing and ask nothing; a second drop while the
    // first one's question is pending is refused; a window closed before the question came
    // takes the drop with it.
    void dropTakesOneFileAtATime()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        const QString file = path(QStringLiteral("drop.kmo"));
        QVERIFY(ProjectFile::SaveFile(w->project(), file).isEmpty());
        QWidget *memo = control<QPlainTextEdit>(*w, "memoMailtext")->viewport();

        // Two files are refused as early as the drag's entry.
        const DropTaken two = dropFiles(w.get(), {file, file});
        QVERIFY(!two.entered && !two.dropped);
        // Gives any queued question its chance to appear; none may.
        QCoreApplication::processEvents();
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(w->statusText(), TProjectCommands::untitledName());

        QVERIFY(dropFiles(w.get(), {file}).dropped);
        // While the first drop's question is pending, a second drop enters but is not taken.
        const DropTaken second = dropFiles(memo, {file});
        QVERIFY(second.entered && !second.dropped);
        // No to the first drop's question; waiting until the dropped file is open.
        messages.answer(No);
        QTRY_COMPARE(w->statusText(), file);
        QCoreApplication::processEvents();
        // One question only: the refused second drop left nothing behind.
        QCOMPARE(messages.texts(), QStringList {kSaveQuestion});

        messages.clear();
        // A drop, then the window closes before the drop's question came; No answers the closing
        // question.
        QVERIFY(dropFiles(memo, {file}).dropped);
        messages.answer(No);
        QVERIFY(w->close());
        QCoreApplication::processEvents();
        // Only the closing question was asked; the drop went with the window.
        QCOMPARE(messages.texts(), QStringList {kSaveQuestion});
    }

    // A file named at launch opens after the start-up project, not overwritten by it.
    void fileFromLaunchOpensAfterStartup()
    {
        TScriptedMessages messages;
        const QString file = path(QStringLiteral("launch.kmo"));
        {
            TProject p;
            p.settings.setText(QStringLiteral("edtFormTitel"), QStringLiteral("Vom Desktop"));
            QVERIFY(ProjectFile::SaveFile(p, file).isEmpty());
        }
        TfrmMain w;
        // Named before showing; until the window is shown it holds the untitled start-up project.
        w.openWhenShown({file});
        QCOMPARE(w.statusText(), QStringLiteral("unbenannt.kmo"));
        w.show();
        // After show the file is open, its title in place, with no message.
        QCOMPARE(w.statusText(), file);
        QCOMPARE(control<QLineEdit>(w, "edtFormTitel")->text(), QStringLiteral("Vom Desktop"));
        QVERIFY(messages.texts().isEmpty());
    }

    // Grids: columns, type texts, locale numbers, placeholders; delete and move.
    void gridsShowTheLists()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        TProject &p = w->project();
        // Appends a field with the given name, a label made from it and its mandatory flag.
        auto add = [&p](std::unique_ptr<TFormField> f, const char *name, bool pflicht) {
            f->Name = QString::fromLatin1(name);
            f->Beschriftung = QStringLiteral("Label ") + f->Name;
            f->Pflicht = pflicht;
            p.ListField.push_back(std::move(f));
        };
        add(std::make_unique<TEinzField>(), "email", true);
        add(std::make_unique<TZwField>(), "kopf", false);
        add(std::make_unique<TFileField>(), "datei", false);
        add(std::make_unique<TCalField>(), "datum", false);
        // A second field named email, not mandatory.
        add(std::make_unique<TEinzField>(), "email", false);
        auto article = std::make_unique<TArtikelField>();
        article->artikelNummer = QStringLiteral("A-1");
        article->name = QStringLiteral("Tasse");
        article->preis = 12.5;
        article->mwst = 7;
        article->artikelTyp = 2;
        p.ListArtikel.push_back(std::move(article));
        // Rebuilds the tables and the placeholder list from the project.
        w->UpDateGrid();

        auto *fields = control<QTableWidget>(*w, "itemList");
        auto *articles = control<QTableWidget>(*w, "lstArtikel");
        // Column 2 holds the type text and column 3 "X" for a mandatory field.
        QCOMPARE(fields->rowCount(), 5);
        QCOMPARE(fields->item(0, 2)->text(), QStringLiteral("Einzeiliges Textfeld"));
        QCOMPARE(fields->item(0, 3)->text(), QStringLiteral("X"));
        QCOMPARE(fields->item(1, 2)->text(), QStringLiteral("Zwischenfeld"));
        QCOMPARE(fields->item(2, 2)->text(), QStringLiteral("Datei-Upload Feld"));
        QVERIFY(!fields->item(3, 2)->text().isEmpty());
        // The calendar field's type text comes from the language file under the key "48".
        QCOMPARE(fields->item(3, 2)->text(), LanguageIni::text(QStringLiteral("48")));
        // The price is shown with the German decimal comma.
        QCOMPARE(articles->item(0, 2)->text(), QStringLiteral("12,5"));
        QCOMPARE(articles->item(0, 3)->text(), QStringLiteral("7"));
        QCOMPARE(articles->item(0, 4)->text(), QStringLiteral("Auswahlfeld Artikel"));
        auto *placeholders = control<QComboBox>(*w, "cboPlatzhalter");
        QStringList names;
        for (int i = 0; i < placeholders->count(); ++i)
            names << placeholders->itemText(i);
        // Only some field kinds become placeholders: the heading and the upload field do not. The
        // duplicate name is listed twice.
        QCOMPARE(names, (QStringList {"email", "datum", "email"}));
        // With two fields named email the result is 4, the later one's index; lookup is case
        // sensitive, -1 when nothing matches.
        QCOMPARE(w->GetFieldNr(QStringLiteral("email")), 4);
        QCOMPARE(w->GetFieldNr(QStringLiteral("Email")), -1);

        // Delete the mandatory first field: the row now showing the heading has no "X".
        TListCommands &lists = w->listCommands();
        fields->setCurrentCell(0, 0);
        // No to the delete question keeps the row.
        messages.answer(No);
        lists.sbDelFieldClick();
        QCOMPARE(fields->rowCount(), 5);
        messages.answer(Yes);
        lists.sbDelFieldClick();
        QCOMPARE(messages.texts().constLast(), QStringLiteral("Soll der Eintrag wirklich gelöscht werden?"));
        QCOMPARE(fields->rowCount(), 4);
        QCOMPARE(fields->item(0, 0)->text(), QStringLiteral("kopf"));
        // The heading now in row 0 shows no "X", so the row's columns were refreshed, not kept
        // from the deleted field.
        QCOMPARE(fields->item(0, 3)->text(), QString());

        // Move: down keeps the moved entry selected; up on the first and down on the last do nothing.
        lists.sbDownClick();
        QCOMPARE(fields->item(1, 0)->text(), QStringLiteral("kopf"));
        QCOMPARE(fields->currentRow(), 1);
        fields->setCurrentCell(0, 0);
        // Row 0 now holds "datei"; up on the first row changes nothing.
        lists.sbUpClick();
        QCOMPARE(fields->item(0, 0)->text(), QStringLiteral("datei"));
        // The list is datei, kopf, datum, email; down on the last row changes nothing, and up
        // moves "email" to row 2 with the selection.
        fields->setCurrentCell(3, 0);
        lists.sbDownClick();
        QCOMPARE(fields->item(3, 0)->text(), QStringLiteral("email"));
        lists.sbUpClick();
        QCOMPARE(fields->item(2, 0)->text(), QStringLiteral("email"));
        QCOMPARE(fields->currentRow(), 2);
    }

    // Empty grids: edit, delete and move read no row that is not there.
    void emptyGridsDoNothing()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        // A grid emptied by a new project keeps no stale selection either.
        w->project().ListField.push_back(std::make_unique<TEinzField>());
        w->project().ListArtikel.push_back(std::make_unique<TArtikelField>());
        w->UpDateGrid();
        control<QTableWidget>(*w, "itemList")->setCurrentCell(0, 0);
        control<QTableWidget>(*w, "lstArtikel")->setCurrentCell(0, 0);
        w->project().ListField.clear();
        w->project().ListArtikel.clear();
        w->UpDateGrid();

        TListCommands &lists = w->listCommands();
        QSignalSpy edits(&lists, &TListCommands::editFieldRequested);
        QSignalSpy articleEdits(&lists, &TListCommands::editArtikelRequested);
        // Ja is scripted so a delete question would be answered, but none may be asked.
        messages.answer(Yes);
        lists.sbEditFieldClick();
        lists.sbDelFieldClick();
        lists.sbUpClick();
        lists.sbDownClick();
        lists.btArtikelBearbeitenClick();
        lists.btArtikelLoeschenClick();
        lists.btArtHochClick();
        lists.btArtRunterClick();
        QVERIFY(messages.shown.isEmpty());
        QCOMPARE(edits.count() + articleEdits.count(), 0);
        // No selection survives in either empty grid.
        QVERIFY(!w->grids().IsFieldSelected(w->project()));
        QVERIFY(!w->grids().IsArtikelSelected(w->project()));
    }

    // "Einfügen" puts the placeholder at the caret, replacing nothing.
    void placeholderInsertedAtCaret()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        auto *memo = control<QPlainTextEdit>(*w, "memoMailtext");
        auto *insert = control<QPushButton>(*w, "btPlatzhalter");
        memo->setPlainText(QStringLiteral("Hallo Welt"));
        insert->click();
        // With no field the placeholder list is empty, and the button leaves the memo as it is.
        QCOMPARE(memo->toPlainText(), QStringLiteral("Hallo Welt"));

        auto field = std::make_unique<TEinzField>();
        field->Name = QStringLiteral("email");
        w->project().ListField.push_back(std::move(field));
        w->UpDateGrid();
        control<QComboBox>(*w, "cboPlatzhalter")->setCurrentIndex(0);
        // Selects "Welt", positions 6 to 10, with the caret at 6; the placeholder goes in at the
        // caret and the selection stays, giving "Hallo {#email#}Welt".
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(10);
        cursor.setPosition(6, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        insert->click();
        QCOMPARE(memo->toPlainText(), QStringLiteral("Hallo {#email#}Welt"));
        // The caret ends after the nine characters of the placeholder: 6 + 9 = 15.
        QCOMPARE(memo->textCursor().position(), 15);
        // The insert also reaches the project.
        QCOMPARE(w->project().settings.text(QStringLiteral("memoMailtext")), memo->toPlainText());
    }

    // Page files: UTF-8 with BOM, LF only, last line ended; the clipboard keeps CR LF.
    void pageOutput()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        TPageOutput &out = w->pageOutput();
        auto *memo = control<TSourceView>(*w, "memoHtml");
        // A byte order mark, the default title, CR LF and the lone CR turned into LF, and the euro
        // sign in UTF-8.
        const QByteArray expectedStart =
            QByteArray("\xEF\xBB\xBF<title>Kontaktformular</title>\nZeile \xE2\x82\xAC 2\nZeile 3\nRun ");

        // Export: cancel writes nothing but shows the new page.
        const int before = m_generated;
        TFileDialog::setNextFileName(QString());
        // A cancelled export still generates and shows the page, but writes no file and keeps no
        // export path.
        out.actHTMLExecute();
        QCOMPARE(m_generated, before + 1);
        QVERIFY(memo->toPlainText().endsWith(QStringLiteral("Run %1").arg(m_generated)));
        QVERIFY(out.LastExportPath().isEmpty());
        QCOMPARE(TFileDialog::lastExecuted()->FileName, QStringLiteral("formular.html"));

        const QString file = path(QStringLiteral("seite.html"));
        TFileDialog::setNextFileName(file);
        out.actHTMLExecute();
        const QByteArray bytes = readAll(file);
        QVERIFY(bytes.startsWith(expectedStart));
        // The last line ends with LF after the run number.
        QVERIFY(bytes.endsWith(QByteArray::number(m_generated) + "\n"));
        QVERIFY(!bytes.contains('\r'));
        TFileDialog::setNextFileName(QString());
        out.actHTMLExecute();
        // The next export dialog proposes the file last exported.
        QCOMPARE(QDir(TFileDialog::lastExecuted()->InitialDir).filePath(TFileDialog::lastExecuted()->FileName), file);
        messages.answer(No);
        w->commands().actNeuExecute();
        // New forgets the export path.
        QVERIFY(out.LastExportPath().isEmpty());

        // Copy: the generated text with CR LF, and the confirmation.
        messages.clear();
        out.actCopyHtmlExecute();
        QCOMPARE(m_clipboard.size(), 1);
        QVERIFY(m_clipboard.constFirst().startsWith(
            QStringLiteral("<title>Kontaktformular</title>\r\nZeile € 2\rZeile 3\n")));
        QCOMPARE(messages.texts(), QStringList {QStringLiteral("Quelltext wurde in die Zwischenablage kopiert.")});

        // Preview: written to the private temporary folder, then opened.
        out.actPreviewWindowsExecute();
        // The preview is handed to the open handler, so m_opened records its path.
        QCOMPARE(m_opened, QStringList {TPageOutput::previewPath()});
        QVERIFY(TPageOutput::previewPath().startsWith(TTarvPlatform::GetTempFolder()));
        QVERIFY(readAll(TPageOutput::previewPath()).startsWith(expectedStart));
        QVERIFY(readAll(TPageOutput::previewPath()).endsWith("Run " + QByteArray::number(m_generated) + "\n"));

        // A click on the tab bar regenerates the page.
        const int generated = m_generated;
        auto *tabs = control<QTabWidget>(*w, "PageControl1");
        // A click on the "HTML-Code" tab generates once more and shows that page.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(7).center());
        QCOMPARE(m_generated, generated + 1);
        QCOMPARE(tabs->currentIndex(), 7);
        QVERIFY(memo->toPlainText().endsWith(QStringLiteral("Run %1").arg(m_generated)));
    }

    // The "HTML-Code" tab shows the current page whenever it is visible; a click on another
    // tab generates nothing.
    void htmlTabShowsTheCurrentPage()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        auto *tabs = control<QTabWidget>(*w, "PageControl1");
        auto *memo = control<TSourceView>(*w, "memoHtml");
        // Clicks the middle of the given tab in the tab bar, as a user does.
        auto click = [tabs](int index) {
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
        };
        const int html = tabs->indexOf(control<QWidget>(*w, "tsHTML"));
        const int before = m_generated;
        click(1);
        click(0);
        // Clicks on other tabs generate nothing.
        QCOMPARE(m_generated, before);

        click(html);
        QCOMPARE(m_generated, before + 1);
        QVERIFY(memo->toPlainText().endsWith(QStringLiteral("Run %1").arg(m_generated)));
        // A click on the tab already shown generates a new page.
        click(html); // again: a new page
        QCOMPARE(m_generated, before + 2);

        // A command run while the page is shown: the page follows the new project.
        control<QLineEdit>(*w, "edtTitel")->setText(QStringLiteral("Alt"));
        tabs->setCurrentIndex(html);
        // Making the shown tab current again generates nothing, so the count stays.
        QCOMPARE(m_generated, before + 2);
        messages.answer(No);
        control<QAction>(*w, "actNeu")->trigger();
        // New while the tab is shown generates for the new project, whose title replaces "Alt".
        QCOMPARE(m_generated, before + 3);
        QVERIFY(memo->toPlainText().startsWith(
            QStringLiteral("<title>%1</title>").arg(w->project().settings.text(QStringLiteral("edtTitel")))));
        QVERIFY(!memo->toPlainText().contains(QStringLiteral("Alt")));

        // Keyboard or program: becoming the current tab generates too; leaving it does not.
        tabs->setCurrentIndex(1);
        messages.answer(No);
        control<QAction>(*w, "actNeu")->trigger();
        // New while another tab is current generates nothing; showing the tab then does.
        QCOMPARE(m_generated, before + 3);
        tabs->setCurrentIndex(html);
        QCOMPARE(m_generated, before + 4);
    }

    // The real generator: the "HTML-Code" tab shows the page, a new one on every click; the
    // exported file is UTF-8 with BOM and LF even when the page declares windows-1252.
    void realPageInTheHtmlTab()
    {
        TScriptedMessages messages;
        TfrmMain w;
        w.show();
        // The page declares windows-1252; the exported file must still be UTF-8.
        w.project().ExtSettings.encoding = QStringLiteral("windows-1252");
        auto *tabs = control<QTabWidget>(w, "PageControl1");
        auto *memo = control<TSourceView>(w, "memoHtml");
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(7).center());
        const QString first = memo->toPlainText();
        QVERIFY(first.contains(QStringLiteral("TarvFORM")));
        QVERIFY(first.contains(QStringLiteral("windows-1252")));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(7).center());
        // A second click makes a different page, as the form id changes.
        QVERIFY(memo->toPlainText() != first); // a new form id

        // Text typed into the source view is not exported; export generates the page afresh.
        memo->setPlainText(QStringLiteral("von Hand getippt"));
        const QString file = path(QStringLiteral("echt.html"));
        TFileDialog::setNextFileName(file);
        w.pageOutput().actHTMLExecute();
        const QByteArray bytes = readAll(file);
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF<"));
        QVERIFY(!bytes.contains('\r'));
        QVERIFY(bytes.endsWith('\n'));
        QVERIFY(!bytes.contains("von Hand getippt"));
        // The euro sign is written in UTF-8 despite the declared encoding.
        QVERIFY(bytes.contains("\xE2\x82\xAC")); // the currency sign, in UTF-8
        QVERIFY(messages.texts().isEmpty());
    }

    // A project saved by an earlier release with negative tax rates opens as it was saved, and
    // the user is told once which articles to mend. Until they are mended no delivery makes a
    // page with a wrong total; each names them instead. The article dialog takes no negative
    // rate, and a mended one brings the page back.
    void negativeTaxRatesOpenAndKeepThePageBack()
    {
        const QString file = path(QStringLiteral("rabatt.kmo"));
        {
            // What the window fills in on opening is there already, so only the articles are new.
            TProject old;
            // Values the window fills in on opening are set here, so a save after opening writes
            // the same bytes.
            old.settings.setIndex(QStringLiteral("cboMailFormat"), 0);
            old.settings.setText(QStringLiteral("cboFormMailer"),
                                 QStringLiteral("https://www.example.com/formmailer.php"));
            // Three articles at 10 each; "Rabatt" and "Gutschein" have negative rates, and
            // "Gutschein" has no article number.
            for (const auto &[name, number, rate] :
                 {std::tuple {"Tee", "T-1", 7.0}, {"Rabatt", "R-9", -7.0}, {"Gutschein", "", -0.5}}) {
                auto article = std::make_unique<TArtikelField>();
                article->name = QString::fromUtf8(name);
                article->artikelNummer = QString::fromUtf8(number);
                article->preis = 10;
                article->mwst = rate;
                old.ListArtikel.push_back(std::move(article));
            }
            QCOMPARE(ProjectFile::SaveFile(old, file), QString());
        }
        const QByteArray saved = readAll(file);
        // The rates are stored as saved, with a decimal comma for -0.5.
        QVERIFY(saved.contains("<mwst>-7</mwst>") && saved.contains("<mwst>-0,5</mwst>"));

        TScriptedMessages messages;
        TfrmMain w;
        w.show();
        // No to the open's save question.
        messages.answer(No);
        TFileDialog::setNextFileName(file);
        control<QAction>(w, "actLoad")->trigger();
        // Articles are numbered by position from 1; an article without number gets no number part.
        const QString told = QStringLiteral("Diese Artikel haben einen ungültigen Mwst.-Satz (erlaubt ist eine Zahl "
                                            "ab 0):\n"
                                            "Artikel 2: \"Rabatt\" (Artikelnummer R-9), Mwst. -7\n"
                                            "Artikel 3: \"Gutschein\", Mwst. -0,5\n"
                                            "Kalumo erzeugt die Seite erst, wenn der Satz im Artikel korrigiert ist.");
        QCOMPARE(messages.texts(), (QStringList {kSaveQuestion, told}));
        QCOMPARE(w.statusText(), file);
        auto *grid = control<QTableWidget>(w, "lstArtikel");
        QCOMPARE(grid->rowCount(), 3);
        // Saving unchanged writes the same bytes: opening did not alter the rates.
        control<QAction>(w, "actSave")->trigger();
        QCOMPARE(readAll(file), saved);

        const auto noPage = [](const QString &lines) {
            return QStringLiteral("Die Seite kann nicht erzeugt werden, denn diese Artikel haben einen ungültigen "
                                  "Mwst.-Satz (erlaubt ist eine Zahl ab 0):\n%1\nBitte korrigieren Sie den Satz im "
                                  "Artikel (Reiter \"Artikel\", \"Bearbeiten\").")
                .arg(lines);
        };
        const QString both = noPage(QStringLiteral("Artikel 2: \"Rabatt\" (Artikelnummer R-9), Mwst. -7\n"
                                                   "Artikel 3: \"Gutschein\", Mwst. -0,5"));
        const QString preview = TPageOutput::previewPath();
        QFile::remove(preview);
        const QString exported = path(QStringLiteral("rabatt.html"));
        TFileDialog::setNextFileName(exported);
        const int dialogsBefore = TFileDialog::executions();
        messages.clear();
        // Each of the three actions shows the same message, opens nothing, writes nothing and runs
        // no dialog.
        for (const char *action : {"actPreviewWindows", "actHTML", "actCopyHtml"})
            control<QAction>(w, action)->trigger();
        QCOMPARE(messages.texts(), (QStringList {both, both, both}));
        QVERIFY(m_opened.isEmpty());
        QVERIFY(!QFile::exists(preview));
        // No dialog ran, so the name set for rabatt.html is still waiting for the later export.
        QCOMPARE(TFileDialog::executions(), dialogsBefore);
        QVERIFY(!QFile::exists(exported));
        QVERIFY(m_clipboard.isEmpty());
        // The "HTML-Code" tab says the same in place of the page, without a message box.
        messages.clear();
        auto *tabs = control<QTabWidget>(w, "PageControl1");
        auto *memo = control<TSourceView>(w, "memoHtml");
        tabs->setCurrentWidget(control<QWidget>(w, "tsHTML"));
        // The tab shows the message text in place of the page, with no message box.
        QCOMPARE(memo->toPlainText(), both);
        QVERIFY(messages.texts().isEmpty());
        tabs->setCurrentIndex(0);

        // OK with the rate as it stands is refused; a valid rate is taken.
        const auto setRate = [](const QString &rate) {
            return [rate](QDialog &d) {
                auto *mwst = findControl<QComboBox>(&d, "cboMwst");
                mwst->setEditText(rate);
                d.done(QDialog::Accepted);
            };
        };
        grid->setCurrentCell(1, 1);
        // Accepting with -7 unchanged is refused with a message, and the rate stays -7.
        TDialogRunner::setNextAnswer([](QDialog &d) { d.done(QDialog::Accepted); });
        control<QPushButton>(w, "btArtikelBearbeiten")->click();
        QCOMPARE(messages.texts(), QStringList {QStringLiteral("Bitte geben Sie eine korrekte Mwst. ein.")});
        QCOMPARE(w.project().ListArtikel[1]->mwst, -7.0);
        // A rate of 7 is taken, leaving only "Gutschein" to name.
        TDialogRunner::setNextAnswer(setRate(QStringLiteral("7")));
        control<QPushButton>(w, "btArtikelBearbeiten")->click();
        QCOMPARE(w.project().ListArtikel[1]->mwst, 7.0);
        messages.clear();
        control<QAction>(w, "actCopyHtml")->trigger();
        QCOMPARE(messages.texts(), QStringList {noPage(QStringLiteral("Artikel 3: \"Gutschein\", Mwst. -0,5"))});
        QVERIFY(m_clipboard.isEmpty());

        grid->setCurrentCell(2, 1);
        // Rate 0 is allowed, so no article needs mending any more.
        TDialogRunner::setNextAnswer(setRate(QStringLiteral("0")));
        control<QPushButton>(w, "btArtikelBearbeiten")->click();
        // Every scripted dialog answer was used.
        QCOMPARE(TDialogRunner::pendingAnswers(), 0);
        messages.clear();
        // The export now uses the name set before and writes the real page.
        control<QAction>(w, "actHTML")->trigger();
        QVERIFY(readAll(exported).contains("TarvFORM"));
        control<QAction>(w, "actCopyHtml")->trigger();
        QCOMPARE(m_clipboard.size(), 1);
        QVERIFY(m_clipboard.constFirst().contains(QStringLiteral("TarvFORM")));
        QCOMPARE(messages.texts(), QStringList {QStringLiteral("Quelltext wurde in die Zwischenablage kopiert.")});
        tabs->setCurrentWidget(control<QWidget>(w, "tsHTML"));
        QVERIFY(memo->toPlainText().contains(QStringLiteral("TarvFORM")));
    }

    // Thousands of such articles, or one with a name of 100,000 characters, still give a message
    // that fits on the screen: ten articles are named, their names cut short.
    void invalidTaxRatesNamedInShort()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        // 2000 articles; every odd one has rate -1, 1000 in all, and the second has a name of
        // 100,000 characters.
        for (int i = 0; i < 2000; ++i) {
            auto article = std::make_unique<TArtikelField>();
            article->name = i == 1 ? QString(100000, QLatin1Char('n')) : QStringLiteral("A%1").arg(i);
            article->mwst = i % 2 ? -1 : 19;
            w->project().ListArtikel.push_back(std::move(article));
        }
        const int before = m_generated;
        // Generation is refused and the generator is not run.
        QVERIFY(!w->pageOutput().GenerateHTML());
        QCOMPARE(m_generated, before);
        const QStringList lines = control<TSourceView>(*w, "memoHtml")->toPlainText().split(QLatin1Char('\n'));
        // 13 lines: the heading, ten articles, the line of further ones and the line saying what
        // to do.
        QCOMPARE(lines.size(), 13);
        // Article 2's name is cut to 60 characters plus an ellipsis.
        QCOMPARE(lines.at(1), QStringLiteral("Artikel 2: \"%1…\", Mwst. -1").arg(QString(60, QLatin1Char('n'))));
        QCOMPARE(lines.at(10), QStringLiteral("Artikel 20: \"A19\", Mwst. -1"));
        // 1000 invalid minus 10 named leaves 990.
        QCOMPARE(lines.at(11), QStringLiteral("… und 990 weitere Artikel"));
    }

    // Ten articles to mend are all named; the line of further ones comes only past ten, and
    // says how many, in a sentence that fits its number.
    void invalidTaxRatesListedUpToTen_data()
    {
        QTest::addColumn<int>("invalid");
        QTest::addColumn<QString>("further");
        QTest::newRow("nine") << 9 << QString();
        QTest::newRow("ten") << 10 << QString();
        QTest::newRow("eleven") << 11 << QStringLiteral("… und ein weiterer Artikel");
        QTest::newRow("twelve") << 12 << QStringLiteral("… und 2 weitere Artikel");
    }
    void invalidTaxRatesListedUpToTen()
    {
        QFETCH(int, invalid);
        QFETCH(QString, further);
        // A valid article before each one to mend, so the rows named are the list's own.
        TProject project;
        // 2 × invalid articles; each odd index is invalid, so those to mend are at positions 2, 4,
        // 6 and so on, e.g. n = 0 gives "Artikel 2: "A2"".
        for (int i = 0; i < 2 * invalid; ++i) {
            auto article = std::make_unique<TArtikelField>();
            article->name = QStringLiteral("A%1").arg(i + 1);
            article->mwst = i % 2 ? -1 : 7;
            project.ListArtikel.push_back(std::move(article));
        }
        // At most ten are named.
        const int named = std::min(invalid, 10);
        // Both notices list the articles the same way between their first and last lines.
        for (const QString &text : {TaxRateNotice::kept(project), TaxRateNotice::noPage(project)}) {
            QStringList lines = text.split(QLatin1Char('\n'));
            lines.removeFirst(); // what is wrong
            lines.removeLast();  // what to do
            // Eleven gives the singular line, twelve "2 weitere".
            QCOMPARE(lines.size(), named + (further.isEmpty() ? 0 : 1));
            for (int n = 0; n < named; ++n)
                QCOMPARE(lines.at(n), QStringLiteral("Artikel %1: \"A%1\", Mwst. -1").arg(2 * n + 2));
            if (!further.isEmpty())
                QCOMPARE(lines.constLast(), further);
        }
    }

    // "Neu" starts from default.kmo beside the program; an article there that needs mending is
    // named as when a project is opened, at start-up and on every "Neu".
    void newProjectNamesInvalidTaxRates()
    {
        // A program folder copied from the test resources, whose default.kmo gets an extra article
        // with rate -19.
        QTemporaryDir appFolder;
        for (const QFileInfo &file : QDir(QStringLiteral(KALUMO_TEST_RESOURCES)).entryInfoList(QDir::Files))
            QVERIFY(QFile::copy(file.filePath(), appFolder.filePath(file.fileName())));
        {
            TProject start;
            QVERIFY(ProjectFile::LoadXML(QStringLiteral(KALUMO_TEST_RESOURCES "/default.kmo"), start));
            auto article = std::make_unique<TArtikelField>();
            article->name = QStringLiteral("Rabatt");
            article->mwst = -19;
            start.ListArtikel.push_back(std::move(article));
            const QString file = appFolder.filePath(QStringLiteral("default.kmo"));
            // The copied default.kmo is removed before the changed project is written in its
            // place.
            QVERIFY(QFile::remove(file));
            QCOMPARE(ProjectFile::SaveFile(start, file), QString());
        }
        TTarvPlatform::SetApplicationFolderOverride(appFolder.path());
        // Puts the program folder back when the slot ends, also after a failed check.
        const auto restore =
            qScopeGuard([] { TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES)); });
        // The expected notice, built from a project holding only that article.
        const QString told = TaxRateNotice::kept([] {
            TProject p;
            auto article = std::make_unique<TArtikelField>();
            article->name = QStringLiteral("Rabatt");
            article->mwst = -19;
            p.ListArtikel.push_back(std::move(article));
            return p;
        }());
        QVERIFY(told.contains(QStringLiteral("Artikel 1: \"Rabatt\", Mwst. -19")));

        TScriptedMessages messages;
        auto w = makeWindow();
        // Start-up shows the notice; waiting, as it may come after the window is shown.
        QTRY_COMPARE(messages.texts(), QStringList {told});
        messages.clear();
        messages.answer(No);
        control<QAction>(*w, "actNeu")->trigger();
        // New asks the save question, then names the article again.
        QCOMPARE(messages.texts(), (QStringList {kSaveQuestion, told}));
        // The new project has one article, the one added to default.kmo here.
        QCOMPARE(w->project().ListArtikel.size(), std::size_t(1));
    }

    // A project named at launch that needs mending is told about once the window is on screen,
    // over the window, as when it is opened from the menu.
    void launchNoticeShowsOverTheWindow()
    {
        const QString file = path(QStringLiteral("launch-rabatt.kmo"));
        {
            TProject p;
            auto article = std::make_unique<TArtikelField>();
            article->name = QStringLiteral("Rabatt");
            article->mwst = -7;
            p.ListArtikel.push_back(std::move(article));
            QCOMPARE(ProjectFile::SaveFile(p, file), QString());
        }
        // What one message showed, whether the window was on screen then, and the parent dialogs
        // would take.
        struct Asked
        {
            QString text;
            bool onScreen = false;
            QWidget *over = nullptr;
        };
        // Records each message with the window's state at that moment, on top of what
        // TScriptedMessages records.
        struct Recording : TScriptedMessages
        {
            TfrmMain *window = nullptr;
            QList<Asked> asked;
            void showMessage(const QString &text) override
            {
                TScriptedMessages::showMessage(text);
                asked.append({text, window->windowHandle() && window->windowHandle()->isVisible(),
                              TQtMessageBackend::dialogParent()});
            }
        } messages;
        TfrmMain w;
        // Set before show, so the first message can already read the window.
        messages.window = &w;
        w.openWhenShown({file});
        w.show();
        // Waits for the single notice.
        QTRY_COMPARE(messages.asked.size(), 1);
        QVERIFY(messages.asked.constFirst().text.contains(QStringLiteral("Mwst. -7")));
        QVERIFY(messages.asked.constFirst().onScreen);
        // The notice appears while the window is on screen, over it.
        QCOMPARE(messages.asked.constFirst().over, &w);
        QCOMPARE(w.statusText(), file);
    }

    // A preview that cannot be written is reported with its path and reason; an old preview
    // stays as it was and nothing is opened.
    void failedPreviewIsReported_data()
    {
        // true puts a folder where the preview goes; false keeps an old preview and sets a
        // file-size limit.
        QTest::addColumn<bool>("folder");
        QTest::newRow("a folder in its place") << true;
        QTest::newRow("file-size limit, old preview kept") << false;
    }
    void failedPreviewIsReported()
    {
        QFETCH(bool, folder);
        TScriptedMessages messages;
        auto w = makeWindow();
        const QString preview = TPageOutput::previewPath();
        QFile::remove(preview);
        const QByteArray old = "<p>vorige Vorschau</p>\n";
        QString reason;
        {
            std::optional<TFileSizeLimit> limit;
            if (folder) {
                // Makes the preview path a folder holding another folder.
                QVERIFY(QDir().mkpath(preview + QStringLiteral("/blocked")));
            } else {
                QVERIFY(writeFile(preview, old));
                // A limit of the old preview's size plus 10 bytes, which the new page exceeds.
                limit.emplace(old.size() + 10);
                QVERIFY(limit->active());
                // The reason is read while the limit is in force.
                reason = TFileSizeLimit::reason();
            }
            w->pageOutput().actPreviewWindowsExecute();
        }
        // A failed preview opens nothing.
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(messages.texts().size(), 1);
        const QString text = messages.texts().constFirst();
        QVERIFY2(
            text.startsWith(QStringLiteral("Die Vorschau \"%1\" konnte nicht geschrieben werden: ").arg(preview)) &&
                text.endsWith(reason),
            qPrintable(text));
        // The folder is removed so later previews can be written; with the limit, the old preview
        // must be untouched.
        if (folder)
            QDir(preview).removeRecursively();
        else
            QCOMPARE(readAll(preview), old);
    }

    // Project addresses open only as web addresses.
    void projectAddressesOpenOnlyOnTheWeb_data()
    {
        // Only http and https addresses open; a file address, a local path or text with shell
        // characters is refused with a message, while a blank in the path is allowed.
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://www.example.com/danke.html" << true;
        QTest::newRow("http") << "http://example.com" << true;
        QTest::newRow("blank in the path") << "https://www.example.com/danke seite.html" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("local path") << "/etc/passwd" << false;
        QTest::newRow("shell text") << "https://x.example; rm -rf ~" << false;
    }
    void projectAddressesOpenOnlyOnTheWeb()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        TScriptedMessages messages;
        auto w = makeWindow();
        control<QLineEdit>(*w, "edtDanke")->setText(address);
        control<QAbstractButton>(*w, "btShowDankeSeite")->click();
        // An address that opens reaches the open handler once and shows no message; one that does
        // not shows one message and opens nothing.
        QCOMPARE(m_opened.size(), opens ? 1 : 0);
        QCOMPARE(messages.shown.size(), opens ? 0 : 1);
    }
};

// Creates the application and runs every slot of the test object in order.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
