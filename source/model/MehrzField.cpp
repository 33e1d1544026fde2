/*
 * Generates a multi-line text field: its textarea row with an optional character counter box, the
 * script that holds the text to a maximum length, and the cookie and not-empty checks shared with
 * other text fields. It also handles its project-file element and its server-side row, variable
 * and check. The row and the script are tied by name: the textarea calls zaehle_<Name>, and the
 * script reads window.document.TarvFORM.<Name> and anzeige_<Name>. An empty maxLaenge leaves out
 * both the handlers and the script.
 */
#include "MehrzField.h"

#include "GenText.h"
#include "XmlValues.h"

#include <QRegularExpression>

using GenText::CRLF;

QString TMehrzField::GenCode(bool bCSS) const
{
    // The handlers are added only with a maximum length, because GenScriptLength writes
    // zaehle_<Name> only then.
    const QString keyHandler = maxLaenge.isEmpty() ? QString()
                                                   : QStringLiteral(" onkeyup=\"javascript:zaehle_") + Name +
                                                         QStringLiteral("()\" oninput=\"javascript:zaehle_") + Name +
                                                         QStringLiteral("()\" ");
    const QString cls = GenText::fieldClass(bCSS);
    QString s = RowHead();
    s += QStringLiteral("<textarea name=\"") + Name + QStringLiteral("\" cols=\"") + Breite +
         QStringLiteral("\" rows=\"") + Hoehe + QStringLiteral("\"") + cls;
    if (VorgabeLoeschen)
        s += QStringLiteral(" onfocus=\"this.value = '';\"");
    // Vorgabewert goes between the tags without escaping, and BeschriftungNach follows in the same
    // cell.
    s += keyHandler + QStringLiteral(">") + Vorgabewert + QStringLiteral("</textarea> ") + BeschriftungNach;
    // The box starts at the limit itself; the pageshow handler then subtracts the text already
    // shown.
    if (zeichenAnzeige)
        s += QStringLiteral("<br><input name=\"anzeige_") + Name +
             QStringLiteral("\" type=\"text\" size=\"8\" readonly value=\"") + GenText::htmlAttr(maxLaenge) +
             QStringLiteral("\"") + cls + QStringLiteral("> ") + zeichenAnzeigeText;
    s += QStringLiteral("</td></tr>") + CRLF;
    return s;
}

// Only the not-empty check here; the length is held while typing by GenScriptLength.
QString TMehrzField::GenScript(const TGenContext &ctx) const
{
    return EmptyCheck(ctx);
}

// Remembered like a single-line text control, through the shared text-cookie scripts.
QString TMehrzField::GenSetCookieValues() const
{
    return TextCookieValues();
}

QString TMehrzField::GenSetCookie() const
{
    return TextCookie();
}

// Returns nothing without a maximum, and otherwise one script element that defines
// formfeld_<Name>, the last accepted text starting empty, and zaehle_<Name>.
QString TMehrzField::GenScriptLength() const
{
    if (maxLaenge.isEmpty())
        return QString();
    // The page's script reads "020" as the octal number 16.
    static const QRegularExpression leadingZeros(QStringLiteral("^( *)0+(?=[0-9])"));
    // Only zeros followed by another digit are removed, and leading spaces stay: "  020" gives "
    // 20", "000" gives "0", and "0" stays.
    const QString limit = QString(maxLaenge).replace(leadingZeros, QStringLiteral("\\1"));
    // Called on every key release and on every input, so text that comes without a key (a
    // paste from the menu, a drop, an input method) is held as well. Of what came in since the
    // last accepted text only as much as still fits is kept, and the rest stays where it was:
    // a key at the limit changes nothing, a long paste is cut, and a preset longer than the
    // limit (there is no accepted text yet) loses only its end.
    const QString counter = zeichenAnzeige
                                ? QStringLiteral("\r\n\twindow.document.TarvFORM.anzeige_") + Name +
                                      QStringLiteral(".value = ") + limit + QStringLiteral("-feld.value.length;")
                                : QString();
    // The box counts the text the field shows from the start: a preset, or what the browser
    // put back on returning to the page, not the limit alone until the first key.
    const QString shown = zeichenAnzeige ? CRLF + GenText::fill(uR"~(window.addEventListener("pageshow", function ()
{
⟦TAB⟧var feld = window.document.TarvFORM.⟦Name⟧;
⟦TAB⟧if (feld) window.document.TarvFORM.anzeige_⟦Name⟧.value = ⟦max⟧-feld.value.length;
});)~",
                                                                {{u"Name", Name}, {u"max", limit}})
                                         : QString();
    // Worked trace with limit 5 and accepted text "abcde": typing X after "ab" gives "abXcde", so
    // vorn = 2 and hinten = 3, which makes ende = 2 and restores "abcde". Pasting "XYZWV" after an
    // accepted "ab" gives vorn = 2 and hinten = 0, so ende = 5 and the result is "abXYZ". A high
    // surrogate left at the cut is dropped too, so no character is split. The caret moves to the
    // cut only when the field has focus.
    return GenText::fill(uR"~(<script type="text/javascript">
<!--
var formfeld_⟦Name⟧ = "";
function zaehle_⟦Name⟧()
{
⟦TAB⟧var feld = window.document.TarvFORM.⟦Name⟧;
⟦TAB⟧var neu = feld.value;
⟦TAB⟧if (neu.length>⟦max⟧)
⟦TAB⟧{
⟦TAB⟧⟦TAB⟧var alt = formfeld_⟦Name⟧, vorn = 0, hinten = 0;
⟦TAB⟧⟦TAB⟧while (vorn < alt.length && alt.charAt(vorn) == neu.charAt(vorn)) vorn++;
⟦TAB⟧⟦TAB⟧while (hinten < alt.length - vorn && alt.charAt(alt.length - 1 - hinten) == neu.charAt(neu.length - 1 - hinten)) hinten++;
⟦TAB⟧⟦TAB⟧var ende = vorn + Math.max(0, ⟦max⟧ - vorn - hinten);
⟦TAB⟧⟦TAB⟧if (ende > vorn && neu.charCodeAt(ende - 1) >= 0xD800 && neu.charCodeAt(ende - 1) <= 0xDBFF) ende--;
⟦TAB⟧⟦TAB⟧feld.value = neu.substring(0, ende) + neu.substring(neu.length - hinten);
⟦TAB⟧⟦TAB⟧if (feld.setSelectionRange && document.activeElement == feld) feld.setSelectionRange(ende, ende);
⟦TAB⟧}
⟦TAB⟧formfeld_⟦Name⟧ = feld.value;⟦counter⟧
}⟦shown⟧
//--></script>
)~",
                         {{u"Name", Name}, {u"max", limit}, {u"counter", counter}, {u"shown", shown}});
}

// Writes the same names GetXMLNode reads, with the head from WriteHead first.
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
    // maxLaenge and the values after it are read with defaults (empty or false), so elements
    // without them still load; the values before it are read without one.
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
    // The name is passed through phpHtml once and used for the control, its handlers and the
    // counter box alike.
    const QString name = phpHtml(Name);
    QString s = PhpRowHead();
    // The submitted text comes back through htmlspecialchars with ENT_QUOTES, so markup in it
    // shows as text. Project texts pass through phpHtml, so none of them can open a PHP block.
    s += GenText::fill(
        uR"~(<textarea name="⟦Name⟧" cols="⟦cols⟧" rows="⟦rows⟧"⟦class⟧⟦onfocus⟧⟦keyup⟧><?php echo htmlspecialchars(⟦var⟧, ENT_QUOTES | ENT_SUBSTITUTE);?></textarea> ⟦after⟧)~",
        {{u"Name", name},
         {u"cols", phpHtml(Breite)},
         {u"rows", phpHtml(Hoehe)},
         {u"class", cls},
         {u"onfocus", VorgabeLoeschen ? QStringLiteral(" onfocus=\"this.value = '';\"") : QString()},
         {u"keyup", maxLaenge.isEmpty()
                        ? QString()
                        : QStringLiteral(" onkeyup=\"javascript:zaehle_") + name +
                              QStringLiteral("()\" oninput=\"javascript:zaehle_") + name + QStringLiteral("()\" ")},
         {u"var", PhpVariable(QStringLiteral("$var"))},
         {u"after", phpHtml(BeschriftungNach)}});
    // The counter box again starts at the limit, passed through phpHtmlAttr because it sits inside
    // an attribute.
    if (zeichenAnzeige)
        s += GenText::fill(
            uR"~(<br><input name="anzeige_⟦Name⟧" type="text" size="8" readonly value="⟦max⟧"⟦class⟧> ⟦text⟧)~",
            {{u"Name", name},
             {u"max", GenText::phpHtmlAttr(maxLaenge)},
             {u"class", cls},
             {u"text", phpHtml(zeichenAnzeigeText)}});
    // For a mandatory field the error text follows on its own line; otherwise PhpErrorBreak adds
    // nothing.
    s += PhpErrorBreak() + QStringLiteral("</td></tr>") + CRLF;
    return s;
}

QString TMehrzField::GenFormVarPHP() const
{
    // Vorgabewert is what the row shows when no text was sent, as on the first visit.
    return PhpTextVar(Vorgabewert);
}

QString TMehrzField::GenFormCheckPHP(const TGenContext &ctx) const
{
    // The same not-empty check as the other text controls; no length check is made here.
    return PhpEmptyCheck(ctx);
}
