#include "main/mainFrm.h"

#include <QTest>

class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void showsMainWindow()
    {
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Kalumo"));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
