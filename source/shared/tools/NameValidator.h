#pragma once

#include "InputRule.h"

#include <QValidator>

// The input rule of field-name edits: a letter or "_" first, then letters, digits and "_"
// (ASCII only), so a name can be used in the page's scripts. Typing and pasting alike; a
// typed character that breaks the rule is dropped silently, a paste is refused with a word.
class TNameValidator : public QValidator, public TInputRule
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
    QString refusal() const override;
};
