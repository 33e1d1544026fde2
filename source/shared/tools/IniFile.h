#pragma once

#include "SafeFile.h"

#include <QHash>
#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

#include <vector>

// Our own INI reader/writer: sections and keys found regardless of letter case, sections kept
// in file order, values taken verbatim after the first "=" (commas, quotes, semicolons stay).
// Lines beginning with ";" and empty lines are ignored; blanks around keys and values dropped.
// Reading and look-ups take time linear in the text; copies share the data until one changes.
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
        QHash<QString, qsizetype> index; // case-folded key -> its entry
        const Entry *find(const QString &key) const;
        // The entry of `key`, added with `value` when missing; the first entry of a key wins.
        Entry &insert(const QString &key, const QString &value);
    };
    struct Data : QSharedData
    {
        std::vector<Section> sections;
        QHash<QString, qsizetype> index; // case-folded name -> its section
        const Section *find(const QString &name) const;
        Section &insert(const QString &name);
    };
    const Section *findSection(const QString &name) const;

    QSharedDataPointer<Data> d {new Data};
};
