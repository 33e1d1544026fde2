/*
 * Parses INI text into sections kept in file order. Each section holds entries kept in file order,
 * and each list has a hash from the case-folded name to its position, so look-ups ignore letter
 * case. fromText fills the structure through Data::insert and Section::insert, which return an
 * existing item instead of adding a duplicate; toText writes it back in stored order. Copies share
 * Data, and setValue, through the non-const d, detaches a shared copy before changing it.
 */
#include "IniFile.h"

TIniFile TIniFile::fromText(const QString &text)
{
    TIniFile ini;
    Data &data = *ini.d;
    Section *current = nullptr;
    // Splitting on "\n" alone leaves a "\r" from CRLF text at the line end, which trimmed() then
    // removes.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // A repeated header returns the existing section, so two "[A]" blocks merge into one,
            // and the first value of a key still wins.
            current = &data.insert(line.mid(1, line.size() - 2).trimmed());
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Lines without "=" and key lines before any section header are dropped.
        if (eq < 0 || !current)
            continue;
        current->insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return ini;
}

TIniFile TIniFile::load(const QString &path, SafeFile::TReadResult *error)
{
    SafeFile::TReadResult read = SafeFile::readAll(path, SafeFile::kMaxIniSize);
    if (!read.ok()) {
        if (error)
            *error = std::move(read);
        return TIniFile();
    }
    QByteArray bytes = std::move(read.bytes);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return fromText(QString::fromUtf8(bytes));
}

QString TIniFile::toText() const
{
    QString out;
    bool first = true;
    for (const Section &s : d->sections) {
        // Sections are separated by one empty line; a section without entries is still written as
        // its header.
        if (!first)
            out += QLatin1Char('\n');
        first = false;
        out += QLatin1Char('[') + s.name + QLatin1String("]\n");
        for (const Entry &e : s.entries)
            out += e.key + QLatin1Char('=') + e.value + QLatin1Char('\n');
    }
    return out;
}

QString TIniFile::save(const QString &path) const
{
    return SafeFile::write(path, toText().toUtf8());
}

const TIniFile::Entry *TIniFile::Section::find(const QString &key) const
{
    const auto it = index.constFind(key.toCaseFolded());
    // The index holds a position, not a pointer, because the vector may move its elements when it
    // grows.
    return it == index.cend() ? nullptr : &entries[size_t(*it)];
}

TIniFile::Entry &TIniFile::Section::insert(const QString &key, const QString &value)
{
    const QString folded = key.toCaseFolded();
    if (const auto it = index.constFind(folded); it != index.cend())
        return entries[size_t(*it)];
    index.insert(folded, qsizetype(entries.size()));
    return entries.emplace_back(Entry {key, value});
}

const TIniFile::Section *TIniFile::Data::find(const QString &name) const
{
    const auto it = index.constFind(name.toCaseFolded());
    return it == index.cend() ? nullptr : &sections[size_t(*it)];
}

TIniFile::Section &TIniFile::Data::insert(const QString &name)
{
    const QString folded = name.toCaseFolded();
    if (const auto it = index.constFind(folded); it != index.cend())
        return sections[size_t(*it)];
    index.insert(folded, qsizetype(sections.size()));
    return sections.emplace_back(Section {name, {}, {}});
}

const TIniFile::Section *TIniFile::findSection(const QString &name) const
{
    return d->find(name);
}

QStringList TIniFile::sections() const
{
    QStringList out;
    for (const Section &s : d->sections)
        out << s.name;
    return out;
}

bool TIniFile::hasSection(const QString &section) const
{
    return findSection(section) != nullptr;
}

bool TIniFile::hasKey(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    return s && s->find(key);
}

QString TIniFile::value(const QString &section, const QString &key, const QString &fallback) const
{
    if (const Section *s = findSection(section))
        if (const Entry *e = s->find(key))
            return e->value;
    return fallback;
}

int TIniFile::intValue(const QString &section, const QString &key, int fallback) const
{
    bool ok = false;
    // A missing key gives an empty text, which fails toInt and so yields the fallback.
    const int v = value(section, key).trimmed().toInt(&ok);
    return ok ? v : fallback;
}

void TIniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    // insert keeps an existing entry's value, so this assignment is what overwrites it; the key
    // keeps the spelling it was first stored with.
    d->insert(section).insert(key, value).value = value;
}
