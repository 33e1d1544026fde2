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
