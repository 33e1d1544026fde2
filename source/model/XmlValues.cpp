/*
 * Converts single values in project-file elements to and from text, and builds the error for a
 * value that does not convert. Each required read parses the child's text and throws badValue on
 * failure. Each optional read returns its fallback when the child is absent or its text does not
 * parse.
 */
#include "XmlValues.h"

#include "shared/tools/NumberFormat.h"

#include <limits>

namespace XmlValue {

QString boolText(bool value)
{
    // parseBool reads "-1" back as true, since any nonzero number counts as true.
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

std::optional<bool> parseBool(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    // Any other text must be a number: "0,0" gives false, "2" or "-1" gives true, and text that
    // parses as no number gives nullopt.
    if (const auto v = NumberFormat::parseAnySeparator(t))
        return *v != 0;
    return std::nullopt;
}

std::optional<int> parseWhole(const QString &text)
{
    // The general parser allows blanks around the number; a file may not.
    if (text != text.trimmed())
        return std::nullopt;
    const auto v = NumberFormat::parseInt(text);
    // The wider parse result is range-checked, so "3000000000" fails instead of wrapping.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*v);
}

QString shownStart(const QString &text)
{
    constexpr qsizetype kShown = 60;
    // Cuts at 60 UTF-16 units and marks the cut with an ellipsis; shorter text comes back
    // unchanged.
    return text.size() > kShown ? text.left(kShown) + QStringLiteral("…") : text;
}

TXmlError badValue(const QString &name, const QString &text)
{
    return TXmlError(QStringLiteral("Element \"%1\": ungültiger Wert \"%2\".").arg(name, shownStart(text)));
}

void addText(TXmlElement &node, const QString &name, const QString &value)
{
    node.addChild(name, value);
}

void addBool(TXmlElement &node, const QString &name, bool value)
{
    node.addChild(name, boolText(value));
}

void addInt(TXmlElement &node, const QString &name, int value)
{
    node.addChild(name, QString::number(value));
}

void addNumber(TXmlElement &node, const QString &name, double value)
{
    node.addChild(name, NumberFormat::general(value));
}

QString readText(const TXmlElement &node, const QString &name)
{
    return node.childText(name);
}

QString readText(const TXmlElement &node, const QString &name, const QString &fallback)
{
    return node.childText(name, fallback);
}

bool readBool(const TXmlElement &node, const QString &name)
{
    const QString t = node.childText(name);
    const auto v = parseBool(t);
    if (!v)
        throw badValue(name, t);
    return *v;
}

bool readBool(const TXmlElement &node, const QString &name, bool fallback)
{
    const TXmlElement *e = node.find(name);
    if (!e)
        return fallback;
    // A value that is present but does not parse also gives the fallback, not an error.
    return parseBool(e->text()).value_or(fallback);
}

int readInt(const TXmlElement &node, const QString &name)
{
    const QString t = node.childText(name);
    const auto v = parseWhole(t);
    if (!v)
        throw badValue(name, t);
    return *v;
}

int readInt(const TXmlElement &node, const QString &name, int fallback)
{
    const TXmlElement *e = node.find(name);
    if (!e)
        return fallback;
    // As with readBool, a malformed " 2" gives the fallback here.
    return parseWhole(e->text()).value_or(fallback);
}

double readNumber(const TXmlElement &node, const QString &name)
{
    const QString t = node.childText(name);
    const auto v = NumberFormat::parseAnySeparator(t);
    if (!v)
        throw badValue(name, t);
    return *v;
}

} // namespace XmlValue
