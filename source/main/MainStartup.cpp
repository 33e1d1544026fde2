#include "MainStartup.h"

#include "files/FormMailerFile.h"
#include "shared/tools/TarvPlatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace MainStartup {

bool ensureDataFolder()
{
    return QDir().mkpath(TTarvPlatform::GetApplicationDataFolder());
}

bool copyWhenMissing(const QString &name)
{
    const QString target = TTarvPlatform::GetApplicationDataFolder(name);
    if (QFileInfo::exists(target))
        return true;
    if (!QFile::copy(TTarvPlatform::GetApplicationFolder(name), target))
        return false;
    // A copy of a read-only installed file must stay writable for the template commands.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    return true;
}

QStringList formMailers()
{
    return FormMailerFile::read(TTarvPlatform::GetApplicationDataFolder(FormMailerFile::fileName()));
}

} // namespace MainStartup
