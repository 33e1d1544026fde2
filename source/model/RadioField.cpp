/*
 * Radio button group: splits Felder into entries and generates one button per entry for the static
 * page, the browser check, cookie code that remembers the chosen entry by its position, and the
 * server-side form that marks the posted entry again. A group with no entries produces no script,
 * no cookie code and no server check. A single entry is one control in the browser rather than a
 * list, so the script and cookie code take a separate branch for it.
 */
#include "RadioField.h"

#include "ChoiceList.h"
#include "GenText.h"
#include "XmlValues.h"

using GenText::CRLF;

// Each button's value is the entry escaped as an HTML attribute; without singleline every button
// ends with a line break, so the buttons stand one below another.
QString TRadioField::GenCode(bool bCSS) const
{
    QString s = RowHead();
    for (const QString &entry : splitChoiceList(Felder)) {
        s += QStringLiteral("<input type=\"radio\" name=\"") + Name + QStringLiteral("\" value=\"") +
             GenText::htmlAttr(entry) + QStringLiteral("\"") + GenText::fieldClass(bCSS) + QStringLiteral(">") + entry;
        if (!singleline)
            s += QStringLiteral("<br>");
        s += CRLF;
    }
    s += BeschriftungNach + QStringLiteral("</td></tr>") + CRLF;
    return s;
}

// An empty group offers no button to tick, so a mandatory check could never pass; the script and
// the server check are left out then.
bool TRadioField::MandatoryCheckCanPass() const
{
    return !splitChoiceList(Felder).isEmpty();
}

QString TRadioField::GenScript(const TGenContext &ctx) const
{
    const QStringList entries = splitChoiceList(Felder);
    if (entries.isEmpty())
        return QString();
    // Without a message of its own, the text txtRadioButtons0 is followed by the label.
    const QString message = Meldung.isEmpty() ? GenText::jsString(ctx.text(QStringLiteral("txtRadioButtons0")) +
                                                                  QLatin1Char(' ') + Beschriftung + QLatin1Char(' '))
                                              : GenText::jsString(Meldung);
    const QString f = QStringLiteral("document.TarvFORM.") + Name;
    QString s = QStringLiteral("var Option = false;") + CRLF;
    // Two or more buttons of the same name form a list in the browser, which is walked by index.
    if (entries.size() >= 2) {
        s += QStringLiteral("for (i = 0;  i < ") + f + QStringLiteral(".length;  i++)") + CRLF;
        s += QStringLiteral("  {") + CRLF;
        s += QStringLiteral("    if (") + f + QStringLiteral("[ i ].checked)") + CRLF;
        s += QStringLiteral("        Option = true;") + CRLF;
        s += QStringLiteral("  }") + CRLF;
    } else {
        // A single button is no list in the browser: test the control itself instead of looping.
        s += QStringLiteral("if (") + f + QStringLiteral(".checked)") + CRLF;
        s += QStringLiteral("        Option = true;") + CRLF;
    }
    // With no button ticked, the alert shows and false is returned from the enclosing script
    // function.
    s += QStringLiteral("  if (!Option)") + CRLF;
    s += QStringLiteral("  {") + CRLF;
    s += QStringLiteral("alert(\"") + message + QStringLiteral("\");") + CRLF;
    s += QStringLiteral("    return (false);") + CRLF;
    s += QStringLiteral("  }") + CRLF;
    return s;
}

QString TRadioField::GenSetCookieValues() const
{
    const qsizetype count = splitChoiceList(Felder).size();
    if (count == 0)
        return QString();
    // The script variable is "i" followed by the field name; the cookie holds the position of the
    // checked button.
    const QString var = QStringLiteral("i") + Name;
    QString s = QStringLiteral("    ") + var + QStringLiteral(" = GetCookie(\"") + Name + QStringLiteral("\");") + CRLF;
    // A remembered index the group no longer has (an entry was removed since) ticks nothing.
    if (count >= 2)
        s += QStringLiteral("if (") + var + QStringLiteral(" != \"\" && document.TarvFORM.") + Name +
             QStringLiteral("[") + var + QStringLiteral("])   document.TarvFORM.") + Name + QStringLiteral("[") + var +
             QStringLiteral("].checked  = true;") + CRLF + CRLF;
    else
        s += QStringLiteral("if (") + var + QStringLiteral(" == \"0\")   document.TarvFORM.") + Name +
             QStringLiteral(".checked  = true;") + CRLF + CRLF;
    return s;
}

// Writes the cookie as Name=<position>: with three entries and the second one ticked it writes
// "Name=1", which GenSetCookieValues uses as the list index. A single button writes "Name=0", and
// only when it is ticked.
QString TRadioField::GenSetCookie() const
{
    const qsizetype count = splitChoiceList(Felder).size();
    if (count == 0)
        return QString();
    const QString f = QStringLiteral("document.TarvFORM.") + Name;
    QString s;
    if (count >= 2) {
        s += QStringLiteral("    for (i = 0;  i < ") + f + QStringLiteral(".length;  i++)") + CRLF;
        s += QStringLiteral("\t\t{") + CRLF;
        s += QStringLiteral("\t\t  if (") + f + QStringLiteral("[i].checked)") + CRLF;
        s += QStringLiteral("\t\t  {") + CRLF;
        s += QStringLiteral("\t\t      cookie_") + Name + QStringLiteral(" = '") + Name + QStringLiteral("=' + i;") +
             CRLF;
        s += QStringLiteral("\t\t      document.cookie = cookie_") + Name + QStringLiteral(";") + CRLF;
        s += QStringLiteral("\t\t  }") + CRLF;
        s += QStringLiteral("\t\t}") + CRLF + CRLF;
    } else {
        s += QStringLiteral("    if (") + f + QStringLiteral(".checked)") + CRLF;
        s += QStringLiteral("\t\t{") + CRLF;
        s += QStringLiteral("\t\t    cookie_") + Name + QStringLiteral(" = '") + Name + QStringLiteral("=0';") + CRLF;
        s += QStringLiteral("\t\t    document.cookie = cookie_") + Name + QStringLiteral(";") + CRLF;
        s += QStringLiteral("\t\t}") + CRLF + CRLF;
    }
    return s;
}

// typ is written first from typName(); GetXMLNode does not read it back.
void TRadioField::SetXMLNode(TXmlElement &itemNode) const
{
    using namespace XmlValue;
    addText(itemNode, QStringLiteral("typ"), typName());
    addText(itemNode, QStringLiteral("name"), Name);
    addText(itemNode, QStringLiteral("beschriftung"), Beschriftung);
    addText(itemNode, QStringLiteral("vorgabewert"), Vorgabewert);
    addText(itemNode, QStringLiteral("felder"), Felder);
    addBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    addBool(itemNode, QStringLiteral("singleline"), singleline);
    addText(itemNode, QStringLiteral("meldung"), Meldung);
    addText(itemNode, QStringLiteral("beschriftungnach"), BeschriftungNach);
    addBool(itemNode, QStringLiteral("Cookie"), Cookie);
}

void TRadioField::GetXMLNode(const TXmlElement &itemNode)
{
    using namespace XmlValue;
    Name = readText(itemNode, QStringLiteral("name"));
    Beschriftung = readText(itemNode, QStringLiteral("beschriftung"));
    Vorgabewert = readText(itemNode, QStringLiteral("vorgabewert"));
    Felder = readText(itemNode, QStringLiteral("felder"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    Meldung = readText(itemNode, QStringLiteral("meldung"));
    // These three children are read with a fallback value, so an item without them loads with an
    // empty text and unchecked flags.
    BeschriftungNach = readText(itemNode, QStringLiteral("beschriftungnach"), QString());
    Cookie = readBool(itemNode, QStringLiteral("Cookie"), false);
    singleline = readBool(itemNode, QStringLiteral("singleline"), false);
}

QString TRadioField::typName() const
{
    return QStringLiteral("TRadioField");
}

// Each button echoes the variable from PhpVariable("$rad") with _k appended, so k here must follow
// the same entry order as in GenFormVarPHP; the error echo is added only for mandatory groups.
QString TRadioField::GenCodePHP(bool bCSS) const
{
    QString s = PhpRowHead();
    const QStringList entries = splitChoiceList(Felder);
    for (qsizetype k = 0; k < entries.size(); ++k)
        s += GenText::fill(
            uR"~(<input type="radio" name="⟦Name⟧" value="⟦value⟧"⟦class⟧ <?php echo ⟦rad⟧_⟦k⟧;?>>⟦entry⟧⟦br⟧
)~",
            {{u"Name", GenText::phpHtml(Name)},
             {u"value", GenText::phpHtmlAttr(entries[k])},
             {u"class", GenText::fieldClass(bCSS)},
             {u"rad", PhpVariable(QStringLiteral("$rad"))},
             {u"k", QString::number(k)},
             {u"entry", GenText::phpHtml(entries[k])},
             {u"br", singleline ? QString() : QStringLiteral("<br>")}});
    if (Pflicht)
        s += PhpErrorEcho();
    s += GenText::phpHtml(BeschriftungNach) + QStringLiteral("</td></tr>") + CRLF;
    return s;
}

// Every button variable is first set to empty, and then the one whose entry equals the posted
// value becomes "checked": with entries A and B and B posted, only the _1 variable is set. Nothing
// is marked when the field was not sent.
QString TRadioField::GenFormVarPHP() const
{
    const QStringList entries = splitChoiceList(Felder);
    const QString rad = PhpVariable(QStringLiteral("$rad"));
    QString s;
    for (qsizetype k = 0; k < entries.size(); ++k)
        s += rad + QLatin1Char('_') + QString::number(k) + QStringLiteral(" = \"\";") + CRLF;
    s += QStringLiteral("if (") + GenText::phpSent(PhpPost()) + QStringLiteral(")") + CRLF + QStringLiteral("{") + CRLF;
    for (qsizetype k = 0; k < entries.size(); ++k)
        s += GenText::fill(uR"~(if (⟦post⟧ == "⟦entry⟧") ⟦rad⟧_⟦k⟧ = "checked";
)~",
                           {{u"post", PhpPost()},
                            {u"entry", GenText::phpString(entries[k])},
                            {u"rad", rad},
                            {u"k", QString::number(k)}});
    s += QStringLiteral("}") + CRLF;
    return s;
}

// When the field was not sent at all, the error line is written and $bFormOK is cleared; the
// default message is txtCheckbox0, then the label and an exclamation mark.
QString TRadioField::GenFormCheckPHP(const TGenContext &ctx) const
{
    if (!MandatoryCheckCanPass())
        return QString();
    const QString message =
        GenText::phpString(Meldung.isEmpty() ? ctx.text(QStringLiteral("txtCheckbox0")) + QLatin1Char(' ') +
                                                   Beschriftung + QLatin1Char('!')
                                             : Meldung);
    return GenText::fill(
        uR"~(⟦TAB⟧if (⟦notSent⟧)
⟦TAB⟧{
⟦error⟧⟦TAB⟧⟦TAB⟧$bFormOK = false;
⟦TAB⟧}
)~",
        {{u"notSent", GenText::phpNotSent(PhpPost())}, {u"error", PhpErrorLine(ctx, QStringLiteral("\t\t"), message)}});
}
