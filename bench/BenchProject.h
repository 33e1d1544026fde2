/*
 * Builds, in one pass, a benchmark project whose fields and articles are fixed by their index, so
 * runs with the same counts measure the same data. Fields fill ListField first, then articles fill
 * ListArtikel. The project owns both through unique pointers and is returned by value.
 */
#pragma once

// The project the benchmarks measure: `articles` articles with two options each (a selection
// and a surcharge selection) of all three kinds, and `fields` form fields of five kinds.

#include "model/ArtikelField.h"
#include "model/CheckBoxField.h"
#include "model/DropDownField.h"
#include "model/EinzField.h"
#include "model/MehrzField.h"
#include "model/Project.h"
#include "model/RadioField.h"
#include "model/SelectOption.h"
#include "model/SelectPriceOption.h"

inline TProject makeBenchProject(int articles, int fields)
{
    TProject p;
    p.ExtSettings.tax = QStringLiteral("brutto");
    p.settings.setChecked(QStringLiteral("chkCaptcha"), true);
    for (int n = 0; n < fields; ++n) {
        std::unique_ptr<TFormField> f;
        // The field kind cycles with n % 5, so 200 fields give 40 of each kind; n = 7 gives kind
        // 2, a radio field with three entries.
        switch (n % 5) {
        case 0:
            f = std::make_unique<TEinzField>();
            break;
        case 1: {
            auto m = std::make_unique<TMehrzField>();
            m->maxLaenge = QStringLiteral("200");
            m->zeichenAnzeige = true;
            f = std::move(m);
            break;
        }
        case 2: {
            auto r = std::make_unique<TRadioField>();
            r->Felder = QStringLiteral("eins#zwei#drei");
            f = std::move(r);
            break;
        }
        case 3: {
            auto d = std::make_unique<TDropDownField>();
            d->Felder = QStringLiteral("Bitte wählen#A#B#C");
            d->Groesse = QStringLiteral("1");
            f = std::move(d);
            break;
        }
        default:
            f = std::make_unique<TCheckBoxField>();
            break;
        }
        f->Name = QStringLiteral("feld%1").arg(n);
        f->Beschriftung = QStringLiteral("Feld %1").arg(n);
        // Required on even indices and Cookie on every third, so field 6 is both and field 1 is
        // neither.
        f->Pflicht = n % 2 == 0;
        f->Cookie = n % 3 == 0;
        p.ListField.push_back(std::move(f));
    }
    for (int n = 0; n < articles; ++n) {
        auto a = std::make_unique<TArtikelField>();
        a->artikelNummer = QStringLiteral("A-%1").arg(n);
        a->name = QStringLiteral("Artikel %1").arg(n);
        a->beschreibung = QStringLiteral("Beschreibung des Artikels %1\r\nzweite Zeile").arg(n);
        // Prices repeat every 100 articles: article 105 costs 9.95 + 5 = 14.95. Every third
        // article, from 0, gets mwst 7 and artikelTyp 0; the rest get mwst 19.
        a->preis = 9.95 + n % 100;
        a->mwst = n % 3 == 0 ? 7 : 19;
        a->artikelTyp = n % 3;
        auto size = std::make_unique<TSelectOption>();
        size->beschriftung = QStringLiteral("Größe");
        size->defaultWert = QStringLiteral("S#M#L#XL");
        a->listOptionen.push_back(std::move(size));
        auto colour = std::make_unique<TSelectPriceOption>();
        colour->beschriftung = QStringLiteral("Farbe");
        // Three elements with prices 0, 1.5 and 3.0.
        for (int k = 0; k < 3; ++k) {
            auto e = std::make_unique<TPriceOptionElement>();
            e->name = QStringLiteral("Farbe %1").arg(k);
            e->preis = k * 1.5;
            colour->elements.push_back(std::move(e));
        }
        a->listOptionen.push_back(std::move(colour));
        p.ListArtikel.push_back(std::move(a));
    }
    return p;
}
