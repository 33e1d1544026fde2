#include "DataFile.h"

#include "shared/tools/XmlElement.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

namespace DataFile {

namespace {

// Far more backups than anyone keeps; the bound only stops a search that cannot succeed.
constexpr int kMaxBackups = 10000;

bool taken(const QString &path)
{
    // A dangling link also takes the name: copying onto it would write through it.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QString backupPath(const QString &path)
{
    const QString base = path + QStringLiteral(".bak");
    if (!taken(base))
        return base;
    for (int i = 1; i < kMaxBackups; ++i) {
        const QString candidate = base + QString::number(i);
        if (!taken(candidate))
            return candidate;
    }
    return {};
}

bool unusable(const QString &path, TFits fits)
{
    if (!QFileInfo::exists(path))
        return false;
    try {
        const TXmlElement root = XmlDocument::readFile(path);
        return fits && !fits(root);
    } catch (const std::exception &) {
        return true;
    }
}

TWriteOutcome replace(const QString &path, const TXmlElement &root, TFits fits)
{
    return replace(path, root, unusable(path, fits));
}

TWriteOutcome replace(const QString &path, const TXmlElement &root, bool unusable)
{
    TWriteOutcome outcome;
    if (unusable) {
        const QString backup = backupPath(path);
        if (backup.isEmpty()) {
            outcome.error = QStringLiteral("Die Datei \"%1\" kann nicht verwendet werden, und für eine "
                                           "Sicherungskopie ist kein Name mehr frei; sie bleibt unverändert.")
                                .arg(path);
            return outcome;
        }
        // QFile::copy never overwrites, so an earlier backup survives even a race for the name.
        if (!QFile::copy(path, backup)) {
            outcome.error = QStringLiteral("Die Datei \"%1\" kann nicht verwendet werden, und eine Sicherungskopie "
                                           "\"%2\" konnte nicht angelegt werden; sie bleibt unverändert.")
                                .arg(path, backup);
            return outcome;
        }
        outcome.notice = QStringLiteral("Die Datei \"%1\" konnte nicht verwendet werden. Sie wurde als \"%2\" "
                                        "aufbewahrt und durch eine neue Datei ersetzt.")
                             .arg(path, backup);
    }
    const QString error = XmlDocument::writeFile(path, root);
    if (!error.isEmpty()) {
        outcome.error = QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden: %2").arg(path, error);
        // Nothing replaced it, so the backup kept above is only a copy: no need to mention it.
        outcome.notice.clear();
    }
    return outcome;
}

} // namespace DataFile
