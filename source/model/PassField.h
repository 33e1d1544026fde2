#pragma once

#include "FormField.h"

// Password field. Its entry is never stored in a cookie, whatever the Cookie flag says;
// the flag is still kept in the project file.
class TPassField : public TFormField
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
};
