#include "WebAddress.h"

#include "TarvPlatform.h"
#include "UserMessages.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace WebAddress {

bool isWebAddress(const QString &address)
{
    const QString t = address.trimmed();
    if (QDir::isAbsolutePath(t))
        return false;
    const QString scheme = QUrl(t, QUrl::TolerantMode).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool open(const QString &address)
{
    if (!isWebAddress(address)) {
        UserMessages::showMessage(
            QStringLiteral("Die Adresse \"%1\" ist keine Web-Adresse (http oder https).").arg(address));
        return false;
    }
    return TTarvPlatform::Open(address);
}

namespace {

bool isAscii(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Non-ASCII characters as %XX of their UTF-8 bytes; ASCII stays as it is, "%" included.
QString percentEncoded(QStringView text)
{
    static const QByteArray ascii = [] {
        QByteArray bytes;
        for (int c = 0; c < 0x80; ++c)
            bytes += char(c);
        return bytes;
    }();
    return QString::fromLatin1(QUrl::toPercentEncoding(text.toString(), ascii));
}

// Each label of a host in its ASCII form; a label that has none (not a valid IDN label) is
// percent-encoded, which keeps it ASCII and still names it for a browser.
QString asciiHost(QStringView host)
{
    QStringList labels;
    for (const QStringView label : host.split(QLatin1Char('.'))) {
        if (isAscii(label)) {
            labels << label.toString();
            continue;
        }
        const QString ace = QString::fromLatin1(QUrl::toAce(label.toString()));
        labels << (ace.isEmpty() || !isAscii(ace) ? percentEncoded(label) : ace);
    }
    return labels.join(QLatin1Char('.'));
}

} // namespace

QString asciiUri(const QString &address)
{
    if (isAscii(address))
        return address;
    // The authority follows "scheme://" or a leading "//"; it ends where path, query or fragment start.
    static const QRegularExpression start(QStringLiteral("^[ \\t]*(?:[A-Za-z][A-Za-z0-9+.\\-]*:)?//"));
    const QRegularExpressionMatch m = start.match(address);
    if (!m.hasMatch())
        return percentEncoded(address);
    const qsizetype from = m.capturedEnd();
    qsizetype to = from;
    while (to < address.size() && !QStringView(u"/?#\\").contains(address[to]))
        ++to;
    const QStringView authority = QStringView(address).mid(from, to - from);
    // user:password@host:port; a host in brackets is an IP address, ASCII anyway.
    const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
    const QStringView userInfo = authority.left(at + 1);
    QStringView host = authority.mid(at + 1);
    QStringView port;
    const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0 && !host.startsWith(QLatin1Char('['))) {
        port = host.mid(colon);
        host = host.left(colon);
    }
    return address.left(from) + percentEncoded(userInfo) + asciiHost(host) + percentEncoded(port) +
           percentEncoded(QStringView(address).mid(to));
}

} // namespace WebAddress
