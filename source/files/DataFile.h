#pragma once

#include <QString>

class TXmlElement;

// Writing the XML files of the data folder that the user builds up over time (templates,
// form-mailer addresses): never silently over a file that could not be read.
namespace DataFile {

struct TWriteOutcome
{
    QString error;  // empty when the file was written
    QString notice; // what the user should know even on success (a kept backup)
    bool ok() const { return error.isEmpty(); }
};

// The name an unreadable file is kept under: "<path>.bak".
QString backupPath(const QString &path);

// Writes `root` to `path` atomically. A file at `path` that is no readable XML document is
// first copied to backupPath(), and `notice` says so; when that copy fails, nothing is
// written. On a failed write the previous file stays as it was.
TWriteOutcome replace(const QString &path, const TXmlElement &root);
// The same, for a caller that has just tried to read the file: `unreadable` says that a file is
// there and could not be read, so it is not read a second time.
TWriteOutcome replace(const QString &path, const TXmlElement &root, bool unreadable);

} // namespace DataFile
