#include "MainStartup.h"

#include "files/FormMailerFile.h"
#include "files/TemplateFile.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/UserMessages.h"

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

QStringList unusableDataFiles()
{
    QStringList out;
    for (const QString &name : {TemplateFile::fieldFileName(), TemplateFile::articleFileName()}) {
        const QString path = TTarvPlatform::GetApplicationDataFolder(name);
        if (TemplateFile::unusable(path))
            out.append(path);
    }
    const QString mailers = TTarvPlatform::GetApplicationDataFolder(FormMailerFile::fileName());
    if (FormMailerFile::unusable(mailers))
        out.append(mailers);
    return out;
}

void reportUnusableDataFiles()
{
    const QStringList paths = unusableDataFiles();
    if (paths.isEmpty())
        return;
    const QString text =
        paths.size() == 1
            ? QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden oder hat nicht den erwarteten Aufbau.\n"
                             "Sie bleibt unverändert; bevor Kalumo sie neu schreibt, wird sie als Sicherungskopie "
                             "aufbewahrt.")
                  .arg(paths.constFirst())
            : QStringLiteral("Diese Dateien können nicht gelesen werden oder haben nicht den erwarteten Aufbau:\n"
                             "\"%1\"\nSie bleiben unverändert; bevor Kalumo eine von ihnen neu schreibt, wird sie "
                             "als Sicherungskopie aufbewahrt.")
                  .arg(paths.join(QStringLiteral("\"\n\"")));
    UserMessages::showMessage(text);
}

} // namespace MainStartup
