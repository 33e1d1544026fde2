#include "XmlElement.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>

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

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

void appendEscaped(QString &out, const QString &text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out += ch;
            out += text.at(++i);
            continue;
        }
        if (ch.isSurrogate() || !isXmlChar(ch.unicode()))
            continue;
        switch (ch.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '\r': out += QLatin1String("&#xD;"); break;
        default: out += ch;
        }
    }
}

QString cleanName(const QString &name)
{
    QString out;
    appendEscaped(out, name);
    return out;
}

void writeElement(QString &out, const TXmlElement &e, int level)
{
    const QString indent(level * 2, QLatin1Char(' '));
    const QString name = cleanName(e.name());
    out += indent;
    if (e.childCount() == 0) {
        if (e.text().isEmpty()) {
            out += QLatin1Char('<') + name + QLatin1String("/>");
        } else {
            out += QLatin1Char('<') + name + QLatin1Char('>');
            appendEscaped(out, e.text());
            out += QLatin1String("</") + name + QLatin1Char('>');
        }
        return;
    }
    out += QLatin1Char('<') + name + QLatin1Char('>');
    for (int i = 0; i < e.childCount(); ++i) {
        out += QLatin1Char('\n');
        writeElement(out, e.child(i), level + 1);
    }
    out += QLatin1Char('\n') + indent + QLatin1String("</") + name + QLatin1Char('>');
}

} // namespace

QString escapeText(const QString &text)
{
    QString out;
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
                root = TXmlElement(reader.name().toString());
                haveRoot = true;
                stack.push_back(&root);
            } else {
                if (stack.size() >= kMaxDepth)
                    throw TXmlError(QStringLiteral("Die Elemente sind zu tief verschachtelt."));
                TXmlElement *parent = stack.back();
                // Text that is only layout between elements carries no meaning.
                if (parent->childCount() == 0 && parent->text().trimmed().isEmpty())
                    parent->setText(QString());
                stack.push_back(&parent->addChild(reader.name().toString()));
            }
            break;
        case QXmlStreamReader::EndElement: {
            TXmlElement *e = stack.back();
            if (e->childCount() > 0 && e->text().trimmed().isEmpty())
                e->setText(QString());
            stack.pop_back();
            break;
        }
        case QXmlStreamReader::Characters:
            if (!stack.empty())
                stack.back()->appendText(reader.text());
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        throw TXmlError(reader.errorString());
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
