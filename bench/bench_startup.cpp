// Time to the first window on the offscreen platform with a large lang.ini or
// ProgramSettings.ini, and the time to parse that file alone; each case in a process of its
// own, with a fresh home folder.
//
// usage: bench_startup                          the table: lang.ini and ProgramSettings.ini
//                                               with 0, 20,000 and 200,000 extra keys
//        bench_startup lang|settings <keys>     one case

#include "BenchSupport.h"
#include "main/mainFrm.h"
#include "model/PageBuffer.h"
#include "shared/tools/IniFile.h"
#include "shared/tools/TarvPlatform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// `keys` short entries, each line about 15 bytes, as a file grown by hand or by a tool.
QByteArray extraKeys(int keys)
{
    QByteArray out;
    out.reserve(qsizetype(keys) * 16);
    for (int i = 0; i < keys; ++i)
        out += "k" + QByteArray::number(i) + "=Text " + QByteArray::number(i % 1000) + '\n';
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

int runOne(int argc, char **argv, bool lang, int keys)
{
    QTemporaryDir home;
    QTemporaryDir appFolder;
    useThrowawayHome(home);
    PageBuffer::keepFreedMemory();
    QApplication app(argc, argv);

    // The program's folder: the shipped files, with the keys added to the language in use.
    const QDir resources(QStringLiteral(KALUMO_BENCH_RESOURCES));
    for (const QFileInfo &entry : resources.entryInfoList(QDir::Files))
        QFile::copy(entry.filePath(), appFolder.filePath(entry.fileName()));
    QDir().mkpath(appFolder.filePath(QStringLiteral("cal")));
    for (const QFileInfo &entry : QDir(resources.filePath(QStringLiteral("cal"))).entryInfoList(QDir::Files))
        QFile::copy(entry.filePath(), appFolder.filePath(QStringLiteral("cal/") + entry.fileName()));
    TTarvPlatform::SetApplicationFolderOverride(appFolder.path());

    QString file;
    if (lang) {
        file = appFolder.filePath(QStringLiteral("lang.ini"));
        QFile shipped(file);
        if (!shipped.open(QIODevice::ReadOnly))
            return 1;
        QByteArray bytes = shipped.readAll();
        shipped.close();
        // Right after the section header, so every look-up passes them.
        const qsizetype body = bytes.indexOf('\n') + 1;
        bytes.insert(body, extraKeys(keys));
        if (!writeFile(file, bytes))
            return 1;
    } else {
        QDir().mkpath(TTarvPlatform::GetApplicationDataFolder());
        file = TTarvPlatform::GetApplicationDataFolder(QStringLiteral("ProgramSettings.ini"));
        if (!writeFile(file, "[Language]\nlang=Deutsch\n" + extraKeys(keys) + "\n[LastUsed]\nShownNumber=5\n"))
            return 1;
    }

    QElapsedTimer parse;
    parse.start();
    const qsizetype sections = TIniFile::load(file).sections().size();
    const double parseMs = parse.nsecsElapsed() / 1e6;

    QElapsedTimer start;
    start.start();
    TfrmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 60000))
        return 2;
    const double startMs = start.nsecsElapsed() / 1e6;
    std::printf("%-20s %8d keys (%5.2f MB): parse %8.1f ms   first window %8.1f ms   peak %5ld MB\n",
                lang ? "lang.ini" : "ProgramSettings.ini", keys, double(QFileInfo(file).size()) / 1e6, parseMs,
                startMs, peakRssKb() / 1024);
    std::fflush(stdout);
    return sections > 0 ? 0 : 3;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3)
        return runOne(argc, argv, qstrcmp(argv[1], "lang") == 0, QByteArray(argv[2]).toInt());
    for (const char *kind : {"lang", "settings"}) {
        for (const char *keys : {"0", "20000", "200000"}) {
            QProcess one;
            one.setProcessChannelMode(QProcess::ForwardedChannels);
            one.start(QString::fromLocal8Bit(argv[0]), {QString::fromLatin1(kind), QString::fromLatin1(keys)});
            one.waitForFinished(-1);
            if (one.exitCode() != 0)
                std::printf("%s %s: failed (%d)\n", kind, keys, one.exitCode());
        }
    }
    return 0;
}
