/*
 * Qt Test cases that drive the settings dialogs, the form-mailer address list and the About box,
 * either directly or through the main window's actions and buttons. Dialogs opened by the code
 * under test are answered by callbacks queued with TDialogRunner::setNextAnswer. Each callback
 * inspects and changes the controls, then closes the dialog. TScriptedMessages records every
 * message text and supplies the answer to the next question. initTestCase points the platform at
 * the test resources and records opened targets in m_opened instead of launching anything. init
 * empties the data folder, the queued answers and m_opened before every test function, so no test
 * sees another's files.
 */
#include "common/Controls.h"
#include "common/ScriptedMessages.h"
#include "dialogs/AboutBox.h"
#include "dialogs/DialogSet.h"
#include "dialogs/ErwEinstellungenDlg.h"
#include "dialogs/FormMailLinkEditDlg.h"
#include "dialogs/FormMailerTemplatesDlg.h"
#include "dialogs/ProgramSetDlg.h"
#include "dialogs/ProjectSettingsDlg.h"
#include "files/FormMailerFile.h"
#include "main/mainFrm.h"
#include "model/ExtSettings.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/IniFile.h"
#include "shared/tools/ProgramSettings.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/XmlElement.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Values handed to messages.answer before a question is asked; the tests assume 0, 1 and 2 select
// Yes, No and Cancel in that order.
enum Answer { Yes = 0, No = 1, Cancel = 2 };

// The form-mailer list inside the application data folder. init deletes that folder, so the file
// exists only once a test or the code under test writes it.
QString formMailerPath()
{
    return TTarvPlatform::GetApplicationDataFolder(FormMailerFile::fileName());
}

// A file that cannot be opened reads as an empty array, so a missing file compares equal to an
// empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    // The folder may not exist, because init removed it; Truncate makes shorter content fully
    // replace longer content. A failed QVERIFY returns only from this helper, and the calling test
    // goes on.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

template <typename T> T *control(QObject &owner, const char *name)
{
    // Takes the owner by reference, so callers can pass a dialog or *window as they hold it.
    return findControl<T>(&owner, name);
}

QStringList rows(QListWidget *list)
{
    // Item texts in row order, ready for QCOMPARE against a QStringList.
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QStringList suggestions(QComboBox *combo)
{
    // Combo entries in index order, including any entry the dialog added for an unlisted value.
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// The next address dialog: checks the text it starts with, then types `text` and presses OK
// (or Cancel when `text` is null).
void answerLinkEdit(const QString &startText, const QString &text)
{
    // The lambda copies both strings because it runs later, when the dialog is executed, after the
    // referenced arguments may be gone.
    TDialogRunner::setNextAnswer([startText, text](QDialog &d) {
        auto *edit = control<QLineEdit>(d, "edtFormmailLink");
        QCOMPARE(edit->text(), startText);
        // Only a null QString cancels; an empty but non-null string would be typed and confirmed.
        if (text.isNull()) {
            d.reject();
            return;
        }
        edit->setText(text);
        // OK is clicked rather than accept() called, so the dialog's own OK handling runs.
        control<QPushButton>(d, "btOK")->click();
    });
}

} // namespace

class TestSettingsDialogs : public QObject
{
    Q_OBJECT
private:
    // Each target passed to the replaced open handler, in call order; cleared before every test.
    QStringList m_opened;

    // The window is shown before it is returned, and the unique_ptr destroys it when the test
    // function ends.
    std::unique_ptr<TfrmMain> makeWindow()
    {
        auto w = std::make_unique<TfrmMain>();
        w->show();
        return w;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Resource files the tests expect, such as hilfe.htm, are then looked up under
        // KALUMO_TEST_RESOURCES.
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        // Nothing is launched: the target is recorded and success is reported. The second argument
        // is ignored.
        TTarvPlatform::SetOpenHandler([this](const QString &target, bool) {
            m_opened << target;
            return true;
        });
    }

    void init()
    {
        // Removing and recreating the folder gives every test an empty data folder, so a
        // form-mailer file written by one test never reaches the next.
        QDir(TTarvPlatform::GetApplicationDataFolder()).removeRecursively();
        QDir().mkpath(TTarvPlatform::GetApplicationDataFolder());
        // Answers left unused by a failed test would otherwise be consumed by the next test's
        // first dialog.
        TDialogRunner::clearAnswers();
        m_opened.clear();
    }

    // The commands of this area are offered.
    void commandsAreLive()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        // QVERIFY2 carries the object name, so a failure says which action is disabled.
        for (const char *name :
             {"actVorlagen", "actVorlagenArtikel", "actHelp", "actInfo", "ErweiterteFormulareinstellungen1", "Eigen1",
              "FormmailerLinksverwalten1", "mnuVorlage", "mnuArtikelVorlage"})
            QVERIFY2(control<QAction>(*w, name)->isEnabled(), name);
        for (const char *name : {"sbVorlage", "sbVorlageArtikel", "btErwEinstellungen"})
            QVERIFY2(control<QWidget>(*w, name)->isEnabled(), name);
    }

    // Yes writes the list in the file's format; reading it back gives the same addresses.
    void formMailerFileBytes_data()
    {
        // Each row pairs the list entered in the dialog with the exact bytes expected on disk.
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QByteArray>("bytes");
        // Shows the escaping of &, < and >, the two-space indentation and that no newline follows
        // the closing tag.
        QTest::newRow("two, one with &")
            << QStringList {"https://a.example/fm.php", "https://b.example/fm.php?a=1&b=<2>"}
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<xml>\n"
                          "  <formmailers>\n"
                          "    <formmail>https://a.example/fm.php</formmail>\n"
                          "    <formmail>https://b.example/fm.php?a=1&amp;b=&lt;2&gt;</formmail>\n"
                          "  </formmailers>\n"
                          "</xml>");
        // An empty list is written as a self-closing formmailers element.
        QTest::newRow("empty") << QStringList {}
                               << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             "<xml>\n"
                                             "  <formmailers/>\n"
                                             "</xml>");
    }
    void formMailerFileBytes()
    {
        QFETCH(QStringList, addresses);
        QFETCH(QByteArray, bytes);
        TScriptedMessages messages;
        // One old address is seeded and deleted first, so the written file can only hold the
        // addresses entered below.
        writeAll(formMailerPath(), "<xml><formmailers><formmail>https://alt.example/</formmail></formmailers></xml>");
        TDialogSet set(nullptr);
        TfrmFormMailerTemplates dialog(nullptr, set);
        auto *list = control<QListWidget>(dialog, "lstLinks");
        QCOMPARE(rows(list), QStringList {"https://alt.example/"});
        // Delete acts on the current row, so row 0 is selected first.
        list->setCurrentRow(0);
        dialog.actDeleteExecute();
        QString start = QStringLiteral("http://");
        for (const QString &address : addresses) {
            answerLinkEdit(start, address);
            dialog.actNewExecute();
            start = address;
        }
        QCOMPARE(rows(list), addresses);
        // Shown first, so the visibility check below proves done() really closed it.
        dialog.show();
        // The answer is queued before done(), because the save question is asked inside done().
        messages.answer(Yes);
        dialog.done(QDialog::Accepted);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(readAll(formMailerPath()), bytes);
        // Reading the written bytes back must give the same list, which checks the escaping round
        // trip.
        QCOMPARE(FormMailerFile::read(formMailerPath()), addresses);
        // Exactly one message: the save question, with no error after writing.
        QCOMPARE(messages.texts(), QStringList {QStringLiteral("Sollen die Änderungen gespeichert werden?")});
    }

    // From the main window: Cancel keeps the list open, No leaves the file, Yes writes it; the
    // suggestions are read again after each close and the project's address stays.
    void formMailerDialogFromTheMainWindow()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        // An address that is not in the list is typed into the editable combo; it must survive the
        // reload of the suggestions after each close.
        auto *mailer = control<QComboBox>(*w, "cboFormMailer");
        const QString address = QStringLiteral("https://eigener.example/mailer.php");
        mailer->setEditText(address);
        // Whatever the file holds once the window exists; the discarded first round must leave it
        // byte for byte unchanged.
        const QByteArray shipped = readAll(formMailerPath());

        TDialogRunner::setNextAnswer([&](QDialog &d) {
            // Queued for the address dialog that ToolButton1 opens inside this callback; it is
            // consumed before the outer callback continues.
            answerLinkEdit(QStringLiteral("http://"), QStringLiteral("https://neu.example/fm.php"));
            control<QToolButton>(d, "ToolButton1")->click();
            // Cancel on the question raised by ToolButton5 keeps the list open; No on closing then
            // discards the added address. These are the two messages counted below.
            messages.answer(Cancel);
            control<QToolButton>(d, "ToolButton5")->click();
            QVERIFY(d.isVisible());
            messages.answer(No);
            d.close();
            QVERIFY(!d.isVisible());
        });
        control<QAction>(*w, "FormmailerLinksverwalten1")->trigger();
        QCOMPARE(readAll(formMailerPath()), shipped);
        QCOMPARE(messages.texts().size(), 2);

        TDialogRunner::setNextAnswer([&](QDialog &d) {
            // The new address starts from the one typed in the discarded first round, so the start
            // text outlives the closed list.
            answerLinkEdit(QStringLiteral("https://neu.example/fm.php"), QStringLiteral("https://zwei.example/"));
            control<QToolButton>(d, "ToolButton1")->click();
            messages.answer(Yes);
            d.reject();
        });
        control<QAction>(*w, "FormmailerLinksverwalten1")->trigger();
        // The file holds the address it had before plus the new one; neu.example from the first
        // round is absent because No was chosen.
        const QStringList expected {"https://www.example.com/formmailer.php", "https://zwei.example/"};
        QCOMPARE(FormMailerFile::read(formMailerPath()), expected);
        QCOMPARE(suggestions(mailer), expected);
        QCOMPARE(mailer->currentText(), address);
        // Zero pending answers proves both nested address dialogs were opened and answered.
        QCOMPARE(TDialogRunner::pendingAnswers(), 0);
    }

    // Children of any name under `formmailers` are listed; a file that cannot be read lists
    // nothing, and Yes keeps it as ".bak" before writing.
    void formMailerFileReading()
    {
        TScriptedMessages messages;
        // Neither the root nor the child names are the usual ones, yet both children are listed.
        writeAll(formMailerPath(), "<liste><formmailers><a>eins</a><link>zwei</link></formmailers></liste>");
        TDialogSet set(nullptr);
        {
            TfrmFormMailerTemplates dialog(nullptr, set);
            QCOMPARE(rows(control<QListWidget>(dialog, "lstLinks")), (QStringList {"eins", "zwei"}));
        }
        // Cut-off XML that cannot be parsed: the list opens empty and no message is shown while
        // opening.
        const QByteArray broken = "<xml><formmailers><formmail>halb";
        writeAll(formMailerPath(), broken);
        TfrmFormMailerTemplates dialog(nullptr, set);
        QCOMPARE(control<QListWidget>(dialog, "lstLinks")->count(), 0);
        QVERIFY(messages.texts().isEmpty());
        dialog.show();
        messages.answer(Yes);
        dialog.done(QDialog::Accepted);
        // Yes first saves the broken bytes as ".bak", then writes the empty list. The second
        // message names that backup.
        QCOMPARE(readAll(formMailerPath() + QStringLiteral(".bak")), broken);
        QCOMPARE(FormMailerFile::read(formMailerPath()), QStringList {});
        QCOMPARE(messages.texts().size(), 2);
        QVERIFY(messages.texts().at(1).contains(QStringLiteral("formmailers.xml.bak")));
    }

    // A list under another document element is read like any other, so Yes rewrites it whole
    // with nothing lost and no backup; an older backup stays as it is.
    void formMailerFileUnderAnotherRootIsRewritten()
    {
        TScriptedMessages messages;
        // Readable XML under a root named differently, so nothing needs backing up.
        const QByteArray other = "<liste><formmailers><formmail>https://alt.example/</formmail></formmailers></liste>";
        writeAll(formMailerPath(), other);
        // An older backup exists; it must neither be overwritten nor pushed aside to ".bak1".
        writeAll(formMailerPath() + QStringLiteral(".bak"), "frühere Sicherung");
        TDialogSet set(nullptr);
        TfrmFormMailerTemplates dialog(nullptr, set);
        QCOMPARE(rows(control<QListWidget>(dialog, "lstLinks")), QStringList {"https://alt.example/"});
        dialog.show();
        messages.answer(Yes);
        dialog.done(QDialog::Accepted);
        QCOMPARE(readAll(formMailerPath() + QStringLiteral(".bak")), QByteArray("frühere Sicherung"));
        QVERIFY(!QFile::exists(formMailerPath() + QStringLiteral(".bak1")));
        // The file is rewritten exactly as toXml serialises the same list, not kept under the old
        // root.
        QCOMPARE(readAll(formMailerPath()), XmlDocument::toBytes(FormMailerFile::toXml({"https://alt.example/"})));
        QCOMPARE(messages.texts().size(), 1);
    }

    // New keeps the text typed last; Edit shows the row's text, and after it New starts from
    // "http://" again. Edit and Delete without a row do nothing.
    void addressDialogStartText()
    {
        TScriptedMessages messages;
        writeAll(formMailerPath(), "<xml><formmailers><formmail>https://eins.example/</formmail></formmailers></xml>");
        TDialogSet set(nullptr);
        TfrmFormMailerTemplates dialog(nullptr, set);
        auto *list = control<QListWidget>(dialog, "lstLinks");

        // No row is current, so Edit and Delete open no dialog and change nothing. No answer is
        // queued for them, and the final pendingAnswers check would catch a stray one.
        dialog.actEditExecute();
        dialog.actDeleteExecute();
        QCOMPARE(rows(list), QStringList {"https://eins.example/"});

        answerLinkEdit(QStringLiteral("http://"), QStringLiteral("https://zwei.example/"));
        dialog.actNewExecute();
        // The second New starts at the text confirmed by the first; cancelling it adds no row.
        answerLinkEdit(QStringLiteral("https://zwei.example/"), QString());
        dialog.actNewExecute();
        QCOMPARE(rows(list), (QStringList {"https://eins.example/", "https://zwei.example/"}));

        list->setCurrentRow(0);
        // Edit starts from the current row's text and replaces that row in place.
        answerLinkEdit(QStringLiteral("https://eins.example/"), QStringLiteral("https://drei.example/"));
        dialog.actEditExecute();
        QCOMPARE(rows(list), (QStringList {"https://drei.example/", "https://zwei.example/"}));
        answerLinkEdit(QStringLiteral("http://"), QString());
        dialog.actNewExecute();
        list->setCurrentRow(1);
        answerLinkEdit(QStringLiteral("https://zwei.example/"), QString());
        dialog.actEditExecute();
        answerLinkEdit(QStringLiteral("http://"), QString());
        dialog.actNewExecute();
        QCOMPARE(rows(list), (QStringList {"https://drei.example/", "https://zwei.example/"}));
        QCOMPARE(TDialogRunner::pendingAnswers(), 0);
        QVERIFY(messages.texts().isEmpty());
    }

    // The open buttons hand their text to the browser, only as an http or https address.
    void addressButtons_data()
    {
        // A row names the dialog, the line edit, the button, the text typed and the target
        // expected. An empty target means nothing is opened and one message is shown instead.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("opened");
        // The form-mailer test button appends "?action=checkurl" to the address.
        QTest::newRow("form mailer test") << "link"
                                          << "edtFormmailLink"
                                          << "buttonLaunchLink"
                                          << "https://fm.example/f.php"
                                          << "https://fm.example/f.php?action=checkurl";
        QTest::newRow("form mailer empty") << "link"
                                           << "edtFormmailLink"
                                           << "buttonLaunchLink"
                                           << ""
                                           << "";
        QTest::newRow("ip page") << "ext"
                                 << "edtIPSperre"
                                 << "btGOIP"
                                 << "http://x.example/ip.htm"
                                 << "http://x.example/ip.htm";
        QTest::newRow("upload page") << "ext"
                                     << "edtDateiUpload"
                                     << "btGOUpload"
                                     << "https://x.example/up"
                                     << "https://x.example/up";
        // A local file path is refused, though the edit accepts it as text.
        QTest::newRow("captcha page as file") << "ext"
                                              << "edtCaptcha"
                                              << "btGOCaptcha"
                                              << "/etc/passwd"
                                              << "";
        QTest::newRow("project address") << "project"
                                         << "edtURL"
                                         << "btGOIP"
                                         << "https://firma.example/"
                                         << "https://firma.example/";
        // Only http and https pass for the project address; a file URL opens nothing.
        QTest::newRow("project address, other scheme") << "project"
                                                       << "edtURL"
                                                       << "btGOIP"
                                                       << "file:///home/x/seite.htm"
                                                       << "";
    }
    void addressButtons()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, edit);
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, opened);
        TScriptedMessages messages;
        // Declared before d, so it outlives the project dialog that is handed a reference to it.
        TProjectSettings settings;
        std::unique_ptr<QDialog> d;
        if (dialog == QLatin1String("link"))
            d = std::make_unique<TfrmFormMailLinkEdit>(nullptr);
        else if (dialog == QLatin1String("ext"))
            d = std::make_unique<TfrmErwEinstellungen>(nullptr);
        else
            d = std::make_unique<TfrmProjectSettings>(nullptr, settings);
        control<QLineEdit>(*d, qPrintable(edit))->setText(text);
        control<QToolButton>(*d, qPrintable(button))->click();
        // Exactly one target for an accepted address, none for a refused one.
        QCOMPARE(m_opened, opened.isEmpty() ? QStringList {} : QStringList {opened});
        QCOMPARE(messages.texts().size(), opened.isEmpty() ? 1 : 0);
    }

    // Encoding and tax: the item equal to the value is shown. A value no item equals shows as an
    // item of its own, after the two, and OK keeps it; the user can still choose the others.
    // Nothing else of the record is touched.
    void extendedSettingsLists_data()
    {
        // Expected combo entries are the two fixed items plus, when the value matches neither, the
        // value itself as a third item.
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QStringList>("encodings");
        QTest::addColumn<QStringList>("taxes");
        const QStringList encodings {QStringLiteral("windows-1252"), QStringLiteral("utf-8")};
        const QStringList taxes {QStringLiteral("brutto"), QStringLiteral("netto")};
        QTest::newRow("utf-8, netto") << "utf-8"
                                      << "netto" << encodings << taxes;
        QTest::newRow("windows-1252, brutto") << "windows-1252"
                                              << "brutto" << encodings << taxes;
        // Matching is case-sensitive: "UTF-8" does not equal "utf-8", so it is appended as an item
        // of its own.
        QTest::newRow("capitals") << "UTF-8"
                                  << "Netto" << encodings + QStringList {"UTF-8"} << taxes + QStringList {"Netto"};
        // An empty value is also kept as its own item rather than mapped onto the first.
        QTest::newRow("empty") << ""
                               << "" << encodings + QStringList {""} << taxes + QStringList {""};
        // The leading space makes " netto" differ from "netto".
        QTest::newRow("another charset") << "iso-8859-15"
                                         << " netto" << encodings + QStringList {"iso-8859-15"}
                                         << taxes + QStringList {" netto"};
    }
    void extendedSettingsLists()
    {
        QFETCH(QString, encoding);
        QFETCH(QString, tax);
        QFETCH(QStringList, encodings);
        QFETCH(QStringList, taxes);
        TScriptedMessages messages;
        auto w = makeWindow();
        // A reference into the window's project, so changes the dialog stores are visible here.
        TExtSettings &ext = w->project().ExtSettings;
        ext.encoding = encoding;
        ext.tax = tax;
        // Unrelated fields are given non-default values, so the equality check notices if the
        // dialog writes them.
        ext.HTMLExportFileName = QStringLiteral("/tmp/seite.htm");
        ext.ProjectSettings.title = QStringLiteral("Titel");
        ext.CalendarDesign.cboFont = QStringLiteral("Arial");
        const TExtSettings before = ext;
        TDialogRunner::setNextAnswer([&](QDialog &d) {
            QCOMPARE(suggestions(control<QComboBox>(d, "cboEncoding")), encodings);
            QCOMPARE(suggestions(control<QComboBox>(d, "cboBruttoNetto")), taxes);
            QCOMPARE(control<QComboBox>(d, "cboEncoding")->currentText(), encoding);
            QCOMPARE(control<QComboBox>(d, "cboBruttoNetto")->currentText(), tax);
            control<QPushButton>(d, "Button1")->click();
        });
        control<QPushButton>(*w, "btErwEinstellungen")->click();
        QVERIFY(ext == before);

        // Choosing one of the two stores it; the next opening shows the list of two again.
        TDialogRunner::setNextAnswer([&](QDialog &d) {
            // Index 1 of the encodings is "utf-8" and index 0 of the taxes is "brutto", following
            // the fixed order in the data rows.
            control<QComboBox>(d, "cboEncoding")->setCurrentIndex(1);
            control<QComboBox>(d, "cboBruttoNetto")->setCurrentIndex(0);
            control<QPushButton>(d, "Button1")->click();
        });
        control<QPushButton>(*w, "btErwEinstellungen")->click();
        TExtSettings expected = before;
        expected.encoding = QStringLiteral("utf-8");
        expected.tax = QStringLiteral("brutto");
        QVERIFY(ext == expected);
        TDialogRunner::setNextAnswer([&](QDialog &d) {
            // The extra entry is gone, because the stored values are now among the two fixed
            // items.
            QCOMPARE(suggestions(control<QComboBox>(d, "cboEncoding")), encodings.mid(0, 2));
            QCOMPARE(suggestions(control<QComboBox>(d, "cboBruttoNetto")), taxes.mid(0, 2));
            d.reject();
        });
        control<QPushButton>(*w, "btErwEinstellungen")->click();
        QCOMPARE(TDialogRunner::pendingAnswers(), 0);
    }

    // All eight values, the hidden cart box and captcha message too, are shown; Cancel keeps
    // the record although the controls changed; OK stores all eight.
    void extendedSettingsOkAndCancel()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        TExtSettings &ext = w->project().ExtSettings;
        ext.ip_informationen = true;
        ext.cartActive = true;
        ext.encoding = QStringLiteral("utf-8");
        ext.tax = QStringLiteral("netto");
        ext.ErrorPages = {QStringLiteral("https://x.example/ip"), QStringLiteral("https://x.example/datei"),
                          QStringLiteral("https://x.example/captcha")};
        ext.ErrorMessages.CaptchaError = QStringLiteral("Falsch.");
        const TExtSettings before = ext;

        // Checks that every stored value is shown, including the cart box that is not visible,
        // then changes all eight.
        auto changeAll = [](QDialog &d) {
            auto *ip = control<QCheckBox>(d, "chkIP");
            auto *cart = control<QCheckBox>(d, "chkCart");
            QVERIFY(ip->isChecked());
            QVERIFY(cart->isChecked());
            QVERIFY(!cart->isVisibleTo(&d));
            QCOMPARE(control<QLineEdit>(d, "edtIPSperre")->text(), QStringLiteral("https://x.example/ip"));
            QCOMPARE(control<QLineEdit>(d, "edtDateiUpload")->text(), QStringLiteral("https://x.example/datei"));
            QCOMPARE(control<QLineEdit>(d, "edtCaptcha")->text(), QStringLiteral("https://x.example/captcha"));
            QCOMPARE(control<QLineEdit>(d, "edtMeldungCaptcha")->text(), QStringLiteral("Falsch."));
            ip->setChecked(false);
            cart->setChecked(false);
            // Index 0 selects "windows-1252" and "brutto".
            control<QComboBox>(d, "cboEncoding")->setCurrentIndex(0);
            control<QComboBox>(d, "cboBruttoNetto")->setCurrentIndex(0);
            control<QLineEdit>(d, "edtIPSperre")->setText(QStringLiteral("a"));
            control<QLineEdit>(d, "edtDateiUpload")->setText(QStringLiteral("b"));
            // An empty captcha page; the expectation uses QString(), which compares equal to an
            // empty string.
            control<QLineEdit>(d, "edtCaptcha")->setText(QStringLiteral(""));
            control<QLineEdit>(d, "edtMeldungCaptcha")->setText(QStringLiteral("d"));
        };
        TDialogRunner::setNextAnswer([&](QDialog &d) {
            changeAll(d);
            control<QPushButton>(d, "btCancel")->click();
        });
        // The menu action and the button below open the same dialog; both paths are covered.
        control<QAction>(*w, "ErweiterteFormulareinstellungen1")->trigger();
        QVERIFY(ext == before);

        TDialogRunner::setNextAnswer([&](QDialog &d) {
            changeAll(d);
            control<QPushButton>(d, "Button1")->click();
        });
        control<QPushButton>(*w, "btErwEinstellungen")->click();
        TExtSettings expected = before;
        expected.ip_informationen = false;
        expected.cartActive = false;
        expected.encoding = QStringLiteral("windows-1252");
        expected.tax = QStringLiteral("brutto");
        expected.ErrorPages = {QStringLiteral("a"), QStringLiteral("b"), QString()};
        expected.ErrorMessages.CaptchaError = QStringLiteral("d");
        QVERIFY(ext == expected);
        QVERIFY(messages.texts().isEmpty());
    }

    // Tab walks the extended settings by their numbers, across both pages, and stops at the end.
    void extendedSettingsTabWalk()
    {
        TfrmErwEinstellungen dialog(nullptr);
        dialog.show();
        // Key events go to the focus widget of the active window, so the walk needs the dialog
        // active.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // btCancel appears twice because Tab on the last control keeps focus there. The loop
        // starts at 1, since the first entry is set with setFocus.
        const QStringList walk {"chkIP",      "cboEncoding", "cboBruttoNetto", "edtIPSperre", "edtDateiUpload",
                                "edtCaptcha", "Button1",     "btCancel",       "btCancel"};
        control<QWidget>(dialog, "chkIP")->setFocus();
        for (int i = 1; i < walk.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), walk.at(i));
            QVERIFY(QApplication::focusWidget()->isVisible());
        }
    }

    // Project properties: shown from the record, written back on OK only (the comment with its
    // CR LF line breaks).
    void projectProperties()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        TProjectSettings &props = w->project().ExtSettings.ProjectSettings;
        // The fields in declaration order: author, comment, title, company, url.
        props = {QStringLiteral("Autorin"), QStringLiteral("Zeile 1\r\nZeile 2"), QStringLiteral("Titel"),
                 QStringLiteral("Firma"), QString()};
        const TProjectSettings before = props;
        auto edit = [](QDialog &d) {
            QCOMPARE(control<QLineEdit>(d, "edtTitle")->text(), QStringLiteral("Titel"));
            QCOMPARE(control<QLineEdit>(d, "edtAuthor")->text(), QStringLiteral("Autorin"));
            QCOMPARE(control<QLineEdit>(d, "edtCompany")->text(), QStringLiteral("Firma"));
            QCOMPARE(control<QLineEdit>(d, "edtURL")->text(), QString());
            auto *comment = control<QPlainTextEdit>(d, "edtComment");
            // The dialog shows the comment with plain line feeds; OK turns each back into CR LF,
            // as the expectation below shows.
            QCOMPARE(comment->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
            control<QLineEdit>(d, "edtTitle")->setText(QStringLiteral("Neu"));
            control<QLineEdit>(d, "edtURL")->setText(QStringLiteral("https://firma.example/"));
            comment->setPlainText(QStringLiteral("A\nB\nC"));
        };
        TDialogRunner::setNextAnswer([&](QDialog &d) {
            edit(d);
            control<QPushButton>(d, "btCancel")->click();
        });
        control<QAction>(*w, "Eigen1")->trigger();
        QVERIFY(props == before);

        TDialogRunner::setNextAnswer([&](QDialog &d) {
            edit(d);
            control<QPushButton>(d, "btOK")->click();
        });
        control<QAction>(*w, "Eigen1")->trigger();
        TProjectSettings expected = before;
        expected.title = QStringLiteral("Neu");
        expected.url = QStringLiteral("https://firma.example/");
        expected.comment = QStringLiteral("A\r\nB\r\nC");
        QVERIFY(props == expected);
    }

    // The program settings: translated, languages from "lang.ini", and OK stores nothing.
    void programSettingsDialog()
    {
        TScriptedMessages messages;
        // The settings object is created before ProgramSettings() is used for the ini file name.
        TProgramSettings::create();
        const QString ini = ProgramSettings().IniFileName();
        // readAll returns an empty array for a missing file, so the comparison also covers an ini
        // that does not exist.
        const QByteArray before = readAll(ini);
        TfrmProgramSet dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Einstellungen"));
        QCOMPARE(control<QLabel>(dialog, "Label1")->text(), QStringLiteral("Sprache:"));
        QCOMPARE(control<QPushButton>(dialog, "btCancel")->text(), QStringLiteral("Abbrechen"));
        // Queued before Exec, which runs this callback while the dialog is executing.
        TDialogRunner::setNextAnswer([](QDialog &d) {
            auto *languages = control<QComboBox>(d, "CmbLanguage");
            QCOMPARE(languages->count(), 1);
            QCOMPARE(languages->currentText(), QStringLiteral("Deutsch"));
            // The count field stays hidden, yet it still holds 5.
            QVERIFY(!control<QSpinBox>(d, "edtNumLastUsed")->isVisibleTo(&d));
            QCOMPARE(control<QSpinBox>(d, "edtNumLastUsed")->value(), 5);
            control<QPushButton>(d, "btOK")->click();
        });
        QCOMPARE(TDialogRunner::Exec(dialog), int(QDialog::Accepted));
        QCOMPARE(readAll(ini), before);
    }

    // Online help: the configured address with "_linux/", only on the web; without one, the
    // help page shipped with the program.
    void onlineHelp_data()
    {
        // A null address writes no Help section. A blank one falls back to the shipped page. A web
        // address gets "_linux/". A file URL opens nothing and shows one message.
        QTest::addColumn<QString>("address"); // null: no [Help] section
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("messageCount");
        const QString page = QStringLiteral(KALUMO_TEST_RESOURCES "/hilfe.htm");
        QTest::newRow("none") << QString() << page << 0;
        QTest::newRow("empty") << QStringLiteral("  ") << page << 0;
        QTest::newRow("web") << QStringLiteral("https://hilfe.example/kalumo")
                             << QStringLiteral("https://hilfe.example/kalumo_linux/") << 0;
        QTest::newRow("not on the web") << QStringLiteral("file:///etc/hilfe") << QString() << 1;
    }
    void onlineHelp()
    {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        QFETCH(int, messageCount);
        TScriptedMessages messages;
        auto w = makeWindow();
        // QStringLiteral("  ") is not null, so the blank row writes its value; only the null row
        // skips the ini.
        if (!address.isNull()) {
            TIniFile ini = TIniFile::load(ProgramSettings().IniFileName());
            ini.setValue(QStringLiteral("Help"), QStringLiteral("Address"), address);
            // An empty return from save is taken as success.
            QVERIFY(ini.save(ProgramSettings().IniFileName()).isEmpty());
        }
        control<QAction>(*w, "actHelp")->trigger();
        QCOMPARE(m_opened.size(), opened.isNull() ? 0 : 1);
        // Both paths are cleaned, so doubled or trailing separators do not change the comparison.
        if (!opened.isNull())
            QCOMPARE(QDir::cleanPath(m_opened.constFirst()), QDir::cleanPath(opened));
        QCOMPARE(messages.texts().size(), messageCount);
    }

    // The About box: logo, name and the build's version; no contact line without an address.
    void aboutBox()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        TDialogRunner::setNextAnswer([](QDialog &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Info"));
            QVERIFY(!control<QLabel>(d, "Image1")->pixmap().isNull());
            QCOMPARE(control<QLabel>(d, "ProductName")->text(), QStringLiteral("Kalumo"));
            QVERIFY(control<QLabel>(d, "ProductName")->font().bold());
            // The version comes from KALUMO_TEST_VERSION, joined to the literal at compile time.
            QCOMPARE(control<QLabel>(d, "Version")->text(), QStringLiteral("Version: " KALUMO_TEST_VERSION));
            // No contacts were set, so both contact labels stay hidden.
            QVERIFY(!control<QLabel>(d, "Label1")->isVisible());
            QVERIFY(!control<QLabel>(d, "Label3")->isVisible());
            control<QPushButton>(d, "OKButton")->click();
        });
        control<QAction>(*w, "actInfo")->trigger();
        QCOMPARE(TDialogRunner::pendingAnswers(), 0);
    }

    void aboutBoxContacts_data()
    {
        QTest::addColumn<QString>("homepage");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("pageShown");
        QTest::addColumn<bool>("mailShown");
        // A contact is shown only when valid. The homepage needs an http or https scheme, and the
        // address needs an @ and a dotted domain; failing rows hide the labels.
        QTest::newRow("both") << "https://www.example.com/"
                              << "info@example.com" << true << true;
        QTest::newRow("no scheme, no @") << "www.example.com"
                                         << "info(at)example.com" << false << false;
        QTest::newRow("script, no domain") << "javascript:alert(1)"
                                           << "info@localhost" << false << false;
        QTest::newRow("empty") << ""
                               << "" << false << false;
    }
    void aboutBoxContacts()
    {
        QFETCH(QString, homepage);
        QFETCH(QString, email);
        QFETCH(bool, pageShown);
        QFETCH(bool, mailShown);
        TAboutBox about(nullptr);
        about.setContacts(homepage, email);
        auto *page = control<QLabel>(about, "Label1");
        auto *mail = control<QLabel>(about, "Label3");
        // The box is never shown, so isVisibleTo is used; isVisible would be false for every row.
        QCOMPARE(page->isVisibleTo(&about), pageShown);
        QCOMPARE(mail->isVisibleTo(&about), mailShown);
        if (pageShown)
            QCOMPARE(page->text(), QStringLiteral("Homepage: ") + homepage);
        if (mailShown)
            QCOMPARE(mail->text(), QStringLiteral("E-Mail: ") + email);
    }
};

// QTEST_MAIN builds the application object and runs each private slot. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestSettingsDialogs)
#include "tst_settingsdialogs.moc"
