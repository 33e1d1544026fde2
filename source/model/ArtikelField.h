#pragma once

#include "GenContext.h"
#include "OptionField.h"

#include <QString>

#include <memory>
#include <vector>

// An orderable article: its row of the order table and the script computing its line total.
// Owns its options.
class TArtikelField
{
public:
    TArtikelField();
    ~TArtikelField();
    TArtikelField(const TArtikelField &) = delete;
    TArtikelField &operator=(const TArtikelField &) = delete;

    // The article's table row; ⟦i⟧ = fieldNo, the article's index in the list.
    QString generateHTMLField(bool css, int fieldNo, const TGenContext &ctx) const;
    // Server-side variant of the row: the quantity box shows the submitted quantity and the
    // options their server-side controls.
    QString generatePHPField(bool css, int fieldNo, const TGenContext &ctx) const;
    // The price as the page's scripts and hidden fields use it: rounded to the two decimals the
    // row shows, so the page charges and sends what the customer sees.
    QString scriptPrice() const;
    // Statements computing line total b_ges⟦i⟧ (empty for an unknown article type).
    QString generateJSField(int fieldNo, const TGenContext &ctx) const;
    // The same two, appended to a page text that is being built.
    void appendHTMLField(QString &out, bool css, int fieldNo, const TGenContext &ctx) const;
    void appendJSField(QString &out, int fieldNo, const TGenContext &ctx) const;
    // Whether the page's tax script can use the rate: a number of 0 or more. A negative rate
    // makes a negative tax, and -100 a division by zero. Earlier releases saved any number, so
    // an opened project may hold one; it is kept as it is until the user mends it.
    bool hasValidTaxRate() const;

    QString artikelNummer;
    QString name;
    QString beschreibung;
    double preis = 0;
    double mwst = 0;
    int artikelTyp = 0; // 0 quantity box, 1 fixed charge, 2 check box
    QString linklabel;
    QString link;
    std::vector<std::unique_ptr<TOptionField>> listOptionen;
    bool optionenNebeneinander = false;

private:
    void appendRow(QString &out, bool css, int fieldNo, const TGenContext &ctx, bool serverSide) const;
};
