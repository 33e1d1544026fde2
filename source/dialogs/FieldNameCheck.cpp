/*
 * Implements the name checks a field dialog runs on OK. check reads the edit's text once and tests
 * the chosen flags in turn. Each failure goes through refuse, which shows the lang.ini message and
 * puts the focus back on the edit. reservedMessage builds the text for a reserved name.
 */
#include "FieldNameCheck.h"

#include "model/Project.h"
#include "model/ReservedNames.h"
#include "shared/tools/LanguageIni.h"
#include "shared/tools/UserMessages.h"

#include <QLineEdit>

namespace FieldNameCheck {

namespace {

void refuse(QLineEdit *nameEdit, const QString &message)
{
    UserMessages::showMessage(message);
    nameEdit->setFocus(Qt::OtherFocusReason);
}

} // namespace

QString reservedMessage(const QString &name)
{
    QString text = LanguageIni::text(QStringLiteral("txtFieldNameReserved"));
    // A lang.ini text without a "%1" placeholder is returned unchanged, so a translation that
    // leaves out the name still shows.
    return text.contains(QLatin1String("%1")) ? text.arg(name) : text;
}

bool check(QLineEdit *nameEdit, int feldNr, const TProject *project, Checks checks)
{
    const QString name = nameEdit->text();
    bool ok = true;
    if (checks.testFlag(Empty) && name.isEmpty()) {
        refuse(nameEdit, LanguageIni::text(QStringLiteral("txtCalender0")));
        ok = false;
    }
    if (checks.testFlag(Duplicate)) {
        // With no project, n is -1 and no name counts as a duplicate. The field's own index is not
        // a clash, so editing a field and keeping its name passes.
        const int n = project ? project->GetFieldNr(name) : -1;
        if (n != -1 && n != feldNr) {
            refuse(nameEdit, LanguageIni::text(QStringLiteral("txtCalender1")));
            ok = false;
        }
    }
    // The ok test skips the reserved check once an earlier one failed. An empty name that another
    // field also carries gets two messages, but never a third.
    if (ok && checks.testFlag(Reserved) && ReservedNames::isReserved(name)) {
        refuse(nameEdit, reservedMessage(name));
        ok = false;
    }
    return ok;
}

} // namespace FieldNameCheck
