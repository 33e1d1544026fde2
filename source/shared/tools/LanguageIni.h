#pragma once

#include <QString>

#include <functional>

class TIniFile;

namespace LanguageIni {

// Full path of "lang.ini" in the application folder.
QString fileName();

// The program's own German text for a message-box button or a message key, so that a
// broken "lang.ini" never leaves a button or a message blank; empty for any other key.
QString builtInText(const QString &ident);

// A file that is missing or cannot be read (a folder, no permission) is reported once, with
// its path, by whichever of the functions below first needs it; again only after it could
// be read in between. The file is read once and kept; it is read again only after it has
// changed on disk, so a look-up costs one stat, not a read.

// Value := the text of `ident` in `section` of "lang.ini"; a text missing or empty there
// gives builtInText(). Without a file and a built-in text `value` stays unchanged.
void ReadLanguageIniFile(const QString &section, const QString &ident, QString &value);

// The text of `ident` in the language in effect, else builtInText(); empty when neither has one.
QString text(const QString &ident);

// Looks texts up like text(), but reads the file only on the first lookup: for a caller
// that asks for many keys in one go (a page with hundreds of fields).
std::function<QString(const QString &ident)> cachedText();

// The whole file, for callers that look up many keys at once (empty when missing).
TIniFile load();

} // namespace LanguageIni
