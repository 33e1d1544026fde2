#include "FileField.h"

#include "GenText.h"
#include "XmlValues.h"

using GenText::CRLF;

QString TFileField::GenCode(bool bCSS) const
{
    return RowHead() + QStringLiteral("<input type=\"file\" name=\"") + Name + QStringLiteral("\" value=\"") +
           GenText::htmlAttr(Vorgabewert) + QStringLiteral("\" size=\"") + Groesse + QStringLiteral("\"") +
           GenText::fieldClass(bCSS) + QStringLiteral("> ") + BeschriftungNach + QStringLiteral("</td></tr>") + CRLF;
}

QString TFileField::GenScript(const TGenContext &ctx) const
{
    return EmptyCheck(ctx);
}

void TFileField::SetXMLNode(TXmlElement &itemNode) const
{
    using namespace XmlValue;
    WriteHead(itemNode);
    addText(itemNode, QStringLiteral("groesse"), Groesse);
    addBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    addText(itemNode, QStringLiteral("meldung"), Meldung);
}

void TFileField::GetXMLNode(const TXmlElement &itemNode)
{
    using namespace XmlValue;
    ReadHead(itemNode);
    Groesse = readText(itemNode, QStringLiteral("groesse"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    Meldung = readText(itemNode, QStringLiteral("meldung"));
}

QString TFileField::typName() const
{
    return QStringLiteral("TFileField");
}
