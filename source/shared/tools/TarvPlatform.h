#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

// Raised when a file cannot be read; reaches the error alert like any other exception.
class TFileError : public std::runtime_error
{
public:
    explicit TFileError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The program's door to the system's folders, the default-application launcher and the locale.
class TTarvPlatform
{
public:
    TTarvPlatform() = delete;

    // ~/.Kalumo (not created here).
    static QString GetApplicationDataFolder();
    static QString GetApplicationDataFolder(const QString &path);

    // The folder of the read-only data files, with a trailing "/": beside the executable in the
    // build tree, else <prefix>/share/kalumo after installation.
    static QString GetApplicationFolder();
    static QString GetApplicationFolder(const QString &path);
    // The application folder for an executable in `executableFolder`: that folder when it holds
    // "lang.ini", else ../share/kalumo beside it, else the installed data folder.
    static QString ApplicationFolderFor(const QString &executableFolder);
    // Tests and tools point the application folder elsewhere; empty restores the default.
    static void SetApplicationFolderOverride(const QString &folder);

    // A private per-user temporary folder (mode 0700, owner checked), created when missing.
    static QString GetTempFolder();
    static QString GetTempFolder(const QString &path);

    // Joins a folder and a name; an absolute name is returned unchanged.
    static QString Join(const QString &folder, const QString &name);

    // Shows a page in the system's default application, without a shell and without waiting:
    // an existing local HTML file (given by its absolute path) or an http/https address.
    // Anything else is refused. On refusal or failure returns false and puts the German reason
    // into `error`, or shows it in a message box when `error` is null.
    static bool Open(const QString &target, QString *error = nullptr);
    // Empty when `target` may be opened, else the reason; `isUrl` tells an address from a file.
    static QString CheckOpenTarget(const QString &target, bool *isUrl = nullptr);
    // The widget layer installs the real opener; tests install a recorder.
    using OpenHandler = std::function<bool(const QString &target, bool isUrl)>;
    static OpenHandler SetOpenHandler(OpenHandler handler);

    // The whole text file as UTF-8 (a byte-order mark dropped), every line followed by CR LF.
    // Throws TFileError when the file is missing or may not be read (SafeFile, kMaxPageSize).
    static QString OpenTextFile(const QString &path);
    static QString OpenTextFileFromAppPath(const QString &path);

    // "Deutsch", "English" or "Français" from the system locale's language code.
    static QString GetLanguage();
    static QString LanguageFromLocaleName(const QString &localeName);

    // The language whose section of "lang.ini" the program reads: always "Deutsch".
    static QString LanguageInEffect() { return QStringLiteral("Deutsch"); }
};
