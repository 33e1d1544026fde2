// The memory a closed article dialog keeps: the main window on the offscreen platform (or the
// one QT_QPA_PLATFORM names) holds one article whose description is one line of letters without
// a line break; the article dialog opens as "Bearbeiten" opens it, the cursor goes into the middle
// of the description and blinks, and the dialog is closed with "Abbrechen" (a click on the
// button, or Escape). Prints the heap before the dialog opened, while it was open and after it
// closed, and how long the closing took. Each case runs in a process of its own.
//
// usage: bench_closeddialog [resources folder]                            every case
//        bench_closeddialog <characters> <click|escape> [resources folder]

#include "WindowBench.h"
#include "dialogs/ArtikelDlg.h"
#include "dialogs/DialogSet.h"
#include "main/ArtikelCommands.h"
#include "main/mainFrm.h"
#include "model/ArtikelField.h"
#include "model/PageBuffer.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/Memo.h"
#include "shared/tools/TarvPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <malloc.h>
#include <memory>

namespace {

int runCase(qsizetype characters, bool escape)
{
    TfrmMain w;
    w.resize(1280, 680);
    w.show();
    QApplication::setActiveWindow(&w);
    auto article = std::make_unique<TArtikelField>();
    article->name = QStringLiteral("Poster");
    article->beschreibung = QString(characters, QLatin1Char('x'));
    w.project().ListArtikel.push_back(std::move(article));
    QTest::qWait(500);
    const long beforeMb = heapMb();

    long openMb = -1;
    bool focused = false;
    QElapsedTimer closing;
    TDialogRunner::setNextAnswer([&](QDialog &dialog) {
        auto *memo = dialog.findChild<TMemo *>(QStringLiteral("memoBeschreibung"));
        QApplication::setActiveWindow(&dialog);
        memo->setFocus(Qt::MouseFocusReason);
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(int(characters / 2));
        memo->setTextCursor(cursor);
        // Shown, scrolled to the cursor, and some blinks.
        QTest::qWait(2000);
        focused = memo->hasFocus();
        openMb = heapMb();
        closing.start();
        if (escape)
            QTest::keyClick(memo, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("Abbrechen")), Qt::LeftButton);
    });
    w.artikelCommands().editArtikel(0);
    const double closeMs = double(closing.nsecsElapsed()) / 1e6;
    QTest::qWait(1000);
    const long afterMb = heapMb();
    std::printf("%9lld letters in one line, closed by %-6s: heap %5ld MB before opening, %5ld MB open, %5ld MB "
                "after closing (%+ld MB); closing took %6.1f ms; peak %5ld MB\n",
                qlonglong(characters), escape ? "Escape" : "a click", beforeMb, openMb, afterMb, afterMb - beforeMb,
                closeMs, peakRssKb() / 1024);
    std::fflush(stdout);
    return focused && !w.dialogs().frmArtikel().isVisible() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmark(
        argc, argv, 2, {"5000000 click", "5000000 escape", "10000000 click", "10000000 escape"},
        [](const QStringList &w) { return runCase(w.at(0).toLongLong(), w.at(1) == QLatin1String("escape")); });
}
