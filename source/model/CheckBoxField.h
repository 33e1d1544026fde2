#pragma once

#include "FormField.h"

// A single check box; `Vorgabewert` is the value sent when it is ticked.
class TCheckBoxField : public TFormField
{
public:
    TCheckBoxField();

    QString GenCode(bool bCSS) const override;
    QString GenScript(const TGenContext &ctx) const override;
    QString GenSetCookieValues() const override;
    QString GenSetCookie() const override;
    void SetXMLNode(TXmlElement &itemNode) const override;
    void GetXMLNode(const TXmlElement &itemNode) override;
    QString typName() const override;

    QString Vorgabewert;
};
