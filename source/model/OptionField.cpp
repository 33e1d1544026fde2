/*
 * Builds the parts every article option shares: the factory from a project file's kind name, the
 * label and default value as XML children, and helpers that frame a control with its label and
 * name its server-side variables. PhpSelectedVars declares a variable b_opt<i>_<j>_<k> for each
 * entry and PhpOptionStart echoes it, so both must be called with the same field, option and entry
 * numbers.
 */
#include "OptionField.h"

#include "ArtikelField.h"
#include "Fragment.h"
#include "GenText.h"
#include "InputOption.h"
#include "SelectOption.h"
#include "SelectPriceOption.h"
#include "XmlValues.h"

using GenText::CRLF;

TOptionField::~TOptionField() = default;

QString TOptionField::generateAdditionalPHPFunctions(int, int, const TGenContext &) const
{
    return QString();
}

void TOptionField::saveToXMLNode(TXmlElement &node) const
{
    XmlValue::addText(node, QStringLiteral("beschriftung"), beschriftung);
    XmlValue::addText(node, QStringLiteral("defaultWert"), defaultWert);
}

void TOptionField::loadFromXMLNode(const TXmlElement &node)
{
    beschriftung = XmlValue::readText(node, QStringLiteral("beschriftung"));
    defaultWert = XmlValue::readText(node, QStringLiteral("defaultWert"));
}

// Kind names are compared exactly, letter case included; any other name, the empty one too, yields
// nullptr for the caller to handle.
std::unique_ptr<TOptionField> TOptionField::createFromTyp(const QString &typ)
{
    if (typ == QLatin1String("Input"))
        return std::make_unique<TInputOption>();
    if (typ == QLatin1String("Select"))
        return std::make_unique<TSelectOption>();
    if (typ == QLatin1String("Price"))
        return std::make_unique<TSelectPriceOption>();
    return nullptr;
}

// Side by side, the label is only followed by a space; otherwise label and control get their own
// lines inside one paragraph.
static QString framed(const QString &label, const TArtikelField &artikel, const QString &control)
{
    if (artikel.optionenNebeneinander)
        return label + QLatin1Char(' ') + control + CRLF;
    return QStringLiteral("<p>") + label + QStringLiteral("<br>") + CRLF + control + QStringLiteral("</p>") + CRLF;
}

QString TOptionField::Frame(const TArtikelField &artikel, const QString &control) const
{
    return framed(beschriftung, artikel, control);
}

QString TOptionField::PhpFrame(const TArtikelField &artikel, const QString &control) const
{
    return framed(GenText::phpHtml(beschriftung), artikel, control);
}

// Field 3, option 1 gives "b_opt3_1".
QString TOptionField::ControlName(int fieldNo, int optNo)
{
    QString name = QStringLiteral("b_opt");
    name += TIntText(fieldNo).view();
    name += QLatin1Char('_');
    name += TIntText(optNo).view();
    return name;
}

// For field 3, option 1, entry 2 this is "<option <?php echo $b_opt3_1_2;?>"; the tag is not
// closed here.
QString TOptionField::PhpOptionStart(int fieldNo, int optNo, qsizetype k)
{
    return QStringLiteral("<option <?php echo $") + ControlName(fieldNo, optNo) + QLatin1Char('_') +
           QString::number(k) + QStringLiteral(";?>");
}

// Every variable is set to empty before the posted test, so with nothing sent no entry is
// selected; with values A and B and B posted, only $b_opt<i>_<j>_1 becomes "selected".
QString TOptionField::PhpSelectedVars(int fieldNo, int optNo, const QStringList &values)
{
    const QString control = ControlName(fieldNo, optNo);
    QString s;
    for (qsizetype k = 0; k < values.size(); ++k)
        s += QLatin1Char('$') + control + QLatin1Char('_') + QString::number(k) + QStringLiteral(" = \"\";") + CRLF;
    s += QStringLiteral("if (") + GenText::phpSent(GenText::phpPost(control)) + QStringLiteral(")") + CRLF +
         QStringLiteral("{") + CRLF;
    for (qsizetype k = 0; k < values.size(); ++k)
        s += GenText::fill(
            uR"~(⟦TAB⟧if ($_POST["⟦control⟧"] == "⟦value⟧") $⟦control⟧_⟦k⟧ = "selected";
)~",
            {{u"control", control}, {u"value", GenText::phpString(values[k])}, {u"k", QString::number(k)}});
    s += QStringLiteral("}") + CRLF + CRLF;
    return s;
}
