/*
 * Reads "lang.ini" for text look-ups, falling back to the built-in texts. readFile is the only
 * path to the file. Under a mutex it compares the file's stat stamp with the cached copy and reads
 * the file again only when they differ. It tells the user of a failure once, until a read succeeds
 * again. text, ReadLanguageIniFile, load and the closures from cachedText all go through readFile,
 * and lookUp replaces a missing or empty value with builtInText.
 */
#include "LanguageIni.h"

#include "IniFile.h"
#include "TarvPlatform.h"
#include "UserMessages.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>

namespace LanguageIni {

namespace {

// Set while the file is missing and the user has been told so; cleared once it can be read.
std::atomic<bool> g_reported {false};

// What tells one version of the file from another without reading it.
struct TStamp
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified {};
    timespec changed {};
    // Every field must match: a rewrite with the same size is told apart by the modification and
    // change times to the nanosecond, and a replaced file by its device and inode.
    bool operator==(const TStamp &o) const
    {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

std::optional<TStamp> stampOf(const QString &path)
{
    struct stat st = {};
    // A path that exists but is not a regular file, such as a folder, gives no stamp, so it is
    // never served from the cache and goes on to TIniFile::load.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return TStamp {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// The file as last read; read again only when it has changed since.
struct TCache
{
    QString path;
    TStamp stamp;
    TIniFile file;
};
std::mutex g_cacheMutex;
std::optional<TCache> g_cache;

// The file, or nullopt when it is missing or cannot be read; the first failure is reported.
std::optional<TIniFile> readFile()
{
    const QString path = fileName();
    const std::optional<TStamp> stamp = stampOf(path);
    if (stamp) {
        const std::lock_guard lock(g_cacheMutex);
        // The cache holds one file; a different path or any change in the stamp falls through to a
        // fresh read.
        if (g_cache && g_cache->path == path && g_cache->stamp == *stamp) {
            g_reported = false;
            return g_cache->file;
        }
    }
    SafeFile::TReadResult fault;
    // The file is read without holding the lock; only storing into the cache takes it.
    TIniFile file = TIniFile::load(path, &fault);
    if (fault.ok()) {
        g_reported = false;
        // Without a stamp nothing is cached, so the next call reads the file again.
        if (stamp) {
            const std::lock_guard lock(g_cacheMutex);
            g_cache = TCache {path, *stamp, file};
        }
        return file;
    }
    // exchange sets the flag and returns its old value, so of several failing calls only the first
    // since the last good read shows the message.
    if (!g_reported.exchange(true)) {
        UserMessages::showMessage(
            QStringLiteral("Die Sprachdatei „%1“ kann nicht verwendet werden: %2 Kalumo zeigt seine eingebauten "
                           "deutschen Texte.")
                .arg(QDir::toNativeSeparators(path), fault.what));
    }
    return std::nullopt;
}

QString lookUp(const std::optional<TIniFile> &file, const QString &section, const QString &ident)
{
    const QString value = file ? file->value(section, ident) : QString();
    // An empty value counts as missing, so a key set to nothing in the file still shows the
    // built-in text.
    return value.isEmpty() ? builtInText(ident) : value;
}

QString lookUp(const std::optional<TIniFile> &file, const QString &ident)
{
    return lookUp(file, TTarvPlatform::LanguageInEffect(), ident);
}

} // namespace

QString fileName()
{
    return TTarvPlatform::GetApplicationFolder(QStringLiteral("lang.ini"));
}

QString builtInText(const QString &ident)
{
    struct Text
    {
        const char *ident;
        const char *text;
    };
    static constexpr Text kTexts[] = {
        {"155", "OK"},
        {"156", "Abbrechen"},
        {"txtYes", "Ja"},
        {"txtNo", "Nein"},
        {"txtCancel", "Abbrechen"},
        {"48", "Kalenderfeld"},
        {"txtCalender0", "Bitte geben Sie einen Feldnamen ein."},
        {"txtCalender1", "Es gibt bereits ein Feld mit diesem Namen. Bitte wählen Sie einen anderen Namen."},
        {"txtCalender2", "Das Endjahr darf nicht vor dem Startjahr liegen."},
        {"txtCalender3", "Bitte füllen Sie das Feld"},
        {"txtCalender4", "aus!"},
        {"txtRadioButtons0", "Bitte treffen Sie eine Auswahl im Feld"},
        {"txtRadioButtons1",
         "Bitte geben Sie unter „Werte“ mindestens einen Wert ein oder entfernen Sie das Häkchen bei „Pflichtfeld“."},
        {"txtCheckbox0", "Bitte treffen Sie eine Auswahl im Feld"},
        {"txtCheckbox1", "Bitte kreuzen Sie das Feld"},
        {"txtCheckbox2", "an!"},
        {"txtCheckboxList0", "Bitte wählen Sie in der Gruppe"},
        {"txtCheckboxList1", "mindestens einen Eintrag aus!"},
        {"txtCheckboxList2",
         "Bitte legen Sie mit „Neu“ mindestens eine Checkbox an oder entfernen Sie das Häkchen bei „Pflichtfeld“."},
        {"txtDropDown0", "Bitte wählen Sie einen Eintrag im Feld"},
        {"txtDropDown1",
         "Bitte geben Sie unter „Werte“ mindestens einen Wert ein oder entfernen Sie das Häkchen bei „Pflichtfeld“."},
        {"txtDropDown2", "Bei einer Größe unter 2 oder ohne Zahl zeigt der Browser ein Dropdown, dessen "
                         "erster Wert als „Bitte wählen“ gilt. Bitte geben Sie unter „Werte“ mindestens zwei Werte "
                         "ein oder entfernen Sie das Häkchen bei „Pflichtfeld“."},
        {"txtMultiline0", "Zeichen übrig"},
        {"txtMainFrmDelete", "Soll der Eintrag wirklich gelöscht werden?"},
        {"txtSaveChanges", "Sollen die Änderungen gespeichert werden?"},
        {"txtMinLength0", "Bitte geben Sie als Mindestlänge eine ganze Zahl ab 0 ein."},
        {"txtWholeNumber0", "Bitte geben Sie bei „%1“ eine ganze Zahl ab 0 ein oder lassen Sie das Feld leer."},
        {"txtMultiline1", "Die Vorgabe hat %1 Zeichen, unter „%2“ sind aber nur %3 erlaubt. Bitte kürzen Sie die "
                          "Vorgabe oder erhöhen Sie die Anzahl."},
        {"txtFieldNameReserved", "Der Name „%1“ ist für die Bestelldaten der Bestellseite reserviert. Bitte wählen "
                                 "Sie einen anderen Namen."},
    };
    // Keys match without regard to letter case, as in the file; the first match in table order
    // wins.
    for (const Text &t : kTexts)
        if (ident.compare(QLatin1String(t.ident), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(t.text);
    return QString();
}

void ReadLanguageIniFile(const QString &section, const QString &ident, QString &value)
{
    const std::optional<TIniFile> file = readFile();
    const QString text = lookUp(file, section, ident);
    // With a file, `value` is set even when neither the file nor the table has the key, so it
    // becomes empty; without a file, only a built-in text replaces it.
    if (file || !text.isEmpty())
        value = text;
}

QString text(const QString &ident)
{
    return lookUp(readFile(), ident);
}

std::function<QString(const QString &ident)> cachedText()
{
    // The outer optional records whether the file was read yet and the inner one holds the result,
    // so a missing file is also remembered. Copies of the closure share this through the shared
    // pointer.
    auto file = std::make_shared<std::optional<std::optional<TIniFile>>>();
    return [file](const QString &ident) {
        if (!*file)
            *file = readFile();
        return lookUp(**file, ident);
    };
}

TIniFile load()
{
    // A missing or unreadable file gives an empty TIniFile, on which every value() returns its
    // fallback.
    return readFile().value_or(TIniFile());
}

} // namespace LanguageIni
