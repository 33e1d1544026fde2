/*
 * Converts the form-mailer address list to and from its XML file. toXml() builds the tree that
 * write() hands to DataFile::replace, while read() gets a tree from DataFile::read. Both calls
 * pass the same byte cap and the same fits() check.
 */
#include "FormMailerFile.h"

#include "shared/tools/SafeFile.h"
#include "shared/tools/XmlElement.h"

namespace FormMailerFile {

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

QStringList read(const QString &path, QString *problem)
{
    QStringList addresses;
    if (const std::optional<TXmlElement> root =
            DataFile::read(path, SafeFile::maxSize(SafeFile::TCapped::MailerList), &fits, problem)) {
        // Relies on fits() having accepted this root, so the find returns a child.
        const TXmlElement &list = *root->find(QStringLiteral("formmailers"));
        // Every child counts, empty or repeated texts included: two `formmail` children give two
        // entries.
        for (int i = 0; i < list.childCount(); ++i)
            addresses.append(list.child(i).text());
    }
    return addresses;
}

DataFile::TWriteOutcome write(const QString &path, const QStringList &addresses)
{
    return DataFile::replace(path, toXml(addresses), SafeFile::maxSize(SafeFile::TCapped::MailerList), &fits);
}

} // namespace FormMailerFile
