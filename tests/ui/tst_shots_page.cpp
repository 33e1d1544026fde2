// Pictures of the "HTML-Code" tab on a real X server: the page with a selection, the view's
// context menu, and what shows in place of the page while an article's tax rate is invalid.
#include "common/Screenshot.h"
#include "common/ScriptedMessages.h"
#include "main/mainFrm.h"
#include "shared/tools/ModalWindows.h"
#include "shared/tools/QtMessageBackend.h"
#include "shared/tools/SourceView.h"
#include "shared/tools/TarvPlatform.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Only the first slot works on the original test project; the second works on a copy of it,
// changed in a temporary folder, so the test data is never written to.
class TestShotsPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (!Screenshot::onRealDisplay())
            QSKIP("needs a real X server (run through xvfb-run)");
        // Dialogs and the page read their files from the test resources.
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
    }

    void pageWithSelectionAndMenu()
    {
        TScriptedMessages messages;
        TfrmMain window;
        // The project opens once the window is shown, as a file named on the command line would.
        window.openWhenShown({QStringLiteral(KALUMO_TEST_DATA "/ui/hofladen.kmo")});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        tabs->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("tsHTML")));
        auto *view = window.findChild<TSourceView *>(QStringLiteral("memoHtml"));
        // The generated page contains "TarvFORM", which shows that the project loaded and the page
        // was built.
        QVERIFY(view->toPlainText().contains(QStringLiteral("TarvFORM")));

        // Lines 3 to 6, the last one up to its tenth character.
        const QFontMetrics fm(view->font());
        // With a line spacing h of 16, for example, the press lands at y 40, in the middle of the
        // third line, and the drag ends at y 88, in the middle of the sixth.
        const int h = fm.lineSpacing();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(2, 2 * h + h / 2));
        // Sent as a move with the left button held, so the view extends the selection from the
        // press to this point.
        QMouseEvent drag(QEvent::MouseMove, QPointF(6 + 10 * fm.horizontalAdvance(QLatin1Char('x')), 5 * h + h / 2),
                         view->viewport()->mapToGlobal(QPointF(0, 0)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &drag);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, drag.position().toPoint());
        // The selection must begin with the whole of line index 2, the third line, where the press
        // landed.
        QVERIFY(view->selectedText().startsWith(view->line(2).toString()));
        QCOMPARE(Screenshot::take(&window, QStringLiteral("page-html-selection")), QString());

        QString menuError = QStringLiteral("no menu");
        QStringList entries;
        // The context menu runs its own loop inside sendEvent below, so the timer fires while the
        // menu is open; if no popup is active at that moment, menuError keeps "no menu".
        QTimer::singleShot(300, this, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *a : menu->actions())
                    entries << a->text();
                menuError = Screenshot::take(menu, QStringLiteral("page-html-menu"));
                menu->close();
            }
        });
        // A point inside the selected lines, so the menu is the one shown over a selection.
        const QPoint at(40, 4 * h);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
        QCOMPARE(menuError, QString());
        // Exactly these two entries, in this order.
        QCOMPARE(entries, (QStringList {QStringLiteral("Kopieren"), QStringLiteral("Alles markieren")}));
        QVERIFY(messages.texts().isEmpty());
    }

    // A project from an earlier release with a negative tax rate: the message on opening, as the
    // program shows it, and the tab naming the article instead of showing a page.
    void negativeTaxRate()
    {
        QFile original(QStringLiteral(KALUMO_TEST_DATA "/ui/hofladen.kmo"));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QByteArray bytes = original.readAll();
        const QByteArray rate("<mwst>19</mwst>");
        // Makes sure the rate is there, so the replacement really changes the project.
        QVERIFY(bytes.contains(rate));
        bytes.replace(rate, "<mwst>-7</mwst>");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rabatt.kmo"));
        QFile copy(path);
        // Checks that every byte was written before the copy is opened.
        QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size());
        copy.close();

        // The real window, closed from a timer.
        ModalWindows::TAllowed realWindows;
        TQtMessageBackend realBoxes;
        // The message must appear as a real box so it can be grabbed; install returns the backend
        // it replaces, which is put back below.
        TMessageBackend *previous = UserMessages::install(&realBoxes);
        TfrmMain window;
        QString boxError = QStringLiteral("no message");
        QString boxText;
        QWidget *boxOver = nullptr;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            boxText = box->text();
            boxOver = box->parentWidget();
            boxError = Screenshot::take(box, QStringLiteral("tax-rate-message"));
            // The box over the window it belongs to, as the screen shows them.
            const QRect both = window.frameGeometry().united(box->frameGeometry());
            // The combined picture is taken only when the box picture succeeded, so the first
            // error is kept; it grabs the part of the screen covered by the window and the box
            // together.
            if (boxError.isEmpty() &&
                !window.screen()
                     ->grabWindow(0, both.x(), both.y(), both.width(), both.height())
                     .save(Screenshot::folder() + QStringLiteral("/tax-rate-message-over-window.png")))
                boxError = QStringLiteral("tax-rate-message-over-window.png not saved");
            box->accept();
        });
        poll.start(100);
        // The message shows while the copied project opens after show(), so the poll must already
        // be running.
        window.openWhenShown({path});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!poll.isActive(), 10000);
        // Put back before the checks, so a failing check does not leave realBoxes installed.
        UserMessages::install(previous);
        QCOMPARE(boxError, QString());
        QVERIFY2(boxText.contains(QStringLiteral("Mwst. -7")), qPrintable(boxText));
        // The box is parented to the main window, so it shows over that window.
        QCOMPARE(boxOver, &window);

        // From here on, switching to the page tab must raise no further message.
        TScriptedMessages messages;
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        tabs->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("tsHTML")));
        auto *view = window.findChild<TSourceView *>(QStringLiteral("memoHtml"));
        // Instead of the page, the view shows the text that says the page cannot be generated.
        QVERIFY(view->toPlainText().startsWith(QStringLiteral("Die Seite kann nicht erzeugt werden")));
        QCOMPARE(Screenshot::take(&window, QStringLiteral("page-html-tax-rate")), QString());
        QVERIFY(messages.texts().isEmpty());
    }
};

QTEST_MAIN(TestShotsPage)
#include "tst_shots_page.moc"
