#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TXmlElement;
class TProject;
class TFormField;
class TArtikelField;

// The project file (.kmo): an XML document with root `xml`, holding `FileInfo` (`Prog`
// "Kalumo", `Version` "1") and `FileContent` (the 80 settings, `ItemList`, `ArticleList`).
// Everything here is widget-free; the main window passes in what it shows.
namespace ProjectFile {

// The first line of every refused load's message.
QString notAProjectFileMessage();
// The reason given for a file whose `Prog` is not "Kalumo".
QString notKalumoMessage();
// The message a refused load shows: notAProjectFileMessage(), then the reason on a line of
// its own (nothing more when there is no reason to give).
QString refusalMessage(const QString &reason);

// Files larger than SafeFile::maxSize(TCapped::Project) are neither read nor written; only
// regular files are read.

// --- writing -------------------------------------------------------------------------------

// The whole document tree of a project.
TXmlElement ToXml(const TProject &project);

// Writes the project to `fileName` through QSaveFile: on failure the previous file is left as
// it was and the error text is returned; an empty text means the file was written.
QString SaveFile(const TProject &project, const QString &fileName);

// Appends the children of one article element.
void SetXMLArticleNode(TXmlElement &node, const TArtikelField &article);

// --- reading -------------------------------------------------------------------------------

// Reads `fileName` into `project`. The file is read into a copy of the current settings and
// swapped in only when the whole file was read, so a refused load leaves `project` exactly as
// it was; it then shows refusalMessage() once, with a reason that names the file, and returns
// false. `formMailers` is the main window's list of form-mailer addresses (an empty
// `cboFormMailer` takes the first one).
bool LoadXML(const QString &fileName, TProject &project, const QStringList &formMailers = {});

// Reads a parsed document, starting from the settings of `current`. Throws (std::exception)
// when the document is not a complete project file.
TProject ReadProject(const TXmlElement &root, const TProject &current, const QStringList &formMailers = {});

// Parses and reads a document; nullopt when it is refused. Shows nothing.
std::optional<TProject> ReadProjectBytes(const QByteArray &bytes, const TProject &current,
                                         const QStringList &formMailers = {});

// Text of the first child named `name`, a LF not preceded by CR turned into CR LF; the empty
// text when there is no such child.
QString GetXML(const TXmlElement &node, const QString &name);
// The same, but `defaultValue` when there is no such child (an empty child gives "").
QString GetXML(const TXmlElement &node, const QString &name, const QString &defaultValue);
// The child's text unchanged, "0" when there is no such child.
QString GetXMLBool(const TXmlElement &node, const QString &name);

// A truth value: a number in the user's format (0 false, anything else true) or "True" /
// "False" in any letter case; nullopt for any other text.
std::optional<bool> ToBool(const QString &text);

// A new article read from its element; throws when a required child is missing or malformed.
// A negative tax rate is no malformed number: it is read as it stands.
std::unique_ptr<TArtikelField> GetXMLArticle(const TXmlElement &node);

// A new field of the kind named by the child `typ`, read from its element; throws when `typ`
// is missing or names no known kind, or when the field cannot read its element.
std::unique_ptr<TFormField> GetXMLNode(const TXmlElement &node);

} // namespace ProjectFile
