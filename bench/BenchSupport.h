#pragma once

// What the benchmark programs share: the peak memory, and a home folder of their own.

#include <QByteArray>
#include <QTemporaryDir>

#include <sys/resource.h>

// The process's peak resident memory so far, in KB.
inline long peakRssKb()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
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
