#pragma once

#include <QString>

// An orderable article. (Skeleton: the form-model work fills in the operations.)
class TArtikelField
{
public:
    virtual ~TArtikelField() = default;

    QString artikelNummer;
    QString name;
    QString beschreibung;
    double preis = 0;
    double mwst = 0;
    int artikelTyp = 0;
    QString linklabel;
    QString link;
    bool optionenNebeneinander = false;
};
