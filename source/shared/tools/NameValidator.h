#pragma once

#include <QValidator>

// The input rule of field-name edits: a letter or "_" first, then letters, digits and "_"
// (ASCII only), so a name can be used in the page's scripts. Typing and pasting alike.
class TNameValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
