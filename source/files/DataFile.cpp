#include "DataFile.h"

#include "shared/tools/SafeFile.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/XmlElement.h"

#include <QFileInfo>

#include <new>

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

std::optional<TXmlElement> read(const QString &path, qint64 maxSize, TFits fits, QString *problem)
{
    QString why;
    std::optional<TXmlElement> root;
    if (QFileInfo::exists(path)) {
        try {
            root = XmlDocument::readFile(path, maxSize);
            if (fits && !fits(*root)) {
                root.reset();
                why = QStringLiteral("Die Datei \"%1\" hat nicht den erwarteten Aufbau.").arg(path);
            }
        } catch (const TFileError &e) {
            why = e.message();
        } catch (const TXmlError &e) {
            why = QStringLiteral("Die Datei \"%1\" kann nicht verwendet werden: %2").arg(path, e.message());
        } catch (const std::bad_alloc &) {
            why = QStringLiteral("Für die Datei \"%1\" reicht der Arbeitsspeicher nicht.").arg(path);
        } catch (const std::exception &e) {
            why = QStringLiteral("Die Datei \"%1\" kann nicht verwendet werden: %2")
                      .arg(path, QString::fromLocal8Bit(e.what()));
        }
    }
    if (problem)
        *problem = why;
    return root;
}

bool unusable(const QString &path, qint64 maxSize, TFits fits)
{
    QString why;
    read(path, maxSize, fits, &why);
    return !why.isEmpty();
}

TWriteOutcome replace(const QString &path, const TXmlElement &root, qint64 maxSize, TFits fits)
{
    return replaceAfterRead(path, root, maxSize, unusable(path, maxSize, fits));
}

TWriteOutcome replaceAfterRead(const QString &path, const TXmlElement &root, qint64 maxSize, bool unusable)
{
    TWriteOutcome outcome;
    // A folder, FIFO or device is neither copied nor replaced: the write below refuses it.
    if (unusable && QFileInfo(path).isFile()) {
        const QString backup = backupPath(path);
        if (backup.isEmpty()) {
            outcome.error = QStringLiteral("Die Datei \"%1\" kann nicht verwendet werden, und für eine "
                                           "Sicherungskopie ist kein Name mehr frei; sie bleibt unverändert.")
                                .arg(path);
            return outcome;
        }
        // The copy never overwrites, so an earlier backup survives even a race for the name.
        if (const QString why = SafeFile::copyToNew(path, backup); !why.isEmpty()) {
            outcome.error = QStringLiteral("Die Datei \"%1\" kann nicht verwendet werden, und eine Sicherungskopie "
                                           "\"%2\" konnte nicht angelegt werden (%3); sie bleibt unverändert.")
                                .arg(path, backup, why);
            return outcome;
        }
        outcome.notice = QStringLiteral("Die Datei \"%1\" konnte nicht verwendet werden. Sie wurde als \"%2\" "
                                        "aufbewahrt und durch eine neue Datei ersetzt.")
                             .arg(path, backup);
    }
    const QString error = XmlDocument::writeFile(path, root, maxSize);
    if (!error.isEmpty()) {
        outcome.error = QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden: %2").arg(path, error);
        // Nothing replaced it, so the backup kept above is only a copy: no need to mention it.
        outcome.notice.clear();
    }
    return outcome;
}

} // namespace DataFile
