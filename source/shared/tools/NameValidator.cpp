/*
 * Accepts an empty input or one IsValidFieldName approves, and rejects anything else as Invalid,
 * never Intermediate; refusal() gives the rule's message text.
 */
#include "NameValidator.h"

#include "GlobalFunctions.h"

QValidator::State TNameValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    return input.isEmpty() || IsValidFieldName(input) ? Acceptable : Invalid;
}

QString TNameValidator::refusal() const
{
    return QStringLiteral("Der eingefügte Text ergibt keinen gültigen Namen. Ein Name beginnt mit einem Buchstaben "
                          "oder „_“ und darf nur Buchstaben, Ziffern und „_“ enthalten: keine Umlaute, kein „ß“, "
                          "keine Leerzeichen und keine Zeilenumbrüche.");
}
