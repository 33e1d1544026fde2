#include "MehrzField.h"

#include "GenText.h"
#include "XmlValues.h"

using GenText::CRLF;

QString TMehrzField::GenCode(bool bCSS) const
{
    const QString keyHandler = maxLaenge.isEmpty()
                                   ? QString()
                                   : QStringLiteral(" onkeyup=\"javascript:zaehle_") + Name + QStringLiteral("()\" ");
    const QString cls = GenText::fieldClass(bCSS);
    QString s = RowHead();
    s += QStringLiteral("<textarea name=\"") + Name + QStringLiteral("\" cols=\"") + Breite +
         QStringLiteral("\" rows=\"") + Hoehe + QStringLiteral("\"") + cls;
    if (VorgabeLoeschen)
        s += QStringLiteral(" onfocus=\"this.value = '';\"");
    s += keyHandler + QStringLiteral(">") + Vorgabewert + QStringLiteral("</textarea> ") + BeschriftungNach;
    if (zeichenAnzeige)
        s += QStringLiteral("<br><input name=\"anzeige_") + Name +
             QStringLiteral("\" type=\"text\" size=\"8\" readonly value=\"") + GenText::htmlAttr(maxLaenge) +
             QStringLiteral("\"") + cls + QStringLiteral("> ") + zeichenAnzeigeText;
    s += QStringLiteral("</td></tr>") + CRLF;
    return s;
}

QString TMehrzField::GenScript(const TGenContext &ctx) const
{
    return EmptyCheck(ctx);
}

QString TMehrzField::GenSetCookieValues() const
{
    return TextCookieValues();
}

QString TMehrzField::GenSetCookie() const
{
    return TextCookie();
}

QString TMehrzField::GenScriptLength() const
{
    if (maxLaenge.isEmpty())
        return QString();
    const QString f = QStringLiteral("window.document.TarvFORM.") + Name;
    // Each field keeps its own last accepted text, declared before first use.
    const QString accepted = QStringLiteral("formfeld_") + Name;
    QString s;
    s += QStringLiteral("<script type=\"text/javascript\">") + CRLF;
    s += QStringLiteral("<!--") + CRLF;
    s += QStringLiteral("var ") + accepted + QStringLiteral(" = \"\";") + CRLF;
    s += QStringLiteral("function zaehle_") + Name + QStringLiteral("()") + CRLF;
    s += QStringLiteral("{") + CRLF;
    s += QStringLiteral("\tif (") + f + QStringLiteral(".value.length>") + maxLaenge + QStringLiteral(")") + CRLF;
    s += QStringLiteral("\t{") + CRLF;
    s += QStringLiteral("\t\t") + f + QStringLiteral(".value=") + accepted + QStringLiteral(";") + CRLF;
    s += QStringLiteral(" \t\treturn;") + CRLF;
    s += QStringLiteral("\t}") + CRLF;
    s += QStringLiteral(" \telse") + CRLF;
    s += QStringLiteral("\t{") + CRLF;
    s += QStringLiteral("\t\t") + accepted + QStringLiteral(" = ") + f + QStringLiteral(".value;") + CRLF;
    if (zeichenAnzeige)
        s += QStringLiteral(" \t\twindow.document.TarvFORM.anzeige_") + Name + QStringLiteral(".value = ") + maxLaenge +
             QStringLiteral("-") + f + QStringLiteral(".value.length;") + CRLF;
    s += QStringLiteral("\t}") + CRLF;
    s += QStringLiteral("}") + CRLF;
    s += QStringLiteral("//--></script>") + CRLF;
    return s;
}

void TMehrzField::SetXMLNode(TXmlElement &itemNode) const
{
    using namespace XmlValue;
    WriteHead(itemNode);
    addText(itemNode, QStringLiteral("vorgabewert"), Vorgabewert);
    addText(itemNode, QStringLiteral("hoehe"), Hoehe);
    addText(itemNode, QStringLiteral("breite"), Breite);
    addBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    addText(itemNode, QStringLiteral("meldung"), Meldung);
    addText(itemNode, QStringLiteral("maxLaenge"), maxLaenge);
    addBool(itemNode, QStringLiteral("zeichenAnzeige"), zeichenAnzeige);
    addText(itemNode, QStringLiteral("zeichenAnzeigeText"), zeichenAnzeigeText);
    addBool(itemNode, QStringLiteral("vorgabeloeschen"), VorgabeLoeschen);
    addBool(itemNode, QStringLiteral("Cookie"), Cookie);
}

void TMehrzField::GetXMLNode(const TXmlElement &itemNode)
{
    using namespace XmlValue;
    ReadHead(itemNode);
    Vorgabewert = readText(itemNode, QStringLiteral("vorgabewert"));
    Hoehe = readText(itemNode, QStringLiteral("hoehe"));
    Breite = readText(itemNode, QStringLiteral("breite"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    Meldung = readText(itemNode, QStringLiteral("meldung"));
    maxLaenge = readText(itemNode, QStringLiteral("maxLaenge"), QString());
    zeichenAnzeige = readBool(itemNode, QStringLiteral("zeichenAnzeige"), false);
    zeichenAnzeigeText = readText(itemNode, QStringLiteral("zeichenAnzeigeText"), QString());
    VorgabeLoeschen = readBool(itemNode, QStringLiteral("vorgabeloeschen"), false);
    Cookie = readBool(itemNode, QStringLiteral("Cookie"), false);
}

QString TMehrzField::typName() const
{
    return QStringLiteral("TMehrzField");
}

QString TMehrzField::GenCodePHP(bool bCSS) const
{
    using GenText::phpHtml;
    const QString cls = GenText::fieldClass(bCSS);
    const QString name = phpHtml(Name);
    QString s = PhpRowHead();
    s += GenText::fill(
        uR"~(<textarea name="⟦Name⟧" cols="⟦cols⟧" rows="⟦rows⟧"⟦class⟧⟦onfocus⟧⟦keyup⟧><?php echo htmlspecialchars(⟦var⟧, ENT_QUOTES | ENT_SUBSTITUTE);?></textarea> ⟦after⟧)~",
        {{u"Name", name},
         {u"cols", phpHtml(Breite)},
         {u"rows", phpHtml(Hoehe)},
         {u"class", cls},
         {u"onfocus", VorgabeLoeschen ? QStringLiteral(" onfocus=\"this.value = '';\"") : QString()},
         {u"keyup", maxLaenge.isEmpty()
                        ? QString()
                        : QStringLiteral(" onkeyup=\"javascript:zaehle_") + name + QStringLiteral("()\" ")},
         {u"var", PhpVariable(QStringLiteral("$var"))},
         {u"after", phpHtml(BeschriftungNach)}});
    if (zeichenAnzeige)
        s += GenText::fill(
            uR"~(<br><input name="anzeige_⟦Name⟧" type="text" size="8" readonly value="⟦max⟧"⟦class⟧> ⟦text⟧)~",
            {{u"Name", name},
             {u"max", GenText::phpHtmlAttr(maxLaenge)},
             {u"class", cls},
             {u"text", phpHtml(zeichenAnzeigeText)}});
    s += PhpErrorBreak() + QStringLiteral("</td></tr>") + CRLF;
    return s;
}

QString TMehrzField::GenFormVarPHP() const
{
    return PhpTextVar(Vorgabewert);
}

QString TMehrzField::GenFormCheckPHP(const TGenContext &ctx) const
{
    return PhpEmptyCheck(ctx);
}
