#pragma once

#include "files/FormMailerFile.h"
#include "files/TemplateFile.h"

#include <QString>

// What the start-up is told about a template file or a form-mailer list at `path`: empty when
// it can be used.
inline QString templateProblem(const QString &path)
{
    QString problem;
    TemplateFile::names(path, TemplateFile::fieldShownChild(), &problem);
    return problem;
}

inline QString mailerProblem(const QString &path)
{
    QString problem;
    FormMailerFile::read(path, &problem);
    return problem;
}
