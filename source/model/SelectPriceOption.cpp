#include "SelectPriceOption.h"

#include "GenText.h"
#include "XmlValues.h"

using GenText::CRLF;

TSelectPriceOption::TSelectPriceOption() = default;
TSelectPriceOption::~TSelectPriceOption() = default;

QString TSelectPriceOption::generateHTML(bool css, int fieldNo, int optNo, const TArtikelField &artikel,
                                         const TGenContext &ctx) const
{
    QString control = QStringLiteral("<select name=\"") + ControlName(fieldNo, optNo) + QStringLiteral("\"") +
                      GenText::fieldClass(css) + QStringLiteral("  onchange=\"preisUpdateArt();\">") + CRLF;
    for (const auto &e : elements)
        control += QStringLiteral("<option value=\"") + GenText::htmlAttr(OptionValue(*e, ctx)) +
                   QStringLiteral("\">") + OptionText(*e, ctx) + QStringLiteral("</option>") + CRLF;
    control += QStringLiteral("</select>") + CRLF;
    return Frame(artikel, control);
}

QString TSelectPriceOption::generateAdditionalPHPFunctions(int fieldNo, int optNo) const
{
    const QString control = ControlName(fieldNo, optNo);
    QString s;
    s += QStringLiteral("      function Get_") + control + QStringLiteral("_Price()") + CRLF;
    s += QStringLiteral("      {") + CRLF;
    s += QStringLiteral("      var opt = 0;") + CRLF;
    for (size_t k = 0; k < elements.size(); ++k)
        s += QStringLiteral("      if (document.TarvFORM.") + control + QStringLiteral(".selectedIndex == ") +
             QString::number(k) + QStringLiteral(") opt = ") + NumberFormat::generalScript(elements[k]->preis) +
             QStringLiteral(";") + CRLF;
    s += QStringLiteral("      return opt;") + CRLF;
    s += QStringLiteral("    }") + CRLF;
    return s;
}

void TSelectPriceOption::saveToXMLNode(TXmlElement &node) const
{
    TOptionField::saveToXMLNode(node);
    XmlValue::addText(node, QStringLiteral("typ"), typ());
    TXmlElement &list = node.addChild(QStringLiteral("elements"));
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
    if (!list)
        throw TXmlMissing(QStringLiteral("elements"));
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
    for (size_t k = 0; k < elements.size(); ++k)
        control += PhpOptionStart(fieldNo, optNo, qsizetype(k)) + QStringLiteral(" value=\"") +
                   GenText::htmlAttr(OptionValue(*elements[k], ctx)) + QStringLiteral("\">") +
                   OptionText(*elements[k], ctx) + QStringLiteral("</option>") + CRLF;
    control += QStringLiteral("</select>") + CRLF;
    return Frame(artikel, control);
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
