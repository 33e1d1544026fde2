#include "LanguageIni.h"

#include "IniFile.h"
#include "TarvPlatform.h"
#include "UserMessages.h"

#include <QFileInfo>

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

TIniFile load()
{
    return TIniFile::load(fileName());
}

} // namespace LanguageIni
