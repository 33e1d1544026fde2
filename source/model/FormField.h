#pragma once

#include <QString>

// Base of every form field. (Skeleton: the form-model work fills in the operations.)
class TFormField
{
public:
    virtual ~TFormField() = default;

    QString Name;
    QString Beschriftung;
    QString BeschriftungNach;
    bool Pflicht = false;
    QString Meldung;
    bool Cookie = false;
};
