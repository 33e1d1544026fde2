// Where the main window opens: whole, frame included, within the screen's available area.
#include "shared/tools/WindowPlacement.h"

#include <QTest>

namespace {

// The window's minimum in the rows that do not test it: below every screen here.
const QSize kMinimum(600, 400);
// A frame as a light window manager draws it.
const QMargins kThinFrame(1, 22, 1, 1);

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opening_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("size");
        const QMargins assumed = WindowPlacement::kAssumedFrame;
        QTest::newRow("1920x1080, bottom panel") << QRect(0, 0, 1920, 1040) << assumed << kMinimum << QSize(1280, 680);
        QTest::newRow("1366x768, top bar") << QRect(0, 28, 1366, 740) << assumed << kMinimum << QSize(1280, 680);
        QTest::newRow("1366x768, 40 px panel: just fits")
            << QRect(0, 0, 1366, 728) << assumed << kMinimum << QSize(1280, 680);
        QTest::newRow("1024x600") << QRect(0, 0, 1024, 600) << assumed << kMinimum << QSize(1008, 552);
        QTest::newRow("1024x600, frame known") << QRect(0, 0, 1024, 600) << kThinFrame << kMinimum << QSize(1022, 577);
        QTest::newRow("1024x600, no frame") << QRect(0, 0, 1024, 600) << QMargins() << kMinimum << QSize(1024, 600);
        QTest::newRow("1024x600, top panel") << QRect(0, 32, 1024, 568) << assumed << kMinimum << QSize(1008, 520);
        QTest::newRow("second screen, left panel")
            << QRect(1366 + 48, 0, 1024 - 48, 600) << assumed << kMinimum << QSize(960, 552);
        QTest::newRow("800x480") << QRect(0, 0, 800, 480) << assumed << kMinimum << QSize(784, 432);
        // Smaller than the window can be: its minimum, hanging from the area's top, the title
        // bar within reach; a direction with room still fills it.
        QTest::newRow("640x400, minimum too tall")
            << QRect(0, 0, 640, 400) << assumed << QSize(600, 420) << QSize(624, 420);
        QTest::newRow("480x320 beside a panel, minimum too large")
            << QRect(0, 24, 480, 320) << assumed << QSize(600, 420) << QSize(600, 420);
    }
    void opening()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QSize, minimum);
        QFETCH(QSize, size);
        const QRect client = WindowPlacement::opening(available, frame, QSize(1280, 680), minimum);
        const QRect framed = client.marginsAdded(frame);
        const QString seen = describe(framed);
        QCOMPARE(client.size(), size);
        // Each direction: centred when the frame fits, from the area's start when not.
        if (framed.width() <= available.width()) {
            QVERIFY2(framed.left() >= available.left() && framed.right() <= available.right(), qPrintable(seen));
            QVERIFY2(qAbs((framed.left() - available.left()) - (available.right() - framed.right())) <= 1,
                     qPrintable(seen));
        } else {
            QCOMPARE(framed.left(), available.left());
        }
        if (framed.height() <= available.height()) {
            QVERIFY2(framed.top() >= available.top() && framed.bottom() <= available.bottom(), qPrintable(seen));
            QVERIFY2(qAbs((framed.top() - available.top()) - (available.bottom() - framed.bottom())) <= 1,
                     qPrintable(seen));
        } else {
            QCOMPARE(framed.top(), available.top());
        }
    }

    // Once the real frame is known: a window that fits stays put; one that spills is made
    // smaller and moved the least, keeping where the window manager put it as far as it can.
    void keptInside_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("inside");
        const QRect small(0, 0, 1024, 600);
        QTest::newRow("fits") << small << kThinFrame << QRect(100, 100, 600, 400) << kMinimum
                              << QRect(100, 100, 600, 400);
        QTest::newRow("fits to the pixel")
            << small << kThinFrame << QRect(1, 22, 1022, 577) << kMinimum << QRect(1, 22, 1022, 577);
        QTest::newRow("frame taller than assumed")
            << small << QMargins(4, 50, 4, 4) << QRect(8, 40, 1008, 552) << kMinimum << QRect(8, 50, 1008, 546);
        QTest::newRow("placed by the window manager, spilling right and down")
            << QRect(0, 0, 1366, 728) << kThinFrame << QRect(300, 200, 1280, 680) << kMinimum
            << QRect(85, 47, 1280, 680);
        QTest::newRow("framed as if there were no top panel")
            << QRect(0, 32, 1024, 568) << kThinFrame << QRect(1, 22, 1022, 577) << kMinimum << QRect(1, 54, 1022, 545);
        QTest::newRow("minimum taller than the area") << QRect(0, 0, 640, 400) << kThinFrame << QRect(50, 50, 700, 500)
                                                      << QSize(600, 420) << QRect(1, 22, 638, 420);
    }
    void keptInside()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, client);
        QFETCH(QSize, minimum);
        QFETCH(QRect, inside);
        QCOMPARE(WindowPlacement::keptInside(available, frame, client, minimum), inside);
    }
};

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
