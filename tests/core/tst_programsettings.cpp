/*
 * Checks the program settings kept in an INI file in the data folder. It covers what a first start
 * writes, that an existing file is left byte for byte, how the shown number falls back, how writes
 * keep other entries, and what happens when the file vanishes or cannot be written. initTestCase
 * points HOME at a temporary folder and init deletes the data folder before each slot, so every
 * slot starts with no settings file. iniPath() and fileBytes() read back what TProgramSettings
 * wrote, and the last slot checks the program-wide instance made by create() and removed by
 * destroy().
 */
#include "common/ScriptedMessages.h"
#include "shared/tools/IniFile.h"
#include "shared/tools/ProgramSettings.h"
#include "shared/tools/TarvPlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestProgramSettings : public QObject
{
    Q_OBJECT

    QString iniPath() const { return TTarvPlatform::GetApplicationDataFolder(QStringLiteral("ProgramSettings.ini")); }

    // Empty bytes when the file cannot be opened, so a missing file compares unequal to any
    // written content.
    QByteArray fileBytes() const
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase()
    {
        // Never touch the data folder of whoever runs the test.
        qputenv("HOME", QFile::encodeName(m_home.path()));
    }

    // Deleting the whole data folder makes the first TProgramSettings in each slot a first start.
    // Setting the override here also undoes any override a previous slot left behind.
    void init()
    {
        QDir(TTarvPlatform::GetApplicationDataFolder()).removeRecursively();
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        QLocale::setDefault(QLocale::c());
    }

    void firstStartWritesDefaults()
    {
        // On a first start, constructing the settings writes the file with exactly the Language
        // and LastUsed sections.
        TProgramSettings settings;
        QCOMPARE(settings.IniFileName(), iniPath());
        const TIniFile ini = TIniFile::load(iniPath());
        QCOMPARE(ini.sections(), (QStringList {QStringLiteral("Language"), QStringLiteral("LastUsed")}));
        QCOMPARE(ini.value(QStringLiteral("Language"), QStringLiteral("lang")), TTarvPlatform::GetLanguage());
        // The run under a French locale checks the system language really reaches the file.
        const QByteArray expected = qgetenv("KALUMO_EXPECTED_LANGUAGE");
        if (!expected.isEmpty())
            QCOMPARE(ini.value(QStringLiteral("Language"), QStringLiteral("lang")), QString::fromUtf8(expected));
        QCOMPARE(ini.value(QStringLiteral("LastUsed"), QStringLiteral("ShownNumber")), QStringLiteral("5"));
        // GetLanguage is expected to give Deutsch here, and the next slot expects the same while
        // the file names English. LanguageShort and the help file name match Deutsch.
        QCOMPARE(settings.GetLanguage(), QStringLiteral("Deutsch"));
        QCOMPARE(settings.GetNumLastUsed(), 5);
        QCOMPARE(settings.LanguageShort(), QStringLiteral("de"));
        QCOMPARE(settings.GetHelpFormmailHTMFile(), QStringLiteral("de_formmailer.htm"));
    }

    void existingFileIsNeverChangedAtStart()
    {
        QDir().mkpath(TTarvPlatform::GetApplicationDataFolder());
        // The file carries a comment line and CR LF breaks. The byte-for-byte check below shows
        // that a start neither rewrites nor reformats it.
        const QByteArray bytes = "[Language]\r\nlang=English\r\n\r\n[LastUsed]\r\nShownNumber=12\r\n; mine\r\n";
        QFile f(iniPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        TProgramSettings settings;
        QCOMPARE(fileBytes(), bytes);
        // GetLanguage stays Deutsch although the file names English, while the shown number 12 is
        // read from the file.
        QCOMPARE(settings.GetLanguage(), QStringLiteral("Deutsch"));
        QCOMPARE(settings.GetNumLastUsed(), 12);
        // ReadSettingsIniFile matches section and key regardless of letter case; a key that is
        // absent yields the text Error.
        QCOMPARE(settings.ReadSettingsIniFile(QStringLiteral("language"), QStringLiteral("LANG")),
                 QStringLiteral("English"));
        QCOMPARE(settings.ReadSettingsIniFile(QStringLiteral("Language"), QStringLiteral("none")),
                 QStringLiteral("Error"));
    }

    void shownNumber_data()
    {
        // A stored text that is not a whole number falls back to 5, and so does an empty one.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("number");
        QTest::newRow("12") << "12" << 12;
        QTest::newRow("abc") << "abc" << 5;
        QTest::newRow("empty") << "" << 5;
    }
    void shownNumber()
    {
        QFETCH(QString, stored);
        QFETCH(int, number);
        TProgramSettings settings;
        // The value is written behind the settings object's back through TIniFile. GetNumLastUsed
        // must therefore pick up the file's current content after construction.
        TIniFile ini = TIniFile::load(iniPath());
        ini.setValue(QStringLiteral("LastUsed"), QStringLiteral("ShownNumber"), stored);
        QVERIFY(ini.save(iniPath()).isEmpty());
        QCOMPARE(settings.GetNumLastUsed(), number);
        // The setter writes through, so the getter sees 9 at once.
        settings.SetNumLastUsed(9);
        QCOMPARE(settings.GetNumLastUsed(), 9);
    }

    void writesKeepOtherEntries()
    {
        TProgramSettings settings;
        // After an empty language is set, the file is expected to hold Deutsch.
        settings.SetLanguage(QString());
        QCOMPARE(TIniFile::load(iniPath()).value(QStringLiteral("Language"), QStringLiteral("lang")),
                 QStringLiteral("Deutsch"));
        // Setting English changes only lang; ShownNumber=5 from the first start is kept beside it.
        settings.SetLanguage(QStringLiteral("English"));
        const TIniFile ini = TIniFile::load(iniPath());
        QCOMPARE(ini.value(QStringLiteral("Language"), QStringLiteral("lang")), QStringLiteral("English"));
        QCOMPARE(ini.value(QStringLiteral("LastUsed"), QStringLiteral("ShownNumber")), QStringLiteral("5"));
        QCOMPARE(settings.GetLanguage(), QStringLiteral("Deutsch"));
    }

    void fileDeletedWhileRunning()
    {
        // Once the file is removed, the getter falls back to 5, and neither setter creates the
        // file again.
        TProgramSettings settings;
        QVERIFY(QFile::remove(iniPath()));
        QCOMPARE(settings.GetNumLastUsed(), 5);
        settings.SetNumLastUsed(9);
        settings.SetLanguage(QStringLiteral("English"));
        QVERIFY(!QFile::exists(iniPath()));
        QCOMPARE(settings.GetNumLastUsed(), 5);

        // A direct read shows a message: the value comes back empty and one message says the file
        // is missing.
        TScriptedMessages messages;
        QCOMPARE(settings.ReadSettingsIniFile(QStringLiteral("LastUsed"), QStringLiteral("ShownNumber")), QString());
        QCOMPARE(messages.texts(), QStringList {QStringLiteral("Setting-file doesnt exist!")});
    }

    void languageList()
    {
        // lang.ini gets two language sections with a key and a last one without any. LanguageList
        // must return the section names in file order, the empty one included.
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("lang.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Deutsch]\n155=OK\n[English]\n155=OK\n[Français]\n");
        f.close();
        // The override stays set after this slot; init resets it before the next one.
        TTarvPlatform::SetApplicationFolderOverride(dir.path());
        QCOMPARE(TProgramSettings().LanguageList(),
                 (QStringList {QStringLiteral("Deutsch"), QStringLiteral("English"), QStringLiteral("Français")}));
        // Without lang.ini the list is empty rather than an error.
        QVERIFY(QFile::remove(f.fileName()));
        QVERIFY(TProgramSettings().LanguageList().isEmpty());
    }

    void unwritableFolderRaises()
    {
        // The data folder's parent is not writable: the first start cannot write the file.
        QTemporaryDir dir;
        // HOME moves into a folder with read and execute rights only, so the data folder cannot be
        // created there; oldHome restores it afterwards.
        const QByteArray oldHome = qgetenv("HOME");
        QDir().mkpath(dir.filePath(QStringLiteral("locked")));
        QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        qputenv("HOME", QFile::encodeName(dir.filePath(QStringLiteral("locked"))));
        // With rights that ignore file modes, the folder stays writable and the slot would prove
        // nothing, so HOME is restored before skipping.
        if (QFileInfo(dir.filePath(QStringLiteral("locked"))).isWritable()) {
            qputenv("HOME", oldHome);
            QSKIP("running with rights that ignore file permissions");
        }
        // The constructor must throw TFileError when the first start cannot write the file.
        QVERIFY_THROWS_EXCEPTION(TFileError, TProgramSettings());
        qputenv("HOME", oldHome);
        // Write rights go back so that QTemporaryDir can delete the folder.
        QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void programWideInstance()
    {
        // destroy() first, so instance() is null whatever an earlier slot left. ProgramSettings()
        // must then return the very object create() made.
        TProgramSettings::destroy();
        QVERIFY(!TProgramSettings::instance());
        TProgramSettings &made = TProgramSettings::create();
        QCOMPARE(&ProgramSettings(), &made);
        TProgramSettings::destroy();
    }
};

QTEST_GUILESS_MAIN(TestProgramSettings)
#include "tst_programsettings.moc"
