/*
 * Builds a price option's selection, where each element has a name and a surcharge, for both the
 * static page and the PHP page. It also emits a script function that returns the chosen surcharge,
 * and it stores the elements in the project file. An option's value is the name, "#" and the
 * surcharge with "." and fixed decimals; its text shows the locale-formatted price and the
 * currency. Each selection's onchange calls preisUpdateArt, and element order is the index order
 * used by the script function and the PHP values.
 */
#include "SelectPriceOption.h"

#include "Fragment.h"
#include "GenText.h"
#include "XmlValues.h"

using GenText::CRLF;

TSelectPriceOption::TSelectPriceOption() = default;
TSelectPriceOption::~TSelectPriceOption() = default;

QString TSelectPriceOption::generateHTML(bool css, int fieldNo, int optNo, const TArtikelField &artikel,
                                         const TGenContext &ctx) const
{
    // Placeholders are filled in the order of the names listed with each fragment, so each
    // argument list below must keep that order.
    static const TFragment head(uR"(<select name="⟦control⟧"⟦cls⟧  onchange="preisUpdateArt();">
)",
                                {u"control", u"cls"});
    // The form mailer reads the price after "#": always "." and no grouping, whatever the locale.
    static const TFragment entry(uR"(<option value="⟦value⟧#⟦surcharge⟧">⟦entry⟧ - ⟦shown⟧ ⟦currency⟧</option>
)",
                                 {u"value", u"surcharge", u"entry", u"shown", u"currency"});
    static const TFragment tail(uR"(</select>
)",
                                {});
    QString control;
    head.appendTo(control, {ControlName(fieldNo, optNo), GenText::fieldClass(css)});
    // The value attribute gets the escaped name. For example, "Rot" at 1.5 with two currency
    // decimals gives the value "Rot#1.50".
    for (const auto &e : elements)
        entry.appendTo(control, {GenText::htmlAttr(e->name),
                                 NumberFormat::fixed(e->preis, ctx.numbers.currencyDecimals, QLatin1Char('.')), e->name,
                                 NumberFormat::money(e->preis, ctx.numbers), ctx.currency});
    tail.appendTo(control, {});
    return Frame(artikel, control);
}

QString TSelectPriceOption::generateAdditionalPHPFunctions(int fieldNo, int optNo, const TGenContext &ctx) const
{
    static const TFragment head(uR"(
      function Get_⟦control⟧_Price()
      {
      var opt = 0;
)",
                                {u"control"});
    static const TFragment entry(uR"(
      if (document.TarvFORM.⟦control⟧.selectedIndex == ⟦k⟧) opt = ⟦surcharge⟧;
)",
                                 {u"control", u"k", u"surcharge"});
    static const TFragment tail(uR"(
      return opt;
    }
)",
                                {});
    const QString control = ControlName(fieldNo, optNo);
    QString s;
    head.appendTo(s, {control});
    // One selectedIndex test per element. When no test matches, opt stays 0, so an empty list
    // makes the function return 0.
    for (size_t k = 0; k < elements.size(); ++k)
        entry.appendTo(s, {control, TIntText(qint64(k)),
                           NumberFormat::roundedScript(elements[k]->preis, ctx.numbers.currencyDecimals)});
    tail.appendTo(s, {});
    return s;
}

void TSelectPriceOption::saveToXMLNode(TXmlElement &node) const
{
    TOptionField::saveToXMLNode(node);
    XmlValue::addText(node, QStringLiteral("typ"), typ());
    TXmlElement &list = node.addChild(QStringLiteral("elements"));
    // Elements are written in list order, which loading keeps, so the indices stay the same across
    // a save and a load.
    for (const auto &e : elements) {
        TXmlElement &el = list.addChild(QStringLiteral("element"));
        XmlValue::addText(el, QStringLiteral("name"), e->name);
        XmlValue::addNumber(el, QStringLiteral("preis"), e->preis);
    }
}

void TSelectPriceOption::loadFromXMLNode(const TXmlElement &node)
{
    TOptionField::loadFromXMLNode(node);
    const TXmlElement *list = node.find(QStringLiteral("elements"));
    // Without the list, the file is rejected rather than read as a selection with no entries.
    if (!list)
        throw TXmlMissing(QStringLiteral("elements"));
    // Every child is read as an element whatever its tag, and each is appended after any elements
    // already held.
    for (int i = 0; i < list->childCount(); ++i) {
        const TXmlElement &child = list->child(i);
        auto e = std::make_unique<TPriceOptionElement>();
        e->name = XmlValue::readText(child, QStringLiteral("name"));
        // A file written under another locale may use either separator.
        e->preis = XmlValue::readNumber(child, QStringLiteral("preis"));
        elements.push_back(std::move(e));
    }
}

QString TSelectPriceOption::typ() const
{
    return QStringLiteral("Price");
}

QString TSelectPriceOption::generatePHP(bool css, int fieldNo, int optNo, const TArtikelField &artikel,
                                        const TGenContext &ctx) const
{
    QString control = QStringLiteral("<select name=\"") + ControlName(fieldNo, optNo) + QStringLiteral("\"") +
                      GenText::fieldClass(css) + QStringLiteral("  onchange=\"preisUpdateArt();\">") + CRLF;
    // The kth option takes OptionValue as its value and OptionText as its text, both escaped for
    // the PHP page; generatePHPVar builds its list from the same OptionValue.
    for (size_t k = 0; k < elements.size(); ++k)
        control += PhpOptionStart(fieldNo, optNo, qsizetype(k)) + QStringLiteral(" value=\"") +
                   GenText::phpHtmlAttr(OptionValue(*elements[k], ctx)) + QStringLiteral("\">") +
                   GenText::phpHtml(OptionText(*elements[k], ctx)) + QStringLiteral("</option>") + CRLF;
    control += QStringLiteral("</select>") + CRLF;
    return PhpFrame(artikel, control);
}

QString TSelectPriceOption::generatePHPVar(int fieldNo, int optNo, const TGenContext &ctx) const
{
    QStringList values;
    for (const auto &e : elements)
        values << OptionValue(*e, ctx);
    return PhpSelectedVars(fieldNo, optNo, values);
}

QString TSelectPriceOption::OptionValue(const TPriceOptionElement &e, const TGenContext &ctx)
{
    // The form mailer reads the price after "#": always "." and no grouping, whatever the locale.
    return e.name + QLatin1Char('#') + NumberFormat::fixed(e.preis, ctx.numbers.currencyDecimals, QLatin1Char('.'));
}

QString TSelectPriceOption::OptionText(const TPriceOptionElement &e, const TGenContext &ctx)
{
    return e.name + QStringLiteral(" - ") + NumberFormat::money(e.preis, ctx.numbers) + QLatin1Char(' ') + ctx.currency;
}
