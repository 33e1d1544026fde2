#include "CheckBoxField.h"

#include "GenText.h"
#include "XmlValues.h"

using GenText::CRLF;

TCheckBoxField::TCheckBoxField() : Vorgabewert(QStringLiteral("x")) {}

QString TCheckBoxField::GenCode(bool bCSS) const
{
    return RowHead() + QStringLiteral("<input type=\"Checkbox\" name=\"") + Name + QStringLiteral("\" value=\"") +
           GenText::htmlAttr(Vorgabewert) + QStringLiteral("\"") + GenText::fieldClass(bCSS) + QStringLiteral("> ") +
           BeschriftungNach + QStringLiteral("</td></tr>") + CRLF;
}

QString TCheckBoxField::GenScript(const TGenContext &ctx) const
{
    QString s;
    s += QStringLiteral("if(document.TarvFORM.") + Name + QStringLiteral(".checked  == false)") + CRLF;
    s += QStringLiteral("    {") + CRLF;
    s += QStringLiteral("alert(\"") +
         CheckMessage(ctx, QStringLiteral("txtCheckbox1"), QStringLiteral("txtCheckbox2")) + QStringLiteral("\");") +
         CRLF;
    s += QStringLiteral("     document.TarvFORM.") + Name + QStringLiteral(".focus();") + CRLF;
    s += QStringLiteral("     return false;") + CRLF;
    s += QStringLiteral("    }") + CRLF;
    return s;
}

QString TCheckBoxField::GenSetCookieValues() const
{
    return QStringLiteral("   if (GetCookie(\"") + Name + QStringLiteral("\") == 'true') document.TarvFORM.") + Name +
           QStringLiteral(".checked  = true;") + CRLF + CRLF;
}

QString TCheckBoxField::GenSetCookie() const
{
    return QStringLiteral("   if (document.TarvFORM.") + Name + QStringLiteral(".checked) cookie_") + Name +
           QStringLiteral(" = '") + Name + QStringLiteral("=true';") + CRLF + QStringLiteral("   else cookie_") + Name +
           QStringLiteral(" = '") + Name + QStringLiteral("=false';") + CRLF +
           QStringLiteral("   document.cookie = cookie_") + Name + QStringLiteral(";") + CRLF + CRLF;
}

void TCheckBoxField::SetXMLNode(TXmlElement &itemNode) const
{
    using namespace XmlValue;
    WriteHead(itemNode);
    addText(itemNode, QStringLiteral("vorgabewert"), Vorgabewert);
    addBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    addText(itemNode, QStringLiteral("meldung"), Meldung);
    addBool(itemNode, QStringLiteral("Cookie"), Cookie);
}

void TCheckBoxField::GetXMLNode(const TXmlElement &itemNode)
{
    using namespace XmlValue;
    ReadHead(itemNode);
    Vorgabewert = readText(itemNode, QStringLiteral("vorgabewert"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    Meldung = readText(itemNode, QStringLiteral("meldung"));
    Cookie = readBool(itemNode, QStringLiteral("Cookie"), false);
}

QString TCheckBoxField::typName() const
{
    return QStringLiteral("TCheckBoxField");
}
