#pragma once

#include "CheckBoxField.h"

// One check box inside a check-box group: a line of the group's cell, not a row of its own.
// Its check, cookies and project-file element are those of TCheckBoxField.
class TCheckBoxFieldSimple : public TCheckBoxField
{
public:
    QString GenCode(bool bCSS) const override;
    QString GenCodePHP(bool bCSS) const override;
};
