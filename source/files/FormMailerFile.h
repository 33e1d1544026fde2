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

// The addresses: the text of every child of the root's `formmailers`, whatever its name and the
// document element's. A file that is there but gives none, because it may not be read (see
// SafeFile; at most SafeFile::maxSize(TCapped::MailerList) bytes), is no XML document or holds no
// `formmailers`, sets `problem`, when given, to a sentence naming it and saying why; otherwise
// `problem` is left empty. Rewriting such a file would lose what it holds, so write() keeps it
// as a backup first; a file read() reads is rewritten whole, with nothing to lose.
QStringList read(const QString &path, QString *problem = nullptr);

TXmlElement toXml(const QStringList &addresses);

// Writes the addresses (see DataFile::replace; an unusable file is kept as a backup).
DataFile::TWriteOutcome write(const QString &path, const QStringList &addresses);

} // namespace FormMailerFile
