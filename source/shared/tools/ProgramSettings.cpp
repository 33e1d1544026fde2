/*
 * Keeps the program-wide settings in an INI file in the application data folder. The constructor
 * writes a default file once if none exists. Every getter and setter then loads the file afresh,
 * so apart from the language list nothing is cached between calls. Reads go through
 * ReadProgramSettingsFile, which reports an unreadable file only once. Writes go through write(),
 * which will not save over a file it failed to read. One instance lives in g_instance, made by
 * create() or on first use by ProgramSettings().
 */
#include "ProgramSettings.h"

#include "IniFile.h"
#include "LanguageIni.h"
#include "TarvPlatform.h"
#include "UserMessages.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>

namespace {
const QString kLanguage = QStringLiteral("Language");
const QString kLang = QStringLiteral("lang");
const QString kLastUsed = QStringLiteral("LastUsed");
const QString kShownNumber = QStringLiteral("ShownNumber");
constexpr int kDefaultShownNumber = 5;

std::unique_ptr<TProgramSettings> g_instance;
// Set once an unreadable file has been reported, and cleared again as soon as the file reads or is
// missing. It is atomic so that concurrent readers still show a single message.
std::atomic<bool> g_unreadableReported {false};
} // namespace

TIniFile ReadProgramSettingsFile(const QString &path)
{
    SafeFile::TReadResult fault;
    TIniFile ini = TIniFile::load(path, &fault);
    // A missing file counts as fine, so a later unreadable file is reported again. exchange(true)
    // returns the old flag, so only the first failing read after a reset shows the message.
    if (fault.ok() || fault.fault == SafeFile::TReadFault::Missing)
        g_unreadableReported = false;
    else if (!g_unreadableReported.exchange(true))
        UserMessages::showMessage(
            QStringLiteral("Die Programmeinstellungen „%1“ können nicht gelesen werden: %2 Kalumo verwendet die "
                           "voreingestellten Werte.")
                .arg(QDir::toNativeSeparators(path), fault.what));
    return ini;
}

TProgramSettings::TProgramSettings()
    : m_iniFileName(TTarvPlatform::GetApplicationDataFolder(QStringLiteral("ProgramSettings.ini")))
{
    // May throw TFileError, which then leaves the constructor; the language list is read only
    // after the file exists.
    CreateSettingFile();
    const QString langFile = LanguageIni::fileName();
    if (QFileInfo::exists(langFile))
        m_languageList = LanguageIni::load().sections();
}

bool TProgramSettings::fileExists() const
{
    return QFileInfo::exists(m_iniFileName);
}

void TProgramSettings::CreateSettingFile()
{
    if (fileExists())
        return;
    const QString folder = QFileInfo(m_iniFileName).absolutePath();
    // mkdir makes only the last folder level and its result is not checked; a failure surfaces as
    // the save error below.
    QDir().mkdir(folder);
    TIniFile ini;
    ini.setValue(kLanguage, kLang, TTarvPlatform::GetLanguage());
    ini.setValue(kLastUsed, kShownNumber, QString::number(kDefaultShownNumber));
    const QString error = ini.save(m_iniFileName);
    if (!error.isEmpty())
        throw TFileError(
            QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2").arg(m_iniFileName, error));
}

void TProgramSettings::write(const QString &section, const QString &key, const QString &value)
{
    // A file deleted after start-up makes every setter a silent no-op.
    if (!fileExists())
        return;
    SafeFile::TReadResult fault;
    // The whole file is loaded so that saving keeps every other section and key.
    TIniFile ini = TIniFile::load(m_iniFileName, &fault);
    // Writing one value into an empty copy would throw every other setting away.
    if (!fault.ok())
        throw TFileError(fault.reason + QStringLiteral(" Sie bleibt unverändert."));
    ini.setValue(section, key, value);
    const QString error = ini.save(m_iniFileName);
    if (!error.isEmpty())
        throw TFileError(
            QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2").arg(m_iniFileName, error));
}

void TProgramSettings::SetLanguage(const QString &value)
{
    write(kLanguage, kLang, value.isEmpty() ? QStringLiteral("Deutsch") : value);
}

int TProgramSettings::GetNumLastUsed() const
{
    if (!fileExists())
        return kDefaultShownNumber;
    // intValue falls back to 5 for a missing or non-numeric value.
    return ReadProgramSettingsFile(m_iniFileName).intValue(kLastUsed, kShownNumber, kDefaultShownNumber);
}

void TProgramSettings::SetNumLastUsed(int value)
{
    write(kLastUsed, kShownNumber, QString::number(value));
}

QString TProgramSettings::LanguageShort() const
{
    const QString lang = GetLanguage();
    if (lang == QLatin1String("Deutsch"))
        return QStringLiteral("de");
    // The spelling must match exactly ("Francais" without a cedilla); any other value gives "en".
    // Because GetLanguage returns "Deutsch", the result here is "de".
    if (lang == QLatin1String("Francais"))
        return QStringLiteral("fr");
    return QStringLiteral("en");
}

QString TProgramSettings::ReadSettingsIniFile(const QString &section, const QString &ident) const
{
    if (!fileExists()) {
        UserMessages::showMessage(QStringLiteral("Setting-file doesnt exist!"));
        return QString();
    }
    const TIniFile ini = ReadProgramSettingsFile(m_iniFileName);
    // "Error" lets a caller tell a missing key from a key with an empty value.
    if (!ini.hasKey(section, ident))
        return QStringLiteral("Error");
    return ini.value(section, ident);
}

QString TProgramSettings::GetHelpFormmailHTMFile() const
{
    return GetLanguage() == QLatin1String("Deutsch") ? QStringLiteral("de_formmailer.htm")
                                                     : QStringLiteral("en_formmailer.htm");
}

TProgramSettings *TProgramSettings::instance()
{
    return g_instance.get();
}

TProgramSettings &TProgramSettings::create()
{
    // Replaces any earlier instance, so references taken from the old one no longer point to a
    // live object.
    g_instance = std::make_unique<TProgramSettings>();
    return *g_instance;
}

void TProgramSettings::destroy()
{
    g_instance.reset();
}

TProgramSettings &ProgramSettings()
{
    // Creating here can throw TFileError from the constructor.
    if (!TProgramSettings::instance())
        return TProgramSettings::create();
    return *TProgramSettings::instance();
}
