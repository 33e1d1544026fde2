#pragma once

#include "SafeFile.h"

#include <QString>
#include <QStringList>

#include <vector>

// Our own INI reader/writer: sections and keys found regardless of letter case, sections kept
// in file order, values taken verbatim after the first "=" (commas, quotes, semicolons stay).
// Lines beginning with ";" and empty lines are ignored; blanks around keys and values dropped.
class TIniFile
{
public:
    TIniFile() = default;

    static TIniFile fromText(const QString &text);
    // Reads a UTF-8 file (a byte-order mark is dropped). A file that is missing or may not be
    // read (see SafeFile) gives an empty object; `error`, when given, then holds the reason.
    static TIniFile load(const QString &path, SafeFile::TReadResult *error = nullptr);

    QString toText() const;
    // Writes through SafeFile::write; returns an empty text on success, else the reason.
    QString save(const QString &path) const;

    QStringList sections() const;
    bool hasSection(const QString &section) const;
    bool hasKey(const QString &section, const QString &key) const;
    QString value(const QString &section, const QString &key, const QString &fallback = QString()) const;
    int intValue(const QString &section, const QString &key, int fallback) const;
    void setValue(const QString &section, const QString &key, const QString &value);

private:
    struct Entry
    {
        QString key;
        QString value;
    };
    struct Section
    {
        QString name;
        std::vector<Entry> entries;
    };
    const Section *findSection(const QString &name) const;
    Section *findSection(const QString &name);

    std::vector<Section> m_sections;
};
