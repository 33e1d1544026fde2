#pragma once

#include <QString>

#include <cstddef>

class TProject;

// What the user is told about articles whose tax rate no page can be made with (see
// TArtikelField::hasValidTaxRate). Such an article is kept as it is; it names the article so
// the user can mend it in the article dialog.
namespace TaxRateNotice {

// Told once when such articles have come in (an opened project, an inserted template): those
// from list position `from` on. Empty when their rates are all valid.
QString kept(const TProject &project, std::size_t from = 0);

// Shown instead of the page while any article has such a rate; empty when none has.
QString noPage(const TProject &project);

} // namespace TaxRateNotice
