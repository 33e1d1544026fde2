#include "MainStartup.h"

#include "shared/tools/TarvPlatform.h"
#include "shared/tools/XmlElement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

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

QStringList templateNames(const QString &fileName, const QString &shownChild)
{
    QStringList names;
    try {
        const TXmlElement root = XmlDocument::readFile(TTarvPlatform::GetApplicationDataFolder(fileName));
        for (int i = 0; i < root.childCount(); ++i)
            names.append(root.child(i).childText(shownChild, QString()));
    } catch (const std::exception &) {
        return {};
    }
    return names;
}

QStringList formMailers()
{
    QStringList addresses;
    try {
        const TXmlElement root =
            XmlDocument::readFile(TTarvPlatform::GetApplicationDataFolder(QStringLiteral("formmailers.xml")));
        if (const TXmlElement *list = root.find(QStringLiteral("formmailers")))
            for (int i = 0; i < list->childCount(); ++i)
                addresses.append(list->child(i).text());
    } catch (const std::exception &) {
    }
    return addresses;
}

} // namespace MainStartup
