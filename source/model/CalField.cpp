/*
 * Date field: it takes the single-line box row of TEinzField, reopens the row's last cell and
 * appends a script that creates a calendar object named after the field, along with a callback
 * that writes the chosen date into the box and toggles the calendar. The server-side row gets the
 * same script after phpHtml. Checks, cookies and the project-file element follow the single-line
 * field, with the start and end years added.
 */
#include "CalField.h"

#include "GenText.h"
#include "XmlValues.h"

using GenText::CRLF;

QString TCalField::GenCode(bool bCSS) const
{
    QString s = TEinzField::GenCode(bCSS);
    // 12 = 10 characters of "</td></tr>" plus CR LF, so the cut depends on the base row ending
    // exactly that way.
    s.chop(12); // "</td></tr>" and CR LF: the cell stays open for the calendar script
    // GenCalJS closes the cell and the row again, so the result ends the way the base row did.
    GenCalJS(s);
    return s;
}

void TCalField::GenCalJS(QString &text) const
{
    text += QStringLiteral("\t<script language=\"JavaScript\" type=\"text/javascript\">") + CRLF;
    text += QStringLiteral("    <!--") + CRLF;
    // The field name forms three identifiers: the form element, Name_Callback and Name_Cal. DynCal
    // receives the last two as strings, so all of them have to agree.
    text += QStringLiteral("\t    function ") + Name + QStringLiteral("_Callback(date, month, year) {") + CRLF;
    text += QStringLiteral("\t        document.forms['TarvFORM'].") + Name +
            QStringLiteral(".value = formatDate(date, month, year);") + CRLF;
    text += QStringLiteral("\t        ") + Name + QStringLiteral("_Cal.toggleCal();") + CRLF;
    text += QStringLiteral("\t    }") + CRLF;
    // The years go in as plain numbers; a field never given them writes 0 for both.
    text += QStringLiteral("     ") + Name + QStringLiteral("_Cal = new DynCal('") + Name + QStringLiteral("_Cal', '") +
            Name + QStringLiteral("_Callback',") + QString::number(StartYear) + QStringLiteral(",") +
            QString::number(EndYear) + QStringLiteral(");") + CRLF;
    text += QStringLiteral("   //-->") + CRLF;
    text += QStringLiteral("   </script>") + CRLF;
    text += QStringLiteral("</td></tr>") + CRLF;
}

QString TCalField::GenScript(const TGenContext &ctx) const
{
    // A date field is checked only for being empty.
    return EmptyCheck(ctx);
}

QString TCalField::GenSetCookieValues() const
{
    return TEinzField::GenSetCookieValues();
}

QString TCalField::GenSetCookie() const
{
    return TEinzField::GenSetCookie();
}

void TCalField::SetXMLNode(TXmlElement &itemNode) const
{
    using namespace XmlValue;
    WriteHead(itemNode);
    addText(itemNode, QStringLiteral("vorgabewert"), Vorgabewert);
    addText(itemNode, QStringLiteral("groesse"), Groesse);
    addBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    addText(itemNode, QStringLiteral("meldung"), Meldung);
    addBool(itemNode, QStringLiteral("vorgabeloeschen"), VorgabeLoeschen);
    addBool(itemNode, QStringLiteral("Cookie"), Cookie);
    addInt(itemNode, QStringLiteral("StartYear"), StartYear);
    addInt(itemNode, QStringLiteral("EndYear"), EndYear);
}

void TCalField::GetXMLNode(const TXmlElement &itemNode)
{
    using namespace XmlValue;
    // The name and labels are read one by one here rather than through a shared head reader.
    Name = readText(itemNode, QStringLiteral("name"));
    Beschriftung = readText(itemNode, QStringLiteral("beschriftung"));
    BeschriftungNach = readText(itemNode, QStringLiteral("beschriftungnach"));
    Vorgabewert = readText(itemNode, QStringLiteral("vorgabewert"));
    Groesse = readText(itemNode, QStringLiteral("groesse"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    Meldung = readText(itemNode, QStringLiteral("meldung"));
    VorgabeLoeschen = readBool(itemNode, QStringLiteral("vorgabeloeschen"));
    Cookie = readBool(itemNode, QStringLiteral("Cookie"));
    StartYear = readInt(itemNode, QStringLiteral("StartYear"));
    EndYear = readInt(itemNode, QStringLiteral("EndYear"));
}

QString TCalField::typName() const
{
    return QStringLiteral("TCalField");
}

QString TCalField::GenCodePHP(bool bCSS) const
{
    QString s = TEinzField::GenCodePHP(bCSS);
    // Same 12-character cut as GenCode, made on the server-side row.
    s.chop(12); // "</td></tr>" and CR LF, as in the page row
    QString script;
    GenCalJS(script);
    // Only the script is escaped here, because the row text already came from the base class's
    // server-side generator.
    return s + GenText::phpHtml(script);
}

QString TCalField::GenFormCheckPHP(const TGenContext &ctx) const
{
    return PhpEmptyCheck(ctx);
}
