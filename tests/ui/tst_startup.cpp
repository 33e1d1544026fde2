/*
 * Qt Test cases that start the main window against a prepared data folder, then check what the
 * start reports and what it leaves on disk. Each test puts files in the application data folder,
 * or in a copied program folder. It then builds TfrmMain while a TScriptedMessages is in scope,
 * which gathers the message texts so the test can compare them with the files and the drop-downs.
 * init clears the data folder and re-reads the settings before every test, so reports from an
 * earlier test do not carry over. The last test runs the built program as a child process under a
 * file-size limit of zero.
 */
#include "common/Controls.h"
#include "common/FileSizeLimit.h"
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
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file never equals non-empty
// expected content.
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
    // Takes lang.ini and the shipped templates from the test resources; oddDataFilesNeverHang
    // moves this folder and sets it back at its end.
    void initTestCase() { TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES)); }
    void init()
    {
        // Deletes the whole data folder, so every test meets a start with no copies and no
        // settings file.
        QDir(TTarvPlatform::GetApplicationDataFolder()).removeRecursively();
        // An unreadable file is reported once until it can be read again: forget earlier reports.
        ReadProgramSettingsFile(TTarvPlatform::GetApplicationDataFolder(QStringLiteral("ProgramSettings.ini")));
        LanguageIni::text(QStringLiteral("txtYes"));
    }

    void showsMainWindow()
    {
        // Created before the window, so it gathers the messages raised while the window is built
        // and shown.
        TScriptedMessages messages;
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Kalumo"));
        // A start with only the resource files raises no message at all.
        QVERIFY(messages.texts().isEmpty());
    }

    // Damaged data files are named in one message; they stay untouched, the start completes,
    // and the usable file still fills its drop-down.
    void damagedDataFilesAreReportedOnce()
    {
        QVERIFY(QDir().mkpath(TTarvPlatform::GetApplicationDataFolder()));
        const QString templates = TTarvPlatform::GetApplicationDataFolder(QStringLiteral("vorlagen.xml"));
        const QString mailers = TTarvPlatform::GetApplicationDataFolder(QStringLiteral("formmailers.xml"));
        // The first file stops in the middle of an element, and the second is well-formed but has
        // another root element, so both count as damaged.
        const QByteArray broken = "<xml><feld><beschriftung>halb";
        const QByteArray otherRoot = "<adressen><formmail>https://alt.example/</formmail></adressen>";
        // Both files are written before the window exists, so the start finds them where its
        // copies would go.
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
        // Both damaged files share one message rather than getting one each.
        QCOMPARE(messages.texts().size(), 1);
        const QString text = messages.texts().constFirst();
        // The path followed by a closing quote checks that the whole path is quoted, not just a
        // prefix of it.
        QVERIFY(text.contains(templates + QLatin1Char('"')));
        QVERIFY(text.contains(mailers + QLatin1Char('"')));
        // vorlagen_artikel.xml was not written here, so the start copies it from the resources and
        // must not name it.
        QVERIFY(!text.contains(QStringLiteral("vorlagen_artikel.xml")));
        QVERIFY(text.contains(QStringLiteral("unverändert")));
        QVERIFY(text.contains(QStringLiteral("Sicherungskopie")));
        // The damaged files keep their bytes, and no file matching *.bak* is made beside them.
        QCOMPARE(readAll(templates), broken);
        QCOMPARE(readAll(mailers), otherRoot);
        QCOMPARE(QDir(TTarvPlatform::GetApplicationDataFolder()).entryList({QStringLiteral("*.bak*")}).size(), 0);
        // The damaged template file leaves its drop-down empty, while the copied article templates
        // still fill theirs.
        QCOMPARE(findControl<QComboBox>(&window, "cboVorlagen")->count(), 0);
        QVERIFY(findControl<QComboBox>(&window, "cboVorlagenArtikel")->count() > 0);
    }

    // A FIFO, a folder or a device where one of Kalumo's own files belongs never blocks or
    // floods the start or the first page: it is named with what it is, and left as it is.
    void oddDataFilesNeverHang_data()
    {
        // Each row gives the file to replace, the kind of odd file for makeOddFile, and a piece of
        // text the message must contain.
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
        // For the settings and language files only the opening words of the sentence are checked.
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
        // QTemporaryDir deletes itself when the test ends, and the copied program folder goes with
        // it.
        QTemporaryDir appFolder;
        QString path;
        if (name == QLatin1String("lang.ini")) {
            // lang.ini lies beside the program: a copy of the resources stands in for its folder.
            copyFolder(QStringLiteral(KALUMO_TEST_RESOURCES), appFolder.path());
            path = appFolder.filePath(name);
            // The copied lang.ini is removed so that makeOddFile can put the odd file at that
            // path.
            QVERIFY(QFile::remove(path));
            TTarvPlatform::SetApplicationFolderOverride(appFolder.path());
        } else {
            QVERIFY(QDir().mkpath(TTarvPlatform::GetApplicationDataFolder()));
            path = TTarvPlatform::GetApplicationDataFolder(name);
        }
        QVERIFY(makeOddFile(path, kind));

        {
            // The inner block destroys the window and the message catcher before the file on disk
            // is checked.
            TScriptedMessages messages;
            TfrmMain window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(window.statusText(), QStringLiteral("unbenannt.kmo"));
            // The page reads the program settings and the page template.
            QVERIFY(window.pageOutput().GenerateHTML().value_or(QString()).contains(QStringLiteral("<form")));
            QVERIFY2(!messages.texts().isEmpty(), "nothing said");
            const QString text = messages.texts().join(QLatin1Char('\n'));
            QVERIFY2(text.contains(path) && text.contains(says), qPrintable(text));
            // Said once, however often the file is asked for.
            QCOMPARE(messages.texts().filter(path).size(), 1);
            if (name.endsWith(QLatin1String(".xml")))
                QVERIFY2(text.endsWith(QStringLiteral("Sie bleibt unverändert; Kalumo ersetzt sie nicht.")),
                         qPrintable(text));
        }
        // The path must still not be a regular file, and it must still be there; isSymLink keeps a
        // link counted even if exists() follows it to nothing.
        QVERIFY(!QFileInfo(path).isFile());
        QVERIFY(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
        // Restores the folder from initTestCase, so later rows and tests read lang.ini from the
        // resources again.
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
    }

    // A copy the first start cannot make is named with the system's reason, leaves nothing
    // behind, and is made on the next start.
    void failedCopiesAreReported()
    {
        {
            // Room for ProgramSettings.ini, not for the smallest of the copies.
            TFileSizeLimit limit(100);
            // If the limit could not be set, the rest would prove nothing, so it must be active
            // first.
            QVERIFY(limit.active());
            TScriptedMessages messages;
            TfrmMain window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // All failed copies go into one message, and on failure every text is printed.
            QVERIFY2(messages.texts().size() == 1, qPrintable(messages.texts().join(QLatin1Char('\n'))));
            const QString text = messages.texts().constFirst();
            for (const char *name : {"vorlagen.xml", "vorlagen_artikel.xml", "formmailers.xml"}) {
                const QString path = TTarvPlatform::GetApplicationDataFolder(QString::fromLatin1(name));
                // Each copy is named together with the system's reason, which
                // TFileSizeLimit::reason() supplies.
                QVERIFY2(text.contains(QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden: %2")
                                           .arg(path, TFileSizeLimit::reason())),
                         qPrintable(text));
                // A failed copy leaves no partial file behind at its path.
                QVERIFY(!QFileInfo::exists(path));
            }
            QVERIFY(text.endsWith(QStringLiteral("Kalumo versucht es beim nächsten Start erneut.")));
        }
        // This second start, outside the limit's scope, makes the copies with no message, and
        // vorlagen.xml matches the resource byte for byte.
        TScriptedMessages messages;
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(readAll(TTarvPlatform::GetApplicationDataFolder(QStringLiteral("vorlagen.xml"))),
                 readAll(QStringLiteral(KALUMO_TEST_RESOURCES "/vorlagen.xml")));
        QVERIFY(findControl<QComboBox>(&window, "cboVorlagen")->count() > 0);
    }

    // The program itself, first started under a file-size limit of 0: every write fails with
    // EFBIG instead of the kernel's signal ending the process before the window shows.
    void programSurvivesAFileSizeLimit()
    {
        // HOME points at an empty temporary folder, so the child's data folder is created under it
        // and the child starts with nothing there.
        QTemporaryDir home;
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        // The offscreen platform lets the child show its window without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        // The modifier runs in the child after fork and before exec, so the limit applies only to
        // the program and not to the test process.
        program.setChildProcessModifier([] {
            // As a shell's "ulimit -f 0" leaves it: the signal at its default action.
            std::signal(SIGXFSZ, SIG_DFL);
            // Reads the current limits first so the hard limit is kept, and then lowers only the
            // soft limit to 0.
            struct rlimit limit = {0, 0};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        program.start(QStringLiteral(KALUMO_PROGRAM), {});
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        // It writes ProgramSettings.ini and the copies at once, then waits at the message.
        QVERIFY2(!program.waitForFinished(4000),
                 qPrintable(QStringLiteral("ended with status %1, exit code %2")
                                .arg(int(program.exitStatus()))
                                .arg(program.exitCode())));
        QCOMPARE(program.state(), QProcess::Running);
        // kill and then wait, so the child is reaped before the folder is checked and the
        // temporary home is deleted.
        program.kill();
        program.waitForFinished();
        // With a limit of 0 no write succeeds, so neither the settings file nor any other file,
        // hidden ones included, is left in the data folder.
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral(".Kalumo/ProgramSettings.ini"))));
        QVERIFY(QDir(home.filePath(QStringLiteral(".Kalumo"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

private:
    // Copies files and subfolders recursively, creating each target folder before its entries are
    // copied.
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

// QTEST_MAIN creates the application object and runs each private slot. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
