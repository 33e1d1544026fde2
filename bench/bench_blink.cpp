// The cursor blinking in a long paragraph while the user only reads: the main window on the
// offscreen platform (or the one QT_QPA_PLATFORM names) shows the introduction ("memoEinleitung")
// with a long text, the memo has the focus and the cursor blinks at the platform's rate; no key
// is typed. Prints the share of one core the process takes over some seconds of blinking, and
// its memory after loading and after blinking. Each case runs in a process of its own.
//
// usage: bench_blink [resources folder]                                 every case
//        bench_blink <case> <characters> <start|end> [resources folder]
// cases: lines   lines of 20 characters
//        base64  one line of base64, as an image inlined in HTML
//        run     one run of letters without a place to break
//        words   one line of words, without a line break

#include "WindowBench.h"
#include "main/SettingsBinder.h"
#include "main/mainFrm.h"
#include "model/PageBuffer.h"
#include "shared/tools/Memo.h"
#include "shared/tools/TarvPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStyleHints>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <malloc.h>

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

double cpuSeconds()
{
    timespec ts = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// The process's resident memory now, in MB.
long rssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong() / 1024;
    return -1;
}

// The share of one core the process takes while the event loop runs for `seconds`.
double busyPercent(int seconds)
{
    QElapsedTimer wall;
    wall.start();
    const double cpu = cpuSeconds();
    // An event loop that sleeps until something is due, as the program's own does (QTest::qWait
    // would wake every 10 ms).
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * (cpuSeconds() - cpu) / (double(wall.nsecsElapsed()) / 1e9);
}

int runCase(const QString &kind, qsizetype characters, bool atEnd)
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
    QApplication::setActiveWindow(&w);
    memo->setFocus();
    QTest::qWait(500);
    const double emptyIdle = busyPercent(3);

    const QString text = makeText(kind, characters);
    w.project().settings.setText(QStringLiteral("memoEinleitung"), text);
    w.settingsBinder().toControls();
    if (atEnd)
        memo->moveCursor(QTextCursor::End);
    // Shown, and the first blinks over.
    QTest::qWait(2000);
    const long loadedMb = heapMb();
    const int seconds = 6;
    const double idle = busyPercent(seconds);
    const long blinkedMb = heapMb();
    // Laid out anew at another width, as when the window is resized.
    w.resize(1200, 680);
    QTest::qWait(2000);
    const double resizedIdle = busyPercent(seconds);
    std::printf("%-6s %9lld characters, cursor at the %-5s: blinking %5.1f %% of a core, after a resize %5.1f %% "
                "(empty memo %4.1f %%)   heap %5ld MB loaded, %5ld MB after blinking, %5ld MB after the resize   "
                "resident %5ld MB, peak %5ld MB   blink every %d ms\n",
                qPrintable(kind), qlonglong(text.size()), atEnd ? "end" : "start", idle, resizedIdle, emptyIdle,
                loadedMb, blinkedMb, heapMb(), rssMb(), peakRssKb() / 1024,
                QGuiApplication::styleHints()->cursorFlashTime() / 2);
    std::fflush(stdout);
    return memo->hasFocus() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmark(
        argc, argv, 3,
        {"lines 1000000 start", "run 10000000 start", "run 10000000 end", "base64 7500000 start", "base64 7500000 end",
         "words 10000000 start", "base64 1000000 start"},
        [](const QStringList &w) { return runCase(w.at(0), w.at(1).toLongLong(), w.at(2) == QLatin1String("end")); });
}
