/*
 * Resolves the program's folders (user data, read-only application data, a private temporary
 * folder) and builds paths in them through Join. Open requests are checked by CheckOpenTarget and
 * then passed to a handler kept at file scope, so Open refuses every target until SetOpenHandler
 * has installed one. The application folder can likewise be pinned by an override held at file
 * scope. Text files are read through SafeFile and rewritten with CR LF line ends, and the locale's
 * language code is mapped to a language name.
 */
#include "TarvPlatform.h"

#include "SafeFile.h"
#include "UserMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Empty means no override; once set it always ends in "/" because SetApplicationFolderOverride
// passes it through withSlash.
QString g_appFolderOverride;
// Empty until SetOpenHandler installs one; until then Open reports that no viewer is available.
TTarvPlatform::OpenHandler g_openHandler;

// Adds "/" only when missing, so "a" and "a/" both give "a/".
QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

QString TTarvPlatform::Join(const QString &folder, const QString &name)
{
    // Join("/x", "/etc/a") gives "/etc/a", Join("/x/", "a") gives "/x/a" and Join("/x", "a") gives
    // "/x/a".
    if (QDir::isAbsolutePath(name) || folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString TTarvPlatform::GetApplicationDataFolder()
{
    return Join(QDir::homePath(), QStringLiteral(".Kalumo"));
}

QString TTarvPlatform::GetApplicationDataFolder(const QString &path)
{
    return Join(GetApplicationDataFolder(), path);
}

void TTarvPlatform::SetApplicationFolderOverride(const QString &folder)
{
    g_appFolderOverride = folder.isEmpty() ? QString() : withSlash(folder);
}

QString TTarvPlatform::GetApplicationFolder()
{
    if (!g_appFolderOverride.isEmpty())
        return g_appFolderOverride;
    // Without an application object, as in tools or tests run before one exists, the current
    // directory stands in for the executable's folder.
    return ApplicationFolderFor(QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                             : QDir::currentPath());
}

QString TTarvPlatform::ApplicationFolderFor(const QString &executableFolder)
{
    const QString exeDir = withSlash(executableFolder);
    if (QFileInfo::exists(exeDir + QStringLiteral("lang.ini")))
        return exeDir;
    // cleanPath folds the "..": an executable in "/opt/k/bin/" is probed at
    // "/opt/k/share/kalumo/".
    const QString relative = withSlash(QDir::cleanPath(exeDir + QStringLiteral("../share/kalumo")));
    if (QFileInfo::exists(relative + QStringLiteral("lang.ini")))
        return relative;
#ifdef KALUMO_INSTALL_DATADIR
    const QString installed = withSlash(QStringLiteral(KALUMO_INSTALL_DATADIR));
    if (QFileInfo::exists(installed + QStringLiteral("lang.ini")))
        return installed;
#endif
    // When no candidate holds lang.ini, the executable's folder is still returned, with its
    // trailing slash.
    return exeDir;
}

QString TTarvPlatform::GetApplicationFolder(const QString &path)
{
    return Join(GetApplicationFolder(), path);
}

QString TTarvPlatform::GetTempFolder()
{
    // Fixed file names in a shared folder could be planted or swapped by another local user,
    // so the program keeps its temporary files in a folder only its user can enter.
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    // One folder per user id: uid 1000 gives "kalumo-1000" under the runtime folder, or under the
    // temp folder when there is none.
    const QString folder = Join(base, QStringLiteral("kalumo-%1").arg(::getuid()));
    const QByteArray native = QFile::encodeName(folder);
    // lstat does not follow a symbolic link, so a link put in the folder's place fails the S_ISDIR
    // check below.
    struct stat st = {};
    if (::lstat(native.constData(), &st) != 0) {
        // A failed mkdir only throws when the path still does not exist, as when another process
        // created it in between; st is then read afresh for the checks.
        if (::mkdir(native.constData(), 0700) != 0 && ::lstat(native.constData(), &st) != 0)
            throw TFileError(QStringLiteral("Der temporäre Ordner %1 kann nicht angelegt werden.").arg(folder));
        ::lstat(native.constData(), &st);
    }
    // A non-folder or a folder owned by another user is refused before anything is placed in it.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        throw TFileError(QStringLiteral("Der temporäre Ordner %1 gehört einem anderen Benutzer.").arg(folder));
    // Group or other permission bits are cleared back to 0700.
    if ((st.st_mode & 0077) != 0)
        ::chmod(native.constData(), 0700);
    return folder;
}

QString TTarvPlatform::GetTempFolder(const QString &path)
{
    return Join(GetTempFolder(), path);
}

TTarvPlatform::OpenHandler TTarvPlatform::SetOpenHandler(OpenHandler handler)
{
    // The old handler is handed back so a test can restore it after recording.
    OpenHandler previous = std::move(g_openHandler);
    g_openHandler = std::move(handler);
    return previous;
}

QString TTarvPlatform::CheckOpenTarget(const QString &target, bool *isUrl)
{
    // Surrounding white space is ignored; isUrl starts false so a refused target never reads as an
    // address.
    const QString t = target.trimmed();
    if (isUrl)
        *isUrl = false;
    if (t.isEmpty())
        return QStringLiteral("Es wurde keine Datei und keine Adresse zum Öffnen angegeben.");
    if (QDir::isAbsolutePath(t)) {
        // Only the pages the program writes itself (preview, help) are opened as files.
        const QFileInfo info(t);
        // The suffix is compared lower-cased, so "Index.HTML" passes while "a.txt" is refused
        // before existence is checked.
        const QString suffix = info.suffix().toLower();
        if (suffix != QLatin1String("htm") && suffix != QLatin1String("html"))
            return QStringLiteral("Die Datei \"%1\" wird nicht geöffnet: nur HTML-Seiten werden angezeigt.").arg(t);
        if (!info.isFile())
            return QStringLiteral("Die Datei \"%1\" existiert nicht.").arg(t);
        return QString();
    }
    const QUrl url(t, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return QStringLiteral("Die Adresse \"%1\" wird nicht geöffnet: nur Adressen, die mit http:// oder "
                              "https:// beginnen, werden im Browser angezeigt.")
            .arg(t);
    if (isUrl)
        *isUrl = true;
    return QString();
}

bool TTarvPlatform::Open(const QString &target, QString *error)
{
    // The reason goes either to the caller's string or to a message box, never both.
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        else
            UserMessages::showMessage(why);
        return false;
    };
    bool isUrl = false;
    const QString refusal = CheckOpenTarget(target, &isUrl);
    if (!refusal.isEmpty())
        return fail(refusal);
    // The handler gets the same trimmed text that was checked.
    const QString t = target.trimmed();
    if (!g_openHandler)
        return fail(QStringLiteral("\"%1\" kann nicht geöffnet werden: kein Programm zum Anzeigen verfügbar.").arg(t));
    if (!g_openHandler(t, isUrl))
        return fail(QStringLiteral("\"%1\" konnte nicht geöffnet werden.").arg(t));
    return true;
}

QString TTarvPlatform::OpenTextFile(const QString &path)
{
    SafeFile::TReadResult read = SafeFile::readAll(path, SafeFile::kMaxPageSize);
    if (!read.ok())
        throw TFileError(read.reason);
    QByteArray bytes = std::move(read.bytes);
    // The byte-order mark is dropped before decoding so it does not become a leading character of
    // the first line.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    // "a\r\nb\n" splits into "a\r", "b", ""; the empty piece is dropped and the CR chopped, giving
    // "a\r\nb\r\n". An empty file stays one empty line and gives "\r\n".
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line break ends the last line; it does not start another one.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    QString out;
    // Each line grows by at most one character, as a bare LF becomes CR LF.
    out.reserve(text.size() + lines.size());
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        out += line;
        out += QLatin1String("\r\n");
    }
    return out;
}

QString TTarvPlatform::OpenTextFileFromAppPath(const QString &path)
{
    return OpenTextFile(GetApplicationFolder(path));
}

QString TTarvPlatform::LanguageFromLocaleName(const QString &localeName)
{
    // Only the first two letters count: "de_AT" gives "Deutsch", "fr_CA" gives "Français", any
    // other code gives "English".
    const QString code = localeName.left(2);
    if (code == QLatin1String("de"))
        return QStringLiteral("Deutsch");
    if (code == QLatin1String("fr"))
        return QStringLiteral("Français");
    return QStringLiteral("English");
}

QString TTarvPlatform::GetLanguage()
{
    return LanguageFromLocaleName(QLocale::system().name());
}
