#include "common/DataFileProblems.h"
#include "common/FileSizeLimit.h"
#include "common/OddFiles.h"
#include "files/DataFile.h"
#include "files/FormMailerFile.h"
#include "files/TemplateFile.h"
#include "shared/tools/SafeFile.h"
#include "shared/tools/XmlElement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

class TestDataFile : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_path;

    // Writes the way the two kinds of data file do: templates keep any root, the form-mailer
    // list rewrites the whole file.
    static DataFile::TWriteOutcome write(const QString &path, bool formMailers)
    {
        return formMailers ? FormMailerFile::write(path, {QStringLiteral("https://neu.example/")})
                           : DataFile::replace(path, TXmlElement(QStringLiteral("xml")), SafeFile::kMaxTemplateSize);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir dir(m_dir.path());
        for (const QString &name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            QVERIFY(QFileInfo(dir.filePath(name)).isDir() ? QDir(dir.filePath(name)).removeRecursively()
                                                          : dir.remove(name));
        m_path = dir.filePath(QStringLiteral("daten.xml"));
    }

    // A file the program cannot use is kept under the first free backup name before it is
    // replaced; earlier backups stay as they are. A usable file is replaced without a backup.
    void unusableFileIsKeptBesideOlderBackups_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("formMailers");
        QTest::addColumn<bool>("kept");
        QTest::newRow("not XML") << QByteArray("<xml><feld>halb") << false << true;
        QTest::newRow("empty file") << QByteArray() << false << true;
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe<", 4) << false << true;
        QTest::newRow("templates, another root") << QByteArray("<liste><feld/></liste>") << false << false;
        // The reader takes the list under any document element: the rewrite loses nothing.
        QTest::newRow("mailers, another root")
            << QByteArray("<liste><formmailers><formmail>https://alt.example/</formmail></formmailers></liste>") << true
            << false;
        QTest::newRow("mailers, no list") << QByteArray("<xml><adressen/></xml>") << true << true;
        QTest::newRow("mailers, not XML") << QByteArray("formmailers") << true << true;
        QTest::newRow("mailers as written") << QByteArray("<xml><formmailers/></xml>") << true << false;
    }
    void unusableFileIsKeptBesideOlderBackups()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, formMailers);
        QFETCH(bool, kept);
        writeAll(m_path, content);
        writeAll(m_path + QStringLiteral(".bak"), "erste Sicherung");
        writeAll(m_path + QStringLiteral(".bak1"), "zweite Sicherung");

        const DataFile::TWriteOutcome outcome = write(m_path, formMailers);
        QVERIFY2(outcome.ok(), qPrintable(outcome.error));
        QCOMPARE(bytesOrMissing(m_path + QStringLiteral(".bak")), QByteArray("erste Sicherung"));
        QCOMPARE(bytesOrMissing(m_path + QStringLiteral(".bak1")), QByteArray("zweite Sicherung"));
        QCOMPARE(QFile::exists(m_path + QStringLiteral(".bak2")), kept);
        if (kept) {
            QCOMPARE(bytesOrMissing(m_path + QStringLiteral(".bak2")), content);
            QVERIFY(outcome.notice.contains(m_path + QStringLiteral(".bak2\"")));
        } else {
            QVERIFY(outcome.notice.isEmpty());
        }
        QVERIFY(!DataFile::unusable(m_path, SafeFile::kMaxTemplateSize));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).size(), kept ? 4 : 3);
    }

    // Two replaces of broken files in a row keep both broken versions.
    void secondReplaceKeepsTheFirstBackup()
    {
        writeAll(m_path, "kaputt eins");
        QVERIFY(DataFile::replace(m_path, TXmlElement(QStringLiteral("xml")), SafeFile::kMaxTemplateSize).ok());
        writeAll(m_path, "kaputt zwei");
        const DataFile::TWriteOutcome outcome =
            DataFile::replace(m_path, TXmlElement(QStringLiteral("xml")), SafeFile::kMaxTemplateSize);
        QVERIFY(outcome.ok());
        QCOMPARE(bytesOrMissing(m_path + QStringLiteral(".bak")), QByteArray("kaputt eins"));
        QCOMPARE(bytesOrMissing(m_path + QStringLiteral(".bak1")), QByteArray("kaputt zwei"));
        QVERIFY(outcome.notice.contains(QStringLiteral("daten.xml.bak1")));
    }

    // When no backup can be made (here the disk is full), the original is not replaced, older
    // backups stay, and the error says why.
    void failedBackupChangesNothing()
    {
        const QByteArray broken = "<xml>" + QByteArray(4000, 'k');
        writeAll(m_path, broken);
        writeAll(m_path + QStringLiteral(".bak"), "alte Sicherung");
        DataFile::TWriteOutcome outcome;
        {
            TFileSizeLimit limit(1024);
            QVERIFY(limit.active());
            outcome = write(m_path, false);
        }
        QVERIFY(!outcome.ok());
        QVERIFY(outcome.notice.isEmpty());
        QVERIFY2(outcome.error.contains(QStringLiteral("bleibt unverändert")), qPrintable(outcome.error));
        QVERIFY2(outcome.error.contains(TFileSizeLimit::reason()), qPrintable(outcome.error));
        QCOMPARE(bytesOrMissing(m_path), broken);
        QCOMPARE(bytesOrMissing(m_path + QStringLiteral(".bak")), QByteArray("alte Sicherung"));
        QVERIFY(!QFileInfo::exists(m_path + QStringLiteral(".bak1")));
    }

    // What would be too large to read again is not written: the old file stays.
    void fileTooLargeToReadIsNotWritten()
    {
        writeAll(m_path, "<xml/>");
        TXmlElement root(QStringLiteral("xml"));
        root.addChild(QStringLiteral("vorlage"), QString(2000, QLatin1Char('x')));
        const DataFile::TWriteOutcome outcome = DataFile::replace(m_path, root, 1024);
        QVERIFY(!outcome.ok());
        QCOMPARE(outcome.error, QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden: Sie wäre größer "
                                               "als 1 KB, und so große Dateien dieser Art öffnet Kalumo nicht.")
                                    .arg(m_path));
        QCOMPARE(bytesOrMissing(m_path), QByteArray("<xml/>"));
        // At the size it may have, it is written.
        QVERIFY(DataFile::replace(m_path, root, XmlDocument::toBytes(root).size()).ok());
        QCOMPARE(bytesOrMissing(m_path), XmlDocument::toBytes(root));
    }

    // A folder, FIFO or device where a data file belongs is reported as what it is, never
    // copied and never replaced.
    void oddFileIsNeverReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("formMailers");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder, templates") << "folder" << false << "ist ein Ordner, keine Datei.";
        QTest::newRow("FIFO, templates") << "fifo" << false << "ist keine gewöhnliche Datei";
        QTest::newRow("FIFO, mailers") << "fifo" << true << "ist keine gewöhnliche Datei";
        QTest::newRow("link to /dev/zero, mailers") << "zero" << true << "ist keine gewöhnliche Datei";
    }
    void oddFileIsNeverReplaced()
    {
        QFETCH(QString, kind);
        QFETCH(bool, formMailers);
        QFETCH(QString, reason);
        QVERIFY(makeOddFile(m_path, kind));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(m_path + QStringLiteral("/inhalt")));
        const QString problem = formMailers ? mailerProblem(m_path) : templateProblem(m_path);
        QVERIFY2(problem.startsWith(QLatin1Char('"') + m_path + QLatin1Char('"')) && problem.contains(reason),
                 qPrintable(problem));
        QVERIFY(TemplateFile::names(m_path, TemplateFile::fieldShownChild()).isEmpty());
        QVERIFY(FormMailerFile::read(m_path).isEmpty());

        const DataFile::TWriteOutcome outcome = write(m_path, formMailers);
        QVERIFY(!outcome.ok());
        QVERIFY(outcome.notice.isEmpty());
        QVERIFY2(outcome.error.contains(QStringLiteral("konnte nicht gespeichert werden: Das Ziel ist")),
                 qPrintable(outcome.error));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList {QStringLiteral("daten.xml")});
        if (kind == QLatin1String("folder"))
            QVERIFY(QFileInfo(m_path + QStringLiteral("/inhalt")).isDir());
        else if (kind == QLatin1String("zero"))
            QCOMPARE(QFileInfo(m_path).symLinkTarget(), QStringLiteral("/dev/zero"));
    }

    // A name taken by a dangling link is skipped, so nothing is written through it.
    void danglingLinkTakesItsName()
    {
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("nirgends")), m_path + QStringLiteral(".bak")));
        writeAll(m_path, "kaputt");
        QCOMPARE(DataFile::backupPath(m_path), m_path + QStringLiteral(".bak1"));
        QVERIFY(DataFile::replace(m_path, TXmlElement(QStringLiteral("xml")), SafeFile::kMaxTemplateSize).ok());
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("nirgends"))));
        QCOMPARE(bytesOrMissing(m_path + QStringLiteral(".bak1")), QByteArray("kaputt"));
    }

    // What start-up reports: a missing file is not unusable; a form-mailer list is unusable
    // only when its reader finds no list in it.
    void missingFileIsNotUnusable()
    {
        QVERIFY(templateProblem(m_path).isEmpty());
        QVERIFY(mailerProblem(m_path).isEmpty());
        writeAll(m_path, "<liste/>");
        QVERIFY(templateProblem(m_path).isEmpty());
        QCOMPARE(mailerProblem(m_path),
                 QStringLiteral("Die Datei \"%1\" hat nicht den erwarteten Aufbau.").arg(m_path));
        writeAll(m_path, "<liste><formmailers><a>https://x.example/</a></formmailers></liste>");
        QVERIFY(mailerProblem(m_path).isEmpty());
        QCOMPARE(FormMailerFile::read(m_path), QStringList {QStringLiteral("https://x.example/")});
    }
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
