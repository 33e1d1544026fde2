#include "XmlElement.h"

#include "SafeFile.h"
#include "TarvPlatform.h"
#include "TextLimit.h"

#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_map>

TXmlElement::TXmlElement(QString name, QString text) : m_name(std::move(name)), m_text(std::move(text)) {}

TXmlElement::TXmlElement(const TXmlElement &other) : m_name(other.m_name), m_text(other.m_text)
{
    m_children.reserve(other.m_children.size());
    for (const auto &c : other.m_children)
        m_children.push_back(std::make_unique<TXmlElement>(*c));
}

TXmlElement &TXmlElement::operator=(const TXmlElement &other)
{
    if (this != &other) {
        TXmlElement copy(other);
        *this = std::move(copy);
    }
    return *this;
}

TXmlElement::~TXmlElement() = default;

TXmlElement &TXmlElement::addChild(const QString &name, const QString &text)
{
    m_children.push_back(std::make_unique<TXmlElement>(name, text));
    return *m_children.back();
}

TXmlElement &TXmlElement::appendChild(TXmlElement child)
{
    m_children.push_back(std::make_unique<TXmlElement>(std::move(child)));
    return *m_children.back();
}

TXmlElement *TXmlElement::find(const QString &name)
{
    for (auto &c : m_children)
        if (c->m_name == name)
            return c.get();
    return nullptr;
}

const TXmlElement *TXmlElement::find(const QString &name) const
{
    for (const auto &c : m_children)
        if (c->m_name == name)
            return c.get();
    return nullptr;
}

QString TXmlElement::childText(const QString &name) const
{
    const TXmlElement *c = find(name);
    if (!c)
        throw TXmlMissing(name);
    return c->m_text;
}

QString TXmlElement::childText(const QString &name, const QString &fallback) const
{
    const TXmlElement *c = find(name);
    return c ? c->m_text : fallback;
}

void TXmlElement::removeChild(int index)
{
    if (index >= 0 && index < childCount())
        m_children.erase(m_children.begin() + index);
}

namespace XmlDocument {

namespace {

// Appends `text` escaped, copying runs of ordinary characters in one piece.
void appendEscaped(QString &out, QStringView text)
{
    const qsizetype n = text.size();
    qsizetype run = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if ((c >= 0x20 && c < 0xD800 && c != '&' && c != '<' && c != '>') || c == '\t' || c == '\n' ||
            (c >= 0xE000 && c <= 0xFFFD))
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        out += text.mid(run, i - run);
        run = i + 1;
        switch (c) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '\r':
            out += QLatin1String("&#xD;");
            break;
        default:
            break; // not an XML 1.0 character: dropped
        }
    }
    out += text.mid(run);
}

void appendIndent(QString &out, int level)
{
    for (int i = 0; i < level; ++i)
        out += QLatin1String("  ");
}

void writeElement(QString &out, const TXmlElement &e, int level)
{
    appendIndent(out, level);
    out += QLatin1Char('<');
    appendEscaped(out, e.name());
    if (e.childCount() == 0) {
        if (e.text().isEmpty()) {
            out += QLatin1String("/>");
        } else {
            out += QLatin1Char('>');
            appendEscaped(out, e.text());
            out += QLatin1String("</");
            appendEscaped(out, e.name());
            out += QLatin1Char('>');
        }
        return;
    }
    out += QLatin1Char('>');
    for (int i = 0; i < e.childCount(); ++i) {
        out += QLatin1Char('\n');
        writeElement(out, e.child(i), level + 1);
    }
    out += QLatin1Char('\n');
    appendIndent(out, level);
    out += QLatin1String("</");
    appendEscaped(out, e.name());
    out += QLatin1Char('>');
}

bool isBlank(QStringView text)
{
    for (QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

// Element names repeat throughout a file: share one string per name. A file of ever new names
// gains nothing from the pool, so it stops growing.
class TNamePool
{
public:
    QString get(QStringView name)
    {
        const size_t h = qHash(name);
        auto range = m_names.equal_range(h);
        for (auto it = range.first; it != range.second; ++it)
            if (it->second == name)
                return it->second;
        if (m_names.size() >= kMaxPooledNames)
            return name.toString();
        return m_names.emplace(h, name.toString())->second;
    }

private:
    static constexpr size_t kMaxPooledNames = 4096;
    std::unordered_multimap<size_t, QString> m_names;
};

// Counts the attributes of every start tag, the characters of every text and the bytes of every
// tag, comment and processing instruction on their way to the XML reader, so an element with
// thousands of attributes, a text far longer than a project may hold or a huge comment is
// refused before the reader spends seconds or minutes on it (the reader hands out each of them
// only once it has read all of it). Knows just enough XML to tell tags from comments, CDATA,
// processing instructions and quoted values.
class TMarkupScanner
{
public:
    enum class Fault { None, Attributes, Text, Markup };

    Fault scan(const char *data, qint64 size)
    {
        for (qint64 i = 0; i < size; ++i) {
            const char c = data[i];
            if (c == '\n')
                ++m_line;
            // Kalumo writes no comments, instructions or attributes, and tags of a few letters.
            if (m_state != State::Text && m_state != State::CData && m_state != State::Open &&
                ++m_markupBytes > kMaxMarkupBytes)
                return Fault::Markup;
            switch (m_state) {
            case State::Text: {
                const void *lt = memchr(data + i, '<', size_t(size - i));
                const qint64 end = lt ? static_cast<const char *>(lt) - data : size;
                if (!countText(data + i, data + end))
                    return Fault::Text;
                // The line break at `i` is counted already.
                if (end > i + 1)
                    m_line += std::count(data + i + 1, data + end, '\n');
                i = end;
                if (lt)
                    m_state = State::Open;
                break;
            }
            case State::Open:
                m_matched = 0;
                m_attributes = 0;
                m_markupBytes = 1;
                m_state = c == '!' ? State::Bang : c == '?' ? State::Pi : c == '/' ? State::EndTag : State::StartTag;
                // A tag ends the text of one element; comments and CDATA only interrupt it.
                if (m_state == State::EndTag || m_state == State::StartTag) {
                    m_units = 0;
                    m_inReference = false;
                }
                break;
            case State::Bang:
                // "<!--", "<![CDATA[" or a declaration.
                if (c == '-' && m_matched == 0) {
                    m_matched = -1;
                } else if (c == '-' && m_matched == -1) {
                    m_state = State::Comment;
                    m_matched = 0;
                } else if (m_matched >= 0 && m_matched < 7 && c == "[CDATA["[m_matched]) {
                    if (++m_matched == 7) {
                        m_state = State::CData;
                        m_matched = 0;
                    }
                } else {
                    m_state = c == '>' ? State::Text : State::Declaration;
                }
                break;
            case State::Comment:
                m_state = endOf(c, '-', 2);
                break;
            case State::CData:
                if (!countText(data + i, data + i + 1))
                    return Fault::Text;
                m_state = endOf(c, ']', 2);
                break;
            case State::Pi:
                m_state = endOf(c, '?', 1);
                break;
            case State::Declaration:
            case State::EndTag:
                if (c == '>')
                    m_state = State::Text;
                break;
            case State::StartTag:
                if (c == '>') {
                    m_state = State::Text;
                } else if (c == '"' || c == '\'') {
                    m_quote = c;
                    m_state = State::Quoted;
                } else if (c == '=' && ++m_attributes > kMaxAttributes) {
                    return Fault::Attributes;
                }
                break;
            case State::Quoted:
                if (c == m_quote)
                    m_state = State::StartTag;
                break;
            }
        }
        return Fault::None;
    }

    qint64 line() const { return m_line; }

    // Far more than any tag Kalumo writes; the reader takes seconds over a huge one.
    static constexpr qint64 kMaxMarkupBytes = 400000;

private:
    enum class State { Text, Open, Bang, Comment, CData, Pi, Declaration, EndTag, StartTag, Quoted };

    // Counts the UTF-16 units the text bytes give, or fewer: a reference ("&amp;", "&#xD;")
    // counts as one, a character of UTF-8 as one. False once the element's text is too long.
    bool countText(const char *from, const char *to)
    {
        for (const char *p = from; p < to; ++p) {
            const char c = *p;
            if (m_inReference) {
                m_inReference = c != ';';
            } else if (c == '&') {
                m_inReference = true;
                ++m_units;
            } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
                ++m_units;
            }
        }
        return m_units <= TextLimit::kMaxFileUnits;
    }

    // In a construct that ends with `count` times `mark` and ">": where `c` leads.
    State endOf(char c, char mark, int count)
    {
        if (c == '>' && m_matched >= count) {
            m_matched = 0;
            return State::Text;
        }
        m_matched = c == mark ? m_matched + 1 : 0;
        return m_state;
    }

    State m_state = State::Text;
    int m_matched = 0;
    int m_attributes = 0;
    char m_quote = 0;
    qint64 m_line = 1;
    qint64 m_units = 0;
    bool m_inReference = false;
    qint64 m_markupBytes = 0;
};

// The bytes of a document on their way to the XML reader: counted against the size cap and
// scanned (TMarkupScanner). A fault ends the data; the parser then reports the fault.
class TGuardedDevice : public QIODevice
{
public:
    TGuardedDevice(QIODevice &source, QString path, qint64 maxSize)
        : m_source(source), m_path(std::move(path)), m_maxSize(maxSize)
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    // The data stopped in a text too long for any element.
    bool textTooLong() const { return m_textTooLong; }
    // Throws what stopped the data, if anything did.
    void throwFault() const
    {
        if (m_fault.isEmpty())
            return;
        if (m_fileFault)
            throw TFileError(m_fault);
        throw TXmlError(m_fault);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (!m_fault.isEmpty())
            return -1;
        const qint64 n = m_source.read(data, maxSize);
        if (n < 0) {
            m_fault =
                QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2.").arg(m_path, m_source.errorString());
            m_fileFault = true;
            return -1;
        }
        m_total += n;
        if (m_total > m_maxSize) {
            // It grew since it was measured.
            m_fault = SafeFile::tooLargeReason(m_path, m_maxSize);
            m_fileFault = true;
            return -1;
        }
        switch (m_scanner.scan(data, n)) {
        case TMarkupScanner::Fault::None:
            break;
        case TMarkupScanner::Fault::Attributes:
            m_fault = QStringLiteral("Zeile %1: Ein Element hat mehr als %2 Attribute; Kalumo-Dateien haben keine.")
                          .arg(m_scanner.line())
                          .arg(kMaxAttributes);
            return -1;
        case TMarkupScanner::Fault::Markup:
            m_fault = QStringLiteral("Zeile %1: Ein Tag, ein Kommentar oder eine Anweisung ist länger als %2 Bytes; "
                                     "Kalumo-Dateien haben keine solchen.")
                          .arg(m_scanner.line())
                          .arg(QLocale(QLocale::German).toString(TMarkupScanner::kMaxMarkupBytes));
            return -1;
        case TMarkupScanner::Fault::Text:
            // The parser names the element when it can.
            m_fault = QStringLiteral("Zeile %1: %2")
                          .arg(m_scanner.line())
                          .arg(TextLimit::tooLongMessage(QString(), TextLimit::kMaxMemoLength));
            m_textTooLong = true;
            return -1;
        }
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QIODevice &m_source;
    QString m_path;
    qint64 m_maxSize;
    qint64 m_total = 0;
    TMarkupScanner m_scanner;
    QString m_fault;
    bool m_fileFault = false;
    bool m_textTooLong = false;
};

qint64 countElements(const TXmlElement &e)
{
    qint64 n = 1;
    for (int i = 0; i < e.childCount(); ++i)
        n += countElements(e.child(i));
    return n;
}

TXmlElement parse(TGuardedDevice &device, const TElementSink &sink)
{
    // Our files nest a few levels; a limit keeps a hostile file from exhausting the stack
    // when the tree is later copied, written or destroyed.
    constexpr size_t kMaxDepth = 256;
    QXmlStreamReader reader(&device);
    TNamePool names;
    std::vector<TXmlElement *> stack;
    TXmlElement root;
    bool haveRoot = false;
    qint64 live = 0;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement:
            if (++live > kMaxLiveElements)
                throw TXmlError(QStringLiteral("Die Datei enthält zu viele Elemente (mehr als %1).")
                                    .arg(QLocale(QLocale::German).toString(kMaxLiveElements)));
            if (stack.empty()) {
                if (haveRoot)
                    throw TXmlError(QStringLiteral("Mehr als ein Wurzelelement."));
                root = TXmlElement(names.get(reader.name()));
                haveRoot = true;
                stack.push_back(&root);
            } else {
                if (stack.size() >= kMaxDepth)
                    throw TXmlError(QStringLiteral("Die Elemente sind zu tief verschachtelt."));
                TXmlElement *parent = stack.back();
                // Text that is only layout between elements carries no meaning.
                if (parent->childCount() == 0 && isBlank(parent->text()))
                    parent->setText(QString());
                stack.push_back(&parent->addChild(names.get(reader.name())));
            }
            break;
        case QXmlStreamReader::EndElement: {
            TXmlElement *e = stack.back();
            if (e->childCount() > 0 && isBlank(e->text()))
                e->setText(QString());
            stack.pop_back();
            if (sink && !stack.empty() && sink(stack, *e)) {
                live -= countElements(*e);
                stack.back()->removeChild(stack.back()->childCount() - 1);
            }
            break;
        }
        case QXmlStreamReader::DTD:
            // We never write one; stopping here means no entity of it is ever expanded.
            throw TXmlError(doctypeMessage());
        case QXmlStreamReader::Characters:
            if (!stack.empty()) {
                stack.back()->appendText(reader.text());
                // Text between child elements comes in pieces the scanner counts apart.
                if (stack.back()->text().size() > TextLimit::kMaxFileUnits)
                    throw TXmlError(TextLimit::tooLongMessage(stack.back()->name(), TextLimit::kMaxMemoLength));
            }
            break;
        default:
            break;
        }
    }
    // The reader has handed out the element whose text stopped the data.
    if (device.textTooLong() && !stack.empty())
        throw TXmlError(TextLimit::tooLongMessage(stack.back()->name(), TextLimit::kMaxMemoLength));
    device.throwFault();
    if (reader.hasError())
        throw TXmlError(QStringLiteral("Die Datei ist kein gültiges XML: Zeile %1, Spalte %2 (%3)")
                            .arg(reader.lineNumber())
                            .arg(reader.columnNumber())
                            .arg(reader.errorString()));
    if (!haveRoot)
        throw TXmlError(QStringLiteral("Das Dokument ist leer."));
    return root;
}

} // namespace

QString doctypeMessage()
{
    return QStringLiteral("Die Datei enthält eine Dokumenttyp-Deklaration (DOCTYPE); Kalumo-Dateien haben keine.");
}

QString escapeText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

QByteArray toBytes(const TXmlElement &root)
{
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    writeElement(out, root, 0);
    return out.toUtf8();
}

TXmlElement fromBytes(const QByteArray &bytes, const TElementSink &sink)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TGuardedDevice device(buffer, QString(), std::numeric_limits<qint64>::max());
    return parse(device, sink);
}

TXmlElement readFile(const QString &path, qint64 maxSize, const TElementSink &sink)
{
    SafeFile::TReadResult result;
    const std::unique_ptr<QFile> file = SafeFile::openForReading(path, maxSize, result);
    if (!file)
        throw TFileError(result.reason);
    TGuardedDevice device(*file, path, maxSize);
    return parse(device, sink);
}

QString writeFile(const QString &path, const TXmlElement &root, qint64 maxSize)
{
    const QByteArray bytes = toBytes(root);
    if (bytes.size() > maxSize)
        return QStringLiteral("Sie wäre größer als %1, und so große Dateien dieser Art öffnet Kalumo nicht.")
            .arg(SafeFile::sizeText(maxSize));
    return SafeFile::write(path, bytes);
}

} // namespace XmlDocument
