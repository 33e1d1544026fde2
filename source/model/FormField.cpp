#include "FormField.h"

#include "GenText.h"
#include "XmlValues.h"

using GenText::CRLF;

TFormField::~TFormField() = default;

QString TFormField::GenSetCookieValues() const
{
    return QString();
}

QString TFormField::GenSetCookie() const
{
    return QString();
}

QString TFormField::RowHead() const
{
    return QStringLiteral("<tr><td align=\"right\"  valign=\"top\" class=\"my\" nowrap>") + Beschriftung +
           QStringLiteral("</td>") + CRLF + QStringLiteral("<td class=\"my\">") + CRLF;
}

QString TFormField::CheckMessage(const TGenContext &ctx, const QString &key1, const QString &key2) const
{
    if (!Meldung.isEmpty())
        return GenText::jsString(Meldung);
    return GenText::jsString(ctx.text(key1) + QLatin1Char(' ') + Beschriftung + QLatin1Char(' ') + ctx.text(key2));
}

QString TFormField::CheckWithTail(const QString &condition, const TGenContext &ctx) const
{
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
    return QStringLiteral("   cookie_") + Name + QStringLiteral(" = '") + Name +
           QStringLiteral("=' + escape(document.TarvFORM.") + Name + QStringLiteral(".value);") + CRLF +
           QStringLiteral("   document.cookie = cookie_") + Name + QStringLiteral(";") + CRLF + CRLF;
}

void TFormField::WriteHead(TXmlElement &itemNode) const
{
    using namespace XmlValue;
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
    BeschriftungNach = readText(itemNode, QStringLiteral("beschriftungnach"), QString());
}

QString TFormField::InputRow(const QString &type, const QString &value, const QString &size,
                             const QString &maxLength, bool bCSS, bool clearOnFocus) const
{
    QString s = RowHead();
    s += QStringLiteral("<input type=\"") + type + QStringLiteral("\" name=\"") + Name + QStringLiteral("\" value=\"") +
         GenText::htmlAttr(value) + QStringLiteral("\" size=\"") + size + QStringLiteral("\" maxlength=\"") + maxLength +
         QStringLiteral("\"");
    s += GenText::fieldClass(bCSS);
    if (clearOnFocus)
        s += QStringLiteral(" onfocus=\"this.value = '';\"");
    s += QStringLiteral("> ") + BeschriftungNach + QStringLiteral("</td></tr>") + CRLF;
    return s;
}
