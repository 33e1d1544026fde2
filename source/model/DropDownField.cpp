/*
 * Generates a choice field in two forms: a static page with a script check and cookie memory, and
 * a PHP page that marks the posted choice again and checks it on the server. Both forms split
 * `Felder` with splitChoiceList, so option k on the page and PHP variable k refer to the same
 * entry. FirstEntryMeansNothing and MandatoryCheckCanPass decide, for both checks alike, which
 * choice counts as nothing chosen and whether a check is written at all. SetXMLNode and GetXMLNode
 * save and load the settings under the same fixed keys.
 */
#include "DropDownField.h"

#include "ChoiceList.h"
#include "GenText.h"
#include "XmlValues.h"

using GenText::CRLF;

QString TDropDownField::GenCode(bool bCSS) const
{
    // Name, Groesse, the entries and BeschriftungNach go into the markup as written; only
    // GenCodePHP escapes them.
    QString s = RowHead();
    s += QStringLiteral("<select name=\"") + Name + QStringLiteral("\" size=\"") + Groesse + QStringLiteral("\"") +
         GenText::fieldClass(bCSS) + QStringLiteral(">");
    // The options carry no value attribute, so the option's text is what the form submits; the PHP
    // code compares against that text.
    for (const QString &entry : splitChoiceList(Felder))
        s += QStringLiteral("<option>") + entry + QStringLiteral("</option>") + CRLF;
    s += QStringLiteral("</select> ") + BeschriftungNach + QStringLiteral("</td></tr>") + CRLF;
    return s;
}

bool TDropDownField::FirstEntryMeansNothing() const
{
    return selectSizeShowsDropDown(Groesse);
}

bool TDropDownField::MandatoryCheckCanPass() const
{
    // Example: a drop-down with the entries "-" and "A" has two entries and passes, but a
    // drop-down with only "-" does not, since its one entry means nothing chosen; a list box with
    // one entry passes.
    return splitChoiceList(Felder).size() >= (FirstEntryMeansNothing() ? 2 : 1);
}

QString TDropDownField::GenScript(const TGenContext &) const
{
    // A field that no choice could satisfy gets no check at all, so the form can still be sent.
    if (!MandatoryCheckCanPass())
        return QString();
    // In a drop-down the first entry stands for "nothing chosen"; a list box gives -1.
    const QString threshold = FirstEntryMeansNothing() ? QStringLiteral("1") : QStringLiteral("0");
    // A Meldung replaces the whole built-in sentence; either way jsString prepares the text for
    // the double-quoted alert string.
    const QString message = Meldung.isEmpty() ? GenText::jsString(QStringLiteral("Bitte wählen Sie etwas im Feld ") +
                                                                  Beschriftung + QStringLiteral(" aus!"))
                                              : GenText::jsString(Meldung);
    QString s;
    // Example: a drop-down named Farbe writes "if (document.TarvFORM.Farbe.selectedIndex < 1)", so
    // index 0 fails and index 1 passes.
    s += QStringLiteral("if (document.TarvFORM.") + Name + QStringLiteral(".selectedIndex < ") + threshold +
         QStringLiteral(")") + CRLF;
    s += QStringLiteral("{") + CRLF;
    s += QStringLiteral("alert(\"") + message + QStringLiteral("\");") + CRLF;
    s += QStringLiteral("document.TarvFORM.") + Name + QStringLiteral(".focus();") + CRLF;
    // Ends the enclosing check with false after the field has focus, so the checks after this one
    // do not run.
    s += QStringLiteral("return (false);") + CRLF;
    s += QStringLiteral("}") + CRLF;
    return s;
}

QString TDropDownField::GenSetCookieValues() const
{
    // Without a stored index the list keeps its own first selection.
    return QStringLiteral("   if (GetCookie(\"") + Name + QStringLiteral("\")) document.TarvFORM.") + Name +
           QStringLiteral(".selectedIndex = GetCookie(\"") + Name + QStringLiteral("\");") + CRLF + CRLF;
}

QString TDropDownField::GenSetCookie() const
{
    // Stores the selected index rather than the text, so GenSetCookieValues can assign it straight
    // back; as a number it needs no escape().
    return QStringLiteral("   cookie_") + Name + QStringLiteral(" = '") + Name +
           QStringLiteral("=' + document.TarvFORM.") + Name + QStringLiteral(".selectedIndex;") + CRLF +
           QStringLiteral("   document.cookie = cookie_") + Name + QStringLiteral(";") + CRLF + CRLF;
}

void TDropDownField::SetXMLNode(TXmlElement &itemNode) const
{
    using namespace XmlValue;
    // WriteHead writes typ, name and both labels first; GetXMLNode reads the same keys through
    // ReadHead, so the two methods must change together.
    WriteHead(itemNode);
    addText(itemNode, QStringLiteral("vorgabewert"), Vorgabewert);
    addText(itemNode, QStringLiteral("felder"), Felder);
    addText(itemNode, QStringLiteral("groesse"), Groesse);
    addBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    addText(itemNode, QStringLiteral("meldung"), Meldung);
    addBool(itemNode, QStringLiteral("Cookie"), Cookie);
}

void TDropDownField::GetXMLNode(const TXmlElement &itemNode)
{
    using namespace XmlValue;
    ReadHead(itemNode);
    Vorgabewert = readText(itemNode, QStringLiteral("vorgabewert"));
    Felder = readText(itemNode, QStringLiteral("felder"));
    Groesse = readText(itemNode, QStringLiteral("groesse"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    Meldung = readText(itemNode, QStringLiteral("meldung"));
    // Cookie is read with false as the fallback argument, unlike pflicht above.
    Cookie = readBool(itemNode, QStringLiteral("Cookie"), false);
}

QString TDropDownField::typName() const
{
    // WriteHead stores this text under "typ", so it names the field's kind in the XML.
    return QStringLiteral("TDropDownField");
}

QString TDropDownField::GenCodePHP(bool bCSS) const
{
    using GenText::phpHtml;
    QString s = PhpRowHead();
    s += QStringLiteral("<select name=\"") + phpHtml(Name) + QStringLiteral("\" size=\"") + phpHtml(Groesse) +
         QStringLiteral("\"") + GenText::fieldClass(bCSS) + QStringLiteral(">");
    // Each option gets an echo of `$lst`, the field's identifier and "_k", which prints "selected"
    // when GenFormVarPHP matched entry k and an empty string otherwise.
    const QStringList entries = splitChoiceList(Felder);
    const QString lst = PhpVariable(QStringLiteral("$lst"));
    for (qsizetype k = 0; k < entries.size(); ++k)
        s += GenText::fill(uR"~(<option <?php echo ⟦lst⟧_⟦k⟧;?>>⟦entry⟧</option>
)~",
                           {{u"lst", lst}, {u"k", QString::number(k)}, {u"entry", phpHtml(entries[k])}});
    s += QStringLiteral("</select> ") + phpHtml(BeschriftungNach) + PhpErrorBreak() + QStringLiteral("</td></tr>") +
         CRLF;
    return s;
}

QString TDropDownField::GenFormVarPHP() const
{
    // Every option variable is set to empty first, so the page can echo it on a first visit,
    // before anything is posted.
    const QStringList entries = splitChoiceList(Felder);
    const QString lst = PhpVariable(QStringLiteral("$lst"));
    QString s;
    for (qsizetype k = 0; k < entries.size(); ++k)
        s += lst + QLatin1Char('_') + QString::number(k) + QStringLiteral(" = \"\";") + CRLF;
    s += QStringLiteral("if (") + GenText::phpSent(PhpPost()) + QStringLiteral(")") + CRLF + QStringLiteral("{") + CRLF;
    // The posted text is compared with each entry as an option sends it; if several entries send
    // the same text, all of them are marked.
    for (qsizetype k = 0; k < entries.size(); ++k)
        s += GenText::fill(uR"~(⟦TAB⟧if (⟦post⟧ == "⟦entry⟧") ⟦lst⟧_⟦k⟧ = "selected";
)~",
                           {{u"post", PhpPost()},
                            {u"entry", GenText::phpString(choiceAsSentByOption(entries[k]))},
                            {u"lst", lst},
                            {u"k", QString::number(k)}});
    s += QStringLiteral("}") + CRLF;
    return s;
}

QString TDropDownField::GenFormCheckPHP(const TGenContext &ctx) const
{
    if (!MandatoryCheckCanPass())
        return QString();
    // The check fails when nothing was posted for the field at all.
    QString condition = QStringLiteral("if (") + GenText::phpNotSent(PhpPost());
    if (FirstEntryMeansNothing()) {
        // A drop-down's first entry stands for "nothing chosen"; it is the entry the
        // browser sends, whichever separator the list uses, without blanks at its ends.
        const QStringList entries = splitChoiceList(Felder);
        // entries holds at least two items here, because MandatoryCheckCanPass returned true for a
        // drop-down.
        condition += QStringLiteral(" || ") + PhpPost() + QStringLiteral(" == \"") +
                     GenText::phpString(choiceAsSentByOption(entries.value(0))) + QLatin1Char('"');
    }
    condition += QLatin1Char(')');
    // Example: with no Meldung and the label Farbe, the message is the "txtDropDown0" text, a
    // blank, "Farbe" and "!"; a Meldung also gets "!" appended.
    const QString message = GenText::phpString(
        (Meldung.isEmpty() ? ctx.text(QStringLiteral("txtDropDown0")) + QLatin1Char(' ') + Beschriftung : Meldung) +
        QLatin1Char('!'));
    // PhpErrorLine sets the field's error text, and the fragment clears $bFormOK when the
    // condition holds.
    return GenText::fill(uR"~(⟦condition⟧
⟦TAB⟧{
⟦error⟧⟦TAB⟧⟦TAB⟧$bFormOK = false;
⟦TAB⟧}
)~",
                         {{u"condition", condition}, {u"error", PhpErrorLine(ctx, QStringLiteral("\t\t"), message)}});
}
