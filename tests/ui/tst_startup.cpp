#include "common/Controls.h"
#include "common/OddFiles.h"
#include "common/ScriptedMessages.h"
#include "main/PageOutput.h"
#include "main/mainFrm.h"
#include "shared/tools/IniFile.h"
#include "shared/tools/LanguageIni.h"
#include "shared/tools/ProgramSettings.h"
#include "shared/tools/TarvPlatform.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES)); }
    void init()
    {
        QDir(TTarvPlatform::GetApplicationDataFolder()).removeRecursively();
        // An unreadable file is reported once until it can be read again: forget earlier reports.
        ReadProgramSettingsFile(TTarvPlatform::GetApplicationDataFolder(QStringLiteral("ProgramSettings.ini")));
        LanguageIni::text(QStringLiteral("txtYes"));
    }

    void showsMainWindow()
    {
        TScriptedMessages messages;
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Kalumo"));
        QVERIFY(messages.texts().isEmpty());
    }

    // Damaged data files are named in one message; they stay untouched, the start completes,
    // and the usable file still fills its drop-down.
    void damagedDataFilesAreReportedOnce()
    {
        QVERIFY(QDir().mkpath(TTarvPlatform::GetApplicationDataFolder()));
        const QString templates = TTarvPlatform::GetApplicationDataFolder(QStringLiteral("vorlagen.xml"));
        const QString mailers = TTarvPlatform::GetApplicationDataFolder(QStringLiteral("formmailers.xml"));
        const QByteArray broken = "<xml><feld><beschriftung>halb";
        const QByteArray otherRoot = "<adressen><formmail>https://alt.example/</formmail></adressen>";
        for (const auto &[path, bytes] : {std::pair {templates, broken}, std::pair {mailers, otherRoot}}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }

        TScriptedMessages messages;
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.statusText(), QStringLiteral("unbenannt.kmo"));
        QCOMPARE(messages.texts().size(), 1);
        const QString text = messages.texts().constFirst();
        QVERIFY(text.contains(templates + QLatin1Char('"')));
        QVERIFY(text.contains(mailers + QLatin1Char('"')));
        QVERIFY(!text.contains(QStringLiteral("vorlagen_artikel.xml")));
        QVERIFY(text.contains(QStringLiteral("unverändert")));
        QVERIFY(text.contains(QStringLiteral("Sicherungskopie")));
        QCOMPARE(readAll(templates), broken);
        QCOMPARE(readAll(mailers), otherRoot);
        QCOMPARE(QDir(TTarvPlatform::GetApplicationDataFolder()).entryList({QStringLiteral("*.bak*")}).size(), 0);
        QCOMPARE(findControl<QComboBox>(&window, "cboVorlagen")->count(), 0);
        QVERIFY(findControl<QComboBox>(&window, "cboVorlagenArtikel")->count() > 0);
    }

    // A FIFO, a folder or a device where one of Kalumo's own files belongs never blocks or
    // floods the start or the first page: it is named with what it is, and left as it is.
    void oddDataFilesNeverHang_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        const QString special = QStringLiteral("ist keine gewöhnliche Datei");
        QTest::newRow("vorlagen.xml, FIFO") << "vorlagen.xml"
                                            << "fifo" << special;
        QTest::newRow("vorlagen_artikel.xml, link to /dev/zero") << "vorlagen_artikel.xml"
                                                                 << "zero" << special;
        QTest::newRow("formmailers.xml, FIFO") << "formmailers.xml"
                                               << "fifo" << special;
        QTest::newRow("formmailers.xml, folder") << "formmailers.xml"
                                                 << "folder"
                                                 << "ist ein Ordner, keine Datei.";
        QTest::newRow("ProgramSettings.ini, FIFO") << "ProgramSettings.ini"
                                                   << "fifo"
                                                   << "Das ist keine gewöhnliche";
        QTest::newRow("ProgramSettings.ini, link to /dev/urandom") << "ProgramSettings.ini"
                                                                   << "urandom"
                                                                   << "Das ist keine gewöhnliche";
        QTest::newRow("lang.ini, FIFO") << "lang.ini"
                                        << "fifo"
                                        << "Das ist keine gewöhnliche";
        QTest::newRow("lang.ini, link to /dev/zero") << "lang.ini"
                                                     << "zero"
                                                     << "Das ist keine gewöhnliche";
    }
    void oddDataFilesNeverHang()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, says);
        QTemporaryDir appFolder;
        QString path;
        if (name == QLatin1String("lang.ini")) {
            // lang.ini lies beside the program: a copy of the resources stands in for its folder.
            copyFolder(QStringLiteral(KALUMO_TEST_RESOURCES), appFolder.path());
            path = appFolder.filePath(name);
            QVERIFY(QFile::remove(path));
            TTarvPlatform::SetApplicationFolderOverride(appFolder.path());
        } else {
            QVERIFY(QDir().mkpath(TTarvPlatform::GetApplicationDataFolder()));
            path = TTarvPlatform::GetApplicationDataFolder(name);
        }
        QVERIFY(makeOddFile(path, kind));

        {
            TScriptedMessages messages;
            TfrmMain window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(window.statusText(), QStringLiteral("unbenannt.kmo"));
            // The page reads the program settings and the page template.
            QVERIFY(window.pageOutput().GenerateHTML().contains(QStringLiteral("<form")));
            QVERIFY2(!messages.texts().isEmpty(), "nothing said");
            const QString text = messages.texts().join(QLatin1Char('\n'));
            QVERIFY2(text.contains(path) && text.contains(says), qPrintable(text));
            // Said once, however often the file is asked for.
            QCOMPARE(messages.texts().filter(path).size(), 1);
            if (name.endsWith(QLatin1String(".xml")))
                QVERIFY2(text.endsWith(QStringLiteral("Sie bleibt unverändert; Kalumo ersetzt sie nicht.")),
                         qPrintable(text));
        }
        QVERIFY(!QFileInfo(path).isFile());
        QVERIFY(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
    }

private:
    static void copyFolder(const QString &from, const QString &to)
    {
        QDir source(from);
        QVERIFY(QDir().mkpath(to));
        for (const QFileInfo &entry : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            const QString target = QDir(to).filePath(entry.fileName());
            if (entry.isDir())
                copyFolder(entry.filePath(), target);
            else
                QVERIFY(QFile::copy(entry.filePath(), target));
        }
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
