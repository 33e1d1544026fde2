#include "model/ProjectSettings.h"

#include <QTest>

// A memo's text is taken into the settings when they are read, so a key costs nothing more.
class TestProjectSettings : public QObject
{
    Q_OBJECT
private:
    const QString intro = QStringLiteral("memoEinleitung");
    const QString title = QStringLiteral("edtTitel");

private Q_SLOTS:
    void pendingTextIsTakenWhenRead()
    {
        TSettingsValues values;
        QString typed = QStringLiteral("getippt");
        int asked = 0;
        values.setPendingSource([&](const QString &name) {
            ++asked;
            return name == intro ? typed : QString();
        });
        values.markPending(intro);
        values.markPending(intro);
        QCOMPARE(asked, 0);
        QCOMPARE(values.text(title), TSettingsValues().text(title));
        QCOMPARE(asked, 0);
        QCOMPARE(values.text(intro), typed);
        QCOMPARE(values.text(intro), typed);
        QCOMPARE(asked, 1);

        // A copy and a comparison see what was typed; the copy has no source of its own.
        typed = QStringLiteral("weiter getippt");
        values.markPending(intro);
        const TSettingsValues copy = values;
        QCOMPARE(copy.text(intro), typed);
        TSettingsValues expected;
        expected.setText(intro, QStringLiteral("noch mehr"));
        typed = expected.text(intro);
        values.markPending(intro);
        QVERIFY(values == expected);
        TSettingsValues other = copy;
        other.markPending(intro);
        QCOMPARE(other.text(intro), copy.text(intro));

        // A text set wins over one still pending.
        values.markPending(intro);
        values.setText(intro, QStringLiteral("gesetzt"));
        QCOMPARE(values.text(intro), QStringLiteral("gesetzt"));

        // Values assigned, as a loaded project is, keep the source of the object they go into.
        values = TSettingsValues();
        QCOMPARE(values.text(intro), TSettingsValues().text(intro));
        values.markPending(intro);
        QCOMPARE(values.text(intro), typed);
        values = std::move(other);
        values.markPending(intro);
        QCOMPARE(values.text(intro), typed);

        // Without a source, the last text taken stays: what was typed before the source went is
        // taken as it goes, and nothing asks for it later.
        typed = QStringLiteral("zuletzt getippt");
        values.markPending(intro);
        values.setPendingSource({});
        const int before = asked;
        QCOMPARE(values.text(intro), typed);
        values.markPending(intro);
        typed = QStringLiteral("nach dem Ende");
        QCOMPARE(values.text(intro), QStringLiteral("zuletzt getippt"));
        QCOMPARE(asked, before);
    }
};

QTEST_GUILESS_MAIN(TestProjectSettings)
#include "tst_projectsettings.moc"
