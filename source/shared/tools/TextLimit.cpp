#include "TextLimit.h"

#include <QLocale>

namespace TextLimit {

QString tooLongMessage(const QString &element)
{
    const QString limit = QLocale(QLocale::German).toString(kMaxLength);
    if (element.isEmpty())
        return QStringLiteral("Ein Text ist länger als %1 Zeichen.").arg(limit);
    return QStringLiteral("Element \"%1\": Der Text ist länger als %2 Zeichen.").arg(element, limit);
}

} // namespace TextLimit
