#pragma once

// What the benchmark programs share: the peak memory and the heap in use, a home folder of
// their own, and a process of its own for each case.

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>

#include <malloc.h>
#include <sys/resource.h>

// The process's peak resident memory so far, in KB.
inline long peakRssKb()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Memory the program holds now, in MB: the heap in use, whatever the allocator keeps back for
// reuse left out.
inline long heapMb()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) >> 20);
#else
    return -1;
#endif
}

// The window's start-up writes into the data folder: a throwaway home keeps the user's. The
// window goes to the offscreen platform unless another one is asked for. Call before the
// application object is made.
inline void useThrowawayHome(const QTemporaryDir &home)
{
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs this program once for each argument list in `runs`, one after another, each in a process
// of its own, so each case starts afresh and its peak memory is its own. Gives the exit codes
// or-ed together.
inline int runEachInItsOwnProcess(const QList<QStringList> &runs)
{
    int rc = 0;
    for (const QStringList &run : runs) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), run);
        child.waitForFinished(-1);
        rc |= child.exitCode();
    }
    return rc;
}

// The same for cases written as their words ("run 1000000 start"), each followed by the
// resources folder the child reads.
inline int runEachInItsOwnProcess(std::initializer_list<const char *> runs, const QString &resources)
{
    QList<QStringList> cases;
    for (const char *run : runs)
        cases << (QString::fromLatin1(run).split(QLatin1Char(' ')) << resources);
    return runEachInItsOwnProcess(cases);
}
