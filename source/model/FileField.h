#pragma once

#include "FormField.h"

// File upload. Remembers nothing in a cookie.
class TFileField : public TFormField
{
public:
    QString GenCode(bool bCSS) const override;
    QString GenScript(const TGenContext &ctx) const override;
    QString GenCodePHP(bool bCSS) const override;
    QString GenFormVarPHP() const override;
    QString GenFormCheckPHP(const TGenContext &ctx) const override;
    void SetXMLNode(TXmlElement &itemNode) const override;
    void GetXMLNode(const TXmlElement &itemNode) override;
    QString typName() const override;

    QString Vorgabewert; // never set by the dialog or the file
    QString Groesse;
};
