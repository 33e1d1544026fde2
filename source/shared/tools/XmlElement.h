#pragma once

#include <QString>
#include <QStringList>

#include <functional>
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
    explicit TXmlError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

class TXmlMissing : public TXmlError
{
public:
    explicit TXmlMissing(const QString &element) : TXmlError(QStringLiteral("Element \"%1\" fehlt.").arg(element)) {}
};

namespace XmlDocument {

// The whole document: declaration, two blanks per level, LF between elements, leaf elements
// on one line, "&amp;" "&lt;" "&gt;" and "&#xD;" in text. Characters that XML 1.0 cannot hold
// are dropped so the file can always be read back. No byte-order mark, no trailing LF.
QByteArray toBytes(const TXmlElement &root);

// Escapes one text value the way the writer does.
QString escapeText(const QString &text);

// Called as each element below the root closes, with its ancestors from the root down. Returns
// true when it has taken what it needs from the element, which then leaves the tree; throws
// (TXmlError) to refuse the document at that element. A reader that turns every entry of a list
// into its own object as soon as the entry is complete never holds the whole list twice, and
// refuses a file at its first bad entry.
using TElementSink = std::function<bool(const std::vector<TXmlElement *> &ancestors, TXmlElement &element)>;

// Elements with more attributes than this are refused before the XML reader sees them (our
// files have none, and the reader's check for repeated attribute names is quadratic).
constexpr int kMaxAttributes = 100;
// Elements held at once; elements a sink has taken no longer count.
constexpr qint64 kMaxLiveElements = 500000;

// Parses a document. Whitespace-only text between elements is dropped; attributes are ignored.
// Throws TXmlError, its message in German, when the bytes are not well-formed XML (with line
// and column), nest deeper than 256 levels, hold more than kMaxLiveElements elements, an
// element with more than kMaxAttributes attributes, an element whose text is longer than any
// text of a project may be (TextLimit::kMaxFileUnits, naming the element; refused while the
// text is read) or a tag, comment or instruction of more than 400,000 bytes, or hold a document
// type declaration: that is refused as soon as it is read, before any of its entities is
// expanded.
TXmlElement fromBytes(const QByteArray &bytes, const TElementSink &sink = {});

// The reason fromBytes() gives for a document type declaration.
QString doctypeMessage();

// Reads and parses a regular file of at most `maxSize` bytes, piece by piece (see SafeFile).
// Throws TFileError (from TarvPlatform.h) with a reason naming the file when it may not be
// read, TXmlError when it cannot be parsed.
TXmlElement readFile(const QString &path, qint64 maxSize, const TElementSink &sink = {});

// Writes the document through SafeFile::write: on failure the previous file is untouched and
// the reason is returned; an empty QString means success. A document larger than `maxSize`,
// the most its kind of file may have when it is read, is not written, so whatever is saved
// opens again.
QString writeFile(const QString &path, const TXmlElement &root, qint64 maxSize);

} // namespace XmlDocument
