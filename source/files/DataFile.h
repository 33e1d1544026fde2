#pragma once

#include "shared/tools/XmlElement.h"

#include <QString>

#include <optional>

// Writing the XML files of the data folder that the user builds up over time (templates,
// form-mailer addresses): never silently over a file that could not be used, and never over
// an earlier backup.
namespace DataFile {

struct TWriteOutcome
{
    QString error;  // empty when the file was written
    QString notice; // what the user should know even on success (a kept backup)
    bool ok() const { return error.isEmpty(); }
};

// Whether the root of a well-formed file is in the shape its reader expects.
using TFits = bool (*)(const TXmlElement &root);

// The first of "<path>.bak", "<path>.bak1", "<path>.bak2", ... that no file takes; empty when
// none is free.
QString backupPath(const QString &path);

// The document at `path` for a caller that needs what it holds; nullopt when there is none or
// the program cannot use it. `problem`, when given, then says why in a sentence that names the
// file: it may not be read (a folder, a FIFO, larger than `maxSize`, ...), is no XML document,
// or its root does not pass `fits` (any root passes when none is given); a missing file leaves
// it empty.
std::optional<TXmlElement> read(const QString &path, qint64 maxSize, TFits fits = nullptr, QString *problem = nullptr);

// True when read() finds a file at `path` that the program cannot use.
bool unusable(const QString &path, qint64 maxSize, TFits fits = nullptr);

// Writes `root` to `path` (SafeFile::write), unless it would be larger than `maxSize`. An unusable regular file at
// `path` (see above) is first copied to backupPath(), and `notice` names the backup; when that copy fails, nothing is
// written. Anything but a regular file is never replaced. On a failed write the previous file
// stays as it was.
TWriteOutcome replace(const QString &path, const TXmlElement &root, qint64 maxSize, TFits fits = nullptr);
// The same, for a caller that has just tried to read the file: `unusable` says that a file is
// there and could not be used, so it is not read a second time.
TWriteOutcome replaceAfterRead(const QString &path, const TXmlElement &root, qint64 maxSize, bool unusable);

} // namespace DataFile
