#include "EinzField.h"

#include "GenText.h"
#include "XmlValues.h"

using GenText::CRLF;

namespace {

// The page and the server check an e-mail address with this one pattern, so both take the same
// addresses. It spells out both letter cases and uses no "i" flag, ".", "\w" or "\d", whose
// meanings differ between JavaScript and PCRE; the server adds the D modifier, without which "$"
// would also match before a final line break. At most 254 characters, as mail servers take, which
// also keeps the work small for both engines. Dots only between parts of the name and between
// domain labels; a label neither starts nor ends with "-"; the ending is letters only. Domain
// labels take letters beyond A-Z ("müller.de"), `letters` as a class body, and the combining
// marks some scripts write their letters with after a letter (`marks`); the name stays ASCII.
QString emailPattern(const QString &letters, const QString &marks)
{
    return GenText::fill(
        uR"~(^(?=[A-Za-z0-9_%+.@⟦l⟧⟦m⟧-]{1,254}$)[A-Za-z0-9_%+-]+(?:\.[A-Za-z0-9_%+-]+)*@(?:[A-Za-z0-9⟦l⟧](?:[A-Za-z0-9⟦l⟧⟦m⟧-]{0,61}[A-Za-z0-9⟦l⟧⟦m⟧])?\.)+[A-Za-z⟦l⟧][A-Za-z⟦l⟧⟦m⟧]{1,62}$)~",
        {{u"l", letters}, {u"m", marks}});
}

// The check as the page's script and as the server fragment write it. A UTF-8 page sends every
// letter, so both take any letter with the u flag. A windows-1252 page can send only its own
// letters (the browser sends others as "&#...;"), so both take just those, the Unicode letters
// of windows-1252: the script as characters, the server as the single bytes it receives.
struct EmailCheck
{
    QString pattern;
    QString flags;
};

EmailCheck pageEmailCheck(const TGenContext &ctx)
{
    if (ctx.utf8Page())
        return {emailPattern(QStringLiteral("\\p{L}"), QStringLiteral("\\p{M}")), QStringLiteral("u")};
    return {emailPattern(QStringLiteral("\\u00AA\\u00B5\\u00BA\\u00C0-\\u00D6\\u00D8-\\u00F6\\u00F8-\\u00FF"
                                        "\\u0152\\u0153\\u0160\\u0161\\u0178\\u017D\\u017E\\u0192\\u02C6"),
                         QString()),
            QString()};
}

EmailCheck serverEmailCheck(const TGenContext &ctx)
{
    if (ctx.utf8Page())
        return {emailPattern(QStringLiteral("\\p{L}"), QStringLiteral("\\p{M}")), QStringLiteral("uD")};
    return {emailPattern(QStringLiteral("\\xAA\\xB5\\xBA\\xC0-\\xD6\\xD8-\\xF6\\xF8-\\xFF"
                                        "\\x8C\\x9C\\x8A\\x9A\\x9F\\x8E\\x9E\\x83\\x88"),
                         QString()),
            QStringLiteral("D")};
}

} // namespace

QString TEinzField::GenCode(bool bCSS) const
{
    return InputRow(QStringLiteral("text"), Vorgabewert, Groesse, maxLaenge, bCSS, VorgabeLoeschen);
}

QString TEinzField::GenScript(const TGenContext &ctx) const
{
    const QString f = QStringLiteral("document.TarvFORM.") + Name;
    switch (PflichtFeldTyp) {
    case 1: {
        const EmailCheck mail = pageEmailCheck(ctx);
        return CheckWithTail(GenText::fill(u"if(!⟦field⟧.value.match(/⟦pattern⟧/⟦flags⟧))",
                                           {{u"field", f}, {u"pattern", mail.pattern}, {u"flags", mail.flags}}),
                             ctx);
    }
    case 2:
        return CheckWithTail(QStringLiteral("if((isNaN(str_replace(\",\",\".\",") + f +
                                 QStringLiteral(".value))) || (") + f + QStringLiteral(".value == \"\"))"),
                             ctx);
    case 3:
        return CheckWithTail(QStringLiteral("if(") + f + QStringLiteral(".value.length < ") +
                                 QString::number(MinPflichtLaenge) + QStringLiteral(")"),
                             ctx);
    default:
        // -1 (no type chosen) and values no dialog offers check for an empty entry.
        return EmptyCheck(ctx);
    }
}

QString TEinzField::GenSetCookieValues() const
{
    return TextCookieValues();
}

QString TEinzField::GenSetCookie() const
{
    return TextCookie();
}

void TEinzField::SetXMLNode(TXmlElement &itemNode) const
{
    using namespace XmlValue;
    WriteHead(itemNode);
    addText(itemNode, QStringLiteral("vorgabewert"), Vorgabewert);
    addText(itemNode, QStringLiteral("groesse"), Groesse);
    addText(itemNode, QStringLiteral("maxLaenge"), maxLaenge);
    addBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    addText(itemNode, QStringLiteral("meldung"), Meldung);
    addBool(itemNode, QStringLiteral("vorgabeloeschen"), VorgabeLoeschen);
    addInt(itemNode, QStringLiteral("pflichttyp"), PflichtFeldTyp);
    addInt(itemNode, QStringLiteral("mindestLaenge"), MinPflichtLaenge);
    addBool(itemNode, QStringLiteral("Cookie"), Cookie);
}

void TEinzField::GetXMLNode(const TXmlElement &itemNode)
{
    using namespace XmlValue;
    ReadHead(itemNode);
    Vorgabewert = readText(itemNode, QStringLiteral("vorgabewert"));
    Groesse = readText(itemNode, QStringLiteral("groesse"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    maxLaenge = readText(itemNode, QStringLiteral("maxLaenge"));
    Meldung = readText(itemNode, QStringLiteral("meldung"));
    VorgabeLoeschen = readBool(itemNode, QStringLiteral("vorgabeloeschen"), false);
    PflichtFeldTyp = readInt(itemNode, QStringLiteral("pflichttyp"), 0);
    MinPflichtLaenge = readInt(itemNode, QStringLiteral("mindestLaenge"), 0);
    Cookie = readBool(itemNode, QStringLiteral("Cookie"), false);
}

QString TEinzField::typName() const
{
    return QStringLiteral("TEinzField");
}

QString TEinzField::GenCodePHP(bool bCSS) const
{
    return PhpInputRow(QStringLiteral("text"), Groesse, maxLaenge, bCSS, VorgabeLoeschen);
}

QString TEinzField::GenFormVarPHP() const
{
    return PhpTextVar(Vorgabewert);
}

QString TEinzField::GenFormCheckPHP(const TGenContext &ctx) const
{
    switch (PflichtFeldTyp) {
    case 1: {
        const EmailCheck mail = serverEmailCheck(ctx);
        return PhpTextCheck(GenText::fill(uR"~(preg_match('/⟦pattern⟧/⟦flags⟧', ⟦post⟧) == false)~",
                                          {{u"pattern", mail.pattern}, {u"flags", mail.flags}, {u"post", PhpPost()}}),
                            ctx);
    }
    case 2:
        return PhpTextCheck(GenText::fill(uR"~(!is_numeric(str_replace(",",".",⟦post⟧)))~", {{u"post", PhpPost()}}),
                            ctx);
    case 3:
        return PhpTextCheck(GenText::fill(uR"~(strlen(⟦post⟧) < ⟦min⟧)~",
                                          {{u"post", PhpPost()}, {u"min", QString::number(MinPflichtLaenge)}}),
                            ctx);
    default:
        // As in the page script: -1 and types no dialog offers check for an empty entry,
        // rather than reporting every submission.
        return PhpEmptyCheck(ctx);
    }
}
