#pragma once

#include "FormField.h"

// Single-line text field with a check type for mandatory entries.
class TEinzField : public TFormField
{
public:
    QString GenCode(bool bCSS) const override;
    QString GenScript(const TGenContext &ctx) const override;
    QString GenSetCookieValues() const override;
    QString GenSetCookie() const override;
    QString GenCodePHP(bool bCSS) const override;
    QString GenFormVarPHP() const override;
    QString GenFormCheckPHP(const TGenContext &ctx) const override;
    void SetXMLNode(TXmlElement &itemNode) const override;
    void GetXMLNode(const TXmlElement &itemNode) override;
    QString typName() const override;

    QString Vorgabewert;
    QString Groesse;
    QString maxLaenge;
    bool VorgabeLoeschen = false;
    // 0 not empty, 1 e-mail address, 2 number, 3 minimum length; anything else acts as 0.
    int PflichtFeldTyp = 0;
    int MinPflichtLaenge = 0;
};
