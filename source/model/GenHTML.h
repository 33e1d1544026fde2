#pragma once

#include "CodeExport.h"

// The page generator the main window uses: adds the field rows, the check function, the
// article rows, the captcha row, the form-mailer address and the error-page fields.
class TGenHTML : public TCodeExport
{
public:
    using TCodeExport::TCodeExport;

    QString GenCode() override;
    QString GenerateCaptchaCode() override;
    QString GenCodeFromTemplate(const QString &templateFileName) override;

    QString GenerateErrorPages() const;
};
