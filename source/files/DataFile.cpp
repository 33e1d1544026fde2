#include "DataFile.h"

#include "shared/tools/XmlElement.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

namespace DataFile {

QString backupPath(const QString &path)
{
    return path + QStringLiteral(".bak");
}

namespace {

bool readable(const QString &path)
{
    try {
        XmlDocument::readFile(path);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

TWriteOutcome replace(const QString &path, const TXmlElement &root)
{
    return replace(path, root, QFileInfo::exists(path) && !readable(path));
}

TWriteOutcome replace(const QString &path, const TXmlElement &root, bool unreadable)
{
    TWriteOutcome outcome;
    if (unreadable) {
        const QString backup = backupPath(path);
        QFile::remove(backup);
        if (!QFile::copy(path, backup)) {
            outcome.error = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden, und eine Sicherungskopie "
                                           "\"%2\" konnte nicht angelegt werden; sie bleibt unverändert.")
                                .arg(path, backup);
            return outcome;
        }
        outcome.notice = QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden. Sie wurde als \"%2\" "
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
