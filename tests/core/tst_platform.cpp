/*
 * Checks the platform helpers: where the application and data folders lie, how paths are joined,
 * that the temporary folder is private to the user, how text files are read or refused, how locale
 * names map to languages and which targets may be opened. Each slot writes the files it needs into
 * the shared temporary folder m_dir through write(). The application-folder override and the open
 * handler are process-wide, so every slot that sets one puts it back before it ends; otherwise
 * later slots would look in the wrong folder or open through a stub.
 */
#include "common/OddFiles.h"
#include "common/ScriptedMessages.h"
#include "shared/tools/TarvPlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class TestPlatform : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Creates any missing parent folders first, so nested names such as "build/bin/lang.ini" work.
    // A file that cannot be opened ends the whole run with qFatal rather than failing one check,
    // because every later step would read a file that is not there.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write(bytes);
        return path;
    }

private Q_SLOTS:
    // The test expects ApplicationFolderFor to look for lang.ini. When the file lies beside the
    // given folder, that folder comes back with a trailing slash; otherwise the program's folder
    // under prefix/share comes back. Each lang.ini is written before the lookup that depends on
    // it.
    void applicationFolder()
    {
        // Build tree: the data files beside the executable.
        write(QStringLiteral("build/bin/lang.ini"), "[Deutsch]\n");
        QCOMPARE(TTarvPlatform::ApplicationFolderFor(m_dir.filePath(QStringLiteral("build/bin"))),
                 m_dir.filePath(QStringLiteral("build/bin/")));
        // Installed: <prefix>/bin/kalumo finds <prefix>/share/kalumo/.
        write(QStringLiteral("prefix/share/kalumo/lang.ini"), "[Deutsch]\n");
        // prefix/bin gets no lang.ini of its own, so only the share folder can satisfy the lookup;
        // mkpath makes sure the bin folder itself exists.
        QDir().mkpath(m_dir.filePath(QStringLiteral("prefix/bin")));
        QCOMPARE(TTarvPlatform::ApplicationFolderFor(m_dir.filePath(QStringLiteral("prefix/bin"))),
                 m_dir.filePath(QStringLiteral("prefix/share/kalumo/")));

        // With an override set, GetApplicationFolder joins the name onto the override folder
        // instead of the folder derived from the executable.
        TTarvPlatform::SetApplicationFolderOverride(m_dir.filePath(QStringLiteral("build/bin")));
        QCOMPARE(TTarvPlatform::GetApplicationFolder(QStringLiteral("lang.ini")),
                 m_dir.filePath(QStringLiteral("build/bin/lang.ini")));
        // An empty string clears the override. It is process-wide and would otherwise redirect the
        // slots that follow.
        TTarvPlatform::SetApplicationFolderOverride(QString());
    }

    void dataFolderAndJoin()
    {
        // The expected path is built from QDir::homePath(), so the data folder follows HOME, and
        // the name is appended after a single slash.
        QCOMPARE(TTarvPlatform::GetApplicationDataFolder(QStringLiteral("vorlagen.xml")),
                 QDir::homePath() + QStringLiteral("/.Kalumo/vorlagen.xml"));
        // Without a name the folder comes back with no trailing slash, so callers add their own
        // separator.
        QVERIFY(!TTarvPlatform::GetApplicationDataFolder().endsWith(QLatin1Char('/')));
        QCOMPARE(TTarvPlatform::Join(QStringLiteral("/a/"), QStringLiteral("b")), QStringLiteral("/a/b"));
        // An absolute second part replaces the first entirely: "/a" joined with "/etc/x" gives
        // "/etc/x". A trailing slash on the first part is not doubled.
        QCOMPARE(TTarvPlatform::Join(QStringLiteral("/a"), QStringLiteral("/etc/x")), QStringLiteral("/etc/x"));
    }

    void tempFolderIsPrivate()
    {
        // The folder must be a subfolder of its own, not the shared system temp path. It must also
        // be a real directory owned by the current user, with mode 0700.
        const QString folder = TTarvPlatform::GetTempFolder();
        QVERIFY(folder != QDir::tempPath());
        struct stat st = {};
        // lstat rather than stat: a symbolic link standing where the folder should be is reported
        // as a link and then fails S_ISDIR.
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, ::getuid());
        // Only the permission bits are compared, because st_mode also carries the file-type bits.
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
        QCOMPARE(TTarvPlatform::GetTempFolder(QStringLiteral("temptarvform.htm")),
                 folder + QStringLiteral("/temptarvform.htm"));

        // Opened up by someone: the mode is set back.
        ::chmod(QFile::encodeName(folder).constData(), 0777);
        // The result is ignored. The call alone is expected to take the mode from 0777 back to
        // 0700, so each call checks the folder again.
        TTarvPlatform::GetTempFolder();
        ::lstat(QFile::encodeName(folder).constData(), &st);
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
    }

    void openTextFile_data()
    {
        // Every expected text ends in CR LF, whatever the file had. LF becomes CR LF, a missing
        // final break is added, an empty file yields a single CR LF and an empty line stays.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("final LF") << QByteArray("a\nb\n") << "a\r\nb\r\n";
        QTest::newRow("no final break") << QByteArray("a\nb") << "a\r\nb\r\n";
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << "a\r\nb\r\n";
        QTest::newRow("empty file") << QByteArray() << "\r\n";
        QTest::newRow("one break") << QByteArray("\n") << "\r\n";
        QTest::newRow("empty line kept") << QByteArray("a\n\nb") << "a\r\n\r\nb\r\n";
        QTest::newRow("BOM dropped") << QByteArray("\xEF\xBB\xBFgr\xC3\xBC\xC3\x9F") << QStringLiteral("grüß\r\n");
    }
    void openTextFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // Every row overwrites the same text.txt, so no row sees another row's bytes.
        QCOMPARE(TTarvPlatform::OpenTextFile(write(QStringLiteral("text.txt"), bytes)), text);
    }

    void openTextFileMissing()
    {
        // The override points the application folder at m_dir, where no template.htm exists, so
        // OpenTextFileFromAppPath must fail as well.
        TTarvPlatform::SetApplicationFolderOverride(m_dir.path());
        QVERIFY_THROWS_EXCEPTION(TFileError, TTarvPlatform::OpenTextFile(m_dir.filePath(QStringLiteral("nope.htm"))));
        QVERIFY_THROWS_EXCEPTION(TFileError, TTarvPlatform::OpenTextFileFromAppPath(QStringLiteral("template.htm")));
        // A directory is refused with the same exception type as a missing file.
        QVERIFY_THROWS_EXCEPTION(TFileError, TTarvPlatform::OpenTextFile(m_dir.path()));
        // The try block checks the exact message for a path in a folder that does not exist; QFAIL
        // marks the case where no exception came.
        try {
            TTarvPlatform::OpenTextFile(QStringLiteral("/nirgends/template.htm"));
            QFAIL("no error");
        } catch (const TFileError &e) {
            QCOMPARE(e.message(), QStringLiteral("Die Datei \"/nirgends/template.htm\" wurde nicht gefunden."));
        }
        TTarvPlatform::SetApplicationFolderOverride(QString());
    }

    // The page template and the calendar's files are refused at once when they are no ordinary
    // file: a FIFO never blocks the page, a device never fills the memory.
    void oddTextFilesAreRefused_data()
    {
        // name is a path below the application folder, including a subfolder for the calendar
        // rows; kind is handed to makeOddFile.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::newRow("template.htm, FIFO") << "template.htm"
                                            << "fifo";
        QTest::newRow("template.htm, link to /dev/zero") << "template.htm"
                                                         << "zero";
        QTest::newRow("cal/cal.css, FIFO") << "cal/cal.css"
                                           << "fifo";
        QTest::newRow("cal/cal_preview.html, link to /dev/zero") << "cal/cal_preview.html"
                                                                 << "zero";
    }
    void oddTextFilesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        // A fresh folder per row, so the odd file from one row never stands in the way of the
        // next.
        QTemporaryDir appFolder;
        const QString path = appFolder.filePath(name);
        // Parent folders first, because cal/ does not exist in a new folder.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(makeOddFile(path, kind));
        TTarvPlatform::SetApplicationFolderOverride(appFolder.path());

        // Should the reader wait on the FIFO, a writer lets it go, so the test fails instead of hanging.
        std::atomic<bool> done {false};
        // The loop runs at most 100 steps of 50 ms, five seconds in all. From step 40, about two
        // seconds in, it opens the FIFO for writing. O_NONBLOCK makes that open fail at once while
        // no reader waits, and succeed while one is blocked; the close then gives that reader end
        // of file. The /dev/zero rows only sleep.
        std::thread release([&] {
            const QByteArray native = QFile::encodeName(path);
            for (int i = 0; i < 100 && !done; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (kind == QLatin1String("fifo") && i >= 40) {
                    const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0)
                        ::close(fd);
                }
            }
        });
        QString reason;
        try {
            // Only TFileError is caught. Any other exception fails the slot, and so does a call
            // that returns normally, because reason then stays empty.
            TTarvPlatform::OpenTextFileFromAppPath(name);
        } catch (const TFileError &e) {
            reason = e.message();
        }
        // done stops the writer loop, and join waits for it before any check. A failing QCOMPARE
        // returns at once, and the thread holds locals by reference.
        done = true;
        release.join();
        TTarvPlatform::SetApplicationFolderOverride(QString());
        // The message names the full path, so the expected text is built from the same path.
        QCOMPARE(reason, QStringLiteral("\"%1\" ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.")
                             .arg(path));
    }

    void language_data()
    {
        // The rows expect a case-sensitive match. de_CH gives Deutsch like de_DE, but FR_fr gives
        // English. Languages without an entry, C and the empty name all fall back to English.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("de_DE") << "de_DE"
                               << "Deutsch";
        QTest::newRow("de_CH") << "de_CH"
                               << "Deutsch";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "English";
        QTest::newRow("fr_FR") << "fr_FR"
                               << "Français";
        QTest::newRow("upper FR") << "FR_fr"
                                  << "English";
        QTest::newRow("en_US") << "en_US"
                               << "English";
        QTest::newRow("C") << "C"
                           << "English";
        QTest::newRow("empty") << ""
                               << "English";
    }
    void language()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(TTarvPlatform::LanguageFromLocaleName(locale), language);
    }

    void open_data()
    {
        // opens says whether Open must hand the target to the handler, and isUrl gives the flag
        // the handler must receive. Accepted are an existing .htm file by absolute path, and http
        // or https addresses with a host in any letter case. Everything else is refused: relative
        // paths, other schemes, an address without a host, option-like text, a non-page file and
        // the empty string.
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("isUrl");
        // The page name contains a blank and an ampersand. script.sh really exists, so the "not a
        // page" row is refused for its kind and not for being missing.
        const QString page = write(QStringLiteral("mit Blank/seite & so.htm"), "<html></html>");
        write(QStringLiteral("script.sh"), "#!/bin/sh\n");
        QTest::newRow("page with blanks") << page << true << false;
        QTest::newRow("http with ? and &") << "http://example.com/f.php?action=checkurl&x=1" << true << true;
        QTest::newRow("https upper case") << "HTTPS://Example.com/" << true << true;
        QTest::newRow("missing page") << m_dir.filePath(QStringLiteral("weg.htm")) << false << false;
        QTest::newRow("not a page") << m_dir.filePath(QStringLiteral("script.sh")) << false << false;
        QTest::newRow("relative path") << "seite.htm" << false << false;
        QTest::newRow("file url") << "file:///etc/passwd" << false << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false << false;
        QTest::newRow("ftp") << "ftp://example.com/x" << false << false;
        QTest::newRow("mailto") << "mailto:a@b.de" << false << false;
        QTest::newRow("no host") << "http://" << false << false;
        QTest::newRow("option-like") << "--help" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void open()
    {
        QFETCH(QString, target);
        QFETCH(bool, opens);
        QFETCH(bool, isUrl);
        QStringList opened;
        QList<bool> urls;
        // SetOpenHandler returns the handler it replaces. This stub records each call and reports
        // success, so nothing is really opened.
        auto previous = TTarvPlatform::SetOpenHandler([&](const QString &t, bool u) {
            opened << t;
            urls << u;
            return true;
        });
        TScriptedMessages messages;
        QString error;
        // With an error slot, the refusal text goes into error and nothing is shown, so error is
        // empty exactly when the target opens.
        QCOMPARE(TTarvPlatform::Open(target, &error), opens);
        QCOMPARE(error.isEmpty(), opens);
        QVERIFY(messages.shown.isEmpty());
        if (opens) {
            QCOMPARE(opened, QStringList {target});
            QCOMPARE(urls.constFirst(), isUrl);
        } else {
            QVERIFY(opened.isEmpty());
            // Without an error slot the refusal is shown to the user.
            QVERIFY(!TTarvPlatform::Open(target));
            // The text shown to the user must equal the text the error slot received.
            QCOMPARE(messages.texts(), QStringList {error});
        }
        // The previous handler goes back because the handler is process-wide.
        TTarvPlatform::SetOpenHandler(previous);
    }

    void openFailureIsReported()
    {
        // A handler that reports failure: Open must return false and show exactly one message that
        // names the target.
        auto previous = TTarvPlatform::SetOpenHandler([](const QString &, bool) { return false; });
        TScriptedMessages messages;
        QVERIFY(!TTarvPlatform::Open(QStringLiteral("https://example.com")));
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown.constFirst().text.contains(QStringLiteral("https://example.com")));
        TTarvPlatform::SetOpenHandler(previous);
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
