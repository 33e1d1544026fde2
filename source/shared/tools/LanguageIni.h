#pragma once

#include <QString>

#include <functional>

class TIniFile;

namespace LanguageIni {

// Full path of "lang.ini" in the application folder.
QString fileName();

// Value := the text of `ident` in `section` of "lang.ini" (empty when the key is missing).
// A missing file shows "Language-file doesnt exist!" and leaves `value` unchanged.
void ReadLanguageIniFile(const QString &section, const QString &ident, QString &value);

// The text of `ident` in the language in effect, read afresh from the file; empty when missing.
QString text(const QString &ident);

// Looks texts up like text(), but reads the file only on the first lookup: for a caller
// that asks for many keys in one go (a page with hundreds of fields). While the file is
// missing every lookup reports it, as text() does.
std::function<QString(const QString &ident)> cachedText();

// The whole file, for callers that look up many keys at once (empty when missing).
TIniFile load();

} // namespace LanguageIni
