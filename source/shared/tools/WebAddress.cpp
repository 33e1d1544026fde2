#include "WebAddress.h"

#include "TarvPlatform.h"
#include "UserMessages.h"

#include <QDir>
#include <QUrl>

namespace WebAddress {

bool isWebAddress(const QString &address)
{
    const QString t = address.trimmed();
    if (QDir::isAbsolutePath(t))
        return false;
    const QString scheme = QUrl(t, QUrl::TolerantMode).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool open(const QString &address)
{
    if (!isWebAddress(address)) {
        UserMessages::showMessage(
            QStringLiteral("Die Adresse \"%1\" ist keine Web-Adresse (http oder https).").arg(address));
        return false;
    }
    return TTarvPlatform::Open(address);
}

} // namespace WebAddress
