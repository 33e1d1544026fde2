/*
 * A single check box in its own table row, for both the page and the server-side form. The page
 * check stops at an unticked box, alerts and focuses it. The cookie scripts store the state as
 * "true" or "false" and tick the box again only on "true". Server-side, GenFormVarPHP sets a PHP
 * variable to "checked" when the box was sent, and PhpBox echoes it into the tag so that a
 * redisplayed form keeps the tick.
 */
#include "CheckBoxField.h"

#include "GenText.h"
#include "XmlValues.h"

using GenText::CRLF;

// A new box sends "x" when ticked unless the value is changed.
TCheckBoxField::TCheckBoxField() : Vorgabewert(QStringLiteral("x")) {}

QString TCheckBoxField::GenCode(bool bCSS) const
{
    // Only the sent value is escaped. The name and the label after the box go in as they are, and
    // the row is closed after the label.
    return RowHead() + QStringLiteral("<input type=\"Checkbox\" name=\"") + Name + QStringLiteral("\" value=\"") +
           GenText::htmlAttr(Vorgabewert) + QStringLiteral("\"") + GenText::fieldClass(bCSS) + QStringLiteral("> ") +
           BeschriftungNach + QStringLiteral("</td></tr>") + CRLF;
}

QString TCheckBoxField::GenScript(const TGenContext &ctx) const
{
    QString s;
    // A failing check returns false from the surrounding check function, after the alert and the
    // focus.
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
    // Any cookie value other than 'true' leaves the box as the HTML made it.
    return QStringLiteral("   if (GetCookie(\"") + Name + QStringLiteral("\") == 'true') document.TarvFORM.") + Name +
           QStringLiteral(".checked  = true;") + CRLF + CRLF;
}

QString TCheckBoxField::GenSetCookie() const
{
    // The cookie is always written, as Name=true or Name=false.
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
    // Only Cookie is read with a fallback, false.
    Cookie = readBool(itemNode, QStringLiteral("Cookie"), false);
}

QString TCheckBoxField::typName() const
{
    return QStringLiteral("TCheckBoxField");
}

QString TCheckBoxField::GenCodePHP(bool bCSS) const
{
    return PhpRowHead() + PhpBox(bCSS, BeschriftungNach) + QStringLiteral("</td></tr>") + CRLF;
}

QString TCheckBoxField::GenFormVarPHP() const
{
    return GenText::fill(uR"~(if (⟦sent⟧) ⟦var⟧ = "checked"; else ⟦var⟧ = "";
)~",
                         {{u"sent", GenText::phpSent(PhpPost())}, {u"var", PhpVariable(QStringLiteral("$var"))}});
}

QString TCheckBoxField::GenFormCheckPHP(const TGenContext &ctx) const
{
    // Meldung wins when set. Otherwise, with the label "AGB", the message is the txtCheckbox0
    // text, then " AGB!".
    const QString message =
        GenText::phpString(Meldung.isEmpty() ? ctx.text(QStringLiteral("txtCheckbox0")) + QLatin1Char(' ') +
                                                   Beschriftung + QLatin1Char('!')
                                             : Meldung);
    // An unsent box writes its error line and marks the whole form as not OK.
    return GenText::fill(
        uR"~(if (⟦notSent⟧)
{
⟦error⟧⟦TAB⟧$bFormOK = false;
}
)~",
        {{u"notSent", GenText::phpNotSent(PhpPost())}, {u"error", PhpErrorLine(ctx, QStringLiteral("\t"), message)}});
}

QString TCheckBoxField::PhpBox(bool bCSS, const QString &after) const
{
    // The name, value and label are escaped for the server-side page. The error echo, with a space
    // before it, appears only for a mandatory box.
    return GenText::fill(
        uR"~(<input type="Checkbox" name="⟦Name⟧" value="⟦value⟧"⟦class⟧ <?php echo ⟦var⟧;?>> ⟦after⟧⟦err⟧)~",
        {{u"Name", GenText::phpHtml(Name)},
         {u"value", GenText::phpHtmlAttr(Vorgabewert)},
         {u"class", GenText::fieldClass(bCSS)},
         {u"var", PhpVariable(QStringLiteral("$var"))},
         {u"after", GenText::phpHtml(after)},
         {u"err", Pflicht ? QLatin1Char(' ') + PhpErrorEcho() : QString()}});
}
