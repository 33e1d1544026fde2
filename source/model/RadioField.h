#pragma once

#include "FormField.h"

// Group of radio buttons, one per entry of the choice list `Felder`.
class TRadioField : public TFormField
{
public:
    QString GenCode(bool bCSS) const override;
    QString GenScript(const TGenContext &ctx) const override;
    // A group without buttons leaves nothing to tick.
    bool MandatoryCheckCanPass() const override;
    QString GenSetCookieValues() const override;
    QString GenSetCookie() const override;
    QString GenCodePHP(bool bCSS) const override;
    QString GenFormVarPHP() const override;
    QString GenFormCheckPHP(const TGenContext &ctx) const override;
    void SetXMLNode(TXmlElement &itemNode) const override;
    void GetXMLNode(const TXmlElement &itemNode) override;
    QString typName() const override;

    QString Vorgabewert; // kept and edited, not used by the page
    QString Felder;
    bool singleline = false;
};
