#pragma once

#include "DataFile.h"

#include <QString>
#include <QStringList>

class TXmlElement;

// "formmailers.xml": root `xml`, child `formmailers`, one `formmail` per address.
namespace FormMailerFile {

inline QString fileName()
{
    return QStringLiteral("formmailers.xml");
}

// The addresses: the text of every child of the root's `formmailers`, whatever its name. A file
// that cannot be read, or has no `formmailers`, gives none.
QStringList read(const QString &path);

TXmlElement toXml(const QStringList &addresses);

// True when a file is at `path` that is not in the form toXml() writes at its top (root `xml`
// holding `formmailers`): rewriting it would lose what it holds, so it is kept as a backup first.
bool unusable(const QString &path);

// Writes the addresses (see DataFile::replace; an unusable file is kept as a backup).
DataFile::TWriteOutcome write(const QString &path, const QStringList &addresses);

} // namespace FormMailerFile
