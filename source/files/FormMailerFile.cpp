#include "FormMailerFile.h"

#include "shared/tools/SafeFile.h"
#include "shared/tools/XmlElement.h"

#include <exception>

namespace FormMailerFile {

QStringList read(const QString &path)
{
    QStringList addresses;
    try {
        const TXmlElement root = XmlDocument::readFile(path, SafeFile::kMaxMailerListSize);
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

// What read() needs: the document element's name is not looked at.
bool fits(const TXmlElement &root)
{
    return root.hasChild(QStringLiteral("formmailers"));
}

} // namespace

QString problem(const QString &path)
{
    return DataFile::problem(path, SafeFile::kMaxMailerListSize, &fits);
}

DataFile::TWriteOutcome write(const QString &path, const QStringList &addresses)
{
    return DataFile::replace(path, toXml(addresses), SafeFile::kMaxMailerListSize, &fits);
}

} // namespace FormMailerFile
