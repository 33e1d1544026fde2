/*
 * Turns hidden values into the XOR-and-Base64 form that form mailers read back, reads the key from
 * the program settings file, and lists the characters a scrambled value cannot carry. Scramble
 * runs Latin1Bytes, then the XOR, then Base64; Unscramble undoes these steps in reverse order.
 */
#include "Scrambler.h"

#include "shared/tools/IniFile.h"
#include "shared/tools/NumberFormat.h"
#include "shared/tools/ProgramSettings.h"
#include "shared/tools/TarvPlatform.h"

#include <QSet>

namespace Scrambler {

quint8 KeyFromIniFile(const QString &path)
{
    const TIniFile ini = ReadProgramSettingsFile(path);
    QString value = ini.value(QStringLiteral("FormMailer"), QStringLiteral("ScrambleKey")).trimmed();
    bool ok = false;
    int key = 0;
    // Hex after "0x": "0x1F" gives 31. A value over 255, such as "0x100", passes the parse and is
    // turned down by the range check below.
    if (value.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        key = value.mid(2).toInt(&ok, 16);
    else if (const auto parsed = NumberFormat::parseInt(value)) {
        ok = true;
        // A decimal outside 0..255 becomes 0, so the range check below sends it to DefaultKey too:
        // "300" gives DefaultKey.
        key = *parsed >= 0 && *parsed <= 255 ? int(*parsed) : 0;
    }
    // A key of 0 would leave the values in plain text: never take it.
    if (!ok || key < 1 || key > 255)
        return DefaultKey;
    return quint8(key);
}

quint8 KeyFromProgramSettings()
{
    if (const TProgramSettings *settings = TProgramSettings::instance())
        return KeyFromIniFile(settings->IniFileName());
    return KeyFromIniFile(TTarvPlatform::GetApplicationDataFolder(QStringLiteral("ProgramSettings.ini")));
}

QString CryptXOR(const QString &text, quint8 key)
{
    QString result = text;
    // The key fits in one byte, so only the low byte of each unit changes; a unit above U+00FF
    // keeps its high byte.
    for (QChar &c : result)
        c = QChar(char16_t(c.unicode() ^ key));
    return result;
}

QByteArray Latin1Bytes(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes.append(c.unicode() <= 0xFF ? char(c.unicode()) : '?');
    return bytes;
}

QString Base64(const QString &text)
{
    if (text.isEmpty())
        return QString();
    return QString::fromLatin1(Latin1Bytes(text).toBase64());
}

QString Scramble(const QString &text, quint8 key)
{
    // Runs before the XOR, so a character past U+00FF is XORed as "?".
    QByteArray bytes = Latin1Bytes(text);
    for (char &b : bytes)
        b = char(quint8(b) ^ key);
    return QString::fromLatin1(bytes.toBase64());
}

QStringList lostCharacters(const QString &text)
{
    QStringList lost;
    QSet<char32_t> seen;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() <= 0xFF)
            continue;
        // A lone surrogate without its partner counts as a character of its own.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (!seen.contains(code)) {
            seen.insert(code);
            lost << text.mid(i, pair ? 2 : 1);
        }
        // Skips the low half of a pair, so "😀" is listed once, as its two units.
        i += pair ? 1 : 0;
    }
    return lost;
}

QString Unscramble(const QString &base64, quint8 key)
{
    QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    for (char &b : bytes)
        b = char(quint8(b) ^ key);
    return QString::fromLatin1(bytes);
}

} // namespace Scrambler
