#include "FormMailerFile.h"

#include "shared/tools/XmlElement.h"

#include <exception>

namespace FormMailerFile {

QStringList read(const QString &path)
{
    QStringList addresses;
    try {
        const TXmlElement root = XmlDocument::readFile(path);
        if (const TXmlElement *list = root.find(QStringLiteral("formmailers")))
            for (int i = 0; i < list->childCount(); ++i)
                addresses.append(list->child(i).text());
    } catch (const std::exception &) {
    }
    return addresses;
}

TXmlElement toXml(const QStringList &addresses)
{
    TXmlElement root(QStringLiteral("xml"));
    TXmlElement &list = root.addChild(QStringLiteral("formmailers"));
    for (const QString &address : addresses)
        list.addChild(QStringLiteral("formmail"), address);
    return root;
}

namespace {

bool fits(const TXmlElement &root)
{
    return root.name() == QLatin1String("xml") && root.hasChild(QStringLiteral("formmailers"));
}

} // namespace

bool unusable(const QString &path)
{
    return DataFile::unusable(path, &fits);
}

DataFile::TWriteOutcome write(const QString &path, const QStringList &addresses)
{
    return DataFile::replace(path, toXml(addresses), &fits);
}

} // namespace FormMailerFile
