/*
 * Holds the markup, script and PHP pieces that every form field builds on. These are a two-cell
 * table row with the label, a script check that alerts, focuses the field and stops, cookies for
 * text values, the XML head, and PHP fragments that refill, check and flag a field after a post.
 * PhpVariable builds every PHP variable from a prefix and Name. So the $var set by PhpTextVar is
 * the one PhpInputRow echoes, and the $err cleared by GenErrorVarPHP is the one PhpErrorLine sets
 * and PhpErrorBreak prints. These declarations must come before the row that echoes them.
 */
#include "FormField.h"

#include "GenText.h"
#include "XmlValues.h"

using GenText::CRLF;

TFormField::~TFormField() = default;

// The default for fields without a choice list: a mandatory check can always be met.
bool TFormField::MandatoryCheckCanPass() const
{
    return true;
}

QString TFormField::GenSetCookieValues() const
{
    return QString();
}

QString TFormField::GenSetCookie() const
{
    return QString();
}

QString TFormField::GenErrorVarPHP(bool) const
{
    // Only mandatory fields get an error variable, matching PhpErrorBreak, which echoes it only
    // then; the flag argument is not used.
    return Pflicht ? PhpVariable(QStringLiteral("$err")) + QStringLiteral(" = \"\";") : QString();
}

// The label goes in as given; PhpRowHead escapes it first.
static QString rowHead(const QString &label)
{
    return QStringLiteral("<tr><td align=\"right\"  valign=\"top\" class=\"my\" nowrap>") + label +
           QStringLiteral("</td>") + CRLF + QStringLiteral("<td class=\"my\">") + CRLF;
}

QString TFormField::RowHead() const
{
    return rowHead(Beschriftung);
}

QString TFormField::CheckMessage(const TGenContext &ctx, const QString &key1, const QString &key2) const
{
    // A Meldung replaces the whole text; otherwise the message is key1's text, the label and
    // key2's text, separated by blanks.
    if (!Meldung.isEmpty())
        return GenText::jsString(Meldung);
    return GenText::jsString(ctx.text(key1) + QLatin1Char(' ') + Beschriftung + QLatin1Char(' ') + ctx.text(key2));
}

QString TFormField::CheckWithTail(const QString &condition, const TGenContext &ctx) const
{
    // The alert, the focus and the false return run only when the condition holds; returning false
    // ends the check there.
    return condition + QStringLiteral("  {") + CRLF + QStringLiteral("alert(\"") +
           CheckMessage(ctx, QStringLiteral("txtCalender3"), QStringLiteral("txtCalender4")) + QStringLiteral("\");") +
           CRLF + QStringLiteral("document.TarvFORM.") + Name + QStringLiteral(".focus();") + CRLF +
           QStringLiteral("return false;") + CRLF + QStringLiteral("}") + CRLF;
}

QString TFormField::EmptyCheck(const TGenContext &ctx) const
{
    return CheckWithTail(QStringLiteral("if(document.TarvFORM.") + Name + QStringLiteral(".value == \"\")"), ctx);
}

QString TFormField::TextCookieValues() const
{
    // Only a stored value is put back: on a first visit the default text stays.
    return QStringLiteral("   if (GetCookie(\"") + Name + QStringLiteral("\")) document.TarvFORM.") + Name +
           QStringLiteral(".value = GetCookie(\"") + Name + QStringLiteral("\");") + CRLF + CRLF;
}

QString TFormField::TextCookie() const
{
    // escape() encodes the value, so semicolons and blanks in it cannot end the cookie entry.
    return QStringLiteral("   cookie_") + Name + QStringLiteral(" = '") + Name +
           QStringLiteral("=' + escape(document.TarvFORM.") + Name + QStringLiteral(".value);") + CRLF +
           QStringLiteral("   document.cookie = cookie_") + Name + QStringLiteral(";") + CRLF + CRLF;
}

void TFormField::WriteHead(TXmlElement &itemNode) const
{
    using namespace XmlValue;
    // typName lets each subclass write its own kind; ReadHead does not read typ back.
    addText(itemNode, QStringLiteral("typ"), typName());
    addText(itemNode, QStringLiteral("name"), Name);
    addText(itemNode, QStringLiteral("beschriftung"), Beschriftung);
    addText(itemNode, QStringLiteral("beschriftungnach"), BeschriftungNach);
}

void TFormField::ReadHead(const TXmlElement &itemNode)
{
    using namespace XmlValue;
    Name = readText(itemNode, QStringLiteral("name"));
    Beschriftung = readText(itemNode, QStringLiteral("beschriftung"));
    // beschriftungnach is read with an empty fallback argument, unlike name and beschriftung.
    BeschriftungNach = readText(itemNode, QStringLiteral("beschriftungnach"), QString());
}

QString TFormField::InputRow(const QString &type, const QString &value, const QString &size, const QString &maxLength,
                             bool bCSS, bool clearOnFocus) const
{
    QString s = RowHead();
    // Only the value is HTML-escaped; Name, size and maxLength go in as written.
    s += QStringLiteral("<input type=\"") + type + QStringLiteral("\" name=\"") + Name + QStringLiteral("\" value=\"") +
         GenText::htmlAttr(value) + QStringLiteral("\" size=\"") + size + QStringLiteral("\" maxlength=\"") +
         maxLength + QStringLiteral("\"");
    s += GenText::fieldClass(bCSS);
    // The handler empties the field on every focus, not only the first.
    if (clearOnFocus)
        s += QStringLiteral(" onfocus=\"this.value = '';\"");
    s += QStringLiteral("> ") + BeschriftungNach + QStringLiteral("</td></tr>") + CRLF;
    return s;
}

QString TFormField::PhpRowHead() const
{
    return rowHead(GenText::phpHtml(Beschriftung));
}

QString TFormField::PhpVariable(const QString &prefix) const
{
    // Every PHP variable of a field is named here, so a declaration and an echo with the same
    // prefix name the same variable.
    return prefix + GenText::phpIdentifier(Name);
}

QString TFormField::PhpPost() const
{
    return GenText::phpPost(Name);
}

QString TFormField::PhpErrorEcho() const
{
    return QStringLiteral("<?php echo ") + PhpVariable(QStringLiteral("$err")) + QStringLiteral(";?>");
}

QString TFormField::PhpErrorLine(const TGenContext &ctx, const QString &indent, const QString &message) const
{
    // The message goes between double quotes unchanged, so callers pass it already prepared, as
    // PhpMessage does with phpString; only the colour goes through phpString here.
    return GenText::fill(uR"~(⟦indent⟧⟦err⟧ = "<span style=\"color:#⟦color⟧;\">⟦msg⟧</span>";
)~",
                         {{u"indent", indent},
                          {u"err", PhpVariable(QStringLiteral("$err"))},
                          {u"color", GenText::phpString(ctx.errorColor)},
                          {u"msg", message}});
}

QString TFormField::PhpMessage(const TGenContext &ctx, const QString &key1, const QString &key2) const
{
    if (!Meldung.isEmpty())
        return GenText::phpString(Meldung);
    return GenText::phpString(ctx.text(key1) + QLatin1Char(' ') + Beschriftung + QLatin1Char(' ') + ctx.text(key2));
}

QString TFormField::PhpTextCheck(const QString &failsWhen, const TGenContext &ctx) const
{
    // PHP's || stops at the first true operand, so failsWhen runs only when the field was posted.
    return GenText::fill(
        uR"~(if (⟦notSent⟧ || ⟦failsWhen⟧)
{
⟦error⟧⟦TAB⟧$bFormOK = false;
}

)~",
        {{u"notSent", GenText::phpNotSent(PhpPost())},
         {u"failsWhen", failsWhen},
         {u"error", PhpErrorLine(ctx, QStringLiteral("  "),
                                 PhpMessage(ctx, QStringLiteral("txtCalender3"), QStringLiteral("txtCalender4")))}});
}

// Together with the not-sent test in PhpTextCheck, both an absent entry and an empty entry fail.
QString TFormField::PhpEmptyCheck(const TGenContext &ctx) const
{
    return PhpTextCheck(PhpPost() + QStringLiteral(" == \"\""), ctx);
}

QString TFormField::PhpTextVar(const QString &preset) const
{
    // After a post the field shows what was sent; before a post it shows the preset.
    return GenText::fill(uR"~(if (⟦sent⟧) ⟦var⟧ = ⟦post⟧; else ⟦var⟧ = "⟦preset⟧";
)~",
                         {{u"sent", GenText::phpSent(PhpPost())},
                          {u"post", PhpPost()},
                          {u"var", PhpVariable(QStringLiteral("$var"))},
                          {u"preset", GenText::phpString(preset)}});
}

QString TFormField::PhpInputRow(const QString &type, const QString &size, const QString &maxLength, bool bCSS,
                                bool clearOnFocus) const
{
    using GenText::phpHtml;
    // Bytes not valid in the page's charset show as replacement characters rather than
    // emptying the field. The charset is left to PHP's default_charset, the one PHP declares
    // for the page: a fixed "UTF-8" would mangle every umlaut of a windows-1252 page.
    return PhpRowHead() +
           GenText::fill(
               uR"~(<input type="⟦type⟧" name="⟦Name⟧" value="<?php echo htmlspecialchars(⟦var⟧, ENT_QUOTES | ENT_SUBSTITUTE);?>" size="⟦size⟧" maxlength="⟦maxlength⟧"⟦class⟧⟦onfocus⟧> ⟦after⟧⟦errbr⟧</td></tr>
)~",
               {{u"type", type},
                {u"Name", phpHtml(Name)},
                {u"var", PhpVariable(QStringLiteral("$var"))},
                {u"size", phpHtml(size)},
                {u"maxlength", phpHtml(maxLength)},
                {u"class", GenText::fieldClass(bCSS)},
                {u"onfocus", clearOnFocus ? QStringLiteral(" onfocus=\"this.value = '';\"") : QString()},
                {u"after", phpHtml(BeschriftungNach)},
                {u"errbr", PhpErrorBreak()}});
}

QString TFormField::PhpErrorBreak() const
{
    // Only for mandatory fields, matching GenErrorVarPHP, so the echoed variable is the one
    // GenErrorVarPHP declares.
    return Pflicht ? QStringLiteral("<br>") + PhpErrorEcho() : QString();
}
