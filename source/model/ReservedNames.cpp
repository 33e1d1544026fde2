/*
 * Answers whether a form field name collides with a name the order page uses itself. It checks a
 * fixed list by exact, case-sensitive comparison, then a pattern for the per-article names that
 * carry numbers.
 */
#include "ReservedNames.h"

#include <QRegularExpression>

namespace ReservedNames {

const QStringList &fixedNames()
{
    // Built once on the first call and shared by every later call.
    static const QStringList names {
        QStringLiteral("formid"),
        QStringLiteral("settings"),
        QStringLiteral("tax"),
        QStringLiteral("redirect"),
        QStringLiteral("ipinfo"),
        QStringLiteral("subject"),
        QStringLiteral("cryptmail"),
        QStringLiteral("admin"),
        QStringLiteral("admin1"),
        QStringLiteral("admin2"),
        QStringLiteral("rechtool"),
        QStringLiteral("rechtoolmail"),
        QStringLiteral("mailtext"),
        QStringLiteral("mailformat"),
        QStringLiteral("anzahl"),
        QStringLiteral("currency"),
        QStringLiteral("ReturnToSender"),
        QStringLiteral("settings_error_iplock"),
        QStringLiteral("settings_error_fileerror"),
        QStringLiteral("settings_error_captcha"),
        QStringLiteral("captcha_input"),
        QStringLiteral("b_gesamt"),
        QStringLiteral("b_mwst"),
    };
    return names;
}

bool isReserved(const QString &name)
{
    // anchoredPattern makes the whole name match, so "b_anz0x" and "xb_anz0" are not reserved, and
    // neither is "b_anz" without digits.
    static const QRegularExpression family(QRegularExpression::anchoredPattern(QStringLiteral(
        "b_(?:name|bestnr|preis|mwst|opt_count|anz|ges)[0-9]+|b_(?:opt_type|optname|opt)[0-9]+_[0-9]+")));
    return fixedNames().contains(name) || family.match(name).hasMatch();
}

} // namespace ReservedNames
