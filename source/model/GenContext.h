#pragma once

#include "shared/tools/NumberFormat.h"

#include <QString>

#include <functional>

class TProject;

// What the field, option and article generators need from the project and the program:
// the currency text, the error colour, the page's charset, the number conventions and the
// language texts.
// A default context uses the current locale and reads lang.ini once, on its first lookup.
struct TGenContext
{
    TGenContext();

    QString currency;
    QString errorColor;
    // The page's charset, in which the browser sends the entries: "utf-8" or "windows-1252".
    QString encoding;
    TNumberLocale numbers;
    // Text of a lang.ini key in the language in effect (empty when missing).
    std::function<QString(const QString &key)> lang;

    QString text(const QString &key) const;
    // Whether the entries arrive as UTF-8; any other charset sends one byte a character.
    bool utf8Page() const;

    // Currency ("edtWaehrung"), error colour ("edtErrorColor") and charset from the project.
    static TGenContext fromProject(const TProject &project);
};
