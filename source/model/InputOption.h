/*
 * Declares the free-text option: TOptionField's HTML, PHP and PHP-variable generators, saving and
 * typ, with field and option numbers naming its control.
 */
#pragma once

#include "OptionField.h"

// Free text option; `defaultWert` is the preset value of its input.
class TInputOption : public TOptionField
{
public:
    QString generateHTML(bool css, int fieldNo, int optNo, const TArtikelField &artikel,
                         const TGenContext &ctx) const override;
    QString generatePHP(bool css, int fieldNo, int optNo, const TArtikelField &artikel,
                        const TGenContext &ctx) const override;
    QString generatePHPVar(int fieldNo, int optNo, const TGenContext &ctx) const override;
    void saveToXMLNode(TXmlElement &node) const override;
    QString typ() const override;
};
