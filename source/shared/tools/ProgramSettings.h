#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// The program-wide settings in "ProgramSettings.ini" in the data folder. The file is written
// with its defaults on the first start and never changed at start-up afterwards; every other
// operation opens it afresh. The language in effect is always "Deutsch".
class TProgramSettings
{
public:
    // Writes the first-start file when missing and reads the language list of "lang.ini".
    // Throws TFileError when the first-start file cannot be written.
    TProgramSettings();

    const QString &IniFileName() const { return m_iniFileName; }
    // The section names of "lang.ini" in file order; empty when it is missing.
    const QStringList &LanguageList() const { return m_languageList; }

    void CreateSettingFile();

    QString GetLanguage() const { return QStringLiteral("Deutsch"); }
    // Stores `value` ("Deutsch" when empty) as Language/lang, when the file exists.
    void SetLanguage(const QString &value);
    // LastUsed/ShownNumber; 5 when the file or the key is missing or not a whole number.
    int GetNumLastUsed() const;
    void SetNumLastUsed(int value);
    QString LanguageShort() const;
    // One value of the file, "Error" when the key is missing; a missing file shows
    // "Setting-file doesnt exist!" and gives an empty text.
    QString ReadSettingsIniFile(const QString &section, const QString &ident) const;
    QString GetHelpFormmailHTMFile() const;

    // The program-wide instance, made by the main window.
    static TProgramSettings *instance();
    static TProgramSettings &create();
    static void destroy();

private:
    bool fileExists() const;
    void write(const QString &section, const QString &key, const QString &value);

    QString m_iniFileName;
    QStringList m_languageList;
};

// The program-wide settings object; made on first use when the main window has not made it.
TProgramSettings &ProgramSettings();

class TIniFile;
// The settings file at `path`. A file that is there but may not be read (a folder, a FIFO, too
// large, no permission) reads as empty, so every default applies, and is reported once until
// it can be read again.
TIniFile ReadProgramSettingsFile(const QString &path);
