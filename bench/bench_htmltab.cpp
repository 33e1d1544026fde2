// The "HTML-Code" tab at catalogue scale: a 20-field project with 1,000 and 10,000 articles in
// the main window on the offscreen platform. Measures, as medians, the page generation alone,
// a click on a tab other than "HTML-Code" (including the repaint) and a click that shows the
// "HTML-Code" tab with the freshly generated page.
//
// usage: bench_htmltab [resources folder]

#include "BenchProject.h"
#include "BenchSupport.h"
#include "main/PageOutput.h"
#include "main/mainFrm.h"
#include "model/PageBuffer.h"
#include "shared/tools/TarvPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <typename F> double timed(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

// Clicks tab `index` and lets the window repaint.
void clickTab(QTabWidget &tabs, int index)
{
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(index).center());
    QApplication::processEvents();
}

void runOne(TfrmMain &w, int articles)
{
    w.project() = makeBenchProject(articles, 20);
    w.UpDateGrid();
    auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    const int html = tabs->indexOf(tabs->findChild<QWidget *>(QStringLiteral("tsHTML")));
    const int runs = articles >= 10000 ? 5 : 11;

    std::vector<double> generate;
    qsizetype size = 0;
    for (int r = 0; r < runs; ++r)
        generate.push_back(timed([&] { size = TPageOutput::generatePage(w.project()).size(); }));

    std::vector<double> other;
    std::vector<double> show;
    std::vector<double> leave;
    clickTab(*tabs, 0);
    for (int r = 0; r < runs; ++r) {
        other.push_back(timed([&] { clickTab(*tabs, 1); }));
        other.push_back(timed([&] { clickTab(*tabs, 0); }));
        show.push_back(timed([&] { clickTab(*tabs, html); }));
        leave.push_back(timed([&] { clickTab(*tabs, 1); }));
        clickTab(*tabs, 0);
    }
    std::printf("%6d articles + 20 fields (page %5.1f MB): generation %7.1f ms   other tab %7.1f ms   "
                "leaving HTML-Code %7.1f ms   showing HTML-Code %7.1f ms\n",
                articles, double(size) * 2 / (1024 * 1024), median(generate), median(other), median(leave),
                median(show));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    useThrowawayHome(home);
    // As the program does at start-up.
    PageBuffer::keepFreedMemory();
    QApplication app(argc, argv);
    const QString resources = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KALUMO_BENCH_RESOURCES);
    TTarvPlatform::SetApplicationFolderOverride(resources);

    TfrmMain w;
    w.resize(1100, 800);
    w.show();
    QApplication::processEvents();
    for (int articles : {1000, 10000})
        runOne(w, articles);
    return 0;
}
