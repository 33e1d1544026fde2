#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

#include <optional>

// The user's number conventions as the program needs them. Taken from QLocale(), the
// default locale, so a test can switch it with QLocale::setDefault().
struct TNumberLocale
{
    QChar decimalSeparator = QLatin1Char('.');
    QChar groupSeparator = QLatin1Char(',');
    int groupSize = 3;
    int currencyDecimals = 2;
    // Money layout with an empty currency symbol, "#" standing for the amount: "# " for
    // "1.234,50 €", "#" for "$1,234.50", "-#" / "(#)" for negatives.
    QString positiveMoneyPattern = QStringLiteral("#");
    QString negativeMoneyPattern = QStringLiteral("-#");

    static TNumberLocale fromLocale(const QLocale &locale);
    static TNumberLocale current(); // fromLocale(QLocale())
};

namespace NumberFormat {

// The general floating-point form: up to 15 significant digits, trailing zeros and a
// trailing separator dropped, no grouping, ASCII digits, fixed notation from 0.00001 up to
// 15 integer digits, otherwise "1E-6" / "1.5E20".
QString general(double value, QChar decimalSeparator);
QString general(double value); // with the current locale's separator
QString generalScript(double value); // with "." for scripts and hidden fields

// Rounded to exactly `decimals` decimals (none when negative), at least one digit before
// the separator, no grouping; a value that rounds to zero has no sign ("0.00", never "-0.00").
QString fixed(double value, int decimals, QChar decimalSeparator);
// The same with two decimals.
QString fixed2(double value, QChar decimalSeparator);
QString fixed2(double value);
// `value` rounded to `decimals` decimals exactly as fixed() writes it, in the general form with
// "." (2.499 gives "2.5" with two decimals): a script then adds the amount the page shows.
QString roundedScript(double value, int decimals);

// Money with an empty currency symbol: grouped, the locale's currency decimals and
// patterns; plain blanks only (no no-break spaces).
QString money(double value, const TNumberLocale &locale);
QString money(double value);

// Strict number parser: optional blanks at both ends, optional sign, digits with at most one
// `decimalSeparator`, optional exponent. No grouping, no "inf"/"nan", no empty text, nothing
// longer than 1,000 characters.
std::optional<double> parse(const QString &text, QChar decimalSeparator);
std::optional<double> parse(const QString &text); // current locale's separator
// Accepts "," or "." as the decimal separator (files written under any locale).
std::optional<double> parseAnySeparator(const QString &text);

// Whole number: decimal digits with an optional sign (blanks at both ends allowed).
std::optional<qint64> parseInt(const QString &text);

} // namespace NumberFormat
