#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

// The one way Kalumo reads and writes its files.
//
// Reading: only a regular file (links followed) of at most a size fit for its kind is read, and
// the open never blocks, so a FIFO, a folder or a device named like one of our files is refused
// with its reason instead of hanging or flooding the program.
//
// Writing: the bytes go to a temporary file beside the target, every write(2) is checked and the
// data synced before the temporary file replaces the target; a failure (full disk, file-size
// limit, ...) leaves the old file exactly as it was and returns the system's reason. (Qt 6.4's
// QSaveFile::commit() renames a short file over the old one when flushing its buffer failed.)
namespace SafeFile {

enum class TReadFault {
    None,
    Missing,    // nothing at the path (also a dangling link)
    Folder,     // a folder
    NotRegular, // a FIFO, a device or a socket
    TooLarge,   // more bytes than the kind of file may have
    Unreadable, // the system refused (its reason is given)
};

struct TReadResult
{
    QByteArray bytes;
    TReadFault fault = TReadFault::None;
    QString reason; // a German sentence naming the file; empty when the file was read
    QString what;   // the same without the file's name, for a message that names it already
    bool ok() const { return fault == TReadFault::None; }
};

// Size caps of the kinds of files Kalumo reads.
constexpr qint64 kMiB = qint64(1024) * 1024;
constexpr qint64 kMaxProjectSize = 256 * kMiB;  // project files, default.kmo
constexpr qint64 kMaxTemplateSize = 64 * kMiB;  // vorlagen.xml, vorlagen_artikel.xml
constexpr qint64 kMaxMailerListSize = 8 * kMiB; // formmailers.xml
constexpr qint64 kMaxIniSize = 4 * kMiB;        // ProgramSettings.ini, lang.ini
constexpr qint64 kMaxPageSize = 16 * kMiB;      // template.htm, the calendar's page and style sheet

// The files Kalumo both writes and reads again: one cap serves the reader and the writer, so a
// file larger than Kalumo reads is never written.
enum class TCapped { Project, Template, MailerList };

// The cap in force for `kind`: its constant above, unless a test has lowered it.
qint64 maxSize(TCapped kind);

// Test seam: `bytes` becomes the cap of `kind`, so a test reaches it without writing hundreds of
// megabytes; 0 gives back the constant. Not a setting: nothing in the program calls it.
void setMaxSizeForTests(TCapped kind, qint64 bytes);

// The whole file, or the fault with its reason.
TReadResult readAll(const QString &path, qint64 maxSize);

// Opens the file for reading in pieces (the caller stops at `maxSize`, as the file may grow);
// null with `result` holding the fault when it may not be read.
std::unique_ptr<QFile> openForReading(const QString &path, qint64 maxSize, TReadResult &result);

// The reason for a file that grew beyond `maxSize` while it was read.
QString tooLargeReason(const QString &path, qint64 maxSize);

// "256 MB", "64 KB": a cap as the messages show it.
QString sizeText(qint64 bytes);

// Replaces (or creates) the file at `path` with `bytes`, following a link to its target. An
// existing folder, FIFO or device is never replaced. Empty on success, else the reason (the
// system's text for a failed write), and the old file is untouched.
QString write(const QString &path, const QByteArray &bytes);

// Copies the regular file `source` to `target`, which must not exist yet: an existing file,
// even a dangling link, is never overwritten. The copy keeps the source's permissions and is
// always readable and writable by its owner. On failure nothing is left at `target`. Empty on
// success, else the reason.
QString copyToNew(const QString &source, const QString &target);

} // namespace SafeFile
