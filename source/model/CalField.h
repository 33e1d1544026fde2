#pragma once

#include "EinzField.h"

// Date field: a single-line box with a pop-up calendar from the page template.
class TCalField : public TEinzField
{
public:
    QString GenCode(bool bCSS) const override;
    QString GenScript(const TGenContext &ctx) const override;
    QString GenCodePHP(bool bCSS) const override;
    QString GenFormCheckPHP(const TGenContext &ctx) const override;
    QString GenSetCookieValues() const override;
    QString GenSetCookie() const override;
    void SetXMLNode(TXmlElement &itemNode) const override;
    void GetXMLNode(const TXmlElement &itemNode) override;
    QString typName() const override;

    // Appends the calendar script and the end of the row to `text`.
    void GenCalJS(QString &text) const;

    int StartYear = 0;
    int EndYear = 0;
};
