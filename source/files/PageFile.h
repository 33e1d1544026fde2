#pragma once

#include <QByteArray>
#include <QString>

// The generated page as a file: the preview, the export and the calendar's preview.
namespace PageFile {

// UTF-8 with a byte-order mark, every line of `page` (ended by CR LF, CR or LF) followed by
// one LF, the last line included.
QByteArray bytes(const QString &page);

// Writes a page file atomically; returns the error text, empty on success.
QString write(const QString &path, const QString &page);

} // namespace PageFile
