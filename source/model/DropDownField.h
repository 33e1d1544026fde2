#pragma once

#include "FormField.h"

// Drop-down or list box (as the browser reads `Groesse`), one option per entry of `Felder`.
class TDropDownField : public TFormField
{
public:
    QString GenCode(bool bCSS) const override;
    QString GenScript(const TGenContext &ctx) const override;
    // A drop-down needs an entry besides its first, a list box any entry.
    bool MandatoryCheckCanPass() const override;
    // The browser shows a drop-down, whose first entry stands for "nothing chosen".
    bool FirstEntryMeansNothing() const;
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
    QString Groesse;
};
