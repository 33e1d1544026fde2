#include "common/DataFileProblems.h"
#include "common/FileSizeLimit.h"
#include "common/LoweredSizeCap.h"
#include "common/OddFiles.h"
#include "common/ScriptedMessages.h"
#include "files/FormMailerFile.h"
#include "files/PageFile.h"
#include "files/ProjectFile.h"
#include "files/TemplateFile.h"
#include "model/Project.h"
#include "shared/tools/IniFile.h"
#include "shared/tools/SafeFile.h"
#include "shared/tools/XmlElement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>

namespace {

// A disk whose sync fails (EIO, as on a failing device) while a TFailingSync lives. The two
// functions below stand in for the C library's in the whole test program, Qt's calls included,
// and pass every call on to the real ones otherwise.
std::atomic<bool> g_syncFails {false};
std::atomic<int> g_syncCalls {0};

using TSync = int (*)(int);

TSync realSync(const char *name)
{
    const auto real = reinterpret_cast<TSync>(dlsym(RTLD_NEXT, name));
    if (!real)
        qFatal("%s not found", name);
    return real;
}

int syncOrFail(int fd, TSync real)
{
    if (!g_syncFails)
        return real(fd);
    ++g_syncCalls;
    errno = EIO;
    return -1;
}

class TFailingSync
{
public:
    TFailingSync()
    {
        g_syncCalls = 0;
        g_syncFails = true;
    }
    ~TFailingSync() { g_syncFails = false; }
    TFailingSync(const TFailingSync &) = delete;
    TFailingSync &operator=(const TFailingSync &) = delete;

    // The syncs refused so far.
    static int calls() { return g_syncCalls; }
    static QString reason() { return qt_error_string(EIO); }
};

// A close that fails (EIO, as a network file system reports a write it could not finish) while
// a TFailingClose lives. Only descriptors open for writing fail; the descriptor is closed all
// the same, as the system does.
std::atomic<bool> g_closeFails {false};
std::atomic<int> g_closeCalls {0};

class TFailingClose
{
public:
    TFailingClose()
    {
        g_closeCalls = 0;
        g_closeFails = true;
    }
    ~TFailingClose() { g_closeFails = false; }
    TFailingClose(const TFailingClose &) = delete;
    TFailingClose &operator=(const TFailingClose &) = delete;

    static int calls() { return g_closeCalls; }
    static QString reason() { return qt_error_string(EIO); }
};

} // namespace

extern "C" int close(int fd)
{
    static const TSync real = realSync("close");
    const int flags = g_closeFails ? fcntl(fd, F_GETFL) : -1;
    const int result = real(fd);
    if (result != 0 || flags == -1 || (flags & O_ACCMODE) == O_RDONLY)
        return result;
    ++g_closeCalls;
    errno = EIO;
    return -1;
}

extern "C" int fsync(int fd)
{
    static const TSync real = realSync("fsync");
    return syncOrFail(fd, real);
}

extern "C" int fdatasync(int fd)
{
    static const TSync real = realSync("fdatasync");
    return syncOrFail(fd, real);
}

namespace {

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Every writer of the program, each writing about `size` bytes to `path`; the reason on failure.
using TWriter = std::function<QString(const QString &path, int size)>;

QString writeProject(const QString &path, int size)
{
    TProject project;
    project.settings.setText(QStringLiteral("memoMailtext"), QString(size, QLatin1Char('m')));
    return ProjectFile::SaveFile(project, path);
}

QString writePage(const QString &path, int size)
{
    return PageFile::write(path, QString(size, QLatin1Char('p')));
}

QString writeTemplate(const QString &path, int size)
{
    TXmlElement element(QStringLiteral("feld"));
    element.addChild(QStringLiteral("beschriftung"), QString(size, QLatin1Char('t')));
    return TemplateFile::append(path, element).error;
}

QString writeMailers(const QString &path, int size)
{
    return FormMailerFile::write(path, {QString(size, QLatin1Char('f'))}).error;
}

QString writeSettings(const QString &path, int size)
{
    TIniFile ini;
    ini.setValue(QStringLiteral("Help"), QStringLiteral("Address"), QString(size, QLatin1Char('s')));
    return ini.save(path);
}

// The copy that start-up and the backups make, from the source the test puts beside `path`;
// its target is new, so "old" is no file at all.
QString sourceOf(const QString &path)
{
    return path + QStringLiteral(".quelle");
}

QString copyToNew(const QString &path, int)
{
    return SafeFile::copyToNew(sourceOf(path), path);
}

// Each reader of a file the writers above write: why it cannot use the file, empty when it can.
using TReader = std::function<QString(const QString &path)>;

QString readProject(const QString &path)
{
    TScriptedMessages messages;
    TProject project;
    ProjectFile::LoadXML(path, project);
    return messages.texts().join(QLatin1Char('\n'));
}

} // namespace

class TestSafeFile : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void init()
    {
        QDir dir(m_dir.path());
        for (const QString &name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            QVERIFY(dir.remove(name));
    }

    // A write cut short by a full disk (here a file-size limit) or whose data cannot be synced
    // is an error with the system's reason, and the file keeps its old bytes; no temporary file
    // is left behind. Files under and over Qt's 16 KiB write buffer fail alike.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<TWriter>("writer");
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("fault"); // "limit" (a file-size limit cuts the write short), "sync", "close"
        const QByteArray oldXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xml>\n  <feld>\n    "
                                  "<beschriftung>alt</beschriftung>\n  </feld>\n</xml>";
        const struct
        {
            const char *name;
            TWriter writer;
            QByteArray old;
        } writers[] = {
            {"project", writeProject, "<?xml version=\"1.0\"?><xml/>"},
            {"page", writePage, "\xEF\xBB\xBF<html>alt</html>\n"},
            {"templates", writeTemplate, oldXml},
            {"form-mailer list", writeMailers,
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xml>\n  <formmailers/>\n</xml>"},
            {"settings", writeSettings, "[Language]\nlang=Deutsch\n"},
            {"copy to a new file", copyToNew, "<missing>"},
        };
        for (const auto &w : writers) {
            QTest::newRow(qPrintable(QStringLiteral("%1, 4 KB").arg(QLatin1String(w.name))))
                << w.writer << w.old << 4000 << "limit";
            QTest::newRow(qPrintable(QStringLiteral("%1, 40 KB").arg(QLatin1String(w.name))))
                << w.writer << w.old << 40000 << "limit";
            QTest::newRow(qPrintable(QStringLiteral("%1, failed sync").arg(QLatin1String(w.name))))
                << w.writer << w.old << 4000 << "sync";
        }
        // Only the copy closes its descriptor itself; the other writers have synced when QSaveFile
        // closes theirs.
        QTest::newRow("copy to a new file, failed close")
            << TWriter(copyToNew) << QByteArray("<missing>") << 4000 << "close";
    }
    void failedWriteKeepsTheOldFile()
    {
        QFETCH(TWriter, writer);
        QFETCH(QByteArray, old);
        QFETCH(int, size);
        QFETCH(QString, fault);
        const QString path = m_dir.filePath(QStringLiteral("datei"));
        if (old != "<missing>")
            writeAll(path, old);
        writeAll(sourceOf(path), QByteArray(size, 'c'));
        QString error;
        if (fault == QLatin1String("sync")) {
            TFailingSync sync;
            error = writer(path, size);
            QVERIFY2(error.contains(TFailingSync::reason()), qPrintable(error));
            QVERIFY(TFailingSync::calls() > 0);
        } else if (fault == QLatin1String("close")) {
            TFailingClose close;
            error = writer(path, size);
            QVERIFY2(error.contains(TFailingClose::reason()), qPrintable(error));
            QVERIFY(TFailingClose::calls() > 0);
        } else {
            TFileSizeLimit limit(2048);
            QVERIFY(limit.active());
            error = writer(path, size);
            QVERIFY2(error.contains(TFileSizeLimit::reason()), qPrintable(error));
        }
        QCOMPARE(bytesOrMissing(path), old);
        QStringList left = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeOne(QStringLiteral("datei.quelle"));
        QCOMPARE(left, old == "<missing>" ? QStringList() : QStringList {QStringLiteral("datei")});

        // Without the limit the same write succeeds.
        QCOMPARE(writer(path, size), QString());
        QVERIFY(QFileInfo(path).size() >= size);
    }

    // A file larger than Kalumo reads files of its kind is not written: the writer says so and
    // the old file stays. Below the cap it is written and its reader takes it; one byte more
    // than the cap, and the reader refuses it too. Each kind's own cap is lowered, the others
    // stay as they are.
    void fileLargerThanItsKindIsNotWritten_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<TWriter>("writer");
        QTest::addColumn<TReader>("reader");
        QTest::addColumn<QByteArray>("old");
        QTest::newRow("project") << int(SafeFile::TCapped::Project) << TWriter(writeProject) << TReader(readProject)
                                 << XmlDocument::toBytes(ProjectFile::ToXml(TProject()));
        QTest::newRow("templates") << int(SafeFile::TCapped::Template) << TWriter(writeTemplate)
                                   << TReader(templateProblem) << QByteArray("<xml/>");
        QTest::newRow("form-mailer list") << int(SafeFile::TCapped::MailerList) << TWriter(writeMailers)
                                          << TReader(mailerProblem) << QByteArray("<xml><formmailers/></xml>");
    }
    void fileLargerThanItsKindIsNotWritten()
    {
        QFETCH(int, kind);
        QFETCH(TWriter, writer);
        QFETCH(TReader, reader);
        QFETCH(QByteArray, old);
        const QString path = m_dir.filePath(QStringLiteral("datei"));
        writeAll(path, old);
        const TLoweredSizeCap cap(SafeFile::TCapped(kind), 16 * 1024);

        const QString error = writer(path, 20000);
        QVERIFY2(error.endsWith(
                     QStringLiteral("Sie wäre größer als 16 KB, und so große Dateien dieser Art öffnet Kalumo nicht.")),
                 qPrintable(error));
        QCOMPARE(bytesOrMissing(path), old);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("datei")});

        QCOMPARE(writer(path, 12000), QString());
        QVERIFY(QFileInfo(path).size() > 12000);
        QCOMPARE(reader(path), QString());
        QFile file(path);
        QVERIFY(file.resize(16 * 1024 + 1));
        const QString refused = reader(path);
        QVERIFY2(refused.contains(QStringLiteral("Die Datei \"%1\" ist größer als 16 KB.").arg(path)),
                 qPrintable(refused));
    }

    // What may be read: a regular file (links followed) within the cap; anything else is
    // refused at once with a reason that names it.
    void readRefusesWhatIsNoOrdinaryFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("says");
        QTest::newRow("regular") << "file" << int(SafeFile::TReadFault::None) << "";
        QTest::newRow("link to a regular file") << "link" << int(SafeFile::TReadFault::None) << "";
        QTest::newRow("missing") << "missing" << int(SafeFile::TReadFault::Missing) << "wurde nicht gefunden.";
        QTest::newRow("dangling link") << "dangling" << int(SafeFile::TReadFault::Missing) << "wurde nicht gefunden.";
        QTest::newRow("folder") << "folder" << int(SafeFile::TReadFault::Folder) << "ist ein Ordner, keine Datei.";
        QTest::newRow("FIFO") << "fifo" << int(SafeFile::TReadFault::NotRegular) << "ist keine gewöhnliche Datei";
        QTest::newRow("link to /dev/zero")
            << "zero" << int(SafeFile::TReadFault::NotRegular) << "ist keine gewöhnliche Datei";
        QTest::newRow("link to /dev/urandom")
            << "urandom" << int(SafeFile::TReadFault::NotRegular) << "ist keine gewöhnliche Datei";
        QTest::newRow("one byte too large") << "large" << int(SafeFile::TReadFault::TooLarge) << "ist größer als 1 KB.";
    }
    void readRefusesWhatIsNoOrdinaryFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, fault);
        QFETCH(QString, says);
        const QString path = m_dir.filePath(QStringLiteral("lesen"));
        const QString target = m_dir.filePath(QStringLiteral("ziel"));
        if (kind == QLatin1String("file"))
            writeAll(path, "inhalt");
        else if (kind == QLatin1String("link")) {
            writeAll(target, "inhalt");
            QVERIFY(QFile::link(target, path));
        } else if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(target, path));
        else if (kind == QLatin1String("folder") || kind == QLatin1String("fifo") || kind == QLatin1String("zero") ||
                 kind == QLatin1String("urandom"))
            QVERIFY(makeOddFile(path, kind));
        else if (kind == QLatin1String("large"))
            writeAll(path, QByteArray(1025, 'x'));

        const SafeFile::TReadResult read = SafeFile::readAll(path, 1024);
        QCOMPARE(int(read.fault), fault);
        if (read.ok()) {
            QCOMPARE(read.bytes, QByteArray("inhalt"));
            QVERIFY(read.reason.isEmpty());
        } else {
            QVERIFY(read.bytes.isEmpty());
            QVERIFY2(read.reason.contains(QLatin1Char('"') + path + QLatin1Char('"')) && read.reason.contains(says),
                     qPrintable(read.reason));
            QVERIFY(!read.what.contains(path));
        }
        QDir(path).removeRecursively();
        QFile::remove(path);
        QFile::remove(target);
    }

    // A write never replaces a folder, FIFO or device, and follows a link to a regular file.
    void writeTargets()
    {
        const QString folder = m_dir.filePath(QStringLiteral("ordner"));
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(SafeFile::write(folder, "x"), QStringLiteral("Das Ziel ist ein Ordner."));
        QVERIFY(QFileInfo(folder).isDir());
        const QString fifo = m_dir.filePath(QStringLiteral("pipe"));
        QVERIFY(makeOddFile(fifo, QStringLiteral("fifo")));
        QVERIFY(SafeFile::write(fifo, "x").startsWith(QStringLiteral("Das Ziel ist keine gewöhnliche Datei")));
        QVERIFY(!QFileInfo(fifo).isFile());

        const QString target = m_dir.filePath(QStringLiteral("ziel"));
        const QString link = m_dir.filePath(QStringLiteral("verweis"));
        writeAll(target, "alt");
        QVERIFY(QFile::link(target, link));
        QCOMPARE(SafeFile::write(link, "neu"), QString());
        QCOMPARE(bytesOrMissing(target), QByteArray("neu"));
        QVERIFY(QFileInfo(link).isSymLink());

        // A copy never goes over an existing name, not even a dangling link.
        const QString dangling = m_dir.filePath(QStringLiteral("lose"));
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("nirgends")), dangling));
        QVERIFY(!SafeFile::copyToNew(target, dangling).isEmpty());
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("nirgends"))));
        QVERIFY(!SafeFile::copyToNew(target, link).isEmpty());
        QCOMPARE(bytesOrMissing(target), QByteArray("neu"));
    }
};

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
