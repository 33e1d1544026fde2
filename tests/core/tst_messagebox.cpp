/*
 * Checks the language file lookups and the message box that takes its button captions from them.
 * Each test points the application folder either at the shipped resources or at a lang.ini written
 * into a temporary folder, and cleanup points it back at the resources. A TScriptedMessages object
 * in scope collects each dialog shown and hands out queued button presses, so tests compare
 * returned codes, captions, styles and how many problems were reported. Missing keys fall back to
 * built-in German texts, and a file that cannot be read is reported once, as a note shown before
 * the first question.
 */
#include "common/OddFiles.h"
#include "common/ScriptedMessages.h"
#include "shared/tools/IniFile.h"
#include "shared/tools/LanguageIni.h"
#include "shared/tools/TarvMessageBox.h"
#include "shared/tools/TarvPlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The translated texts and the message box built on them.
class TestMessageBox : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Overwrites lang.ini in the shared temporary folder and points the application folder at it,
    // so the next lookups read exactly these bytes. The folder lives as long as the test object,
    // so a file written by one test remains for the next unless removed; a failed open ends the
    // whole run through qFatal.
    void useLangIni(const QByteArray &bytes)
    {
        QFile f(m_dir.filePath(QStringLiteral("lang.ini")));
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write lang.ini");
        f.write(bytes);
        f.close();
        TTarvPlatform::SetApplicationFolderOverride(m_dir.path());
    }

private Q_SLOTS:
    // Qt Test runs this after every test function, so a test that redirected the application
    // folder cannot leak its lang.ini into the next one.
    void cleanup() { TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES)); }

    void shippedLangIniHasEveryNamedKey()
    {
        // Read the file the program ships, not one left in the temporary folder.
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        const TIniFile ini = LanguageIni::load();
        // The first section must be Deutsch, the section the lookups below read.
        QCOMPARE(ini.sections().value(0), QStringLiteral("Deutsch"));
        const QStringList keys = {"155",
                                  "156",
                                  "txtYes",
                                  "txtNo",
                                  "txtCancel",
                                  "cboType0",
                                  "cboType1",
                                  "cboCheckType0",
                                  "cboCheckType1",
                                  "cboCheckType2",
                                  "cboCheckType3",
                                  "cboTabAusrichtung0",
                                  "cboTabAusrichtung1",
                                  "cboTabAusrichtung2",
                                  "txtCalender0",
                                  "txtCalender1",
                                  "txtCalender2",
                                  "txtCalender3",
                                  "txtCalender4",
                                  "txtRadioButtons0",
                                  "txtRadioButtons1",
                                  "txtCheckbox0",
                                  "txtCheckbox1",
                                  "txtCheckbox2",
                                  "txtCheckboxList0",
                                  "txtCheckboxList1",
                                  "txtCheckboxList2",
                                  "txtDropDown0",
                                  "txtDropDown1",
                                  "txtDropDown2",
                                  "txtDropDown3",
                                  "txtDropDown4",
                                  "txtMultiline0",
                                  "txtMainFrmDelete",
                                  "txtSaveChanges"};
        // Each listed key needs a non-empty German text; on failure the key itself is printed.
        for (const QString &key : keys)
            QVERIFY2(!ini.value(QStringLiteral("Deutsch"), key).isEmpty(), qPrintable(key));
        // The one-key text function reads the same file and keeps non-ASCII characters such as the
        // umlaut.
        QCOMPARE(LanguageIni::text(QStringLiteral("cboCheckType3")), QStringLiteral("Mindestlänge"));
    }

    void readLanguageIniFile()
    {
        // The file starts with extra bytes before the first section, uses CRLF line ends and pads
        // key and value with blanks; the lookup must still find txtYes and return Jawohl trimmed.
        useLangIni("\xEF\xBB\xBF[Deutsch]\r\n  txtYes  =  Jawohl  \r\n[English]\r\ntxtYes=Yes\r\n");
        TScriptedMessages messages;
        QString value = QStringLiteral("old");
        // Key lookup ignores letter case: TXTYES finds txtYes.
        LanguageIni::ReadLanguageIniFile(QStringLiteral("Deutsch"), QStringLiteral("TXTYES"), value);
        QCOMPARE(value, QStringLiteral("Jawohl"));
        // A key absent from a readable file empties the output rather than leaving "old".
        LanguageIni::ReadLanguageIniFile(QStringLiteral("Deutsch"), QStringLiteral("missing"), value);
        QCOMPARE(value, QString());
        // txtNo is not in the file, yet the answer is Nein, a built-in text, not an empty string.
        LanguageIni::ReadLanguageIniFile(QStringLiteral("Deutsch"), QStringLiteral("txtNo"), value);
        QCOMPARE(value, QStringLiteral("Nein"));
        // A readable file, even one lacking keys, produces no message.
        QVERIFY(messages.shown.isEmpty());

        QVERIFY(QFile::remove(m_dir.filePath(QStringLiteral("lang.ini"))));
        value = QStringLiteral("old");
        // With no file, a key without a built-in text leaves the caller's value untouched.
        LanguageIni::ReadLanguageIniFile(QStringLiteral("Deutsch"), QStringLiteral("missing"), value);
        QCOMPARE(value, QStringLiteral("old"));
        LanguageIni::ReadLanguageIniFile(QStringLiteral("Deutsch"), QStringLiteral("txtYes"), value);
        QCOMPARE(value, QStringLiteral("Ja"));
        // Two lookups against the missing file produce a single message, and that message names
        // the file's full path.
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts().constFirst().contains(m_dir.filePath(QStringLiteral("lang.ini"))));
    }

    // One generation looks up many keys: the file is read on the first lookup and the
    // answers follow the same rules as a single lookup.
    void cachedLookup()
    {
        // Both sections hold txtYes; the lookup must take the Deutsch value.
        useLangIni("[Deutsch]\r\ntxtYes=Ja\r\n[English]\r\ntxtYes=Yes\r\n");
        TScriptedMessages messages;
        // cachedText returns a callable that answers from the texts it read on its first lookup.
        const auto lookup = LanguageIni::cachedText();
        QCOMPARE(lookup(QStringLiteral("TXTYES")), QStringLiteral("Ja"));
        QCOMPARE(lookup(QStringLiteral("missing")), QString());
        // Rewriting the file after the first lookup must not change what the existing callable
        // answers; only a fresh cachedText sees Jawohl.
        useLangIni("[Deutsch]\r\ntxtYes=Jawohl\r\n");
        QCOMPARE(lookup(QStringLiteral("txtYes")), QStringLiteral("Ja"));
        QCOMPARE(LanguageIni::cachedText()(QStringLiteral("txtYes")), QStringLiteral("Jawohl"));
        QVERIFY(messages.shown.isEmpty());

        QVERIFY(QFile::remove(m_dir.filePath(QStringLiteral("lang.ini"))));
        // A callable made with no file still falls back: built-in Ja for txtYes, an empty string
        // for an unknown key.
        const auto withoutFile = LanguageIni::cachedText();
        QCOMPARE(withoutFile(QStringLiteral("txtYes")), QStringLiteral("Ja"));
        QCOMPARE(withoutFile(QStringLiteral("missing")), QString());
        // Two lookups through one callable on a missing file yield one message.
        QCOMPARE(messages.texts().size(), 1);
    }

    // Each row gives the button set as a bit mask, the captions the dialog must show, the index of
    // the button the scripted user presses (-1 closes the box) and the code MessageDialog must
    // return.
    void result_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("result");
        const int yesNo = int(mbYes | mbNo);
        const int yesNoCancel = int(mbYes | mbNo | mbCancel);
        const int okCancel = int(mbOK | mbCancel);
        const QStringList yn = {"Ja", "Nein"};
        const QStringList ync = {"Ja", "Nein", "Abbrechen"};
        const QStringList oc = {"OK", "Abbrechen"};
        QTest::newRow("yes/no: yes") << yesNo << yn << 0 << 6;
        QTest::newRow("yes/no: no") << yesNo << yn << 1 << 7;
        QTest::newRow("yes/no: closed") << yesNo << yn << -1 << 0;
        QTest::newRow("yes/no/cancel: cancel") << yesNoCancel << ync << 2 << 2;
        QTest::newRow("yes/no/cancel: no") << yesNoCancel << ync << 1 << 7;
        // OK and Cancel report the same codes as Yes and No, 6 and 7, while Cancel in the
        // three-button set reports 2.
        QTest::newRow("ok/cancel: ok answers yes") << okCancel << oc << 0 << 6;
        QTest::newRow("ok/cancel: cancel answers no") << okCancel << oc << 1 << 7;
        // OK alone shows no custom captions and returns 0 whether pressed or closed.
        QTest::newRow("ok alone") << int(mbOK) << QStringList() << 0 << 0;
        QTest::newRow("ok alone, closed") << int(mbOK) << QStringList() << -1 << 0;
        // A mask mixing Yes, No and OK matches none of the sets above, and gets the same empty
        // captions and 0 as OK alone.
        QTest::newRow("yes/no/ok is another set") << int(mbYes | mbNo | mbOK) << QStringList() << 0 << 0;
        QTest::newRow("no buttons") << 0 << QStringList() << 0 << 0;
    }
    void result()
    {
        QFETCH(int, buttons);
        QFETCH(QStringList, captions);
        QFETCH(int, pressed);
        QFETCH(int, result);
        // Captions come from the shipped language file, so they must be the German texts in the
        // rows.
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        TScriptedMessages messages;
        // The press is queued before the dialog opens and is handed to the next dialog shown.
        messages.answer(pressed);
        QCOMPARE(TTarvMessageBox::MessageDialog(QStringLiteral("Frage?"), TMsgDlgType::mtConfirmation,
                                                TMsgDlgButtons::fromInt(buttons), 0),
                 result);
        // Exactly one dialog: a readable language file adds no note before it.
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.constFirst().text, QStringLiteral("Frage?"));
        QCOMPARE(messages.shown.constFirst().buttons, captions);
    }

    void style_data()
    {
        // Maps each dialog type to the alert style it must be shown with; only warning and error
        // get their own styles.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("style");
        QTest::newRow("warning") << int(TMsgDlgType::mtWarning) << int(TAlertStyle::Warning);
        QTest::newRow("error") << int(TMsgDlgType::mtError) << int(TAlertStyle::Critical);
        QTest::newRow("information") << int(TMsgDlgType::mtInformation) << int(TAlertStyle::Informational);
        QTest::newRow("confirmation") << int(TMsgDlgType::mtConfirmation) << int(TAlertStyle::Informational);
        QTest::newRow("custom") << int(TMsgDlgType::mtCustom) << int(TAlertStyle::Informational);
    }
    void style()
    {
        QFETCH(int, type);
        QFETCH(int, style);
        TScriptedMessages messages;
        // No press is queued; only the style of the first recorded dialog is checked.
        TTarvMessageBox::MessageDialog(QStringLiteral("x"), TMsgDlgType(type), mbOK);
        QCOMPARE(int(messages.shown.constFirst().style), style);
    }

    // Whatever is wrong with the file, no button is blank; a file that cannot be read is
    // reported once, with its path, however many texts are looked up.
    void brokenLanguageFile_data()
    {
        // kind picks how lang.ini is spoiled; reported says whether that must cause a note. Empty,
        // unreadable-content and English-only files are opened and simply lack texts, so only a
        // missing path or something that is not a regular file is reported.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("reported");
        QTest::newRow("empty") << "empty" << false;
        QTest::newRow("garbage") << "garbage" << false;
        QTest::newRow("other section only") << "english" << false;
        QTest::newRow("missing") << "missing" << true;
        QTest::newRow("a folder") << "folder" << true;
        QTest::newRow("a FIFO") << "fifo" << true;
        QTest::newRow("a link to /dev/zero") << "zero" << true;
    }
    void brokenLanguageFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, reported);
        // A private temporary folder, so the odd file does not touch the shared m_dir.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lang.ini"));
        // Folders, FIFOs and the /dev/zero link come from makeOddFile; a missing file is simply
        // never written.
        if (kind == QLatin1String("folder") || kind == QLatin1String("fifo") || kind == QLatin1String("zero")) {
            QVERIFY(makeOddFile(path, kind));
        } else if (kind != QLatin1String("missing")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The garbage row writes bytes that form no usable section; the english row writes
            // only an English section, leaving Deutsch absent.
            if (kind == QLatin1String("garbage"))
                f.write(QByteArrayLiteral("\x00\xFF\xFE=[[\n=\n\x80\x81txtYes\n"));
            else if (kind == QLatin1String("english"))
                f.write("[English]\ntxtYes=Yes\ntxtNo=No\ntxtCancel=Cancel\n");
        }
        TTarvPlatform::SetApplicationFolderOverride(dir.path());
        // Read the shipped file first, so that any earlier report is forgotten.
        const QString shipped = QStringLiteral(KALUMO_TEST_RESOURCES);
        TTarvPlatform::SetApplicationFolderOverride(shipped);
        // The shipped file must answer Ja before the spoiled folder is used.
        QCOMPARE(LanguageIni::text(QStringLiteral("txtYes")), QStringLiteral("Ja"));
        TTarvPlatform::SetApplicationFolderOverride(dir.path());

        // Created after the shipped read, so only what happens with the spoiled file is recorded.
        TScriptedMessages messages;
        // The first question gets button 2, Cancel of three; the second gets button 0, OK.
        messages.answer(2);
        messages.answer(0);
        QCOMPARE(TTarvMessageBox::MessageDialog(QStringLiteral("Soll die aktuelle Datei gespeichert werden?"),
                                                TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel),
                 mrCancel);
        // OK in an OK/Cancel box returns mrYes, as in result_data.
        QCOMPARE(TTarvMessageBox::MessageDialog(QStringLiteral("?"), TMsgDlgType::mtConfirmation, mbOK | mbCancel),
                 mrYes);
        // Texts with no entry in the file fall back to the built-in wording.
        QCOMPARE(LanguageIni::text(QStringLiteral("txtSaveChanges")),
                 QStringLiteral("Sollen die Änderungen gespeichert werden?"));

        QStringList alerts;
        QStringList notes;
        // Questions are recorded as alerts and the file report as a plain note, so splitting by
        // the flag counts each.
        for (const auto &s : messages.shown)
            (s.alert ? alerts : notes) << s.text;
        // A report, when shown, comes first and pushes the three-button question to index 1; its
        // captions are still the German built-ins.
        QCOMPARE(messages.shown.at(reported ? 1 : 0).buttons,
                 (QStringList {QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen")}));
        QCOMPARE(messages.shown.last().buttons, (QStringList {QStringLiteral("OK"), QStringLiteral("Abbrechen")}));
        // Two alerts for the two questions, and at most one note however many texts were looked
        // up.
        QCOMPARE(alerts.size(), 2);
        QCOMPARE(notes.size(), reported ? 1 : 0);
        if (reported) {
            // The note opens with the path in German quotes, then a reason chosen by kind: a
            // missing file, a folder, or anything else that is not a regular file, such as the
            // FIFO and the /dev/zero link.
            QVERIFY(notes.constFirst().startsWith(QStringLiteral("Die Sprachdatei „%1“").arg(path)));
            const char *what = kind == QLatin1String("missing")  ? "Die Datei fehlt."
                               : kind == QLatin1String("folder") ? "ein Ordner"
                                                                 : "keine gewöhnliche Datei";
            QVERIFY2(notes.constFirst().contains(QString::fromUtf8(what)), qPrintable(notes.constFirst()));
            QVERIFY(messages.shown.constFirst().text == notes.constFirst()); // before the question
        }
    }

    // The built-in texts are those the program ships, so a broken file changes no wording.
    void builtInTextsMatchTheShippedFile()
    {
        // Compares every key of the shipped file that has a built-in text with its Deutsch value.
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        const TIniFile ini = LanguageIni::load();
        int checked = 0;
        // The text before the first '=' of each line is taken as a key; lines whose key has no
        // built-in text are skipped.
        for (const QString &line : ini.toText().split(QLatin1Char('\n'))) {
            const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
            const QString builtIn = LanguageIni::builtInText(key);
            if (builtIn.isEmpty())
                continue;
            // The comparison is always against the Deutsch section, whatever section the line came
            // from.
            QCOMPARE(builtIn, ini.value(QStringLiteral("Deutsch"), key));
            ++checked;
        }
        // Pins how many keys matched, so a built-in text dropped from the code also fails the
        // test.
        QCOMPARE(checked, 29);
    }
};

QTEST_GUILESS_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
