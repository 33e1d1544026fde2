/*
 * Generates a file-upload row for the static page and for the PHP page, a script check that a file
 * was picked, and a server check of the uploaded file. Besides the head, only groesse, pflicht and
 * meldung are saved. No cookie code and no PHP form variable are produced.
 */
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
    // Only checks that a file was picked; the name and the size are checked on the server.
    return EmptyCheck(ctx);
}

void TFileField::SetXMLNode(TXmlElement &itemNode) const
{
    using namespace XmlValue;
    // Vorgabewert is neither written here nor read back.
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

QString TFileField::GenCodePHP(bool bCSS) const
{
    using GenText::phpHtml;
    return PhpRowHead() +
           GenText::fill(
               uR"~(<input type="file" name="⟦Name⟧" value="⟦preset⟧" size="⟦size⟧"⟦class⟧> ⟦after⟧⟦errbr⟧</td></tr>
)~",
               {{u"Name", phpHtml(Name)},
                {u"preset", GenText::phpHtmlAttr(Vorgabewert)},
                {u"size", phpHtml(Groesse)},
                {u"class", GenText::fieldClass(bCSS)},
                {u"after", phpHtml(BeschriftungNach)},
                {u"errbr", PhpErrorBreak()}});
}

QString TFileField::GenFormVarPHP() const
{
    // The PHP row echoes no $var for this field, so no variable is prepared.
    return QString();
}

QString TFileField::GenFormCheckPHP(const TGenContext &ctx) const
{
    // The first test fails when the upload entry is absent, when its name is not a string (as with
    // a field posted as an array), when PHP reports any upload error, or when the file is named
    // ".htaccess". The second test needs $max_attach_size to be defined before this fragment runs.
    // If both tests fail, the size message replaces the first one, since both assign the same
    // error variable.
    return GenText::fill(
        uR"~(if (!isset($_FILES['⟦n⟧']) or !is_string($_FILES['⟦n⟧']['name']) or $_FILES['⟦n⟧']['error'] or ($_FILES['⟦n⟧']['name'] == '.htaccess'))
    {
⟦missing⟧    ⟦TAB⟧$bFormOK = false;
⟦TAB⟧}

    if (isset($_FILES['⟦n⟧']) and is_string($_FILES['⟦n⟧']['name']) and $_FILES['⟦n⟧']['size'] > $max_attach_size)
    {
⟦tooBig⟧⟦TAB⟧  ⟦TAB⟧$bFormOK = false;
⟦TAB⟧}
)~",
        {{u"n", GenText::phpSingleString(Name)},
         {u"missing", PhpErrorLine(ctx, QStringLiteral("    \t"),
                                   PhpMessage(ctx, QStringLiteral("txtCalender3"), QStringLiteral("txtCalender4")))},
         {u"tooBig",
          PhpErrorLine(ctx, QStringLiteral("\t    "), QStringLiteral("Maximale Dateigröße überschritten!"))}});
}
