/*
 * Emits a heading row that spans both table columns on the static and the PHP page, and stores its
 * caption; it adds no script, no PHP variable and no check.
 */
#include "ZwField.h"

#include "GenText.h"
#include "XmlValues.h"

using GenText::CRLF;

static QString headingRow(const QString &text)
{
    return QStringLiteral("<tr>") + CRLF +
           QStringLiteral("<td colspan=\"2\" align=\"left\" height=\"40px\" valign=\"bottom\">") + text +
           QStringLiteral("</td>") + CRLF + QStringLiteral("</tr>") + CRLF;
}

QString TZwField::GenCode(bool) const
{
    // The caption goes in as written, so it may hold markup; the PHP page escapes it with phpHtml
    // instead.
    return headingRow(Beschriftung);
}

QString TZwField::GenScript(const TGenContext &) const
{
    return QString();
}

void TZwField::SetXMLNode(TXmlElement &itemNode) const
{
    XmlValue::addText(itemNode, QStringLiteral("typ"), typName());
    XmlValue::addText(itemNode, QStringLiteral("beschriftung"), Beschriftung);
}

void TZwField::GetXMLNode(const TXmlElement &itemNode)
{
    // Only the caption is read; the "typ" child that SetXMLNode writes is not.
    Beschriftung = XmlValue::readText(itemNode, QStringLiteral("beschriftung"));
}

QString TZwField::typName() const
{
    return QStringLiteral("TZwField");
}

QString TZwField::GenCodePHP(bool) const
{
    return headingRow(GenText::phpHtml(Beschriftung));
}

QString TZwField::GenFormVarPHP() const
{
    return QString();
}

QString TZwField::GenFormCheckPHP(const TGenContext &) const
{
    return QString();
}
