#pragma once

#include "FormField.h"

// Multi-line text area with an optional character limit and counter box.
class TMehrzField : public TFormField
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

    // The counting script "zaehle_<Name>" (empty when there is no limit).
    QString GenScriptLength() const;

    QString Vorgabewert;
    QString Hoehe;
    QString Breite;
    QString maxLaenge; // empty: no limit
    bool VorgabeLoeschen = false;
    bool zeichenAnzeige = false;
    QString zeichenAnzeigeText;
};
