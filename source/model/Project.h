#pragma once

#include "ExtSettings.h"
#include "ProjectSettings.h"

#include <memory>
#include <vector>

class TFormField;
class TArtikelField;

// One project: what the windows edit, the page generator reads and the project file holds.
class TProject
{
public:
    TProject();
    ~TProject();
    TProject(TProject &&) noexcept;
    TProject &operator=(TProject &&) noexcept;
    TProject(const TProject &) = delete;
    TProject &operator=(const TProject &) = delete;

    // A project with the same settings and extended settings but empty lists: what a load
    // starts from, so settings the file lacks keep their current values.
    TProject copySettings() const;

    // The index of the last field named `name` (letter case counts), -1 when none is.
    int GetFieldNr(const QString &name) const;

    // The first of "<name>2", "<name>3", ... that no field carries (letter case counts) and the
    // order page does not reserve; for a name whose every numbered form is reserved ("b_anz"),
    // the first free "<name>_2", "<name>_3", ... instead. Empty when neither gives a free name
    // within as many tries as there are fields and fixed reserved names, which no name meets,
    // or when the numbered name would be longer than a project's text may be.
    QString FreeFieldName(const QString &name) const;

    // The positions of the articles whose tax rate no page can be made with (see
    // TArtikelField::hasValidTaxRate), in list order, from position `from` on.
    std::vector<size_t> articlesWithInvalidTaxRate(size_t from = 0) const;

    TSettingsValues settings;
    TExtSettings ExtSettings;
    std::vector<std::unique_ptr<TFormField>> ListField;
    std::vector<std::unique_ptr<TArtikelField>> ListArtikel;
};
