#pragma once

#include <QString>
#include <QStringList>

// Names the order page sends or reads itself: hidden settings for the form mailer, the order
// data of every article and the grand total. A form field named so would be sent twice or
// would take the place of the page's own control in its scripts. Letter case counts, as it
// does for the names in the page. "email" is not among them: the page leaves its own hidden
// "email" out when a field takes that name.
namespace ReservedNames {

// The single names ("formid", "subject", "b_gesamt", ...).
const QStringList &fixedNames();

// True for a fixed name and for a name of the per-article families: "b_name", "b_bestnr",
// "b_preis", "b_mwst", "b_opt_count", "b_anz", "b_ges" with an article number ("b_anz0"), and
// "b_opt_type", "b_optname", "b_opt" with article and option number ("b_opt1_2").
bool isReserved(const QString &name);

} // namespace ReservedNames
