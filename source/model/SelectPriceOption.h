#pragma once

#include "OptionField.h"
#include "PriceOptionElement.h"

#include <memory>
#include <vector>

// Selection whose entries carry a surcharge; `defaultWert` is kept, not used by the page.
class TSelectPriceOption : public TOptionField
{
public:
    TSelectPriceOption();
    ~TSelectPriceOption() override;

    QString generateHTML(bool css, int fieldNo, int optNo, const TArtikelField &artikel,
                         const TGenContext &ctx) const override;
    QString generatePHP(bool css, int fieldNo, int optNo, const TArtikelField &artikel,
                        const TGenContext &ctx) const override;
    QString generatePHPVar(int fieldNo, int optNo, const TGenContext &ctx) const override;
    QString generateAdditionalPHPFunctions(int fieldNo, int optNo, const TGenContext &ctx) const override;
    void saveToXMLNode(TXmlElement &node) const override;
    void loadFromXMLNode(const TXmlElement &node) override;
    QString typ() const override;

    std::vector<std::unique_ptr<TPriceOptionElement>> elements;

private:
    // What the selection sends for entry `e` ("Rot#1.50") and what it shows ("Rot - 1,50 €").
    static QString OptionValue(const TPriceOptionElement &e, const TGenContext &ctx);
    static QString OptionText(const TPriceOptionElement &e, const TGenContext &ctx);
};
