/*
 * Password field: builds its row, script check and server-side code from its base's shared input
 * helpers with the type "password", and saves and loads its settings as XML children.
 */
#include "PassField.h"

#include "GenText.h"
#include "XmlValues.h"

using GenText::CRLF;

QString TPassField::GenCode(bool bCSS) const
{
    return InputRow(QStringLiteral("password"), Vorgabewert, Groesse, maxLaenge, bCSS, VorgabeLoeschen);
}

QString TPassField::GenScript(const TGenContext &ctx) const
{
    return EmptyCheck(ctx);
}

// A password must never end up in a cookie in the visitor's browser.
QString TPassField::GenSetCookieValues() const
{
    return QString();
}

// Writing the cookie is left empty just like reading it, so the Cookie flag has no effect on the
// generated page.
QString TPassField::GenSetCookie() const
{
    return QString();
}

void TPassField::SetXMLNode(TXmlElement &itemNode) const
{
    using namespace XmlValue;
    WriteHead(itemNode);
    addText(itemNode, QStringLiteral("vorgabewert"), Vorgabewert);
    addText(itemNode, QStringLiteral("groesse"), Groesse);
    addText(itemNode, QStringLiteral("maxLaenge"), maxLaenge);
    addBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    addText(itemNode, QStringLiteral("meldung"), Meldung);
    addBool(itemNode, QStringLiteral("vorgabeloeschen"), VorgabeLoeschen);
    addBool(itemNode, QStringLiteral("Cookie"), Cookie);
}

void TPassField::GetXMLNode(const TXmlElement &itemNode)
{
    using namespace XmlValue;
    ReadHead(itemNode);
    Vorgabewert = readText(itemNode, QStringLiteral("vorgabewert"));
    Groesse = readText(itemNode, QStringLiteral("groesse"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    maxLaenge = readText(itemNode, QStringLiteral("maxLaenge"));
    Meldung = readText(itemNode, QStringLiteral("meldung"));
    // These two children are read with a fallback of false, so an item without them still loads.
    VorgabeLoeschen = readBool(itemNode, QStringLiteral("vorgabeloeschen"), false);
    Cookie = readBool(itemNode, QStringLiteral("Cookie"), false);
}

QString TPassField::typName() const
{
    return QStringLiteral("TPassField");
}

// Unlike GenCode, no default value is passed here; the server-side value comes from the variable
// that GenFormVarPHP sets up from Vorgabewert.
QString TPassField::GenCodePHP(bool bCSS) const
{
    return PhpInputRow(QStringLiteral("password"), Groesse, maxLaenge, bCSS, VorgabeLoeschen);
}

QString TPassField::GenFormVarPHP() const
{
    return PhpTextVar(Vorgabewert);
}

QString TPassField::GenFormCheckPHP(const TGenContext &ctx) const
{
    return PhpEmptyCheck(ctx);
}
