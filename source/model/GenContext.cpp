#include "GenContext.h"

#include "Project.h"
#include "shared/tools/LanguageIni.h"

TGenContext::TGenContext() : numbers(TNumberLocale::current()), lang(LanguageIni::cachedText()) {}

QString TGenContext::text(const QString &key) const
{
    return lang ? lang(key) : QString();
}

TGenContext TGenContext::fromProject(const TProject &project)
{
    TGenContext ctx;
    ctx.currency = project.settings.text(QStringLiteral("edtWaehrung"));
    ctx.errorColor = project.settings.text(QStringLiteral("edtErrorColor"));
    return ctx;
}
