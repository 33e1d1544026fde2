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
// that cannot be read, or has no `formmailers`, gives none, and `problem`, when given, says why
// (see problem()).
QStringList read(const QString &path, QString *problem = nullptr);

TXmlElement toXml(const QStringList &addresses);

// Why the file at `path` gives no addresses although it is there, naming it: it may not be
// read (see SafeFile; at most SafeFile::kMaxMailerListSize bytes), is no XML document, or its
// document element, whatever its name, holds no `formmailers`. Empty when the reader can read
// it or there is none. Rewriting such a file would lose what it holds, so it is kept as a
// backup first; a file the reader reads is rewritten whole, with nothing to lose.
QString problem(const QString &path);

// Writes the addresses (see DataFile::replace; an unusable file is kept as a backup).
DataFile::TWriteOutcome write(const QString &path, const QStringList &addresses);

} // namespace FormMailerFile
