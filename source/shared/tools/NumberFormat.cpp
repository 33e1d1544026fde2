/*
 * Turns doubles into text and back, in the user's locale (general, fixed2, money), for scripts
 * with a fixed '.' (generalScript, roundedScript) and when reading typed or stored numbers (parse,
 * parseInt). TNumberLocale takes a locale's separators and money patterns once, with '#' standing
 * for the amount. Exact short decimals go through shortDecimal and digitsWithPoint, which write
 * digits from an integer; every other value goes through QString::number, whose characters are
 * then rewritten. parse accepts only a sign, digits with at most one separator and an exponent,
 * and hands a C-locale string to QLocale::c().
 */
#include "NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

TNumberLocale TNumberLocale::fromLocale(const QLocale &locale)
{
    TNumberLocale l;
    const QString dec = locale.decimalPoint();
    // Only the first character of each separator is kept; an empty one falls back to '.' or ','.
    l.decimalSeparator = dec.isEmpty() ? QLatin1Char('.') : dec.at(0);
    const QString grp = locale.groupSeparator();
    l.groupSeparator = grp.isEmpty() ? QLatin1Char(',') : grp.at(0);
    // No-break and narrow no-break spaces become a plain space, the same replacement pattern()
    // makes in the formatted string, so the two agree when that string is scanned.
    if (l.groupSeparator == QChar(0x00A0) || l.groupSeparator == QChar(0x202F))
        l.groupSeparator = QLatin1Char(' ');
    l.currencyDecimals = 2;

    // Find where the locale puts the symbol by formatting with a marker symbol.
    const QString marker = QStringLiteral("\x01");
    // The marker is removed again at the end, so a pattern keeps the sign, spaces and '#' but no
    // currency symbol: a string of digits and separators, a space and the marker comes out as "#
    // ".
    auto pattern = [&](double v) {
        QString s = locale.toCurrencyString(v, marker);
        s.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
        // Replace the amount (digits, separators) by "#".
        QString out;
        bool inAmount = false;
        for (const QChar ch : s) {
            // A space counts as amount only inside the amount and only when this locale groups
            // digits with a space; with '.' as group separator the space before the symbol stays
            // in the pattern.
            const bool amountChar = ch.isDigit() || ch == locale.decimalPoint().at(0)
                || (!locale.groupSeparator().isEmpty() && ch == locale.groupSeparator().at(0))
                || (ch == QLatin1Char(' ') && inAmount && l.groupSeparator == QLatin1Char(' '));
            if (amountChar) {
                if (!inAmount)
                    out += QLatin1Char('#');
                inAmount = true;
            } else {
                inAmount = false;
                out += ch;
            }
        }
        out.remove(marker);
        return out;
    };
    // Big enough to show grouping and with decimals, so every separator the locale writes falls
    // inside the amount; the negative call records where the sign goes.
    l.positiveMoneyPattern = pattern(1234.5);
    l.negativeMoneyPattern = pattern(-1234.5);
    // Without a '#' money() would drop the amount, so the plain forms take the place of such a
    // pattern.
    if (!l.positiveMoneyPattern.contains(QLatin1Char('#')))
        l.positiveMoneyPattern = QStringLiteral("#");
    if (!l.negativeMoneyPattern.contains(QLatin1Char('#')))
        l.negativeMoneyPattern = QStringLiteral("-#");
    return l;
}

TNumberLocale TNumberLocale::current()
{
    return fromLocale(QLocale());
}

namespace NumberFormat {

namespace {

constexpr double kPowersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};

// `value` as m / 10^k with k from 0 to 6 and |m| below 10^15, when it is exactly the double
// nearest to that decimal: then m, k are the digits any correct rounding to 15 significant
// digits or to k or more decimals gives.
std::optional<std::pair<qint64, int>> shortDecimal(double value)
{
    // Also true for NaN and infinities, which therefore leave at once.
    if (!(std::fabs(value) < 1e12))
        return std::nullopt;
    // Tries the fewest decimals first, e.g. 19.99: k=0 gives 20, k=1 gives 200/10 = 20, both
    // unequal, and k=2 gives round(1998.99…) = 1999 with 1999/100 == 19.99, so (1999, 2).
    for (int k = 0; k <= 6; ++k) {
        const double scaled = std::round(value * kPowersOfTen[k]);
        // A larger k only makes the scaled value bigger, so the search ends here; the bound also
        // keeps m inside qint64.
        if (std::fabs(scaled) >= 1e15)
            return std::nullopt;
        if (scaled / kPowersOfTen[k] == value)
            return std::pair {qint64(scaled), k};
    }
    return std::nullopt;
}

// m / 10^k written out: at least `minDecimals` decimals when `pad`, else no trailing zeros.
QString digitsWithPoint(qint64 m, int k, QChar separator, bool pad, int minDecimals = 0)
{
    char16_t digits[24];
    int count = 0;
    // Negated as unsigned, so the magnitude is formed without signed overflow.
    quint64 rest = m < 0 ? quint64(0) - quint64(m) : quint64(m);
    do {
        digits[count++] = char16_t(u'0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    // digits holds the number backwards; k of them are decimals.
    int decimals = k;
    int skip = 0;
    if (!pad) {
        // Without padding, trailing zero decimals are dropped: m=1500, k=2 holds "0051" backwards,
        // two zeros go and the result is "15". With padding, m=1999, k=2, minDecimals 3 gives
        // "19.990".
        while (decimals > 0 && skip < count && digits[skip] == u'0') {
            ++skip;
            --decimals;
        }
    }
    char16_t out[48];
    int n = 0;
    if (m < 0)
        out[n++] = u'-';
    const int intDigits = count - k;
    // m below 10^k, e.g. m=5, k=2: a 0 before the point, then d=1 lies past the stored digits and
    // writes '0', d=0 writes '5': "0.05".
    if (intDigits <= 0)
        out[n++] = u'0';
    for (int d = count - 1; d >= k; --d)
        out[n++] = digits[d];
    const int shownDecimals = pad ? std::max(k, minDecimals) : decimals;
    if (shownDecimals > 0) {
        out[n++] = separator.unicode();
        for (int d = k - 1; d >= k - shownDecimals; --d)
            out[n++] = d >= 0 ? (d < count ? digits[d] : u'0') : u'0';
    }
    return QString(reinterpret_cast<const QChar *>(out), n);
}

} // namespace

QString general(double value, QChar decimalSeparator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0.0)
        return QStringLiteral("0");

    // The quick path is skipped below 1e-5 so that it cannot write 0.000001 plainly where the rule
    // below writes 1E-6.
    if (const auto quick = std::fabs(value) >= 1e-5 ? shortDecimal(value) : std::nullopt) {
        // Few decimals (prices, tax rates): no need for the full conversion.
        const auto [m, k] = *quick;
        return digitsWithPoint(m, k, decimalSeparator, false);
    }
    // 15 significant digits: d.dddddddddddddde±x. Qt formats independently of the C locale,
    // which QCoreApplication sets from the environment. The rest works on the characters in
    // place: long pages format many numbers.
    const QString e = QString::number(value, 'e', 14);
    const QChar *c = e.constData();
    const qsizetype size = e.size();
    const bool negative = c[0] == QLatin1Char('-');
    qsizetype pos = negative ? 1 : 0;
    char16_t digits[20];
    int count = 0;
    // E.g. "1.23450000000000e+20": fifteen digits without the point, then the exponent loop skips
    // '+' and reads 20; the trailing zeros go next, leaving "12345".
    for (; pos < size && c[pos] != QLatin1Char('e'); ++pos)
        if (c[pos] != QLatin1Char('.') && count < 20)
            digits[count++] = c[pos].unicode();
    int exponent = 0;
    bool exponentNegative = false;
    for (++pos; pos < size; ++pos) {
        if (c[pos] == QLatin1Char('-'))
            exponentNegative = true;
        else if (c[pos] >= QLatin1Char('0') && c[pos] <= QLatin1Char('9'))
            exponent = exponent * 10 + (c[pos].unicode() - u'0');
    }
    if (exponentNegative)
        exponent = -exponent;
    // At least one digit is kept.
    while (count > 1 && digits[count - 1] == u'0')
        --count;

    char16_t out[48];
    int n = 0;
    if (negative)
        out[n++] = u'-';
    const char16_t sep = decimalSeparator.unicode();
    // Plain notation for exponents -5 to 14, i.e. magnitudes from 1e-5 to below 1e15: 0.000012345
    // (exponent -5) becomes "0.", four zeros and "12345".
    if (exponent >= -5 && exponent < 15) {
        if (exponent < 0) {
            out[n++] = u'0';
            out[n++] = sep;
            for (int k = 0; k < -exponent - 1; ++k)
                out[n++] = u'0';
            for (int k = 0; k < count; ++k)
                out[n++] = digits[k];
        } else {
            // Integer digits beyond the significant ones are filled with '0': 1.5e14 (digits "15",
            // exponent 14) becomes "15" and thirteen zeros.
            const int intDigits = exponent + 1;
            for (int k = 0; k < intDigits; ++k)
                out[n++] = k < count ? digits[k] : u'0';
            if (count > intDigits) {
                out[n++] = sep;
                for (int k = intDigits; k < count; ++k)
                    out[n++] = digits[k];
            }
        }
    } else {
        out[n++] = digits[0];
        if (count > 1) {
            out[n++] = sep;
            for (int k = 1; k < count; ++k)
                out[n++] = digits[k];
        }
        // The exponent is written with 'E', a '-' only when negative and no leading zeros:
        // "1.2345E20", "1E-6".
        out[n++] = u'E';
        if (exponent < 0)
            out[n++] = u'-';
        char16_t exp[8];
        int m = 0;
        for (int rest = exponent < 0 ? -exponent : exponent; rest > 0 || m == 0; rest /= 10)
            exp[m++] = char16_t(u'0' + rest % 10);
        while (m > 0)
            out[n++] = exp[--m];
    }
    return QString(reinterpret_cast<const QChar *>(out), n);
}

// Only the separator, without working out the money patterns: saving a large project
// formats many numbers.
static QChar currentDecimalSeparator()
{
    const QString dec = QLocale().decimalPoint();
    return dec.isEmpty() ? QLatin1Char('.') : dec.at(0);
}

QString general(double value)
{
    return general(value, currentDecimalSeparator());
}

QString generalScript(double value)
{
    // Always '.', whatever the user's locale.
    return general(value, QLatin1Char('.'));
}

static QString fixedDigits(double value, int decimals, bool &negative)
{
    // Exactly a decimal with no more places than asked for, and small enough that the binary
    // value lies much nearer to it than to the next one with that many places: nothing to round.
    const auto quick = std::fabs(value) < std::pow(10.0, 14 - decimals) ? shortDecimal(value) : std::nullopt;
    // A short decimal with more places than asked, e.g. 19.99 to one decimal, needs rounding and
    // takes the other path.
    if (quick && quick->second <= decimals) {
        negative = quick->first < 0;
        // The magnitude is written padded to the decimals asked, and the sign is returned apart:
        // -19.99 to three decimals gives "19.990" with negative set. The point is always '.' here;
        // callers replace it.
        return digitsWithPoint(negative ? -quick->first : quick->first, quick->second, QLatin1Char('.'), true,
                               decimals);
    }
    QString s = QString::number(value, 'f', decimals);
    negative = s.startsWith(QLatin1Char('-'));
    if (negative)
        s.remove(0, 1);
    // "-0.00" is shown without a sign.
    if (negative && s.count(QLatin1Char('0')) == s.size() - (decimals > 0 ? 1 : 0))
        negative = false;
    return s;
}

QString fixed(double value, int decimals, QChar decimalSeparator)
{
    bool negative = false;
    // A negative count of decimals is taken as 0.
    QString s = fixedDigits(value, std::max(decimals, 0), negative);
    s.replace(QLatin1Char('.'), decimalSeparator);
    return negative ? QLatin1Char('-') + s : s;
}

QString fixed2(double value, QChar decimalSeparator)
{
    return fixed(value, 2, decimalSeparator);
}

QString fixed2(double value)
{
    return fixed2(value, TNumberLocale::current().decimalSeparator);
}

QString roundedScript(double value, int decimals)
{
    // Read back from the written digits, so the rounding can never differ from the shown text.
    if (const auto rounded = parse(fixed(value, decimals, QLatin1Char('.')), QLatin1Char('.')))
        return generalScript(*rounded);
    return generalScript(value);
}

QString money(double value, const TNumberLocale &locale)
{
    bool negative = false;
    const QString s = fixedDigits(value, locale.currencyDecimals, negative);
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? s : s.left(dot);
    const QString fracPart = dot < 0 ? QString() : s.mid(dot + 1);
    QString grouped;
    // A group size of 0 or less falls back to 3.
    const int g = locale.groupSize > 0 ? locale.groupSize : 3;
    for (qsizetype i = 0; i < intPart.size(); ++i) {
        // A separator goes before the digit whose count of digits to its right, itself included,
        // is a multiple of g: "1234567" with g=3 gets one before '2' and one before '5', giving
        // "1.234.567" with '.' as separator.
        if (i > 0 && (intPart.size() - i) % g == 0)
            grouped += locale.groupSeparator;
        grouped += intPart.at(i);
    }
    QString amount = grouped;
    if (!fracPart.isEmpty())
        amount += locale.decimalSeparator + fracPart;
    QString pattern = negative ? locale.negativeMoneyPattern : locale.positiveMoneyPattern;
    // The amount carries no sign; sign and symbol placement come from the pattern alone, and every
    // '#' is replaced.
    pattern.replace(QLatin1Char('#'), amount);
    return pattern;
}

QString money(double value)
{
    return money(value, TNumberLocale::current());
}

std::optional<double> parse(const QString &text, QChar decimalSeparator)
{
    // No number we write or anyone types is this long; converting millions of digits from a
    // crafted file would take seconds for nothing.
    constexpr qsizetype kMaxLength = 1000;
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > kMaxLength)
        return std::nullopt;
    QByteArray c;
    c.reserve(t.size());
    qsizetype i = 0;
    // A leading sign is copied as it is; a sign alone then fails below for want of digits.
    if (t.at(0) == QLatin1Char('+') || t.at(0) == QLatin1Char('-')) {
        c += char(t.at(0).unicode());
        ++i;
    }
    bool digits = false;
    bool sep = false;
    // Stops at the first other character. Group separators are not read: "1.234,5" with ',' stops
    // at '.', which is no exponent, so it fails; a second decimal separator fails the same way.
    for (; i < t.size(); ++i) {
        const QChar ch = t.at(i);
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            c += char(ch.unicode());
            digits = true;
        } else if (ch == decimalSeparator && !sep) {
            c += '.';
            sep = true;
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;
    // The exponent needs at least one digit and nothing may follow it: "1e" and "1e5x" both fail.
    if (i < t.size()) {
        const QChar e = t.at(i);
        if (e != QLatin1Char('e') && e != QLatin1Char('E'))
            return std::nullopt;
        c += 'e';
        ++i;
        if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
            c += char(t.at(i++).unicode());
        bool expDigits = false;
        for (; i < t.size(); ++i) {
            const QChar ch = t.at(i);
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
                return std::nullopt;
            c += char(ch.unicode());
            expDigits = true;
        }
        if (!expDigits)
            return std::nullopt;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(QString::fromLatin1(c), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> parse(const QString &text)
{
    return parse(text, currentDecimalSeparator());
}

std::optional<double> parseAnySeparator(const QString &text)
{
    // ',' is tried first: "1,5" gives 1.5 there, while "1.5" fails at the '.' and succeeds with
    // '.'.
    if (auto v = parse(text, QLatin1Char(',')))
        return v;
    return parse(text, QLatin1Char('.'));
}

std::optional<qint64> parseInt(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Only digits may follow an optional sign; a sign alone, inner spaces or a point fail before
    // conversion.
    qsizetype i = (t.at(0) == QLatin1Char('+') || t.at(0) == QLatin1Char('-')) ? 1 : 0;
    if (i == t.size())
        return std::nullopt;
    for (qsizetype k = i; k < t.size(); ++k)
        if (t.at(k) < QLatin1Char('0') || t.at(k) > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    // A number outside qint64, such as twenty nines, fails here.
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace NumberFormat
