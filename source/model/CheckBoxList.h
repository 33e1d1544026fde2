#pragma once

#include "CheckBoxFieldSimple.h"

#include <memory>
#include <vector>

// A group of check boxes in one row, optionally requiring at least one ticked box.
class TCheckBoxList : public TFormField
{
public:
    TCheckBoxList();
    ~TCheckBoxList() override;

    QString GenCode(bool bCSS) const override;
    QString GenScript(const TGenContext &ctx) const override;
    // A group without boxes leaves nothing to tick.
    bool MandatoryCheckCanPass() const override;
    QString GenSetCookieValues() const override;
    QString GenSetCookie() const override;
    QString GenCodePHP(bool bCSS) const override;
    QString GenFormVarPHP() const override;
    QString GenFormCheckPHP(const TGenContext &ctx) const override;
    // The group's own error variable and those of its mandatory entries.
    QString GenErrorVarPHP(bool bCSS) const override;
    void SetXMLNode(TXmlElement &itemNode) const override;
    void GetXMLNode(const TXmlElement &itemNode) override;
    QString typName() const override;

    std::vector<std::unique_ptr<TCheckBoxFieldSimple>> ListCheckboxes;
};
