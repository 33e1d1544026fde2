#include "LanguageIni.h"

#include "IniFile.h"
#include "TarvPlatform.h"
#include "UserMessages.h"

#include <QFileInfo>

#include <memory>
#include <optional>

namespace LanguageIni {

QString fileName()
{
    return TTarvPlatform::GetApplicationFolder(QStringLiteral("lang.ini"));
}

void ReadLanguageIniFile(const QString &section, const QString &ident, QString &value)
{
    const QString path = fileName();
    if (!QFileInfo::exists(path)) {
        UserMessages::showMessage(QStringLiteral("Language-file doesnt exist!"));
        return;
    }
    value = TIniFile::load(path).value(section, ident);
}

QString text(const QString &ident)
{
    QString value;
    ReadLanguageIniFile(TTarvPlatform::LanguageInEffect(), ident, value);
    return value;
}

std::function<QString(const QString &ident)> cachedText()
{
    auto file = std::make_shared<std::optional<TIniFile>>();
    return [file](const QString &ident) {
        if (!*file) {
            const QString path = fileName();
            if (!QFileInfo::exists(path))
                return text(ident);
            *file = TIniFile::load(path);
        }
        return (*file)->value(TTarvPlatform::LanguageInEffect(), ident);
    };
}

TIniFile load()
{
    return TIniFile::load(fileName());
}

} // namespace LanguageIni
