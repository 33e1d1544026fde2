#include "XmlElement.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <unordered_map>

TXmlElement::TXmlElement(QString name, QString text) : m_name(std::move(name)), m_text(std::move(text)) { }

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
        if ((c >= 0x20 && c < 0xD800 && c != '&' && c != '<' && c != '>') || c == '\t' || c == '\n'
            || (c >= 0xE000 && c <= 0xFFFD))
            continue;
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        out += text.mid(run, i - run);
        run = i + 1;
        switch (c) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '\r': out += QLatin1String("&#xD;"); break;
        default: break; // not an XML 1.0 character: dropped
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

// Element names repeat throughout a file: share one string per name.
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
        return m_names.emplace(h, name.toString())->second;
    }

private:
    std::unordered_multimap<size_t, QString> m_names;
};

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

TXmlElement fromBytes(const QByteArray &bytes)
{
    // Our files nest a few levels; a limit keeps a hostile file from exhausting the stack
    // when the tree is later copied, written or destroyed.
    constexpr size_t kMaxDepth = 256;
    QXmlStreamReader reader(bytes);
    TNamePool names;
    std::vector<TXmlElement *> stack;
    TXmlElement root;
    bool haveRoot = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement:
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
            break;
        }
        case QXmlStreamReader::DTD:
            // We never write one; stopping here means no entity of it is ever expanded.
            throw TXmlError(doctypeMessage());
        case QXmlStreamReader::Characters:
            if (!stack.empty())
                stack.back()->appendText(reader.text());
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        throw TXmlError(QStringLiteral("Die Datei ist kein gültiges XML: Zeile %1, Spalte %2 (%3)")
                            .arg(reader.lineNumber())
                            .arg(reader.columnNumber())
                            .arg(reader.errorString()));
    if (!haveRoot)
        throw TXmlError(QStringLiteral("Das Dokument ist leer."));
    return root;
}

TXmlElement readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TXmlError(file.errorString());
    return fromBytes(file.readAll());
}

QString writeFile(const QString &path, const TXmlElement &root)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = toBytes(root);
    if (file.write(bytes) != bytes.size())
        return file.errorString();
    if (!file.commit())
        return file.errorString();
    return QString();
}

} // namespace XmlDocument
