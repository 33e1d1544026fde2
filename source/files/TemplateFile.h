#pragma once

#include "DataFile.h"

#include <QString>
#include <QStringList>

class TArtikelField;
class TFormField;
class TXmlElement;

// The template files of the data folder: each child element of the root is one template,
// holding the children of a field or article element of the project file. Row i of every
// list shown from a file stands for child element i.
namespace TemplateFile {

// Field templates and the child whose text names one; the same for article templates.
inline QString fieldFileName()
{
    return QStringLiteral("vorlagen.xml");
}
inline QString fieldShownChild()
{
    return QStringLiteral("beschriftung");
}
inline QString articleFileName()
{
    return QStringLiteral("vorlagen_artikel.xml");
}
inline QString articleShownChild()
{
    return QStringLiteral("name");
}

// The shown text of every template of `root`, in order; an empty text for a template
// without `shownChild`.
QStringList names(const TXmlElement &root, const QString &shownChild);
// The same for a file; a file that cannot be read gives no entries. A file that is there but
// cannot be read as a template file (any root will do) sets `problem`, when given, to a sentence
// naming it and saying why; otherwise `problem` is left empty.
QStringList names(const QString &path, const QString &shownChild, QString *problem = nullptr);

// A new `feld` element holding the field's or article's project-file children.
TXmlElement fieldElement(const TFormField &field);
TXmlElement articleElement(const TArtikelField &article);

// Template `index` of the file, read afresh. Throws (std::exception) when the file cannot be
// read or has no template at that index.
//
// Every template file is read only when it is a regular file of at most
// SafeFile::maxSize(TCapped::Template) bytes; no larger one is written.
TXmlElement entry(const QString &path, int index);

// Appends `element` as the last template of the file and writes the file. A missing file is
// started anew with the root `xml`; so is one that cannot be read, which is kept as a backup.
DataFile::TWriteOutcome append(const QString &path, const TXmlElement &element);

} // namespace TemplateFile
