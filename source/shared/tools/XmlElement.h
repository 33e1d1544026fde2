#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

// A small element tree for our XML files: elements with text or children, no attributes.
// Written byte for byte by our own writer so the file format is ours to guarantee.
class TXmlElement
{
public:
    explicit TXmlElement(QString name = QString(), QString text = QString());
    TXmlElement(const TXmlElement &other);
    TXmlElement &operator=(const TXmlElement &other);
    TXmlElement(TXmlElement &&) noexcept = default;
    TXmlElement &operator=(TXmlElement &&) noexcept = default;
    ~TXmlElement();

    const QString &name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // Concatenated text content (only meaningful for leaf elements).
    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    void appendText(QStringView text) { m_text += text; }

    // Appends a child and returns it; the tree owns it.
    TXmlElement &addChild(const QString &name, const QString &text = QString());
    TXmlElement &appendChild(TXmlElement child);

    int childCount() const { return int(m_children.size()); }
    TXmlElement &child(int index) { return *m_children.at(size_t(index)); }
    const TXmlElement &child(int index) const { return *m_children.at(size_t(index)); }

    // First child element with exactly this name, or nullptr.
    TXmlElement *find(const QString &name);
    const TXmlElement *find(const QString &name) const;
    bool hasChild(const QString &name) const { return find(name) != nullptr; }

    // Text of the first child with this name; throws TXmlMissing when there is none.
    QString childText(const QString &name) const;
    // Text of the first child with this name, or `fallback` when there is none.
    QString childText(const QString &name, const QString &fallback) const;

    void removeChild(int index);
    void clearChildren() { m_children.clear(); }

private:
    QString m_name;
    QString m_text;
    std::vector<std::unique_ptr<TXmlElement>> m_children;
};

// Raised when a required element is missing or a document cannot be read.
class TXmlError : public std::runtime_error
{
public:
    explicit TXmlError(const QString &message) : std::runtime_error(message.toStdString()) { }
    QString message() const { return QString::fromStdString(what()); }
};

class TXmlMissing : public TXmlError
{
public:
    explicit TXmlMissing(const QString &element)
        : TXmlError(QStringLiteral("Element \"%1\" fehlt.").arg(element))
    { }
};

namespace XmlDocument {

// The whole document: declaration, two blanks per level, LF between elements, leaf elements
// on one line, "&amp;" "&lt;" "&gt;" and "&#xD;" in text. Characters that XML 1.0 cannot hold
// are dropped so the file can always be read back. No byte-order mark, no trailing LF.
QByteArray toBytes(const TXmlElement &root);

// Escapes one text value the way the writer does.
QString escapeText(const QString &text);

// Parses a document. Whitespace-only text between elements is dropped; attributes are ignored.
// Throws TXmlError, its message in German, when the bytes are not well-formed XML (with line
// and column), nest deeper than 256 levels, or hold a document type declaration: that is
// refused as soon as it is read, before any of its entities is expanded.
TXmlElement fromBytes(const QByteArray &bytes);

// The reason fromBytes() gives for a document type declaration.
QString doctypeMessage();

// Reads and parses a file; throws TXmlError when it cannot be read or parsed.
TXmlElement readFile(const QString &path);

// Writes atomically (QSaveFile): on failure the previous file is untouched and the error
// text is returned; an empty QString means success.
QString writeFile(const QString &path, const TXmlElement &root);

} // namespace XmlDocument
