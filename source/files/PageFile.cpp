/*
 * bytes() builds the whole file content, and write() stores exactly that through SafeFile.
 */
#include "PageFile.h"

#include "shared/tools/LineBreaks.h"
#include "shared/tools/SafeFile.h"

namespace PageFile {

QByteArray bytes(const QString &page)
{
    QString text = LineBreaks::replaced(page, u"\n");
    // An empty page still gets one LF, so the file holds the byte-order mark plus "\n".
    if (!text.endsWith(QLatin1Char('\n')))
        text.append(QLatin1Char('\n'));
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString write(const QString &path, const QString &page)
{
    return SafeFile::write(path, bytes(page));
}

} // namespace PageFile
