// Shows the main window on a real X server (Xvfb, started by CTest through xvfb-run) with a
// fixture project and saves a picture of every tab, to catch a window that is empty, clipped
// or unreadable. The pictures stay in the build folder for a look.
#include "common/ScriptedMessages.h"
#include "main/PageOutput.h"
#include "main/ProjectCommands.h"
#include "main/mainFrm.h"
#include "shared/tools/ModalWindows.h"
#include "shared/tools/QtMessageBackend.h"
#include "shared/tools/TarvPlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

class TestScreenshots : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server (run through xvfb-run)");
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        QVERIFY(QDir().mkpath(QStringLiteral(KALUMO_SCREENSHOT_DIR)));
    }

    void everyTabIsDrawn()
    {
        TScriptedMessages messages;
        TfrmMain window;
        window.openWhenShown({QStringLiteral(KALUMO_TEST_DATA "/ui/hofladen.kmo")});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.statusText().endsWith(QStringLiteral("hofladen.kmo")));
        QVERIFY(messages.texts().isEmpty());

        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        window.pageOutput().GenerateHTML();
        const QStringList names {"artikel", "felder",     "einstellungen", "beschriftungen",
                                 "design",  "spamschutz", "mailtext",      "html"};
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QTest::qWait(150);
            QImage shot = window.screen()->grabWindow(window.winId()).toImage();
            if (shot.isNull())
                shot = window.grab().toImage();
            const QString file = QStringLiteral(KALUMO_SCREENSHOT_DIR "/%1-%2.png").arg(i + 1).arg(names.at(i));
            QVERIFY(shot.save(file));

            QVERIFY2(shot.width() >= 800 && shot.height() >= 500, qPrintable(file));
            // A drawn page has text and frames: many colours, and no single colour covers it all.
            QHash<QRgb, int> counts;
            const QImage small = shot.convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < small.height(); y += 2)
                for (int x = 0; x < small.width(); x += 2)
                    ++counts[small.pixel(x, y)];
            int most = 0;
            for (int c : std::as_const(counts))
                most = std::max(most, c);
            const int samples = (small.width() / 2) * (small.height() / 2);
            QVERIFY2(counts.size() > 20, qPrintable(file));
            QVERIFY2(most < samples * 95 / 100, qPrintable(file));

            // Nothing on the page is cut off: what does not fit scrolls.
            QWidget *page = tabs->widget(i);
            QVERIFY2(page->minimumSizeHint().width() <= page->width(), qPrintable(file));
        }

        // The design tab with every optional control shown, then with all of them hidden.
        tabs->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("ts1")));
        for (const bool shown : {true, false}) {
            window.findChild<QCheckBox *>(QStringLiteral("chkPrintButton"))->setChecked(shown);
            window.findChild<QCheckBox *>(QStringLiteral("cboStandardButton"))->setChecked(!shown);
            window.findChild<QCheckBox *>(QStringLiteral("cboStandardFeld"))->setChecked(!shown);
            QTest::qWait(150);
            const QString file = QStringLiteral(KALUMO_SCREENSHOT_DIR "/5-design-%1.png")
                                     .arg(shown ? QStringLiteral("alle") : QStringLiteral("keine"));
            QVERIFY(window.screen()->grabWindow(window.winId()).toImage().save(file));
        }
    }

    // The question on closing, as the real message box shows it: German buttons, text readable.
    void closeQuestionIsDrawn()
    {
        // The real window, closed from a timer.
        ModalWindows::TAllowed realWindows;
        TQtMessageBackend backend;
        TMessageBackend *previous = UserMessages::install(&backend);
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList captions;
        QString text;
        QTimer::singleShot(300, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            text = box->text();
            const QString file = QStringLiteral(KALUMO_SCREENSHOT_DIR "/9-schliessen.png");
            box->grab().save(file);
            for (QAbstractButton *b : box->buttons())
                captions << b->text();
            for (QAbstractButton *b : box->buttons())
                if (b->text() == QLatin1String("Abbrechen"))
                    b->click();
        });
        QVERIFY(!window.close());
        UserMessages::install(previous);
        QCOMPARE(text, QStringLiteral("Soll die aktuelle Datei gespeichert werden?"));
        captions.sort();
        QCOMPARE(captions, (QStringList {"Abbrechen", "Ja", "Nein"}));
    }
};

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"
