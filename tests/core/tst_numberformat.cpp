#include "shared/tools/NumberFormat.h"

#include <QTest>

class TestNumberFormat : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void general_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("dot");
        QTest::addColumn<QString>("comma");
        QTest::newRow("zero") << 0.0 << "0" << "0";
        QTest::newRow("whole") << 10.0 << "10" << "10";
        QTest::newRow("half") << 12.5 << "12.5" << "12,5";
        QTest::newRow("negative") << -19.5 << "-19.5" << "-19,5";
        QTest::newRow("tenth") << 0.1 << "0.1" << "0,1";
        QTest::newRow("15 digits") << 0.1 + 0.2 << "0.3" << "0,3";
        QTest::newRow("small fixed") << 0.00001 << "0.00001" << "0,00001";
        QTest::newRow("small sci") << 0.000001 << "1E-6" << "1E-6";
        QTest::newRow("big fixed") << 123456789012345.0 << "123456789012345" << "123456789012345";
        QTest::newRow("big sci") << 1e15 << "1E15" << "1E15";
        QTest::newRow("sci mantissa") << 1.5e20 << "1.5E20" << "1,5E20";
    }
    void general()
    {
        QFETCH(double, value);
        QFETCH(QString, dot);
        QFETCH(QString, comma);
        QCOMPARE(NumberFormat::general(value, QLatin1Char('.')), dot);
        QCOMPARE(NumberFormat::general(value, QLatin1Char(',')), comma);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sep");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "19,5" << "," << true << 19.5;
        QTest::newRow("blanks") << " 7 " << "," << true << 7.0;
        QTest::newRow("wrong sep") << "19.5" << "," << false << 0.0;
        QTest::newRow("grouping") << "1.234,5" << "," << false << 0.0;
        QTest::newRow("inf") << "inf" << "." << false << 0.0;
        QTest::newRow("nan") << "nan" << "." << false << 0.0;
        QTest::newRow("empty") << "" << "." << false << 0.0;
        QTest::newRow("exponent") << "1E-6" << "." << true << 1e-6;
        QTest::newRow("huge") << "1e999" << "." << false << 0.0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, sep);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto v = NumberFormat::parse(text, sep.at(0));
        QCOMPARE(v.has_value(), ok);
        if (ok)
            QCOMPARE(*v, value);
    }

    void moneyGermanAndC()
    {
        const auto de = TNumberLocale::fromLocale(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(NumberFormat::money(1234.5, de).trimmed(), QStringLiteral("1.234,50"));
        QVERIFY(!NumberFormat::money(1234.5, de).contains(QChar(0x00A0)));
        QCOMPARE(NumberFormat::fixed2(12.5, QLatin1Char(',')), QStringLiteral("12,50"));
        QCOMPARE(NumberFormat::fixed2(0.5, QLatin1Char('.')), QStringLiteral("0.50"));
        const auto c = TNumberLocale::fromLocale(QLocale::c());
        QVERIFY(NumberFormat::money(1234.5, c).contains(QStringLiteral("1,234.50")));
    }
};

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
