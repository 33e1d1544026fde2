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
    QString GenCodePHP(bool bCSS) const override;
    QString GenFormVarPHP() const override;
    QString GenFormCheckPHP(const TGenContext &ctx) const override;
    void SetXMLNode(TXmlElement &itemNode) const override;
    void GetXMLNode(const TXmlElement &itemNode) override;
    QString typName() const override;

    QString Vorgabewert;

protected:
    // The server-side box with `after` behind it and, when mandatory, the error text.
    QString PhpBox(bool bCSS, const QString &after) const;
};
