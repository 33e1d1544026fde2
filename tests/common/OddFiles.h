#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>

// Puts something that is no ordinary file at `path`: "fifo", "folder", or a link to a device
// ("zero", "urandom": /dev/zero, /dev/urandom). False when it cannot be made.
inline bool makeOddFile(const QString &path, const QString &kind)
{
    if (kind == QLatin1String("fifo"))
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (kind == QLatin1String("zero") || kind == QLatin1String("urandom"))
        return QFile::link(QStringLiteral("/dev/") + kind, path);
    return false;
}

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray bytesOrMissing(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
