/*
 * Prepares the data folder at start and reports what went wrong. ensureDataFolder creates the
 * folder, and copyWhenMissing copies an installed file into it only when no entry of that name is
 * there. The report functions gather failed copies or unusable data files into one message each.
 * formMailers reads the form-mailer addresses and records any read problem through note.
 */
#include "MainStartup.h"

#include "files/FormMailerFile.h"
#include "shared/tools/SafeFile.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/UserMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace MainStartup {

bool ensureDataFolder()
{
    // mkpath also creates missing parent folders and returns true when the folder already exists.
    return QDir().mkpath(TTarvPlatform::GetApplicationDataFolder());
}

QString copyWhenMissing(const QString &name)
{
    const QString target = TTarvPlatform::GetApplicationDataFolder(name);
    // A dangling link counts as there: the copy never writes through it.
    const QFileInfo info(target);
    if (info.exists() || info.isSymLink())
        return QString();
    // The copy of a read-only installed file stays writable for the template commands.
    const QString error = SafeFile::copyToNew(TTarvPlatform::GetApplicationFolder(name), target);
    // An empty text means nothing needs reporting: either the target was already there or the copy
    // succeeded.
    if (error.isEmpty())
        return QString();
    return QStringLiteral("Die Datei \"%1\" kann nicht angelegt werden: %2")
        .arg(QDir::toNativeSeparators(target), error);
}

void reportFailedCopies(const QStringList &failures)
{
    if (failures.isEmpty())
        return;
    // Nothing was left behind, so the next start tries again.
    UserMessages::showMessage(failures.join(QLatin1Char('\n')) +
                              QStringLiteral("\nKalumo versucht es beim nächsten Start erneut."));
}

void note(TDataFileProblems *problems, const QString &path, const QString &problem)
{
    // A null list or an empty problem records nothing, so callers can pass on whatever the reader
    // gave.
    if (problems && !problem.isEmpty())
        problems->append({path, problem});
}

QStringList formMailers(TDataFileProblems *problems)
{
    const QString path = TTarvPlatform::GetApplicationDataFolder(FormMailerFile::fileName());
    QString problem;
    const QStringList addresses = FormMailerFile::read(path, &problem);
    note(problems, path, problem);
    return addresses;
}

void reportUnusableDataFiles(const TDataFileProblems &problems)
{
    if (problems.isEmpty())
        return;
    QStringList lines;
    qsizetype ordinary = 0;
    for (const TDataFileProblem &p : problems) {
        lines.append(p.problem);
        // Only regular files count as ordinary; the closing sentence depends on how many of the
        // problems they make up.
        if (QFileInfo(p.path).isFile())
            ++ordinary;
    }
    // A folder, FIFO or device is never replaced, so there is nothing to keep a copy of.
    QString closing;
    // Example: with three problems of which two are regular files, neither the all nor the none
    // case matches, so the mixed sentence is chosen; a single problem uses the singular forms.
    if (problems.size() == 1)
        closing = ordinary ? QStringLiteral("Sie bleibt unverändert; bevor Kalumo sie neu schreibt, wird sie als "
                                            "Sicherungskopie aufbewahrt.")
                           : QStringLiteral("Sie bleibt unverändert; Kalumo ersetzt sie nicht.");
    else if (ordinary == problems.size())
        closing = QStringLiteral("Sie bleiben unverändert; bevor Kalumo eine von ihnen neu schreibt, wird sie als "
                                 "Sicherungskopie aufbewahrt.");
    else if (ordinary == 0)
        closing = QStringLiteral("Sie bleiben unverändert; Kalumo ersetzt sie nicht.");
    else
        closing = QStringLiteral("Sie bleiben unverändert. Eine gewöhnliche Datei unter ihnen wird als "
                                 "Sicherungskopie aufbewahrt, bevor Kalumo sie neu schreibt; die anderen ersetzt "
                                 "Kalumo nicht.");
    UserMessages::showMessage(lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + closing);
}

} // namespace MainStartup
