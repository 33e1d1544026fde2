#include "common/Controls.h"
#include "common/ScriptedMessages.h"
#include "main/mainFrm.h"
#include "shared/tools/TarvPlatform.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES)); }
    void init() { QDir(TTarvPlatform::GetApplicationDataFolder()).removeRecursively(); }

    void showsMainWindow()
    {
        TScriptedMessages messages;
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Kalumo"));
        QVERIFY(messages.texts().isEmpty());
    }

    // Damaged data files are named in one message; they stay untouched, the start completes,
    // and the usable file still fills its drop-down.
    void damagedDataFilesAreReportedOnce()
    {
        QVERIFY(QDir().mkpath(TTarvPlatform::GetApplicationDataFolder()));
        const QString templates = TTarvPlatform::GetApplicationDataFolder(QStringLiteral("vorlagen.xml"));
        const QString mailers = TTarvPlatform::GetApplicationDataFolder(QStringLiteral("formmailers.xml"));
        const QByteArray broken = "<xml><feld><beschriftung>halb";
        const QByteArray otherRoot = "<adressen><formmail>https://alt.example/</formmail></adressen>";
        for (const auto &[path, bytes] : {std::pair {templates, broken}, std::pair {mailers, otherRoot}}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }

        TScriptedMessages messages;
        TfrmMain window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.statusText(), QStringLiteral("unbenannt.kmo"));
        QCOMPARE(messages.texts().size(), 1);
        const QString text = messages.texts().constFirst();
        QVERIFY(text.contains(templates + QLatin1Char('"')));
        QVERIFY(text.contains(mailers + QLatin1Char('"')));
        QVERIFY(!text.contains(QStringLiteral("vorlagen_artikel.xml")));
        QVERIFY(text.contains(QStringLiteral("unverändert")));
        QVERIFY(text.contains(QStringLiteral("Sicherungskopie")));
        QCOMPARE(readAll(templates), broken);
        QCOMPARE(readAll(mailers), otherRoot);
        QCOMPARE(QDir(TTarvPlatform::GetApplicationDataFolder()).entryList({QStringLiteral("*.bak*")}).size(), 0);
        QCOMPARE(findControl<QComboBox>(&window, "cboVorlagen")->count(), 0);
        QVERIFY(findControl<QComboBox>(&window, "cboVorlagenArtikel")->count() > 0);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
