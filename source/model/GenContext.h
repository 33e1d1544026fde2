#pragma once

#include "shared/tools/NumberFormat.h"

#include <QString>

#include <functional>

class TProject;

// What the field, option and article generators need from the project and the program:
// the currency text, the error colour, the number conventions and the language texts.
// A default context uses the current locale and reads lang.ini once, on its first lookup.
struct TGenContext
{
    TGenContext();

    QString currency;
    QString errorColor;
    TNumberLocale numbers;
    // Text of a lang.ini key in the language in effect (empty when missing).
    std::function<QString(const QString &key)> lang;

    QString text(const QString &key) const;

    // Currency ("edtWaehrung") and error colour ("edtErrorColor") from the project's settings.
    static TGenContext fromProject(const TProject &project);
};
