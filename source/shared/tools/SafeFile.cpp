/*
 * Reads and writes files through POSIX calls beneath Qt. openForReading stats and classifies the
 * path, opens it without blocking, then checks the open descriptor again; readAll and copyToNew
 * read from that descriptor in 64 KiB pieces. write lets QSaveFile create the temporary file but
 * writes and fsyncs its descriptor directly before committing. copyToNew creates its target
 * exclusively and removes it on failure. Faults become TReadResult values whose German sentences
 * are built in one place, and size caps come from constants that tests may lower per kind through
 * atomics.
 */
#include "SafeFile.h"

#include <QFile>
#include <QSaveFile>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

// Size of the stack buffer used by readAll and copyToNew, and so the most one read asks for.
constexpr qint64 kChunk = 64 * 1024;

QString systemText(int error)
{
    return qt_error_string(error);
}

// `reason` quotes the path, `what` leaves it out; `detail` is a size text or the system's text.
// None leaves both empty.
TReadResult fault(TReadFault kind, const QString &path, const QString &detail = QString())
{
    TReadResult result;
    result.fault = kind;
    const QString file = QStringLiteral("\"%1\"").arg(path);
    switch (kind) {
    case TReadFault::None:
        break;
    case TReadFault::Missing:
        result.reason = QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(file);
        result.what = QStringLiteral("Die Datei fehlt.");
        break;
    case TReadFault::Folder:
        result.reason = QStringLiteral("%1 ist ein Ordner, keine Datei.").arg(file);
        result.what = QStringLiteral("Das ist ein Ordner, keine Datei.");
        break;
    case TReadFault::NotRegular: {
        const QString kinds = QStringLiteral("keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.");
        result.reason = QStringLiteral("%1 ist %2").arg(file, kinds);
        result.what = QStringLiteral("Das ist %1").arg(kinds);
        break;
    }
    case TReadFault::TooLarge:
        result.reason = QStringLiteral("Die Datei %1 ist größer als %2.").arg(file, detail);
        result.what = QStringLiteral("Die Datei ist größer als %1.").arg(detail);
        break;
    case TReadFault::Unreadable:
        result.reason = QStringLiteral("Die Datei %1 kann nicht gelesen werden: %2.").arg(file, detail);
        result.what = QStringLiteral("Die Datei kann nicht gelesen werden: %1.").arg(detail);
        break;
    }
    return result;
}

TReadResult systemFault(int error, const QString &path)
{
    // ENOTDIR (a path part is not a folder) counts as missing, like ENOENT.
    if (error == ENOENT || error == ENOTDIR)
        return fault(TReadFault::Missing, path);
    return fault(TReadFault::Unreadable, path, systemText(error));
}

// What a file of this kind may hold; None when it may be read.
TReadResult classify(const struct stat &st, const QString &path, qint64 maxSize)
{
    if (S_ISDIR(st.st_mode))
        return fault(TReadFault::Folder, path);
    if (!S_ISREG(st.st_mode))
        return fault(TReadFault::NotRegular, path);
    // A file exactly at the cap is allowed. 300 MiB against a 256 MiB cap gives TooLarge with "256
    // MB".
    if (st.st_size > maxSize)
        return fault(TReadFault::TooLarge, path, sizeText(maxSize));
    return {};
}

// write(2) until every byte is out; 0 or the errno of the failed call.
int writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        // The count is capped at the largest ssize_t, since POSIX leaves larger counts to the
        // implementation.
        const ssize_t n = ::write(fd, data, size_t(std::min<qint64>(size, std::numeric_limits<ssize_t>::max())));
        if (n < 0) {
            // A write interrupted by a signal before writing anything is retried with the same
            // data.
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A short write is followed by one that says why (EFBIG, ENOSPC).
        data += n;
        size -= n;
    }
    return 0;
}

// read(2) once, retrying after a signal; -1 with errno set on failure.
ssize_t readSome(int fd, char *data, qint64 size)
{
    for (;;) {
        // Callers pass at most kChunk, so the size_t cast is in range.
        const ssize_t n = ::read(fd, data, size_t(size));
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

// Caps lowered by a test, by TCapped; 0 where none is.
std::array<std::atomic<qint64>, 3> g_testCaps {};

// at() checks the index; the array has one slot for each of the three TCapped values.
std::atomic<qint64> &testCap(TCapped kind)
{
    return g_testCaps.at(size_t(kind));
}

} // namespace

qint64 maxSize(TCapped kind)
{
    // Only a positive value lowers the cap, so 0 restores the constant.
    if (const qint64 lowered = testCap(kind).load(); lowered > 0)
        return lowered;
    switch (kind) {
    case TCapped::Project:
        return kMaxProjectSize;
    case TCapped::Template:
        return kMaxTemplateSize;
    case TCapped::MailerList:
        return kMaxMailerListSize;
    }
    // Reached only for a value outside the enumerators.
    return 0;
}

void setMaxSizeForTests(TCapped kind, qint64 bytes)
{
    testCap(kind) = bytes;
}

QString sizeText(qint64 bytes)
{
    // 256 MiB gives "256 MB". 1,572,864 bytes is not a whole MiB and gives "1536 KB". 1,000 bytes
    // rounds up to "1 KB".
    if (bytes >= kMiB && bytes % kMiB == 0)
        return QStringLiteral("%1 MB").arg(bytes / kMiB);
    return QStringLiteral("%1 KB").arg((bytes + 1023) / 1024);
}

QString tooLargeReason(const QString &path, qint64 maxSize)
{
    return fault(TReadFault::TooLarge, path, sizeText(maxSize)).reason;
}

std::unique_ptr<QFile> openForReading(const QString &path, qint64 maxSize, TReadResult &result)
{
    result = {};
    const QByteArray native = QFile::encodeName(path);
    struct stat st = {};
    // A name that encodes to nothing is reported as missing without calling stat. stat follows
    // links, so a dangling link yields ENOENT and is reported as missing.
    if (native.isEmpty() || ::stat(native.constData(), &st) != 0) {
        result = systemFault(native.isEmpty() ? ENOENT : errno, path);
        return nullptr;
    }
    // Classify before opening: opening a FIFO or a device may block or have side effects.
    result = classify(st, path, maxSize);
    if (!result.ok())
        return nullptr;
    // O_NONBLOCK keeps a FIFO swapped in since stat from blocking the open, and O_NOCTTY keeps a
    // terminal from becoming the controlling terminal.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result = systemFault(errno, path);
        return nullptr;
    }
    // The path may have been swapped for something else since it was looked at.
    if (::fstat(fd, &st) != 0 || !(result = classify(st, path, maxSize)).ok()) {
        if (result.ok())
            result = systemFault(errno, path);
        ::close(fd);
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    // Blocking reads are restored for the actual reading. If F_GETFL fails, the flags are left as
    // they were.
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    auto file = std::make_unique<QFile>();
    // With AutoCloseHandle the QFile owns the descriptor once opened; on failure it is closed by
    // hand.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result = fault(TReadFault::Unreadable, path, file->errorString());
        return nullptr;
    }
    return file;
}

TReadResult readAll(const QString &path, qint64 maxSize)
{
    TReadResult result;
    const std::unique_ptr<QFile> file = openForReading(path, maxSize, result);
    if (!file)
        return result;
    const int fd = file->handle();
    QByteArray bytes;
    // Reserving no more than the cap keeps a huge reported size from allocating beyond it.
    bytes.reserve(qsizetype(std::min(file->size(), maxSize)));
    char buffer[kChunk];
    for (;;) {
        const ssize_t n = readSome(fd, buffer, kChunk);
        if (n < 0)
            return systemFault(errno, path);
        if (n == 0)
            break;
        // The file may have grown since it was measured.
        if (bytes.size() + n > maxSize)
            return fault(TReadFault::TooLarge, path, sizeText(maxSize));
        bytes.append(buffer, qsizetype(n));
    }
    // `result` still carries the ok state set by openForReading.
    result.bytes = std::move(bytes);
    return result;
}

QString write(const QString &path, const QByteArray &bytes)
{
    struct stat st = {};
    // stat follows links, so a link to a folder is refused too. If stat fails, for instance
    // because nothing is there yet, the file is simply created.
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return QStringLiteral("Das Ziel ist ein Ordner.");
        if (!S_ISREG(st.st_mode))
            return QStringLiteral(
                "Das Ziel ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.");
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Straight to the temporary file's descriptor: every failed write is seen, with its errno.
    const int fd = file.handle();
    int error = writeAll(fd, bytes.constData(), bytes.size());
    // EINVAL and EROFS mean the file system cannot sync this file; they are not treated as a
    // failed write.
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        error = errno;
    if (error != 0) {
        // Dropping the temporary file leaves the target with its old contents.
        file.cancelWriting();
        return systemText(error);
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

QString copyToNew(const QString &source, const QString &target)
{
    TReadResult read;
    // A copy has no size cap.
    const std::unique_ptr<QFile> in = openForReading(source, std::numeric_limits<qint64>::max(), read);
    if (!in)
        return read.reason;
    struct stat st = {};
    // Only the permission bits of the source are kept (0600 when fstat fails). Owner read and
    // write are then added on open, and the process umask still applies.
    const mode_t mode = ::fstat(in->handle(), &st) == 0 ? mode_t(st.st_mode & 0777) : mode_t(0600);
    const QByteArray native = QFile::encodeName(target);
    // O_EXCL: never through a link, never over a file another program put there meanwhile.
    const int out =
        ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode | S_IRUSR | S_IWUSR);
    if (out < 0)
        return systemText(errno);
    int error = 0;
    char buffer[kChunk];
    for (;;) {
        const ssize_t n = readSome(in->handle(), buffer, kChunk);
        if (n < 0) {
            error = errno;
            break;
        }
        if (n == 0)
            break;
        if ((error = writeAll(out, buffer, n)) != 0)
            break;
    }
    if (error == 0 && ::fsync(out) != 0 && errno != EINVAL && errno != EROFS)
        error = errno;
    // close can report a delayed write error. EINTR from close is not counted as a failure.
    if (::close(out) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error != 0) {
        ::unlink(native.constData());
        return systemText(error);
    }
    return QString();
}

} // namespace SafeFile
