/*
 * Builds the generation context from the current locale, the cached lang.ini lookup and the
 * project's currency, error colour and charset.
 */
#include "GenContext.h"

#include "Project.h"
#include "shared/tools/LanguageIni.h"

TGenContext::TGenContext() : numbers(TNumberLocale::current()), lang(LanguageIni::cachedText()) {}

QString TGenContext::text(const QString &key) const
{
    // Without a lookup function every key reads as empty.
    return lang ? lang(key) : QString();
}

bool TGenContext::utf8Page() const
{
    // Case and surrounding spaces are ignored, so " UTF-8 " counts.
    const QString e = encoding.trimmed().toLower();
    return e == QLatin1String("utf-8") || e == QLatin1String("utf8");
}

TGenContext TGenContext::fromProject(const TProject &project)
{
    TGenContext ctx;
    ctx.currency = project.settings.text(QStringLiteral("edtWaehrung"));
    ctx.errorColor = project.settings.text(QStringLiteral("edtErrorColor"));
    ctx.encoding = project.ExtSettings.encoding;
    return ctx;
}
