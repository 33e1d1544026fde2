// Typing into a long memo: the main window on the offscreen platform (or the one QT_QPA_PLATFORM
// names) shows the introduction ("memoEinleitung") with a long text, and keys are typed at its
// end or in its middle, each followed by the repaint it causes. Prints the median and the
// slowest key (the time that passed and the processor time the program took), and how long the
// first read of the project after typing takes (the save, the page and every other reader see
// what was typed). Each case runs in a process of its own.
//
// usage: bench_typing [resources folder]                               every case
//        bench_typing <case> <characters> <end|middle> [resources folder]
// cases: lines   lines of 20 characters
//        base64  one line of base64, as an image inlined in HTML
//        run     one run of letters without a place to break
//        words   one line of words, without a line break
// The keys come through the window, as the platform hands them over.

#include "WindowBench.h"
#include "main/SettingsBinder.h"
#include "main/mainFrm.h"
#include "model/PageBuffer.h"
#include "shared/tools/Memo.h"
#include "shared/tools/TarvPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

QString makeText(const QString &kind, qsizetype characters)
{
    if (kind == QLatin1String("lines"))
        return QStringLiteral("Zeile mit mehr Text\n").repeated(characters / 20);
    if (kind == QLatin1String("run"))
        return QString(characters, QLatin1Char('x'));
    if (kind == QLatin1String("words"))
        return QStringLiteral("Wort ").repeated(characters / 5);
    // As a compressed image encodes: random bytes.
    QByteArray random(characters / 4 * 3, Qt::Uninitialized);
    quint32 seed = 2026;
    for (char &b : random) {
        seed = seed * 1664525u + 1013904223u;
        b = char(seed >> 24);
    }
    return QString::fromLatin1(random.toBase64());
}

double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

double cpuMs()
{
    timespec ts = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

int runCase(const QString &kind, qsizetype characters, bool middle)
{
    TfrmMain w;
    w.resize(1280, 680);
    w.show();
    QApplication::processEvents();
    auto *memo = w.findChild<TMemo *>(QStringLiteral("memoEinleitung"));
    auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    for (QWidget *p = memo; p; p = p->parentWidget())
        if (tabs->indexOf(p) >= 0)
            tabs->setCurrentWidget(p);

    const QString text = makeText(kind, characters);
    QElapsedTimer t;
    t.start();
    w.project().settings.setText(QStringLiteral("memoEinleitung"), text);
    w.settingsBinder().toControls();
    QApplication::setActiveWindow(&w);
    memo->setFocus();
    if (middle) {
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(int(text.size() / 2));
        memo->setTextCursor(cursor);
    } else {
        memo->moveCursor(QTextCursor::End);
    }
    QApplication::processEvents();
    const double shownMs = ms(t);

    // The first keys also scroll the cursor into view.
    const int warmUp = 3;
    const int keys = characters >= 1000000 && kind != QLatin1String("lines") ? 10 : 40;
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (int k = 0; k < warmUp + keys; ++k) {
        t.restart();
        const double cpu = cpuMs();
        QTest::keyClick(w.windowHandle(), Qt::Key(Qt::Key_A + k % 26), Qt::NoModifier);
        QApplication::processEvents();
        if (k >= warmUp) {
            times.push_back(ms(t));
            cpuTimes.push_back(cpuMs() - cpu);
        }
    }
    t.restart();
    const qsizetype read = w.project().settings.text(QStringLiteral("memoEinleitung")).size();
    const double readMs = ms(t);
    if (read != text.size() + warmUp + keys) {
        std::fprintf(stderr, "the project does not hold what was typed\n");
        return 1;
    }
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    std::printf("%-6s %9lld characters (%s), keys at the %-6s: shown in %7.0f ms   per key: median %8.2f ms "
                "(processor %8.2f ms), slowest %8.2f ms (processor %8.2f ms)   first read after typing %6.1f ms   "
                "peak RSS %ld MB   %s\n",
                qPrintable(kind), qlonglong(text.size()),
                memo->wordWrapMode() == QTextOption::WrapAnywhere ? "wraps anywhere" : "wraps at words ",
                middle ? "middle" : "end", shownMs, times[times.size() / 2], cpuTimes[cpuTimes.size() / 2],
                times.back(), cpuTimes.back(), readMs, peakRssKb() / 1024, qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Just below the memo's limit, so every key is taken.
    return runWindowBenchmark(argc, argv, 3,
                              {"lines 10000 end", "lines 1000000 end", "lines 9999900 end", "base64 1000000 end",
                               "run 100000 end", "run 1000000 end", "run 5000000 end", "run 5000000 middle",
                               "run 9999000 middle"},
                              [](const QStringList &w) {
                                  return runCase(w.at(0), w.at(1).toLongLong(), w.at(2) == QLatin1String("middle"));
                              });
}
