/*
 * Generates a free-text article option in three forms: as a plain input, as a PHP row that shows
 * the submitted text again, and as the PHP statement that takes that text or the preset. Saving
 * adds its typ "Input" after the common option values.
 */
#include "InputOption.h"

#include "GenText.h"
#include "XmlValues.h"

QString TInputOption::generateHTML(bool css, int fieldNo, int optNo, const TArtikelField &artikel,
                                   const TGenContext &) const
{
    // The preset becomes the value attribute, with only its double quotes escaped.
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

QString TInputOption::generatePHP(bool css, int fieldNo, int optNo, const TArtikelField &artikel,
                                  const TGenContext &) const
{
    // The row echoes the PHP variable named after the control, which the statement from
    // generatePHPVar sets.
    return PhpFrame(
        artikel,
        GenText::fill(
            uR"~(<input type="text" name="⟦control⟧" value="<?php echo htmlspecialchars($⟦control⟧, ENT_QUOTES | ENT_SUBSTITUTE); ?>"⟦class⟧>
)~",
            {{u"control", ControlName(fieldNo, optNo)}, {u"class", GenText::fieldClass(css)}}));
}

QString TInputOption::generatePHPVar(int fieldNo, int optNo, const TGenContext &) const
{
    const QString control = ControlName(fieldNo, optNo);
    // An unsent value, or one sent as an array, falls back to the preset, escaped for a
    // double-quoted PHP string.
    return GenText::fill(uR"~(if (⟦sent⟧) $⟦control⟧ = $_POST["⟦control⟧"]; else $⟦control⟧ = "⟦preset⟧";

)~",
                         {{u"sent", GenText::phpSent(GenText::phpPost(control))},
                          {u"control", control},
                          {u"preset", GenText::phpString(defaultWert)}});
}
