#include "InputOption.h"

#include "GenText.h"
#include "XmlValues.h"

QString TInputOption::generateHTML(bool css, int fieldNo, int optNo, const TArtikelField &artikel,
                                   const TGenContext &) const
{
    return Frame(artikel, QStringLiteral("<input type=\"text\" name=\"") + ControlName(fieldNo, optNo) +
                              QStringLiteral("\" value=\"") + GenText::htmlAttr(defaultWert) + QStringLiteral("\"") +
                              GenText::fieldClass(css) + QStringLiteral(">") + GenText::CRLF);
}

void TInputOption::saveToXMLNode(TXmlElement &node) const
{
    TOptionField::saveToXMLNode(node);
    XmlValue::addText(node, QStringLiteral("typ"), typ());
}

QString TInputOption::typ() const
{
    return QStringLiteral("Input");
}
