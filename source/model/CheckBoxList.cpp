/*
 * A group of check boxes shown in one table row. The group owns TCheckBoxFieldSimple members, and
 * every generator walks them in list order: it adds the group's own part (a "tick at least one"
 * check and an error echo when the group is mandatory) and then hands each box's own code to that
 * box. That includes each mandatory box's own check. Cookie code is produced only for boxes with
 * Cookie set. The project-file element holds the group's values, then an ItemList with one "forms"
 * child per box, which GetXMLNode reads back into new boxes.
 */
#include "CheckBoxList.h"

#include "GenText.h"
#include "XmlValues.h"

using GenText::CRLF;

TCheckBoxList::TCheckBoxList() = default;
TCheckBoxList::~TCheckBoxList() = default;

QString TCheckBoxList::GenCode(bool bCSS) const
{
    QString s = RowHead();
    for (const auto &box : ListCheckboxes)
        s += box->GenCode(bCSS);
    s += QStringLiteral("</td></tr>") + CRLF;
    return s;
}

bool TCheckBoxList::MandatoryCheckCanPass() const
{
    // An empty group could never have a ticked box, so its group check is left out rather than
    // always failing.
    return !ListCheckboxes.empty();
}

QString TCheckBoxList::GenScript(const TGenContext &ctx) const
{
    QString s;
    if (Pflicht && MandatoryCheckCanPass()) {
        // Default text: the txtCheckboxList0 text, the label in quotes, then the txtCheckboxList1
        // text.
        const QString message =
            Meldung.isEmpty()
                ? GenText::jsString(ctx.text(QStringLiteral("txtCheckboxList0")) + QStringLiteral(" \"") +
                                    Beschriftung + QStringLiteral("\" ") + ctx.text(QStringLiteral("txtCheckboxList1")))
                : GenText::jsString(Meldung);
        s += QStringLiteral("{") + CRLF;
        // $check is a plain script variable. It starts false, and any ticked box turns it true.
        s += QStringLiteral("\t  $check = false;") + CRLF;
        for (const auto &box : ListCheckboxes)
            s += QStringLiteral("\tif (document.TarvFORM.") + box->Name + QStringLiteral(".checked) $check = true;") +
                 CRLF;
        s += QStringLiteral("\tif ($check==false)") + CRLF;
        s += QStringLiteral("\t{") + CRLF;
        s += QStringLiteral("\t\talert(\"") + message + QStringLiteral("\");") + CRLF;
        s += QStringLiteral("\t\treturn false;") + CRLF;
        s += QStringLiteral("\t}") + CRLF;
        s += QStringLiteral("}") + CRLF + CRLF;
    }
    // The per-box checks follow the group check, so a mandatory box in a group must itself be
    // ticked.
    for (const auto &box : ListCheckboxes)
        if (box->Pflicht)
            s += box->GenScript(ctx);
    return s;
}

QString TCheckBoxList::GenSetCookieValues() const
{
    QString s;
    for (const auto &box : ListCheckboxes)
        if (box->Cookie)
            s += box->GenSetCookieValues();
    return s;
}

QString TCheckBoxList::GenSetCookie() const
{
    QString s;
    for (const auto &box : ListCheckboxes)
        if (box->Cookie)
            s += box->GenSetCookie();
    return s;
}

void TCheckBoxList::SetXMLNode(TXmlElement &itemNode) const
{
    using namespace XmlValue;
    // The type is written here directly, followed by only these four group values and the box
    // list.
    addText(itemNode, QStringLiteral("typ"), typName());
    addText(itemNode, QStringLiteral("beschriftung"), Beschriftung);
    addBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    addText(itemNode, QStringLiteral("meldung"), Meldung);
    addText(itemNode, QStringLiteral("name"), Name);
    TXmlElement &items = itemNode.addChild(QStringLiteral("ItemList"));
    for (const auto &box : ListCheckboxes)
        box->SetXMLNode(items.addChild(QStringLiteral("forms")));
}

void TCheckBoxList::GetXMLNode(const TXmlElement &itemNode)
{
    using namespace XmlValue;
    Beschriftung = readText(itemNode, QStringLiteral("beschriftung"));
    // pflicht, meldung and name form one optional group: the first gap ends it.
    try {
        Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
        Meldung = readText(itemNode, QStringLiteral("meldung"));
        Name = readText(itemNode, QStringLiteral("name"));
    } catch (const TXmlError &) {
    }
    // ItemList is required. Its absence throws after the group values have already been set.
    const TXmlElement *items = itemNode.find(QStringLiteral("ItemList"));
    if (!items)
        throw TXmlMissing(QStringLiteral("ItemList"));
    // New boxes are appended to whatever the list already holds.
    for (int i = 0; i < items->childCount(); ++i) {
        const TXmlElement &child = items->child(i);
        // Only check boxes belong in a group; other kinds are passed over.
        if (readText(child, QStringLiteral("typ")) != QLatin1String("TCheckBoxField"))
            continue;
        // Each stored TCheckBoxField becomes a TCheckBoxFieldSimple, so it is drawn as a line of
        // the group.
        auto box = std::make_unique<TCheckBoxFieldSimple>();
        box->GetXMLNode(child);
        ListCheckboxes.push_back(std::move(box));
    }
}

QString TCheckBoxList::typName() const
{
    return QStringLiteral("TCheckBoxList");
}

QString TCheckBoxList::GenCodePHP(bool bCSS) const
{
    QString s = PhpRowHead();
    for (const auto &box : ListCheckboxes)
        s += box->GenCodePHP(bCSS);
    // A mandatory group gets one error echo, after all its boxes.
    if (Pflicht)
        s += PhpErrorEcho();
    s += QStringLiteral("</td></tr>") + CRLF;
    return s;
}

QString TCheckBoxList::GenFormVarPHP() const
{
    QString s;
    // Only the boxes get form variables; the group itself gets none.
    for (const auto &box : ListCheckboxes)
        s += box->GenFormVarPHP();
    return s;
}

QString TCheckBoxList::GenFormCheckPHP(const TGenContext &ctx) const
{
    QString s;
    if (Pflicht && MandatoryCheckCanPass()) {
        const QString message = GenText::phpString(
            Meldung.isEmpty() ? ctx.text(QStringLiteral("txtCheckboxList0")) + QStringLiteral(" \"") + Beschriftung +
                                    QStringLiteral("\" ") + ctx.text(QStringLiteral("txtCheckboxList1"))
                              : Meldung);
        QString ticks;
        // One line per box sets $check when that box was sent.
        for (const auto &box : ListCheckboxes)
            ticks += GenText::fill(uR"~(  if (⟦sent⟧) $check = true;
)~",
                                   {{u"sent", GenText::phpSent(GenText::phpPost(box->Name))}});
        s += GenText::fill(uR"~({
⟦TAB⟧  $check = false;
⟦ticks⟧    if ($check == false)
    {
⟦error⟧⟦TAB⟧⟦TAB⟧  $bFormOK = false;
⟦TAB⟧  }
}
)~",
                           {{u"ticks", ticks}, {u"error", PhpErrorLine(ctx, QStringLiteral("\t    "), message)}});
    }
    // A mandatory box's own server-side check follows the group check, as on the page.
    for (const auto &box : ListCheckboxes)
        if (box->Pflicht)
            s += box->GenFormCheckPHP(ctx);
    return s;
}

QString TCheckBoxList::GenErrorVarPHP(bool bCSS) const
{
    // The group's own error variable comes first, then one for each box.
    QString s = TFormField::GenErrorVarPHP(bCSS);
    for (const auto &box : ListCheckboxes)
        s += box->GenErrorVarPHP(bCSS);
    return s;
}
