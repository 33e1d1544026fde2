#include "common/ScriptedMessages.h"
#include "shared/tools/IniFile.h"
#include "shared/tools/LanguageIni.h"
#include "shared/tools/TarvMessageBox.h"
#include "shared/tools/TarvPlatform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The translated texts and the message box built on them.
class TestMessageBox : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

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
    void cleanup() { TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES)); }

    void shippedLangIniHasEveryNamedKey()
    {
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        const TIniFile ini = LanguageIni::load();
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
                                  "txtCheckbox0",
                                  "txtCheckbox1",
                                  "txtCheckbox2",
                                  "txtCheckboxList0",
                                  "txtCheckboxList1",
                                  "txtDropDown0",
                                  "txtMultiline0",
                                  "txtMainFrmDelete",
                                  "txtSaveChanges"};
        for (const QString &key : keys)
            QVERIFY2(!ini.value(QStringLiteral("Deutsch"), key).isEmpty(), qPrintable(key));
        QCOMPARE(LanguageIni::text(QStringLiteral("cboCheckType3")), QStringLiteral("Mindestlänge"));
    }

    void readLanguageIniFile()
    {
        useLangIni("\xEF\xBB\xBF[Deutsch]\r\n  txtYes  =  Ja  \r\n[English]\r\ntxtYes=Yes\r\n");
        TScriptedMessages messages;
        QString value = QStringLiteral("old");
        LanguageIni::ReadLanguageIniFile(QStringLiteral("Deutsch"), QStringLiteral("TXTYES"), value);
        QCOMPARE(value, QStringLiteral("Ja"));
        LanguageIni::ReadLanguageIniFile(QStringLiteral("Deutsch"), QStringLiteral("missing"), value);
        QCOMPARE(value, QString());
        QVERIFY(messages.shown.isEmpty());

        QVERIFY(QFile::remove(m_dir.filePath(QStringLiteral("lang.ini"))));
        value = QStringLiteral("old");
        LanguageIni::ReadLanguageIniFile(QStringLiteral("Deutsch"), QStringLiteral("txtYes"), value);
        QCOMPARE(value, QStringLiteral("old"));
        QCOMPARE(messages.texts(), QStringList {QStringLiteral("Language-file doesnt exist!")});
    }

    // One generation looks up many keys: the file is read on the first lookup and the
    // answers follow the same rules as a single lookup.
    void cachedLookup()
    {
        useLangIni("[Deutsch]\r\ntxtYes=Ja\r\n[English]\r\ntxtYes=Yes\r\n");
        TScriptedMessages messages;
        const auto lookup = LanguageIni::cachedText();
        QCOMPARE(lookup(QStringLiteral("TXTYES")), QStringLiteral("Ja"));
        QCOMPARE(lookup(QStringLiteral("missing")), QString());
        useLangIni("[Deutsch]\r\ntxtYes=Jawohl\r\n");
        QCOMPARE(lookup(QStringLiteral("txtYes")), QStringLiteral("Ja"));
        QCOMPARE(LanguageIni::cachedText()(QStringLiteral("txtYes")), QStringLiteral("Jawohl"));
        QVERIFY(messages.shown.isEmpty());

        QVERIFY(QFile::remove(m_dir.filePath(QStringLiteral("lang.ini"))));
        const auto withoutFile = LanguageIni::cachedText();
        QCOMPARE(withoutFile(QStringLiteral("txtYes")), QString());
        QCOMPARE(messages.texts(), QStringList {QStringLiteral("Language-file doesnt exist!")});
    }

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
        QTest::newRow("ok/cancel: ok answers yes") << okCancel << oc << 0 << 6;
        QTest::newRow("ok/cancel: cancel answers no") << okCancel << oc << 1 << 7;
        QTest::newRow("ok alone") << int(mbOK) << QStringList() << 0 << 0;
        QTest::newRow("ok alone, closed") << int(mbOK) << QStringList() << -1 << 0;
        QTest::newRow("yes/no/ok is another set") << int(mbYes | mbNo | mbOK) << QStringList() << 0 << 0;
        QTest::newRow("no buttons") << 0 << QStringList() << 0 << 0;
    }
    void result()
    {
        QFETCH(int, buttons);
        QFETCH(QStringList, captions);
        QFETCH(int, pressed);
        QFETCH(int, result);
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        TScriptedMessages messages;
        messages.answer(pressed);
        QCOMPARE(TTarvMessageBox::MessageDialog(QStringLiteral("Frage?"), TMsgDlgType::mtConfirmation,
                                                TMsgDlgButtons::fromInt(buttons), 0),
                 result);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.constFirst().text, QStringLiteral("Frage?"));
        QCOMPARE(messages.shown.constFirst().buttons, captions);
    }

    void style_data()
    {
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
        TTarvMessageBox::MessageDialog(QStringLiteral("x"), TMsgDlgType(type), mbOK);
        QCOMPARE(int(messages.shown.constFirst().style), style);
    }

    void captionsReadPerButton()
    {
        // A missing key gives an empty caption; a missing file is reported once per button.
        useLangIni("[Deutsch]\ntxtYes=Jawohl\n");
        TScriptedMessages messages;
        messages.answer(0);
        QCOMPARE(TTarvMessageBox::MessageDialog(QStringLiteral("?"), TMsgDlgType::mtConfirmation, mbYes | mbNo), mrYes);
        QCOMPARE(messages.shown.constFirst().buttons, (QStringList {QStringLiteral("Jawohl"), QString()}));

        QVERIFY(QFile::remove(m_dir.filePath(QStringLiteral("lang.ini"))));
        messages.clear();
        messages.answer(1);
        QCOMPARE(TTarvMessageBox::MessageDialog(QStringLiteral("?"), TMsgDlgType::mtConfirmation, mbYes | mbNo), mrNo);
        QCOMPARE(messages.texts(), (QStringList {QStringLiteral("Language-file doesnt exist!"),
                                                 QStringLiteral("Language-file doesnt exist!"), QStringLiteral("?")}));
        QCOMPARE(messages.shown.last().buttons, (QStringList {QString(), QString()}));
    }
};

QTEST_GUILESS_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
