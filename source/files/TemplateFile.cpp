/*
 * Reads and extends template files, where each child of the root is one template. names gives one
 * shown text per child, so a list row matches a child index; entry reads the file again to fetch
 * one child by that index. fieldElement and articleElement build a `feld` element, and append adds
 * it as the last child. Every read and write is capped at the template size limit.
 */
#include "TemplateFile.h"

#include "ProjectFile.h"
#include "model/ArtikelField.h"
#include "model/FormField.h"
#include "shared/tools/SafeFile.h"
#include "shared/tools/XmlElement.h"

#include <QFileInfo>

#include <exception>

namespace TemplateFile {

QStringList names(const TXmlElement &root, const QString &shownChild)
{
    QStringList out;
    out.reserve(root.childCount());
    for (int i = 0; i < root.childCount(); ++i)
        out.append(root.child(i).childText(shownChild, QString()));
    return out;
}

QStringList names(const QString &path, const QString &shownChild, QString *problem)
{
    const std::optional<TXmlElement> root =
        DataFile::read(path, SafeFile::maxSize(SafeFile::TCapped::Template), nullptr, problem);
    // A failed read gives an empty list; any problem text is set by DataFile::read.
    return root ? names(*root, shownChild) : QStringList();
}

TXmlElement fieldElement(const TFormField &field)
{
    TXmlElement element(QStringLiteral("feld"));
    field.SetXMLNode(element);
    return element;
}

TXmlElement articleElement(const TArtikelField &article)
{
    TXmlElement element(QStringLiteral("feld"));
    ProjectFile::SetXMLArticleNode(element, article);
    return element;
}

TXmlElement entry(const QString &path, int index)
{
    TXmlElement root = XmlDocument::readFile(path, SafeFile::maxSize(SafeFile::TCapped::Template));
    // The index counts from zero but the message counts from one: index 2 reads "Nr. 3".
    if (index < 0 || index >= root.childCount())
        throw TXmlError(
            QStringLiteral("Die Vorlage Nr. %1 ist nicht mehr in der Datei \"%2\".").arg(index + 1).arg(path));
    return std::move(root.child(index));
}

DataFile::TWriteOutcome append(const QString &path, const TXmlElement &element)
{
    TXmlElement root(QStringLiteral("xml"));
    bool unreadable = false;
    if (QFileInfo::exists(path)) {
        try {
            root = XmlDocument::readFile(path, SafeFile::maxSize(SafeFile::TCapped::Template));
        } catch (const std::exception &) {
            // The unreadable file is kept as a backup before anything is written.
            unreadable = true;
        }
    }
    root.appendChild(element);
    return DataFile::replaceAfterRead(path, root, SafeFile::maxSize(SafeFile::TCapped::Template), unreadable);
}

} // namespace TemplateFile
