#include "Project.h"

#include "ArtikelField.h"
#include "FormField.h"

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
