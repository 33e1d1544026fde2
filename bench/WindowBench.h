#pragma once

// The start of a benchmark that drives the main window: a home folder of its own, the
// allocator set as the program sets it, and either one case named by its words on the command
// line or every case, each in a process of its own.
//
//   bench_x <case words...> [resources folder]   runs one case
//   bench_x [resources folder]                   runs every case in turn

#include "BenchSupport.h"
#include "model/PageBuffer.h"
#include "shared/tools/TarvPlatform.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>

inline int runWindowBenchmark(int argc, char **argv, qsizetype caseWords, std::initializer_list<const char *> cases,
                              const std::function<int(const QStringList &words)> &runCase)
{
    QTemporaryDir home;
    useThrowawayHome(home);
    PageBuffer::keepFreedMemory();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool one = args.size() > caseWords;
    const QString resources = args.value(one ? caseWords + 1 : 1, QStringLiteral(KALUMO_BENCH_RESOURCES));
    TTarvPlatform::SetApplicationFolderOverride(resources);
    if (one)
        return runCase(args.mid(1, caseWords));
    return runEachInItsOwnProcess(cases, resources);
}
