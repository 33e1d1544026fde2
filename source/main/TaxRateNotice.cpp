/*
 * Builds the two messages about articles whose tax rate is invalid. articleLines asks the project
 * for those articles from a list position on and turns at most ten of them into lines, adding one
 * count line for the rest. kept and noPage wrap those lines in their own wording and give an empty
 * string when there are none.
 */
#include "TaxRateNotice.h"

#include "model/ArtikelField.h"
#include "model/Project.h"
#include "model/XmlValues.h"
#include "shared/tools/NumberFormat.h"

#include <QStringList>

namespace TaxRateNotice {

namespace {

// A project of thousands of such articles still gives a message that fits on the screen.
constexpr std::size_t kListed = 10;

// One line per article, as the article list shows it: its row, name, number and rate.
QString articleLines(const TProject &project, std::size_t from)
{
    const std::vector<std::size_t> invalid = project.articlesWithInvalidTaxRate(from);
    if (invalid.empty())
        return {};
    QStringList lines;
    // Only the first kListed are listed: with 13 such articles, ten lines follow and then one
    // saying 3 more; with 11, the singular line follows instead.
    for (std::size_t n = 0; n < invalid.size() && n < kListed; ++n) {
        const TArtikelField &article = *project.ListArtikel[invalid[n]];
        const QString number =
            article.artikelNummer.isEmpty()
                ? QString()
                : QStringLiteral(" (Artikelnummer %1)").arg(XmlValue::shownStart(article.artikelNummer));
        // The row is one-based, so the article at list index 0 is named as 1.
        lines << QStringLiteral("Artikel %1: \"%2\"%3, Mwst. %4")
                     .arg(invalid[n] + 1)
                     .arg(XmlValue::shownStart(article.name), number, NumberFormat::general(article.mwst));
    }
    const std::size_t more = invalid.size() > kListed ? invalid.size() - kListed : 0;
    if (more == 1)
        lines << QStringLiteral("… und ein weiterer Artikel");
    else if (more > 1)
        lines << QStringLiteral("… und %1 weitere Artikel").arg(more);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString kept(const TProject &project, std::size_t from)
{
    // Empty lines mean no article from `from` on is invalid, so there is no message at all.
    const QString lines = articleLines(project, from);
    if (lines.isEmpty())
        return {};
    return QStringLiteral("Diese Artikel haben einen ungültigen Mwst.-Satz (erlaubt ist eine Zahl ab 0):\n%1\n"
                          "Kalumo erzeugt die Seite erst, wenn der Satz im Artikel korrigiert ist.")
        .arg(lines);
}

QString noPage(const TProject &project)
{
    const QString lines = articleLines(project, 0);
    if (lines.isEmpty())
        return {};
    return QStringLiteral("Die Seite kann nicht erzeugt werden, denn diese Artikel haben einen ungültigen Mwst.-Satz "
                          "(erlaubt ist eine Zahl ab 0):\n%1\nBitte korrigieren Sie den Satz im Artikel (Reiter "
                          "\"Artikel\", \"Bearbeiten\").")
        .arg(lines);
}

} // namespace TaxRateNotice
