/*
 * Checks how NumberFormat writes and reads numbers: general output with up to 15 significant
 * digits, fixed and money layouts, and strict parsers for decimals and integers. Most rows pass
 * the decimal separator or a TNumberLocale explicitly; underDefaultLocale instead sets QLocale's
 * default to exercise the overloads without one, then sets it back to the C locale. The parsers
 * return std::optional, empty for any text they refuse.
 */
#include "shared/tools/NumberFormat.h"

#include <QTest>

class TestNumberFormat : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each value is written with '.' and with ',' as separator; only the decimal point differs
    // between the two texts, never the exponent.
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
        // 0.1 + 0.2 is just above 0.3 in binary; rounding to 15 significant digits hides that.
        QTest::newRow("15 digits") << 0.1 + 0.2 << "0.3" << "0,3";
        // Fixed notation holds down to 0.00001; one more zero switches to scientific form with a
        // capital E, no plus sign and no leading exponent zeros.
        QTest::newRow("small fixed") << 0.00001 << "0.00001" << "0,00001";
        QTest::newRow("small sci") << 0.000001 << "1E-6" << "1E-6";
        // Fifteen digits still print in full; 1e15 needs sixteen and goes scientific.
        QTest::newRow("big fixed") << 123456789012345.0 << "123456789012345" << "123456789012345";
        QTest::newRow("big sci") << 1e15 << "1E15" << "1E15";
        QTest::newRow("sci mantissa") << 1.5e20 << "1.5E20" << "1,5E20";
        QTest::newRow("rounds to 15") << 1.0 / 3.0 << "0.333333333333333" << "0,333333333333333";
        QTest::newRow("negative small") << -0.000012 << "-0.000012" << "-0,000012";
        QTest::newRow("price") << 19.99 << "19.99" << "19,99";
        QTest::newRow("six decimals") << 0.000123 << "0.000123" << "0,000123";
        QTest::newRow("negative whole") << -3.0 << "-3" << "-3";
        QTest::newRow("three-digit exponent") << -2.5e-300 << "-2.5E-300" << "-2,5E-300";
        // The largest double keeps 15 significant digits in its mantissa, rounded up to ...232.
        QTest::newRow("largest") << 1.7976931348623157e308 << "1.79769313486232E308" << "1,79769313486232E308";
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
        // sep is a one-character string; parse receives its first character.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sep");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "19,5" << "," << true << 19.5;
        QTest::newRow("blanks") << " 7 " << "," << true << 7.0;
        // Only the given separator counts as decimal point, so a dot under ',' makes the text
        // invalid rather than being read as grouping.
        QTest::newRow("wrong sep") << "19.5" << "," << false << 0.0;
        QTest::newRow("grouping") << "1.234,5" << "," << false << 0.0;
        // Infinity, NaN and overflow such as 1e999 are refused rather than returned as special
        // values.
        QTest::newRow("inf") << "inf" << "." << false << 0.0;
        QTest::newRow("nan") << "nan" << "." << false << 0.0;
        QTest::newRow("empty") << "" << "." << false << 0.0;
        QTest::newRow("exponent") << "1E-6" << "." << true << 1e-6;
        QTest::newRow("huge") << "1e999" << "." << false << 0.0;
        QTest::newRow("two separators") << "1,2,3" << "," << false << 0.0;
        // Only ASCII digits are accepted; an Arabic-Indic digit fails.
        QTest::newRow("arabic digits") << "١" << "." << false << 0.0;
        QTest::newRow("plus sign") << "+2" << "." << true << 2.0;
        // A leading plus sign and a separator with no digits after it are allowed.
        QTest::newRow("trailing separator") << "2," << "," << true << 2.0;
        QTest::newRow("exponent without digits") << "1e" << "." << false << 0.0;
        QTest::newRow("letters after") << "12abc" << "." << false << 0.0;
        // Texts up to 1,000 characters are read: "2," plus 998 zeros is exactly 1,000 and gives 2;
        // one more zero is refused.
        QTest::newRow("1,000 characters") << "2," + QString(998, QLatin1Char('0')) << "," << true << 2.0;
        QTest::newRow("1,001 characters") << "2," + QString(999, QLatin1Char('0')) << "," << false << 0.0;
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

    void underDefaultLocale_data()
    {
        // Each row sets the default locale and checks the overloads that take no separator or
        // locale.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("general");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("negativeMoney");
        // German money puts a blank after the number and groups thousands with '.'; the C locale
        // groups with ',' and adds no blank.
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "1234,5" << "1234,50" << "1.234,50 "
                                << "-1.234,50 ";
        QTest::newRow("C") << QLocale::c() << "1234.5" << "1234.50" << "1,234.50" << "-1,234.50";
    }
    void underDefaultLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, general);
        QFETCH(QString, fixed);
        QFETCH(QString, money);
        QFETCH(QString, negativeMoney);
        QLocale::setDefault(locale);
        QCOMPARE(NumberFormat::general(1234.5), general);
        // generalScript always writes '.', whatever the default locale.
        QCOMPARE(NumberFormat::generalScript(1234.5), QStringLiteral("1234.5"));
        QCOMPARE(NumberFormat::fixed2(1234.5), fixed);
        QCOMPARE(NumberFormat::money(1234.5), money);
        QCOMPARE(NumberFormat::money(-1234.5), negativeMoney);
        // 1234567.891 needs two group separators, one per thousands step.
        QCOMPARE(NumberFormat::money(1234567.891).count(locale.groupSeparator().at(0)), 2);
        for (const QString &text : {NumberFormat::money(1234.5), NumberFormat::money(-1234.5)})
            for (const QChar c : text)
                QVERIFY2(c.unicode() < 0x80, qPrintable(text)); // no no-break space, no symbol, no ISO code
        // The strict parser reads what general writes, and nothing grouped.
        QCOMPARE(NumberFormat::parse(general), std::optional<double>(1234.5));
        // money is trimmed first, so it is the grouping, not the trailing blank, that makes the
        // parse fail.
        QVERIFY(!NumberFormat::parse(money.trimmed()).has_value());
        QVERIFY(!NumberFormat::parse(QStringLiteral("inf")).has_value());
        QVERIFY(!NumberFormat::parse(QStringLiteral("NaN")).has_value());
        QVERIFY(!NumberFormat::parse(QStringLiteral("-infinity")).has_value());
        // Restores the C locale so later tests do not inherit this row's default.
        QLocale::setDefault(QLocale::c());
    }

    void parseInt_data()
    {
        // parseInt takes decimal integers with an optional sign and surrounding blanks; hex,
        // grouped and sign-only texts are refused.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("value");
        QTest::newRow("plain") << "42" << true << qint64(42);
        QTest::newRow("signed blanks") << " -7 " << true << qint64(-7);
        QTest::newRow("sign only") << "-" << false << qint64(0);
        QTest::newRow("hex") << "0x10" << false << qint64(0);
        QTest::newRow("grouped") << "1.000" << false << qint64(0);
        QTest::newRow("letters") << "abc" << false << qint64(0);
    }
    void parseInt()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, value);
        const auto v = NumberFormat::parseInt(text);
        QCOMPARE(v.has_value(), ok);
        if (ok)
            QCOMPARE(*v, value);
    }

    void moneyGermanAndC()
    {
        // fromLocale takes the layout from a QLocale, so money can be formatted without changing
        // the default locale.
        const auto de = TNumberLocale::fromLocale(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(NumberFormat::money(1234.5, de).trimmed(), QStringLiteral("1.234,50"));
        // trimmed() above would strip a trailing no-break space, so this check looks for one
        // separately.
        QVERIFY(!NumberFormat::money(1234.5, de).contains(QChar(0x00A0)));
        // fixed2 always writes two decimals with the given separator: 12.5 becomes 12,50, 0.5
        // becomes 0.50.
        QCOMPARE(NumberFormat::fixed2(12.5, QLatin1Char(',')), QStringLiteral("12,50"));
        QCOMPARE(NumberFormat::fixed2(0.5, QLatin1Char('.')), QStringLiteral("0.50"));
        const auto c = TNumberLocale::fromLocale(QLocale::c());
        QVERIFY(NumberFormat::money(1234.5, c).contains(QStringLiteral("1,234.50")));
    }

    // Prices for scripts and the form mailer: the currency's decimals, no sign on a zero.
    void fixedDecimals_data()
    {
        // Each value is written with '.' and the given number of decimals.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("two") << 1234.5 << 2 << "1234.50";
        QTest::newRow("none") << 1234.4 << 0 << "1234";
        QTest::newRow("three") << -3.0 << 3 << "-3.000";
        // A negative count is treated as zero decimals.
        QTest::newRow("negative count is none") << 7.25 << -1 << "7";
        // -0.001 rounds to 0.00, and a result that rounds to zero gets no minus sign.
        QTest::newRow("rounds to zero: no sign") << -0.001 << 2 << "0.00";
        QTest::newRow("minus zero, no decimals") << -0.2 << 0 << "0";
        QTest::newRow("fewer decimals than asked") << 0.05 << 3 << "0.050";
        QTest::newRow("more decimals than asked") << 2.675 << 2 << "2.67"; // 2.67499... in binary
        QTest::newRow("large") << -98765432101.5 << 2 << "-98765432101.50";
        // Six places expose the binary error: 100000000000.1 is stored slightly above, giving
        // ...100006.
        QTest::newRow("large, many places") << 100000000000.1 << 6 << "100000000000.100006";
    }
    void fixedDecimals()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(NumberFormat::fixed(value, decimals, QLatin1Char('.')), text);
    }
};

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_numberformat.moc"
