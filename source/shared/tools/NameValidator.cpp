#include "NameValidator.h"

#include "GlobalFunctions.h"

QValidator::State TNameValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    return input.isEmpty() || IsValidFieldName(input) ? Acceptable : Invalid;
}
