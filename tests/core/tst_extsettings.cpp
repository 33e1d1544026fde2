/*
 * Checks that a default-constructed TExtSettings holds only false flags, empty strings and zero
 * numbers, down to its nested records, and that it behaves as a plain value under copy, assignment
 * and comparison.
 */
#include "model/ExtSettings.h"

#include <QTest>

class TestExtSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The record starts empty; the defaults of a project ("brutto", "windows-1252", ...) come
    // from reading "default.kmo", not from here.
    void startsEmpty()
    {
        const TExtSettings s;
        QVERIFY(!s.kopie_absender && !s.ip_informationen && !s.hide_empty_fields && !s.cartActive);
        QVERIFY(s.HTMLExportFileName.isEmpty() && s.tax.isEmpty() && s.encoding.isEmpty());
        QCOMPARE(s.ProjectSettings, TProjectSettings {});
        QVERIFY(s.ProjectSettings.url.isEmpty());
        QVERIFY(s.ErrorPages.IPErrorPage.isEmpty() && s.ErrorMessages.CaptchaError.isEmpty());
        QCOMPARE(s.CalendarDesign.cboDateFormat, 0);
        QVERIFY(s.CalendarDesign.cboFont.isEmpty() && s.CalendarDesign.edtBorderColor.isEmpty());
    }

    void isAPlainValue()
    {
        TExtSettings a;
        a.tax = QStringLiteral("netto");
        a.CalendarDesign.cboDateFormat = 2;
        // The copy must be independent: changing b's text color leaves a's empty, and a != b shows
        // that comparison reaches into CalendarDesign; assigning a back makes them equal again.
        TExtSettings b = a;
        b.CalendarDesign.edtTextColor = QStringLiteral("FF0000");
        QCOMPARE(a.CalendarDesign.edtTextColor, QString());
        QVERIFY(a != b);
        b = a;
        QCOMPARE(b, a);
    }
};

QTEST_GUILESS_MAIN(TestExtSettings)
#include "tst_extsettings.moc"
