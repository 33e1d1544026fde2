#include "PageFile.h"

#include "shared/tools/LineBreaks.h"

#include <QSaveFile>

namespace PageFile {

QByteArray bytes(const QString &page)
{
    QString text = LineBreaks::replaced(page, u"\n");
    if (!text.endsWith(QLatin1Char('\n')))
        text.append(QLatin1Char('\n'));
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString write(const QString &path, const QString &page)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray data = bytes(page);
    if (file.write(data) != data.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

} // namespace PageFile
