#pragma once

#include "shared/tools/NumberFormat.h"

#include <QString>

#include <functional>

// What a page generation needs besides the project. Every member has a working default, so
// the main window passes `{}`; tests fix the form id, the folder and the key.
struct TCodeExportContext
{
    // Folder of "template.htm" and "cal/cal.css"; empty: the application folder.
    QString resourceFolder;
    // Number conventions for the price cells and option prices.
    TNumberLocale locale = TNumberLocale::current();
    // Text of a "lang.ini" key in the language in effect; empty: read "lang.ini".
    std::function<QString(const QString &ident)> languageText;
    // Draws the form id, below 10,000,000; empty: the system's random generator.
    std::function<quint32()> formIdSource;
    // Key of the hidden-value scrambling; 0: the key from "ProgramSettings.ini".
    quint8 scrambleKey = 0;
};
