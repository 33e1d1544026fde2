#pragma once

#include "shared/tools/XmlElement.h"

#include <QString>

#include <optional>

// Values in the children of a project-file element. Truth values are written "-1"/"0" and
// read from any number (0 false) or "True"/"False" in any letter case. A required value
// that is missing throws TXmlMissing, one that does not convert throws TXmlError; an
// optional one falls back to its default in both cases.
namespace XmlValue {

QString boolText(bool value);
std::optional<bool> parseBool(const QString &text);
// A whole number as the files hold it: ASCII decimal digits with an optional sign, nothing
// around them (" 2" is malformed), within the range of int.
std::optional<int> parseWhole(const QString &text);

// The start of a text from a file, for a message: a hostile file may hold megabytes in one.
QString shownStart(const QString &text);
// The error for a value that does not convert: the element's name and the value's start.
TXmlError badValue(const QString &name, const QString &text);

void addText(TXmlElement &node, const QString &name, const QString &value);
void addBool(TXmlElement &node, const QString &name, bool value);
void addInt(TXmlElement &node, const QString &name, int value);
// General form with the current locale's decimal separator.
void addNumber(TXmlElement &node, const QString &name, double value);

QString readText(const TXmlElement &node, const QString &name);
QString readText(const TXmlElement &node, const QString &name, const QString &fallback);
bool readBool(const TXmlElement &node, const QString &name);
bool readBool(const TXmlElement &node, const QString &name, bool fallback);
int readInt(const TXmlElement &node, const QString &name);
int readInt(const TXmlElement &node, const QString &name, int fallback);
// Accepts "," or "." as the decimal separator.
double readNumber(const TXmlElement &node, const QString &name);

} // namespace XmlValue
