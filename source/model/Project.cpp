#include "Project.h"

#include "ArtikelField.h"
#include "FormField.h"
#include "ReservedNames.h"
#include "shared/tools/TextLimit.h"

TProject::TProject() = default;
TProject::~TProject() = default;
TProject::TProject(TProject &&) noexcept = default;
TProject &TProject::operator=(TProject &&) noexcept = default;

TProject TProject::copySettings() const
{
    TProject copy;
    copy.settings = settings;
    copy.ExtSettings = ExtSettings;
    return copy;
}

int TProject::GetFieldNr(const QString &name) const
{
    for (int i = int(ListField.size()) - 1; i >= 0; --i)
        if (ListField[size_t(i)]->Name == name)
            return i;
    return -1;
}

QString TProject::FreeFieldName(const QString &name) const
{
    // Of these many numbers at least one is neither taken nor a fixed reserved name; when every
    // free one is still reserved, the numbered names form a reserved family, and an underscore
    // before the number leaves it.
    const int count = int(ListField.size() + ReservedNames::fixedNames().size()) + 1;
    for (const QLatin1String joint : {QLatin1String(""), QLatin1String("_")}) {
        for (int n = 2; n < count + 2; ++n) {
            const QString candidate = name + joint + QString::number(n);
            // A longer name would make the saved project one that does not open again.
            if (candidate.size() > TextLimit::kMaxLineLength)
                return {};
            if (GetFieldNr(candidate) == -1 && !ReservedNames::isReserved(candidate))
                return candidate;
        }
    }
    return {};
}

std::vector<size_t> TProject::articlesWithInvalidTaxRate(size_t from) const
{
    std::vector<size_t> out;
    for (size_t i = from; i < ListArtikel.size(); ++i)
        if (!ListArtikel[i]->hasValidTaxRate())
            out.push_back(i);
    return out;
}
