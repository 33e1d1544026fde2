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

// Writes the addresses (see DataFile::replace).
DataFile::TWriteOutcome write(const QString &path, const QStringList &addresses);

} // namespace FormMailerFile
