/*
 * Drives the calendar field dialog and the check-box group dialog through their widgets, with Qt
 * Test. One TfrmMain is built for the whole run, and its dialog set supplies the group and entry
 * dialogs, so the same instances are reused by every test. init resets the project's fields, the
 * queued dialog answers and the application folder, and cleanup requires that every queued answer
 * was used. Dialogs opened by the code under test are answered by lambdas queued with
 * TDialogRunner::setNextAnswer, and message boxes are captured by TScriptedMessages. Files the
 * code asks the platform to open are recorded in m_opened instead of being opened.
 */
#include "common/Controls.h"
#include "common/ScriptedMessages.h"
#include "dialogs/CalenderDlg.h"
#include "dialogs/CheckBoxDlg.h"
#include "dialogs/CheckBoxListDlg.h"
#include "dialogs/DialogSet.h"
#include "main/mainFrm.h"
#include "model/CalField.h"
#include "model/CheckBoxList.h"
#include "model/EinzField.h"
#include "model/ExtSettings.h"
#include "model/Project.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/LanguageIni.h"
#include "shared/tools/TarvColorText.h"
#include "shared/tools/TarvPlatform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

template <typename T> T *control(QWidget *w, const char *name)
{
    // Shorthand so test bodies read control<QSpinBox>(&dlg, "edtStartYear"); the lookup by the
    // given name is left wholly to findControl.
    return findControl<T>(w, name);
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty byte array, so a missing preview compares
    // unequal to any non-empty expected content instead of aborting.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Parent folders are made first so paths such as "cal/cal.css" can be written into a fresh
    // temporary folder.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // True only when the open succeeded and every byte was written; a short write counts as
    // failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Opens a calendar dialog as the dialog seam does, shown but not modal.
void open(TfrmCalender &dlg)
{
    TDialogRunner::Open(dlg);
    // show() returns at once, unlike exec(), so the test keeps running and can click the dialog's
    // buttons while it is up.
    dlg.show();
}

// The control that the focused widget belongs to: a spin box or combo box has the focus on
// an inner edit.
QString focusedControl()
{
    // Climbs from the focus widget to the nearest ancestor carrying a "helpContext" property and
    // reports that ancestor's object name, so focus inside an edit of edtStartYear reads as
    // "edtStartYear".
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w->property("helpContext").isValid())
            return w->objectName();
    // Fallback when no ancestor has the property: the focus widget's own name, or an empty string
    // when nothing has focus.
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

std::unique_ptr<TCheckBoxFieldSimple> entry(const QString &name, bool pflicht = false)
{
    auto e = std::make_unique<TCheckBoxFieldSimple>();
    e->Name = name;
    // The caption is derived from the name, e.g. name "b" gives "Text b", which
    // saveReplacesTheEntriesWithCopies checks after a save.
    e->Beschriftung = QStringLiteral("Text ") + name;
    e->Pflicht = pflicht;
    return e;
}

std::unique_ptr<TCheckBoxList> group(const QString &name, const QStringList &entries)
{
    auto g = std::make_unique<TCheckBoxList>();
    g->Name = name;
    // Entries are appended in the order given; an empty list gives a group with no entries.
    for (const QString &e : entries)
        g->ListCheckboxes.push_back(entry(e));
    return g;
}

QStringList entryNames(const TCheckBoxList &g)
{
    QStringList names;
    // Keeps list order, so comparisons also check the order after moves.
    for (const auto &e : g.ListCheckboxes)
        names << e->Name;
    return names;
}

} // namespace

class TestCalendarDialogs : public QObject
{
    Q_OBJECT
private:
    // Holds the fixture folders; QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir m_dir;
    // Targets handed to the platform open handler, cleared in init so each test sees only its own.
    QStringList m_opened;
    // One main frame for the whole run; its dialog set and project outlive single tests, which is
    // why init clears the project's fields.
    std::unique_ptr<TfrmMain> m_main;

    // Expected messages are built from the language keys, so the tests follow whatever lang.ini
    // holds rather than literal text.
    QString text(const char *key) const { return LanguageIni::text(QString::fromLatin1(key)); }

    // An application folder with the shipped lang.ini and small calendar templates whose
    // filled text is easy to predict.
    QString fixtureFolder(bool withPreviewTemplate)
    {
        // "app" and "bare" are separate folders, so the variant without a preview template never
        // sees the one written by a test that asked for it; calling again rewrites the same files.
        const QString folder = m_dir.filePath(withPreviewTemplate ? QStringLiteral("app") : QStringLiteral("bare"));
        const QString resources = QStringLiteral(KALUMO_TEST_RESOURCES);
        // qFatal aborts the whole run, since no test could give a meaningful result without its
        // fixture.
        if (!writeFile(folder + QStringLiteral("/lang.ini"), readAll(resources + QStringLiteral("/lang.ini"))) ||
            !writeFile(folder + QStringLiteral("/cal/cal.css"),
                       ".c { font-family: {#cboFont#}; color: #{#edtTextColor#}; border: {#edtBorderSize#}px "
                       "{#edtBorderType#} #{#edtBorderColor#}; }\n"))
            qFatal("fixture not written");
        // Only the "app" folder gets cal_preview.html; the template uses CRLF line ends and a
        // CALCSS marker so the test can see both handled.
        if (withPreviewTemplate &&
            !writeFile(folder + QStringLiteral("/cal/cal_preview.html"),
                       "<p>Größe {#calJan#} {#calMar#} {#calDez#} {#calMo#} {#calSu#}</p>\r\n<style>\r\n<!-- CALCSS "
                       "-->\r\n</style>\r\n{#StartYear#}-{#EndYear#}"))
            qFatal("fixture not written");
        return folder;
    }

    // Both dialogs belong to the main frame's dialog set, so state left in them carries over from
    // one test to the next.
    TfrmCheckBoxList &groupDialog() { return m_main->dialogs().frmCheckBoxList(); }
    TfrmCheckBox &entryDialog() { return m_main->dialogs().frmCheckBox(); }
    // The project's field list, against which the name checks look for duplicates.
    std::vector<std::unique_ptr<TFormField>> &projectFields() { return m_main->project().ListField; }

    // The group dialog loaded with `g` (a field not in the project: a new group).
    TfrmCheckBoxList &loadGroup(const TCheckBoxList &g, int feldNr = -1)
    {
        TfrmCheckBoxList &dlg = groupDialog();
        // feldNr is assigned before loading; the "editedGroup" row shows that with feldNr 0 the
        // project's first field is treated as the group being edited, so its stored entries are
        // not duplicates.
        dlg.feldNr = feldNr;
        dlg.LoadFromObject(g);
        return dlg;
    }

    QStringList workingNames()
    {
        TCheckBoxList saved;
        // Saving into a throwaway list reads the dialog's working entries without changing any
        // group held by the test.
        groupDialog().SaveToObject(saved);
        return entryNames(saved);
    }

    void click(const char *button) { control<QToolButton>(&groupDialog(), button)->click(); }
    // Column 0 of the chosen row becomes current; the edit, delete and move buttons act on the
    // current row.
    void selectRow(int row) { control<QTableWidget>(&groupDialog(), "ListItems")->setCurrentCell(row, 0); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Points the application at the test resources so the shipped lang.ini and templates are
        // used.
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        // Records the target and returns true instead of opening anything, so preview tests can
        // check which file would have been shown.
        TTarvPlatform::SetOpenHandler([this](const QString &target, bool) {
            m_opened << target;
            return true;
        });
        // Built only after the folder override and open handler are in place.
        m_main = std::make_unique<TfrmMain>();
    }

    void init()
    {
        m_opened.clear();
        TDialogRunner::clearAnswers();
        // Restored each time because the preview tests switch to fixture folders.
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        projectFields().clear();
    }

    // A queued answer left over means a dialog the test expected was never opened.
    void cleanup() { QCOMPARE(TDialogRunner::pendingAnswers(), 0); }

    // The main frame is destroyed here, while QApplication still exists.
    void cleanupTestCase() { m_main.reset(); }

    // The hidden "..." buttons of the calendar field and the group's label open the HTML
    // editor on their edit.
    void hiddenHtmlButtonsOpenTheEditor()
    {
        TCalendarDesign design;
        TfrmCalender calendar(design);
        // Two buttons on a fresh calendar dialog and one on the shared group dialog.
        const std::pair<QDialog *, const char *> buttons[] = {{&calendar, "btOpenBeschriftung"},
                                                              {&calendar, "btHtmlTextNachFeld"},
                                                              {&groupDialog(), "btOpenBeschriftung"}};
        for (const auto &[dialog, name] : buttons) {
            auto *button = control<QPushButton>(dialog, name);
            // Each button is hidden, yet click() still triggers it, so the test reaches the action
            // without showing it.
            QVERIFY2(!button->isVisibleTo(dialog), name);
            QString editor;
            // One answer per button: it records which dialog opened and accepts it.
            TDialogRunner::setNextAnswer([&editor](QDialog &d) {
                editor = d.objectName();
                d.done(QDialog::Accepted);
            });
            button->click();
            QCOMPARE(editor, QStringLiteral("frmHtmlEdit"));
        }
    }

    // ---- calendar field dialog ----

    void newCalendarDialogOffersTenYearsAroundToday()
    {
        TCalendarDesign design;
        TfrmCalender dlg(design);
        // Computed at run time: the expected range is five years either side of the current year.
        const int year = QDate::currentDate().year();
        QCOMPARE(control<QSpinBox>(&dlg, "edtStartYear")->value(), year - 5);
        QCOMPARE(control<QSpinBox>(&dlg, "edtEndYear")->value(), year + 5);
        QCOMPARE(dlg.feldNr, -1);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Kalenderfeld"));
    }

    void tabWalksFieldThenDesignThenButtons()
    {
        TCalendarDesign design;
        TfrmCalender dlg(design);
        open(dlg);
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.activateWindow();
        control<QLineEdit>(&dlg, "edtName")->setFocus();
        QStringList walk;
        // Fourteen Tab presses from edtName; the walk crosses from the field controls to the
        // design controls and ends on the buttons.
        for (int i = 0; i < 14; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walk << focusedControl();
        }
        // The walk ends on btCancel twice: a Tab on Cancel leaves the focus there instead of
        // wrapping back to edtName.
        const QStringList expected = {"edtBeschriftung", "edtTextNach",   "edtVorgabewert", "chkVorgabeLoeschen",
                                      "edtStartYear",    "edtEndYear",    "cboFont",        "edtFontSize",
                                      "edtBorderSize",   "edtBorderType", "cboDateFormat",  "btOk",
                                      "btCancel",        "btCancel"};
        QCOMPARE(walk, expected);
    }

    void yearRangeCheck_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("accepted");
        // Equal years are accepted; only an end before the start is refused.
        QTest::newRow("end after start") << 2020 << 2030 << true;
        QTest::newRow("end equals start") << 2024 << 2024 << true;
        QTest::newRow("end before start") << 2025 << 2024 << false;
    }

    void yearRangeCheck()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, accepted);
        TScriptedMessages messages;
        TCalendarDesign design;
        TfrmCalender dlg(design);
        open(dlg);
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.activateWindow();
        // A name is set so the name check passes and only the year check decides.
        control<QLineEdit>(&dlg, "edtName")->setText(QStringLiteral("datum"));
        auto *startYear = control<QSpinBox>(&dlg, "edtStartYear");
        startYear->setValue(start);
        control<QSpinBox>(&dlg, "edtEndYear")->setValue(end);
        // The second tab is shown first, so a refusal can be seen to switch back to the first tab.
        control<QTabWidget>(&dlg, "PageControl1")->setCurrentIndex(1);
        control<QPushButton>(&dlg, "btOk")->click();
        // An accepted OK closes the dialog, so "not visible" stands for accepted.
        QCOMPARE(!dlg.isVisible(), accepted);
        QCOMPARE(messages.texts(), accepted ? QStringList() : QStringList {text("txtCalender2")});
        if (!accepted) {
            // On refusal the focus goes to the start year and the first tab is shown again.
            QCOMPARE(focusedControl(), QStringLiteral("edtStartYear"));
            QCOMPARE(control<QTabWidget>(&dlg, "PageControl1")->currentIndex(), 0);
        }
    }

    void okStoresDesignEvenWhenTheCloseIsRefused()
    {
        TScriptedMessages messages;
        TCalendarDesign design;
        // Design values are held as strings except cboDateFormat, an index; "11" appears in the
        // spin box as 11.
        design.cboFont = QStringLiteral("Verdana,Arial,Geneva");
        design.edtFontSize = QStringLiteral("11");
        design.edtTextColor = QStringLiteral("112233");
        design.edtBorderType = QStringLiteral("solid");
        design.cboDateFormat = 2;
        TfrmCalender dlg(design);
        open(dlg);
        // Shown: the controls hold the record.
        QCOMPARE(control<QComboBox>(&dlg, "cboFont")->currentText(), design.cboFont);
        QCOMPARE(control<QSpinBox>(&dlg, "edtFontSize")->value(), 11);
        QCOMPARE(control<TTarvColorText>(&dlg, "edtTextColor")->GetText(), QStringLiteral("112233"));
        QCOMPARE(control<QComboBox>(&dlg, "cboDateFormat")->currentIndex(), 2);

        control<QComboBox>(&dlg, "cboFont")->setEditText(QStringLiteral("Times New Roman,Serif"));
        control<QSpinBox>(&dlg, "edtBorderSize")->setValue(3);
        // These edits are made after showing, so what gets stored must come from the controls.
        control<QComboBox>(&dlg, "cboDateFormat")->setCurrentIndex(4);
        // No name: OK is refused, but the design is stored, and Cancel does not take it back.
        control<QPushButton>(&dlg, "btOk")->click();
        QVERIFY(dlg.isVisible());
        // With edtName empty the OK is refused with txtCalender0, yet the design is already
        // written back to the record.
        QCOMPARE(messages.texts(), QStringList {text("txtCalender0")});
        control<QPushButton>(&dlg, "btCancel")->click();
        QVERIFY(!dlg.isVisible());
        // The edited values stay in the record after Cancel; edtBorderSize set to 3 is stored as
        // "3".
        QCOMPARE(design.cboFont, QStringLiteral("Times New Roman,Serif"));
        QCOMPARE(design.edtBorderSize, QStringLiteral("3"));
        // Fields not touched in the dialog keep the record's values.
        QCOMPARE(design.edtTextColor, QStringLiteral("112233"));
        QCOMPARE(design.edtBorderType, QStringLiteral("solid"));
        QCOMPARE(design.cboDateFormat, 4);

        // The next dialog shows what the last one stored.
        TfrmCalender next(design);
        open(next);
        QCOMPARE(control<QComboBox>(&next, "cboFont")->currentText(), QStringLiteral("Times New Roman,Serif"));
        QCOMPARE(control<QComboBox>(&next, "cboDateFormat")->currentIndex(), 4);
    }

    // The record fills the design controls as the dialog opens, not when it is restored from
    // minimised over what the user has typed since.
    void restoredDialogKeepsTheTypedDesign()
    {
        TCalendarDesign design;
        design.cboFont = QStringLiteral("Verdana");
        TfrmCalender dlg(design);
        open(dlg);
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        control<QComboBox>(&dlg, "cboFont")->setEditText(QStringLiteral("Times New Roman,Serif"));
        control<QComboBox>(&dlg, "cboDateFormat")->setCurrentIndex(3);
        // Minimising and restoring must not reload the controls from the record.
        dlg.showMinimized();
        dlg.showNormal();
        QCOMPARE(control<QComboBox>(&dlg, "cboFont")->currentText(), QStringLiteral("Times New Roman,Serif"));
        QCOMPARE(control<QComboBox>(&dlg, "cboDateFormat")->currentIndex(), 3);
        dlg.hide();
        // Hiding and opening again does reload, and the record still holds "Verdana" because
        // nothing was stored by OK.
        open(dlg);
        QCOMPARE(control<QComboBox>(&dlg, "cboFont")->currentText(), QStringLiteral("Verdana"));
    }

    void fieldRoundTrip()
    {
        TCalendarDesign design;
        TfrmCalender dlg(design);
        TCalField field;
        field.Name = QStringLiteral("lieferdatum");
        field.Beschriftung = QStringLiteral("Liefertermin");
        field.BeschriftungNach = QStringLiteral("(TT.MM.JJJJ)");
        field.Vorgabewert = QStringLiteral("x");
        field.VorgabeLoeschen = true;
        field.Pflicht = true;
        field.Meldung = QStringLiteral("Bitte ein Datum wählen");
        field.Cookie = true;
        field.StartYear = 2000;
        field.EndYear = 2030;
        field.Groesse = QStringLiteral("20");
        // Every field of TCalField set here is expected back unchanged after a load and save.
        dlg.LoadFromObject(field);
        TCalField copy;
        // The copy is given the field's width first; the test expects SaveToObject to keep a width
        // the target already holds.
        copy.Groesse = field.Groesse;
        dlg.SaveToObject(copy);
        QCOMPARE(copy.Name, field.Name);
        QCOMPARE(copy.Beschriftung, field.Beschriftung);
        QCOMPARE(copy.BeschriftungNach, field.BeschriftungNach);
        QCOMPARE(copy.Vorgabewert, QStringLiteral("x"));
        QCOMPARE(copy.VorgabeLoeschen, true);
        QCOMPARE(copy.Pflicht, true);
        QCOMPARE(copy.Meldung, field.Meldung);
        QCOMPARE(copy.Cookie, true);
        QCOMPARE(copy.StartYear, 2000);
        QCOMPARE(copy.EndYear, 2030);
        QCOMPARE(copy.Groesse, QStringLiteral("20"));

        // A new field gets a width that fits a date.
        TCalField fresh;
        // A default-constructed field instead comes back with TfrmCalender::DefaultGroesse.
        dlg.SaveToObject(fresh);
        QCOMPARE(fresh.Groesse, TfrmCalender::DefaultGroesse);
    }

    void previewIsBuiltFromTheControls_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("years");
        QTest::newRow("start before end") << 2020 << 2030 << QStringLiteral("2020-2030");
        QTest::newRow("start equals end") << 2030 << 2030 << QStringLiteral("2030-2030");
        // A start after the end is not used as typed: this row expects 2025 in the preview's year
        // range.
        QTest::newRow("start after end") << 2031 << 2030 << QStringLiteral("2025-2030");
    }

    void previewIsBuiltFromTheControls()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, years);
        TTarvPlatform::SetApplicationFolderOverride(fixtureFolder(true));
        // Any earlier preview is removed so a stale file cannot satisfy the check.
        QFile::remove(TfrmCalender::PreviewPath());
        TScriptedMessages messages;
        TCalendarDesign design;
        design.cboFont = QStringLiteral("Verdana");
        TfrmCalender dlg(design);
        open(dlg);
        control<QComboBox>(&dlg, "cboFont")->setEditText(QStringLiteral("Arial,Helvetica,Geneva"));
        control<TTarvColorText>(&dlg, "edtTextColor")->SetText(QStringLiteral("AA00FF"));
        control<TTarvColorText>(&dlg, "edtBorderColor")->SetText(QStringLiteral("123456"));
        control<QSpinBox>(&dlg, "edtBorderSize")->setValue(2);
        // Index 1 of edtBorderType is expected to appear as "dashed" in the filled CSS.
        control<QComboBox>(&dlg, "edtBorderType")->setCurrentIndex(1);
        control<QComboBox>(&dlg, "cboDateFormat")->setCurrentIndex(3);
        control<QSpinBox>(&dlg, "edtStartYear")->setValue(start);
        control<QSpinBox>(&dlg, "edtEndYear")->setValue(end);

        control<QPushButton>(&dlg, "buttonPreview")->click();

        QCOMPARE(messages.texts(), QStringList());
        // The open handler is called exactly once, with the preview path.
        QCOMPARE(m_opened, QStringList {TfrmCalender::PreviewPath()});
        // Expected output: a UTF-8 byte order mark, placeholders such as {#calJan#} replaced by
        // their lang.ini words, CRLF turned into LF, the CALCSS marker replaced by the filled
        // cal.css text, and a trailing newline after the year range.
        const QByteArray expected =
            QByteArrayLiteral("\xEF\xBB\xBF") +
            QStringLiteral("<p>Größe Januar März Dezember Mo So</p>\n<style>\n"
                           ".c { font-family: Arial,Helvetica,Geneva; color: #AA00FF; border: 2px dashed #123456; }\n"
                           "\n</style>\n%1\n")
                .arg(years)
                .toUtf8();
        QCOMPARE(readAll(TfrmCalender::PreviewPath()), expected);
        // The preview stores nothing.
        QCOMPARE(design.cboFont, QStringLiteral("Verdana"));
    }

    void shippedPreviewTemplateIsFilledCompletely()
    {
        // Runs against the shipped resources set up by init, not a fixture folder.
        TScriptedMessages messages;
        TCalendarDesign design;
        TfrmCalender dlg(design);
        open(dlg);
        control<QPushButton>(&dlg, "buttonPreview")->click();
        QCOMPARE(messages.texts(), QStringList());
        const QString page = QString::fromUtf8(readAll(TfrmCalender::PreviewPath()));
        // No placeholder or CALCSS marker may remain, and a month name such as "März" must appear
        // in quotes.
        QVERIFY(!page.contains(QLatin1String("{#")));
        QVERIFY(!page.contains(QLatin1String("CALCSS")));
        QVERIFY(page.contains(QStringLiteral("\"März\"")));
        QVERIFY(page.contains(QLatin1String(".dyncal")));
    }

    void missingPreviewTemplateGivesTwoMessagesAndOpensNothing()
    {
        // The "bare" folder has cal.css but no cal_preview.html.
        TTarvPlatform::SetApplicationFolderOverride(fixtureFolder(false));
        QFile::remove(TfrmCalender::PreviewPath());
        TScriptedMessages messages;
        TCalendarDesign design;
        TfrmCalender dlg(design);
        open(dlg);
        control<QPushButton>(&dlg, "buttonPreview")->click();
        // The failure is reported as two messages, the exception's class name and its message,
        // which names the missing template.
        QCOMPARE(messages.shown.size(), 2);
        QCOMPARE(messages.shown[0].text, QStringLiteral("Exception class name = TFileError"));
        QVERIFY2(messages.shown[1].text.startsWith(QLatin1String("Exception message = ")) &&
                     messages.shown[1].text.contains(QLatin1String("cal_preview.html")),
                 qPrintable(messages.shown[1].text));
        // Nothing is opened, no preview file is left behind and the dialog stays open.
        QVERIFY(m_opened.isEmpty());
        QVERIFY(!QFile::exists(TfrmCalender::PreviewPath()));
        QVERIFY(dlg.isVisible());
    }

    // ---- check-box group dialog ----

    void duplicateEntryNameShowsTheEntryDialogAgain_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("refused");
        // Every row adds an entry named "dup" and differs only in where that name already exists.
        QTest::newRow("field of the form") << "field" << true;
        QTest::newRow("entry of another group") << "otherGroup" << true;
        QTest::newRow("entry of this list") << "thisList" << true;
        QTest::newRow("name of this list") << "ownName" << true;
        // The stored entries of the group being edited do not count, and the comparison is
        // case-sensitive, so "Dup" does not block "dup".
        QTest::newRow("stored entry of the edited group") << "editedGroup" << false;
        QTest::newRow("other letter case") << "case" << false;
    }

    void duplicateEntryNameShowsTheEntryDialogAgain()
    {
        QFETCH(QString, where);
        QFETCH(bool, refused);
        // By default the edited group is a new, empty group named "gruppe".
        auto edited = group(QStringLiteral("gruppe"), {});
        int feldNr = -1;
        if (where == QLatin1String("field")) {
            auto f = std::make_unique<TEinzField>();
            f->Name = QStringLiteral("dup");
            projectFields().push_back(std::move(f));
        } else if (where == QLatin1String("otherGroup")) {
            projectFields().push_back(group(QStringLiteral("andere"), {QStringLiteral("a"), QStringLiteral("dup")}));
        } else if (where == QLatin1String("thisList")) {
            edited = group(QStringLiteral("gruppe"), {QStringLiteral("dup")});
        } else if (where == QLatin1String("ownName")) {
            edited->Name = QStringLiteral("dup");
        } else if (where == QLatin1String("editedGroup")) {
            // The project's copy of the group being edited: its entries are the dialog's.
            projectFields().push_back(group(QStringLiteral("gruppe"), {QStringLiteral("dup")}));
            feldNr = 0;
        } else {
            edited = group(QStringLiteral("gruppe"), {QStringLiteral("Dup")});
        }
        TScriptedMessages messages;
        loadGroup(*edited, feldNr);
        // Taken before adding, so the new entry is expected at row "before".
        const int before = int(edited->ListCheckboxes.size());

        // First answer: the entry dialog knows it was called from the list, offers "x" as default
        // value, and gets the clashing name.
        TDialogRunner::setNextAnswer([](QDialog &d) {
            auto &dlg = static_cast<TfrmCheckBox &>(d);
            QVERIFY(dlg.callFromCheckboxList());
            QCOMPARE(control<QLineEdit>(&d, "edtVorgabewert")->text(), QStringLiteral("x"));
            dlg.edtName()->setText(QStringLiteral("dup"));
            control<QLineEdit>(&d, "edtBeschriftung")->setText(QStringLiteral("Neuer Eintrag"));
            d.done(QDialog::Accepted);
        });
        // The second answer is queued only for refused rows; cleanup then fails if the entry
        // dialog does not reopen exactly when a refusal is expected.
        if (refused)
            TDialogRunner::setNextAnswer([](QDialog &d) {
                auto &dlg = static_cast<TfrmCheckBox &>(d);
                // The input is still there.
                QCOMPARE(dlg.edtName()->text(), QStringLiteral("dup"));
                QCOMPARE(control<QLineEdit>(&d, "edtBeschriftung")->text(), QStringLiteral("Neuer Eintrag"));
                dlg.edtName()->setText(QStringLiteral("neu"));
                d.done(QDialog::Accepted);
            });
        click("sbNew");

        // A refusal shows txtCalender1 once, before the dialog reopens.
        QCOMPARE(messages.texts(), refused ? QStringList {text("txtCalender1")} : QStringList());
        const QStringList names = workingNames();
        QCOMPARE(names.size(), before + 1);
        QCOMPARE(names.last(), refused ? QStringLiteral("neu") : QStringLiteral("dup"));
        // The called-from-list flag is cleared once the entry dialog is done.
        QVERIFY(!entryDialog().callFromCheckboxList());
        // Column 1 of the grid shows the new entry's caption.
        QCOMPARE(control<QTableWidget>(&groupDialog(), "ListItems")->item(before, 1)->text(),
                 QStringLiteral("Neuer Eintrag"));
    }

    void editKeepsOrRefusesAName()
    {
        TScriptedMessages messages;
        // Row 1 ("b") is the entry being edited.
        loadGroup(*group(QStringLiteral("gruppe"), {QStringLiteral("a"), QStringLiteral("b")}));
        selectRow(1);
        // Renamed to its neighbour: refused, shown again; Cancel then leaves it as it was.
        TDialogRunner::setNextAnswer([](QDialog &d) {
            static_cast<TfrmCheckBox &>(d).edtName()->setText(QStringLiteral("a"));
            d.done(QDialog::Accepted);
        });
        // Cancel on the reopened dialog leaves the entry named "b".
        TDialogRunner::setNextAnswer([](QDialog &d) { d.done(QDialog::Rejected); });
        click("sbEditField");
        QCOMPARE(messages.texts(), QStringList {text("txtCalender1")});
        QCOMPARE(workingNames(), (QStringList {"a", "b"}));
        QVERIFY(!entryDialog().callFromCheckboxList());

        // Its own name kept: accepted.
        messages.clear();
        // Keeping its own name is not a clash, so the caption change is accepted without a
        // message.
        TDialogRunner::setNextAnswer([](QDialog &d) {
            QCOMPARE(static_cast<TfrmCheckBox &>(d).edtName()->text(), QStringLiteral("b"));
            control<QLineEdit>(&d, "edtBeschriftung")->setText(QStringLiteral("geändert"));
            d.done(QDialog::Accepted);
        });
        click("sbEditField");
        QCOMPARE(messages.texts(), QStringList());
        TCheckBoxList saved;
        groupDialog().SaveToObject(saved);
        QCOMPARE(entryNames(saved), (QStringList {"a", "b"}));
        QCOMPARE(saved.ListCheckboxes[1]->Beschriftung, QStringLiteral("geändert"));
        QVERIFY(!entryDialog().callFromCheckboxList());
    }

    void cancelledEntryDialogAddsNothing()
    {
        TScriptedMessages messages;
        loadGroup(*group(QStringLiteral("gruppe"), {QStringLiteral("a")}));
        TDialogRunner::setNextAnswer([](QDialog &d) {
            // While called from the list, the entry dialog hides edtTextNach.
            QVERIFY(!control<QLineEdit>(&d, "edtTextNach")->isVisibleTo(&d));
            static_cast<TfrmCheckBox &>(d).edtName()->setText(QStringLiteral("b"));
            d.done(QDialog::Rejected);
        });
        click("sbNew");
        QCOMPARE(workingNames(), QStringList {"a"});
        QVERIFY(!entryDialog().callFromCheckboxList());
        // After the call it is visible again, so a later standalone use of the entry dialog sees
        // it.
        QVERIFY(control<QLineEdit>(&entryDialog(), "edtTextNach")->isVisibleTo(&entryDialog()));
        QVERIFY(messages.texts().isEmpty());
    }

    void movesStopAtTheEnds()
    {
        loadGroup(*group(QStringLiteral("gruppe"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        auto *grid = control<QTableWidget>(&groupDialog(), "ListItems");
        selectRow(0);
        // Up on the first row changes nothing.
        click("sbUp");
        QCOMPARE(workingNames(), (QStringList {"a", "b", "c"}));
        // Down swaps the current entry with the next, and the current row follows it.
        click("sbDown");
        QCOMPARE(workingNames(), (QStringList {"b", "a", "c"}));
        QCOMPARE(grid->currentRow(), 1);
        click("sbDown");
        QCOMPARE(workingNames(), (QStringList {"b", "c", "a"}));
        QCOMPARE(grid->currentRow(), 2);
        // Down on the last row changes nothing.
        click("sbDown");
        QCOMPARE(workingNames(), (QStringList {"b", "c", "a"}));
        click("sbUp");
        QCOMPARE(workingNames(), (QStringList {"b", "a", "c"}));
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("a"));
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("remaining");
        // The column is the index of the button answered in the confirmation: 0 for Yes deletes
        // "b", 1 for No keeps all three.
        QTest::newRow("Ja") << 0 << QStringList {"a", "c"};
        QTest::newRow("Nein") << 1 << QStringList {"a", "b", "c"};
    }

    void deleteAsksFirst()
    {
        QFETCH(int, button);
        QFETCH(QStringList, remaining);
        TScriptedMessages messages;
        loadGroup(*group(QStringLiteral("gruppe"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        selectRow(1);
        // The scripted message box answers the next question with this button index.
        messages.answer(button);
        click("sbDelField");
        QCOMPARE(messages.texts(), QStringList {text("txtMainFrmDelete")});
        QCOMPARE(messages.shown[0].buttons, (QStringList {text("txtYes"), text("txtNo")}));
        QCOMPARE(workingNames(), remaining);
        // The grid and the working list stay the same length after either answer.
        QCOMPARE(control<QTableWidget>(&groupDialog(), "ListItems")->rowCount(), remaining.size());
    }

    void emptyListIgnoresEditDeleteAndMoves()
    {
        TScriptedMessages messages;
        loadGroup(*group(QStringLiteral("gruppe"), {}));
        // With no rows, none of the four buttons shows a message or changes the list.
        for (const char *button : {"sbEditField", "sbDelField", "sbUp", "sbDown"})
            click(button);
        QVERIFY(messages.texts().isEmpty());
        QVERIFY(workingNames().isEmpty());
    }

    void saveReplacesTheEntriesWithCopies()
    {
        auto g = group(QStringLiteral("gruppe"), {QStringLiteral("a"), QStringLiteral("b")});
        g->Beschriftung = QStringLiteral("Extras");
        g->Pflicht = true;
        g->Meldung = QStringLiteral("Bitte wählen");
        g->ListCheckboxes[1]->Pflicht = true;
        g->ListCheckboxes[1]->Cookie = true;
        g->ListCheckboxes[1]->Vorgabewert = QStringLiteral("ja");
        loadGroup(*g);
        auto *grid = control<QTableWidget>(&groupDialog(), "ListItems");
        // Column 2 shows the default value, and column 3 shows "x" only for mandatory entries,
        // empty otherwise.
        QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("ja"));
        QCOMPARE(grid->item(1, 3)->text(), QStringLiteral("x"));
        QCOMPARE(grid->item(0, 3)->text(), QString());

        // Working on copies: the field changes only on SaveToObject.
        selectRow(0);
        click("sbDown");
        // The move changed only the dialog's working copies; the group passed in is unchanged.
        QCOMPARE(entryNames(*g), (QStringList {"a", "b"}));

        groupDialog().SaveToObject(*g);
        // Saving writes the new order and keeps every per-entry setting with its entry.
        QCOMPARE(entryNames(*g), (QStringList {"b", "a"}));
        QCOMPARE(g->Beschriftung, QStringLiteral("Extras"));
        QCOMPARE(g->Pflicht, true);
        QCOMPARE(g->Meldung, QStringLiteral("Bitte wählen"));
        const TCheckBoxFieldSimple &b = *g->ListCheckboxes[0];
        QCOMPARE(b.Pflicht, true);
        QCOMPARE(b.Cookie, true);
        QCOMPARE(b.Vorgabewert, QStringLiteral("ja"));
        QCOMPARE(b.Beschriftung, QStringLiteral("Text b"));
        // The field holds copies: changing them leaves the dialog's entries alone.
        g->ListCheckboxes[0]->Name = QStringLiteral("z");
        // Renaming an entry in the saved group leaves the dialog's working list as it was.
        QCOMPARE(workingNames(), (QStringList {"b", "a"}));
    }

    void groupNameIsCheckedOnOk()
    {
        TScriptedMessages messages;
        auto f = std::make_unique<TEinzField>();
        f->Name = QStringLiteral("belegt");
        projectFields().push_back(std::move(f));
        // An empty name is tried first.
        TfrmCheckBoxList &dlg = loadGroup(*group(QString(), {}));
        dlg.show();
        // done() is called directly, so the checks run on done and not only on the OK button.
        dlg.done(QDialog::Accepted);
        QVERIFY(dlg.isVisible());
        control<QLineEdit>(&dlg, "edtName")->setText(QStringLiteral("belegt"));
        dlg.done(QDialog::Accepted);
        QVERIFY(dlg.isVisible());
        // The empty name gives txtCalender0; a name already used by a project field gives
        // txtCalender1.
        QCOMPARE(messages.texts(), (QStringList {text("txtCalender0"), text("txtCalender1")}));
        control<QLineEdit>(&dlg, "edtName")->setText(QStringLiteral("extras"));
        dlg.done(QDialog::Accepted);
        QVERIFY(!dlg.isVisible());
        // A free name closes the dialog with an Accepted result.
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    // A mandatory group needs a box to tick: without one OK is refused and names what is
    // missing; Cancel closes without a word; once a box is added, OK is taken.
    void mandatoryGroupNeedsABox()
    {
        TScriptedMessages messages;
        TfrmCheckBoxList &dlg = loadGroup(*group(QStringLiteral("extras"), {}));
        auto *mandatory = control<QCheckBox>(&dlg, "chkPflicht");
        // Not mandatory: an empty group closes on OK without a message.
        mandatory->setChecked(false);
        dlg.show();
        dlg.done(QDialog::Accepted);
        QVERIFY(!dlg.isVisible());
        QVERIFY(messages.texts().isEmpty());

        mandatory->setChecked(true);
        dlg.show();
        dlg.done(QDialog::Accepted);
        QVERIFY(dlg.isVisible());
        QCOMPARE(messages.texts(), QStringList {text("txtCheckboxList2")});
        // The text must be non-empty, so lang.ini must actually define txtCheckboxList2.
        QVERIFY(!messages.texts().constFirst().isEmpty());
        // The refusal moves the focus to the button that adds an entry.
        QCOMPARE(dlg.focusWidget(), control<QWidget>(&dlg, "sbNew"));
        messages.clear();
        dlg.done(QDialog::Rejected);
        QVERIFY(!dlg.isVisible());
        QVERIFY(messages.texts().isEmpty());

        dlg.show();
        TDialogRunner::setNextAnswer([](QDialog &d) {
            static_cast<TfrmCheckBox &>(d).edtName()->setText(QStringLiteral("geschenk"));
            d.done(QDialog::Accepted);
        });
        // One entry is added through the entry dialog; afterwards OK closes the dialog without a
        // message.
        click("sbNew");
        dlg.done(QDialog::Accepted);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(messages.texts().isEmpty());
    }
};

// Creates the QApplication and runs the private slots; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestCalendarDialogs)
#include "tst_calendardialogs.moc"
