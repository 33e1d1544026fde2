/*
 * Renders a group member as one line, box then label then <br>, instead of a table row; the
 * server-side line reuses PhpBox.
 */
#include "CheckBoxFieldSimple.h"

#include "GenText.h"

QString TCheckBoxFieldSimple::GenCode(bool bCSS) const
{
    return QStringLiteral("<input type=\"Checkbox\" name=\"") + Name + QStringLiteral("\" value=\"") +
           GenText::htmlAttr(Vorgabewert) + QStringLiteral("\"") + GenText::fieldClass(bCSS) + QStringLiteral("> ") +
           Beschriftung + QStringLiteral("<br>") + GenText::CRLF;
}

QString TCheckBoxFieldSimple::GenCodePHP(bool bCSS) const
{
    return PhpBox(bCSS, Beschriftung) + QStringLiteral("<br>") + GenText::CRLF;
}
