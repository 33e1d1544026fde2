#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Hidden values for the form mailer are not written in plain text: each character's low byte
// is XORed with a one-byte key and the bytes are Base64-encoded. This hides them from a casual
// look at the page source; it is no encryption.
namespace Scrambler {

// The key that a fresh installation uses and that form mailers expect unless told otherwise.
constexpr quint8 DefaultKey = 0x5A;

// The key from "ProgramSettings.ini" (section "FormMailer", key "ScrambleKey", 1 to 255 in
// decimal or as 0x..); DefaultKey when the file, the key or a valid value is missing.
quint8 KeyFromProgramSettings();
quint8 KeyFromIniFile(const QString &path);

// Every UTF-16 unit's low byte XORed with the key; XORing twice gives the text back.
QString CryptXOR(const QString &text, quint8 key);

// One byte per unit: U+0000..U+00FF as themselves, anything else as "?".
QByteArray Latin1Bytes(const QString &text);

// Base64 (RFC 4648, "=" padding, no line breaks) of Latin1Bytes; empty text gives empty text.
QString Base64(const QString &text);

// The scrambled form of a hidden value: Base64 of CryptXOR. A character outside Latin-1 is
// turned into "?" before the key step, so the form mailer reads it back as "?".
QString Scramble(const QString &text, quint8 key);

// The characters of `text` that a scrambled value cannot carry, so that they arrive as "?":
// each once, whole (a character beyond U+FFFF as one), in the order they first occur.
QStringList lostCharacters(const QString &text);

// What a form mailer does: Base64-decode, XOR every byte, read the bytes as ISO 8859-1.
QString Unscramble(const QString &base64, quint8 key);

} // namespace Scrambler
