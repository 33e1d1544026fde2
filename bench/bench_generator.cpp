// Page generation speed and memory: 100, 1,000 and 10,000 articles (two options each) plus
// 200 form fields. Each size runs in its own process so its peak memory is its own.
//
// usage: bench_generator [resources folder]

#include "BenchProject.h"
#include "model/GenHTML.h"
#include "model/PageBuffer.h"
#include "shared/tools/TarvPlatform.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

void runOne(int articles, const QString &resources)
{
    const TProject project = makeBenchProject(articles, 200);
    TCodeExportContext ctx;
    ctx.resourceFolder = resources;
    ctx.scrambleKey = 0x5A;
    ctx.languageText = [](const QString &) { return QStringLiteral("Bitte prüfen"); };
    const int runs = articles >= 10000 ? 5 : 11;
    std::vector<double> ms;
    qsizetype size = 0;
    rusage before {};
    getrusage(RUSAGE_SELF, &before);
    const long faultsBefore = before.ru_minflt;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        TGenHTML gen(project, ctx);
        size = gen.GenCode().size();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Minor page faults per generation: on virtual machines they cost more than the text work.
    std::printf("%6d articles + 200 fields: median %8.2f ms  (min %8.2f ms)  page %6.2f MB  peak RSS %7.1f MB"
                "  faults/run %6ld\n",
                articles, ms[ms.size() / 2], ms.front(), double(size) * 2 / (1024 * 1024),
                double(usage.ru_maxrss) / 1024, (usage.ru_minflt - faultsBefore) / runs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    // As the program does at start-up.
    PageBuffer::keepFreedMemory();
    QCoreApplication app(argc, argv);
    const QString resources = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!resources.isEmpty())
        TTarvPlatform::SetApplicationFolderOverride(resources);
    for (int articles : {100, 1000, 10000}) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            runOne(articles, resources);
            std::_Exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return 1;
    }
    return 0;
}
