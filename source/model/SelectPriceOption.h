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
    QString generateAdditionalPHPFunctions(int fieldNo, int optNo) const override;
    void saveToXMLNode(TXmlElement &node) const override;
    void loadFromXMLNode(const TXmlElement &node) override;
    QString typ() const override;

    std::vector<std::unique_ptr<TPriceOptionElement>> elements;
};
