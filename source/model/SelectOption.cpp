/*
 * Emits a plain selection for an article option whose entries come from the choice list in
 * defaultWert. It produces static HTML or PHP page markup, and for the PHP page it lists the value
 * each entry sends.
 */
#include "SelectOption.h"

#include "ChoiceList.h"
#include "GenText.h"
#include "XmlValues.h"

using GenText::CRLF;

QString TSelectOption::generateHTML(bool css, int fieldNo, int optNo, const TArtikelField &artikel,
                                    const TGenContext &) const
{
    QString control = QStringLiteral("<select name=\"") + ControlName(fieldNo, optNo) + QStringLiteral("\"") +
                      GenText::fieldClass(css) + QStringLiteral(">") + CRLF;
    // Entries go in as written and without a value attribute, so the browser sends each entry's
    // text.
    for (const QString &entry : splitChoiceList(defaultWert))
        control += QStringLiteral("<option>") + entry + QStringLiteral("</option>") + CRLF;
    control += QStringLiteral("</select>") + CRLF;
    return Frame(artikel, control);
}

void TSelectOption::saveToXMLNode(TXmlElement &node) const
{
    TOptionField::saveToXMLNode(node);
    XmlValue::addText(node, QStringLiteral("typ"), typ());
}

QString TSelectOption::typ() const
{
    return QStringLiteral("Select");
}

QString TSelectOption::generatePHP(bool css, int fieldNo, int optNo, const TArtikelField &artikel,
                                   const TGenContext &) const
{
    QString control = QStringLiteral("<select name=\"") + ControlName(fieldNo, optNo) + QStringLiteral("\"") +
                      GenText::fieldClass(css) + QStringLiteral(">") + CRLF;
    const QStringList entries = splitChoiceList(defaultWert);
    // Index k ties each option to the kth value that generatePHPVar hands to PhpSelectedVars; both
    // walk the same splitChoiceList result in the same order.
    for (qsizetype k = 0; k < entries.size(); ++k)
        control += PhpOptionStart(fieldNo, optNo, k) + QLatin1Char('>') + GenText::phpHtml(entries[k]) +
                   QStringLiteral("</option>") + CRLF;
    control += QStringLiteral("</select>") + CRLF;
    return PhpFrame(artikel, control);
}

QString TSelectOption::generatePHPVar(int fieldNo, int optNo, const TGenContext &) const
{
    // The options have no value: the browser sends each one's text without blanks at its ends.
    QStringList sent = splitChoiceList(defaultWert);
    // choiceAsSentByOption strips the blanks at each end, as the browser does, and the entries
    // keep their order.
    for (QString &entry : sent)
        entry = choiceAsSentByOption(entry);
    return PhpSelectedVars(fieldNo, optNo, sent);
}
