// Generates the order pages the browser test drives, from a project built here, and writes
// what the test expects of them to fixture.json.
//
// usage: kalumo_page_fixture <resources folder> <output folder>

#include "model/ArtikelField.h"
#include "model/CalField.h"
#include "model/CheckBoxField.h"
#include "model/CheckBoxList.h"
#include "model/DropDownField.h"
#include "model/EinzField.h"
#include "model/FileField.h"
#include "model/GenHTML.h"
#include "model/InputOption.h"
#include "model/MehrzField.h"
#include "model/PassField.h"
#include "model/Project.h"
#include "model/RadioField.h"
#include "model/SelectOption.h"
#include "model/SelectPriceOption.h"
#include "model/ZwField.h"
#include "shared/tools/LanguageIni.h"
#include "shared/tools/NumberFormat.h"
#include "shared/tools/TarvPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cstdio>

namespace {

constexpr quint8 Key = 0x5A;
// Every generated page takes this id through ctx.formIdSource, and fixture.json carries it as the
// string "4711042", so the test can compare it with what a page holds or sends.
constexpr quint32 FormId = 4711042;

// Makes a field of type T, fills in the members every field has, appends it to the end of
// ListField and returns it so the caller can set the members of that type. The reference stays
// valid after the push because only the owning pointer moves, not the field. Fields therefore
// appear in ListField in the order of the calls.
template <typename T> T &add(TProject &p, const char *name, const char *label, bool mandatory, bool cookie = false)
{
    auto field = std::make_unique<T>();
    field->Name = QString::fromUtf8(name);
    field->Beschriftung = QString::fromUtf8(label);
    field->Pflicht = mandatory;
    field->Cookie = cookie;
    T &ref = *field;
    p.ListField.push_back(std::move(field));
    return ref;
}

// Builds one price option from label and price pairs, keeping their order, and appends it after
// any options the article already has. For example, {"Rot", 1.5} becomes an element named "Rot"
// with preis 1.5.
TSelectPriceOption &priceOption(TArtikelField &a, const char *label,
                                std::initializer_list<std::pair<const char *, double>> entries)
{
    auto o = std::make_unique<TSelectPriceOption>();
    o->beschriftung = QString::fromUtf8(label);
    for (const auto &[name, price] : entries) {
        auto e = std::make_unique<TPriceOptionElement>();
        e->name = QString::fromUtf8(name);
        e->preis = price;
        o->elements.push_back(std::move(e));
    }
    TSelectPriceOption &ref = *o;
    a.listOptionen.push_back(std::move(o));
    return ref;
}

// Appends an article to ListArtikel and returns it for adding options. Its description is derived
// from its name, so "Buch" gets "Beschreibung von Buch".
TArtikelField &article(TProject &p, const char *number, const char *name, double price, double tax, int type)
{
    auto a = std::make_unique<TArtikelField>();
    a->artikelNummer = QString::fromUtf8(number);
    a->name = QString::fromUtf8(name);
    a->beschreibung = QStringLiteral("Beschreibung von ") + a->name;
    a->preis = price;
    a->mwst = tax;
    a->artikelTyp = type;
    TArtikelField &ref = *a;
    p.ListArtikel.push_back(std::move(a));
    return ref;
}

// Builds the main project. Only `tax` varies, so the brutto and netto pages come from otherwise
// identical projects. main calls this again to build the expectations, and that works only because
// building it twice gives the same data.
TProject fixtureProject(const QString &tax)
{
    TProject p;
    TSettingsValues &s = p.settings;
    // The ampersand stays raw in the setting, and fixture.json carries it unescaped under "title".
    s.setText(QStringLiteral("edtTitel"), QStringLiteral("Bestellung & Versand"));
    s.setText(QStringLiteral("edtFormTitel"), QStringLiteral("Bestellformular"));
    s.setText(QStringLiteral("cboFormMailer"), QStringLiteral("formmailer.php"));
    s.setText(QStringLiteral("cboTarget"), QStringLiteral("_self"));
    s.setText(QStringLiteral("edtEMail"), QStringLiteral("shop@example.com"));
    s.setText(QStringLiteral("edtEMail1"), QStringLiteral("lager@example.com"));
    s.setText(QStringLiteral("edtEMail2"), QStringLiteral("buchhaltung@example.com"));
    s.setChecked(QStringLiteral("cbCryptAddr"), true);
    s.setText(QStringLiteral("memoMailtext"), QStringLiteral("Neue Bestellung von {#name#}\n\nGrüße"));
    s.setChecked(QStringLiteral("chkAbsender"), true);
    s.setChecked(QStringLiteral("chkCaptcha"), true);
    // Index 0 here goes with the posted "mailformat" value "html" in the expectations.
    s.setIndex(QStringLiteral("cboMailFormat"), 0);
    s.setChecked(QStringLiteral("cboStandardFeld"), false);
    s.setChecked(QStringLiteral("cboStandardButton"), false);
    s.setChecked(QStringLiteral("chkPrintButton"), true);
    s.setText(QStringLiteral("edtHGColor"), QStringLiteral("F4F4EE"));
    s.setText(QStringLiteral("edtTextColor"), QStringLiteral("222222"));
    s.setText(QStringLiteral("edtHeaderColor"), QStringLiteral("1D4E89"));
    s.setText(QStringLiteral("edtTabKopfColor"), QStringLiteral("C9D6E8"));
    s.setText(QStringLiteral("edtTabColor"), QStringLiteral("FFFFFF"));
    s.setText(QStringLiteral("cboFontHeader"), QStringLiteral("Verdana,Arial,Geneva"));
    s.setText(QStringLiteral("cboFontForm"), QStringLiteral("Verdana,Arial,Geneva"));
    s.setText(QStringLiteral("edtHintergrundButton"), QStringLiteral("E8E8E8"));
    s.setText(QStringLiteral("edtFarbeButton"), QStringLiteral("1D4E89"));
    s.setText(QStringLiteral("cboRahmenButton"), QStringLiteral("solid"));
    s.setText(QStringLiteral("cboStaerkeRahmen"), QStringLiteral("px"));
    s.setText(QStringLiteral("edtHGFormField"), QStringLiteral("FFFFF0"));
    s.setText(QStringLiteral("edtColorFormField"), QStringLiteral("888888"));
    s.setText(QStringLiteral("edtRahmenFormField"), QStringLiteral("solid"));
    s.setText(QStringLiteral("cboRahmenFormField"), QStringLiteral("px"));
    s.setText(QStringLiteral("cboSchriftFormEinheit"), QStringLiteral("pt"));
    s.setText(QStringLiteral("edtTabWidth"), QStringLiteral("900"));
    p.ExtSettings.tax = tax;
    p.ExtSettings.encoding = QStringLiteral("utf-8");
    p.ExtSettings.ErrorPages.IPErrorPage = QStringLiteral("https://shop.example.com/gesperrt.html");
    // Typed with umlauts and a dash: the form mailer gets them as ASCII URIs (see "posted", "base64").
    p.ExtSettings.ErrorPages.FileErrorPage = QStringLiteral("https://www.müller-café.de/datei-fehler–ä.html");
    s.setText(QStringLiteral("edtDanke"), QStringLiteral("https://www.bücher-stübchen.de/danke–ä.html"));
    p.ExtSettings.ErrorPages.CaptchaErrorPage = QStringLiteral("https://shop.example.com/captcha-fehler.html");

    // A field with an empty name that carries only an HTML label. It is not mandatory, so it adds
    // no check.
    add<TZwField>(p, "", "<strong>Ihre Angaben</strong>", false);
    // The name, mail, bemerkung, zahlung and land fields are remembered in cookies, and each of
    // them appears in the "cookies" list of the expectations.
    add<TEinzField>(p, "name", "Name", true, true).Groesse = QStringLiteral("30");
    auto &mail = add<TEinzField>(p, "mail", "E-Mail", true, true);
    // Type 1 with its own message: the mail check expects exactly this Meldung text, accepts the
    // address with a plus sign and umlauts, and refuses "erika@" and "kein-mail".
    mail.PflichtFeldTyp = 1;
    mail.Meldung = QStringLiteral("Bitte geben Sie eine gültige E-Mail-Adresse ein.");
    // With type 2 the expectations accept "12345" and refuse "12a".
    add<TEinzField>(p, "plz", "PLZ", true).PflichtFeldTyp = 2;
    auto &kunde = add<TEinzField>(p, "kundennr", "Kundennummer", true);
    kunde.PflichtFeldTyp = 3;
    // With type 3 and a minimum of 5: "K-12" has 4 characters and is refused, while "K-12345" has
    // 7 and passes.
    kunde.MinPflichtLaenge = 5;
    add<TPassField>(p, "kennwort", "Kennwort", true);
    auto &memo = add<TMehrzField>(p, "bemerkung", "Bemerkung", true, true);
    memo.Hoehe = QStringLiteral("3");
    memo.Breite = QStringLiteral("30");
    // The limit of "20" is mirrored in the expectations as counter {name "bemerkung", limit 20},
    // alongside the text shown by the character counter.
    memo.maxLaenge = QStringLiteral("20");
    memo.zeichenAnzeige = true;
    memo.zeichenAnzeigeText = QStringLiteral("Zeichen übrig");
    // The choices are separated by '#'. The check expects "Vorkasse" to pass and the mandatory
    // message to name "Zahlungsart".
    add<TRadioField>(p, "zahlung", "Zahlungsart", true, true).Felder = QStringLiteral("Rechnung#Vorkasse#PayPal");
    auto &land = add<TDropDownField>(p, "land", "Land", true, true);
    // The select check expects "Österreich" to pass and its own message naming the field "Land".
    land.Felder = QStringLiteral("Bitte wählen#Deutschland#Österreich#Schweiz");
    land.Groesse = QStringLiteral("1");
    auto &extras = add<TCheckBoxList>(p, "extras", "Extras", true);
    // Only katalog is remembered in a cookie, so the cookie list names katalog and not muster. A
    // posted checked box is sent as "x".
    for (const auto &[name, label, cookie] :
         {std::tuple {"katalog", "Katalog", true}, std::tuple {"muster", "Muster", false}}) {
        auto box = std::make_unique<TCheckBoxFieldSimple>();
        box->Name = QString::fromUtf8(name);
        box->Beschriftung = QString::fromUtf8(label);
        box->Cookie = cookie;
        extras.ListCheckboxes.push_back(std::move(box));
    }
    auto &termin = add<TCalField>(p, "termin", "Wunschtermin", true);
    // The calendar offers the years 2020 through 2035; its check expects the empty-field message
    // and has no valid entry.
    termin.StartYear = 2020;
    termin.EndYear = 2035;
    // The expectations name this field under "fileField".
    add<TFileField>(p, "datei", "Datei", true);
    add<TCheckBoxField>(p, "agb", "AGB", true, true);
    add<TCheckBoxField>(p, "newsletter", "Newsletter", false, true);

    // Four articles, each testing something different: a plain one at 7 % tax; a T-shirt with an
    // input option, a price option and a plain select option; type 1 with its own price option;
    // and type 2 at 0 % tax with its options side by side.
    article(p, "B-100", "Buch", 12.5, 7, 0);
    auto &shirt = article(p, "TS-1", "T-Shirt", 10, 19, 0);
    auto print = std::make_unique<TInputOption>();
    print->beschriftung = QStringLiteral("Aufdruck");
    shirt.listOptionen.push_back(std::move(print));
    priceOption(shirt, "Farbe", {{"Weiß", 0}, {"Rot", 1.5}, {"Gold", 3}});
    auto size = std::make_unique<TSelectOption>();
    size->beschriftung = QStringLiteral("Größe");
    // The choices use the same '#'-separated form as the field lists.
    size->defaultWert = QStringLiteral("S#M#L");
    shirt.listOptionen.push_back(std::move(size));
    // The article is made and given its price option in one expression, since priceOption takes
    // the reference that article returns.
    priceOption(article(p, "V-1", "Versand", 4.9, 19, 1), "Versandart", {{"Standard", 0}, {"Express", 5}});
    auto &wrap = article(p, "G-1", "Geschenkverpackung", 2.5, 0, 2);
    wrap.optionenNebeneinander = true;
    priceOption(wrap, "Papier", {{"Schlicht", 0}, {"Gold", 1.25}});
    return p;
}

// A shop of six articles at 19 % and 7 % tax, as customers fill their carts: quantities, a
// surcharge option and a fixed shipping charge.
TProject cartsProject(const QString &tax)
{
    TProject p;
    p.ExtSettings.tax = tax;
    p.ExtSettings.encoding = QStringLiteral("utf-8");
    p.settings.setText(QStringLiteral("cboFormMailer"), QStringLiteral("formmailer.php"));
    p.settings.setText(QStringLiteral("cboTarget"), QStringLiteral("_self"));
    // Prices with fractions of a cent in binary, such as 0.99 and 4.35, check that the cart's
    // totals come out in whole cents.
    article(p, "T-1", "Teelicht", 0.99, 19, 0);
    priceOption(article(p, "K-1", "Kaffee", 12.9, 7, 0), "Mahlung", {{"ganze Bohnen", 0}, {"gemahlen", 2.5}});
    article(p, "T-2", "Tee", 4.35, 7, 0);
    article(p, "K-2", "Kerze", 3.45, 19, 0);
    article(p, "B-1", "Kochbuch", 19.95, 7, 0);
    article(p, "V-1", "Versand", 4.9, 19, 1);
    return p;
}

// Gives each article as cents, tax, type and the surcharges of its price options, in cents. The
// prices are rounded with qRound, so 4.35 becomes 435 even if 4.35 * 100 is stored slightly below
// 435, and 12.9 becomes 1290. Kaffee gets the surcharges [0, 250]. Options that are not price
// options contribute nothing.
QJsonObject cartsExpectations(const TProject &p)
{
    QJsonArray articles;
    for (const auto &a : p.ListArtikel) {
        QJsonArray surcharges;
        for (const auto &opt : a->listOptionen)
            if (const auto *price = dynamic_cast<const TSelectPriceOption *>(opt.get()))
                for (const auto &e : price->elements)
                    surcharges.append(qRound(e->preis * 100));
        articles.append(QJsonObject {{QStringLiteral("cents"), qRound(a->preis * 100)},
                                     {QStringLiteral("tax"), a->mwst},
                                     {QStringLiteral("type"), a->artikelTyp},
                                     {QStringLiteral("surcharges"), surcharges}});
    }
    return QJsonObject {
        {QStringLiteral("pages"), QJsonObject {{QStringLiteral("brutto"), QStringLiteral("carts-brutto.htm")},
                                               {QStringLiteral("netto"), QStringLiteral("carts-netto.htm")}}},
        {QStringLiteral("currency"), p.settings.text(QStringLiteral("edtWaehrung"))},
        {QStringLiteral("articles"), articles}};
}

// A project saved before field names were checked: fields carry names the page itself sends,
// settings carry double quotes, and a remembered radio group comes before a text field.
TProject clashProject()
{
    TProject p;
    TSettingsValues &s = p.settings;
    s.setText(QStringLiteral("cboFormMailer"), QStringLiteral("formmailer.php"));
    s.setText(QStringLiteral("cboTarget"), QStringLiteral("_self"));
    // The currency, subject and send button texts contain double quotes; clashExpectations passes
    // them through raw, so the test compares them with the settings exactly.
    s.setText(QStringLiteral("edtWaehrung"), QStringLiteral("\"€\""));
    s.setText(QStringLiteral("edtBetreff"), QStringLiteral("Bestellung \"Eilig\""));
    s.setText(QStringLiteral("edtSendenButton"), QStringLiteral("Jetzt \"bestellen\""));
    p.ExtSettings.tax = QStringLiteral("brutto");
    // "anzahl" is the only mandatory field, and the expectations name it under "mandatory".
    add<TEinzField>(p, "anzahl", "Anzahl Personen", true);
    add<TEinzField>(p, "subject", "Betreff", false);
    add<TEinzField>(p, "currency", "Währung", false);
    add<TEinzField>(p, "b_gesamt", "Gesamt", false);
    add<TEinzField>(p, "b_anz0", "Menge", false);
    // The remembered radio group comes before the text field "firma", and the expectations name
    // both under "radio" and "text".
    add<TRadioField>(p, "lieferung", "Lieferung", false, true).Felder = QStringLiteral("Post#Abholung");
    add<TEinzField>(p, "firma", "Firma", false, true);
    article(p, "K-1", "Kaffee", 4.5, 7, 0);
    article(p, "T-1", "Tee", 3, 19, 0);
    return p;
}

// Here prices go out as the plain numbers 4.5 and 3, not in cents. The four names under
// "shadowing" are fields from clashProject whose names the page itself also sends.
QJsonObject clashExpectations(const TProject &p)
{
    QJsonArray articles;
    for (const auto &a : p.ListArtikel)
        articles.append(QJsonObject {{QStringLiteral("price"), a->preis}, {QStringLiteral("tax"), a->mwst}});
    return QJsonObject {{QStringLiteral("page"), QStringLiteral("clash.htm")},
                        {QStringLiteral("currency"), p.settings.text(QStringLiteral("edtWaehrung"))},
                        {QStringLiteral("subject"), p.settings.text(QStringLiteral("edtBetreff"))},
                        {QStringLiteral("sendButton"), p.settings.text(QStringLiteral("edtSendenButton"))},
                        {QStringLiteral("mandatory"), QStringLiteral("anzahl")},
                        {QStringLiteral("shadowing"),
                         QJsonArray {QStringLiteral("anzahl"), QStringLiteral("subject"), QStringLiteral("currency"),
                                     QStringLiteral("b_gesamt")}},
                        {QStringLiteral("radio"), QStringLiteral("lieferung")},
                        {QStringLiteral("text"), QStringLiteral("firma")},
                        {QStringLiteral("articles"), articles}};
}

// Describes what the test should find on brutto.htm and netto.htm and what their forms should
// send. Every value comes either from the project or from a literal that has to agree with the
// settings made in fixtureProject.
QJsonObject expectations(const TProject &p)
{
    QJsonObject o;
    // The key goes in as a number and the form id as a decimal string.
    o[QStringLiteral("key")] = Key;
    o[QStringLiteral("formId")] = QString::number(FormId);
    o[QStringLiteral("title")] = p.settings.text(QStringLiteral("edtTitel"));
    o[QStringLiteral("currency")] = p.settings.text(QStringLiteral("edtWaehrung"));
    o[QStringLiteral("email")] = p.settings.text(QStringLiteral("edtEMail"));
    o[QStringLiteral("pages")] = QJsonObject {{QStringLiteral("brutto"), QStringLiteral("brutto.htm")},
                                              {QStringLiteral("netto"), QStringLiteral("netto.htm")}};

    QJsonArray articles;
    for (const auto &a : p.ListArtikel) {
        QJsonArray options;
        for (const auto &opt : a->listOptionen) {
            QJsonArray entries;
            // Only price options list entries; the input and select options of the T-shirt show up
            // with an empty entries array.
            if (const auto *price = dynamic_cast<const TSelectPriceOption *>(opt.get()))
                for (const auto &e : price->elements)
                    entries.append(
                        QJsonObject {{QStringLiteral("name"), e->name}, {QStringLiteral("price"), e->preis}});
            options.append(QJsonObject {{QStringLiteral("type"), opt->typ()},
                                        {QStringLiteral("label"), opt->beschriftung},
                                        {QStringLiteral("entries"), entries}});
        }
        // priceText and taxText are the numbers formatted as NumberFormat::generalScript writes
        // them, so the test can look for the same text on the page.
        articles.append(QJsonObject {{QStringLiteral("name"), a->name},
                                     {QStringLiteral("number"), a->artikelNummer},
                                     {QStringLiteral("price"), a->preis},
                                     {QStringLiteral("priceText"), NumberFormat::generalScript(a->preis)},
                                     {QStringLiteral("tax"), a->mwst},
                                     {QStringLiteral("taxText"), NumberFormat::generalScript(a->mwst)},
                                     {QStringLiteral("type"), a->artikelTyp},
                                     {QStringLiteral("options"), options}});
    }
    o[QStringLiteral("articles")] = articles;
    // Matches the maxLaenge of "20" given to the memo field "bemerkung".
    o[QStringLiteral("counter")] =
        QJsonObject {{QStringLiteral("name"), QStringLiteral("bemerkung")}, {QStringLiteral("limit"), 20}};

    // An address with a plus sign and umlauts in the domain, as customers have them.
    const QString mail = QStringLiteral("erika+laden@bücher-stübchen.de");
    // The mandatory checks in page order, with their messages and the entries that pass.
    auto lang = [](const char *key) { return LanguageIni::text(QString::fromLatin1(key)); };
    // The general message for an empty field: the field's label goes in between two texts from the
    // language file. For example, empty.arg("Name") gives the first text, " Name ", then the
    // second text.
    const QString empty = lang("txtCalender3") + QStringLiteral(" %1 ") + lang("txtCalender4");
    // Builds one entry of the checks list. An empty `invalid` means the test has no wrong entry to
    // try, and an empty `valid` (calendar, file) means it has no entry to type in.
    auto check = [](const char *name, const char *kind, const QString &message, const QString &valid,
                    const QStringList &invalid = {}) {
        return QJsonObject {{QStringLiteral("name"), QString::fromUtf8(name)},
                            {QStringLiteral("kind"), QString::fromUtf8(kind)},
                            {QStringLiteral("message"), message},
                            {QStringLiteral("valid"), valid},
                            {QStringLiteral("invalid"), QJsonArray::fromStringList(invalid)}};
    };
    // The order here follows the order of the mandatory fields in fixtureProject; the field
    // without a name, the newsletter and the articles have no check.
    o[QStringLiteral("checks")] = QJsonArray {
        check("name", "text", empty.arg(QStringLiteral("Name")), QStringLiteral("Erika Muster")),
        check("mail", "text", QStringLiteral("Bitte geben Sie eine gültige E-Mail-Adresse ein."), mail,
              {QStringLiteral("erika@"), QStringLiteral("kein-mail")}),
        check("plz", "text", empty.arg(QStringLiteral("PLZ")), QStringLiteral("12345"), {QStringLiteral("12a")}),
        check("kundennr", "text", empty.arg(QStringLiteral("Kundennummer")), QStringLiteral("K-12345"),
              {QStringLiteral("K-12")}),
        check("kennwort", "text", empty.arg(QStringLiteral("Kennwort")), QStringLiteral("geheim")),
        check("bemerkung", "text", empty.arg(QStringLiteral("Bemerkung")), QStringLiteral("bitte schnell")),
        check("zahlung", "radio", lang("txtRadioButtons0") + QStringLiteral(" Zahlungsart "),
              QStringLiteral("Vorkasse")),
        check("land", "select", QStringLiteral("Bitte wählen Sie etwas im Feld Land aus!"),
              QStringLiteral("Österreich")),
        check("extras", "check", lang("txtCheckboxList0") + QStringLiteral(" \"Extras\" ") + lang("txtCheckboxList1"),
              QStringLiteral("katalog")),
        check("termin", "calendar", empty.arg(QStringLiteral("Wunschtermin")), QString()),
        check("datei", "file", empty.arg(QStringLiteral("Datei")), QString()),
        check("agb", "check", lang("txtCheckbox1") + QStringLiteral(" AGB ") + lang("txtCheckbox2"),
              QStringLiteral("agb")),
    };
    // Turns key and string pairs into one JSON object. A key given twice would keep its last
    // value.
    auto kv = [](std::initializer_list<std::pair<const char *, QString>> list) {
        QJsonObject r;
        for (const auto &[k, v] : list)
            r[QString::fromLatin1(k)] = v;
        return r;
    };
    // The values the form mailer should receive once every check passes. "subject" is read from
    // edtBetreff, which fixtureProject does not set. "redirect" is the thank-you address from
    // edtDanke in its ASCII form: the host in ASCII and the dash and umlaut of the path
    // percent-encoded.
    o[QStringLiteral("posted")] = kv({{"name", QStringLiteral("Erika Muster")},
                                      {"mail", mail},
                                      {"plz", QStringLiteral("12345")},
                                      {"kundennr", QStringLiteral("K-12345")},
                                      {"kennwort", QStringLiteral("geheim")},
                                      {"bemerkung", QStringLiteral("bitte schnell")},
                                      {"zahlung", QStringLiteral("Vorkasse")},
                                      {"land", QStringLiteral("Österreich")},
                                      {"katalog", QStringLiteral("x")},
                                      {"agb", QStringLiteral("x")},
                                      {"subject", p.settings.text(QStringLiteral("edtBetreff"))},
                                      {"redirect", QStringLiteral("https://www.xn--bcher-stbchen-wobh.de/"
                                                                  "danke%E2%80%93%C3%A4.html")},
                                      {"cryptmail", QStringLiteral("1")},
                                      {"mailformat", QStringLiteral("html")},
                                      {"currency", QStringLiteral("€")}});
    // Checkbox cookies carry no value; text, radio and select cookies carry the entry the test
    // types or chooses.
    o[QStringLiteral("cookies")] = QJsonArray {
        QJsonObject {{QStringLiteral("name"), QStringLiteral("name")},
                     {QStringLiteral("kind"), QStringLiteral("text")},
                     {QStringLiteral("value"), QStringLiteral("Erika Muster")}},
        QJsonObject {{QStringLiteral("name"), QStringLiteral("mail")},
                     {QStringLiteral("kind"), QStringLiteral("text")},
                     {QStringLiteral("value"), mail}},
        QJsonObject {{QStringLiteral("name"), QStringLiteral("bemerkung")},
                     {QStringLiteral("kind"), QStringLiteral("text")},
                     {QStringLiteral("value"), QStringLiteral("bitte schnell")}},
        QJsonObject {{QStringLiteral("name"), QStringLiteral("zahlung")},
                     {QStringLiteral("kind"), QStringLiteral("radio")},
                     {QStringLiteral("value"), QStringLiteral("Vorkasse")}},
        QJsonObject {{QStringLiteral("name"), QStringLiteral("land")},
                     {QStringLiteral("kind"), QStringLiteral("select")},
                     {QStringLiteral("value"), QStringLiteral("Österreich")}},
        QJsonObject {{QStringLiteral("name"), QStringLiteral("katalog")},
                     {QStringLiteral("kind"), QStringLiteral("check")}},
        QJsonObject {{QStringLiteral("name"), QStringLiteral("agb")},
                     {QStringLiteral("kind"), QStringLiteral("check")}},
    };
    o[QStringLiteral("scrambled")] = kv({{"settings", QStringLiteral("true")},
                                         {"tax", p.ExtSettings.tax},
                                         {"admin", p.settings.text(QStringLiteral("edtEMail"))},
                                         {"admin1", p.settings.text(QStringLiteral("edtEMail1"))},
                                         {"admin2", p.settings.text(QStringLiteral("edtEMail2"))},
                                         {"mailtext", QStringLiteral("Neue Bestellung von {#name#}#br##br#Grüße")}});
    // The error pages: the IP-lock and captcha addresses are expected just as they were set, while
    // the file-error address is expected in its ASCII form, as the redirect is.
    const TErrorPages &e = p.ExtSettings.ErrorPages;
    o[QStringLiteral("base64")] = kv({{"settings_error_iplock", e.IPErrorPage},
                                      {"settings_error_fileerror",
                                       QStringLiteral("https://www.xn--mller-caf-j4a4r.de/datei-fehler%E2%80%93%C3%A4.html")},
                                      {"settings_error_captcha", e.CaptchaErrorPage}});
    o[QStringLiteral("fileField")] = QStringLiteral("datei");
    return o;
}

// Truncates or creates the file. It reports false both when the file cannot be opened and when
// fewer bytes than given are written, and main stops with exit code 1 in either case.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

// The page as the program writes it: UTF-8 with a byte-order mark and LF line ends.
QByteArray pageBytes(QString text)
{
    // Only CR LF pairs are changed, so "a\r\nb" becomes "a\nb", and a lone CR stays as it is. The
    // three bytes added in front are the UTF-8 byte-order mark.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A wrong number of arguments returns 2, which is kept apart from the 1 returned when writing
    // fails.
    if (argc != 3) {
        std::fprintf(stderr, "usage: kalumo_page_fixture <resources folder> <output folder>\n");
        return 2;
    }
    // Set first, before ctx.locale is taken and before any page or expectation is built, so
    // everything below sees the German default.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString resources = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    TTarvPlatform::SetApplicationFolderOverride(resources);
    // The result is ignored; if the folder cannot be made, the first write fails and is reported
    // there.
    QDir().mkpath(out);

    // One context serves every page, so all pages share the resource folder, the locale, the form
    // id and the key.
    TCodeExportContext ctx;
    ctx.resourceFolder = resources;
    ctx.locale = TNumberLocale::current();
    ctx.formIdSource = [] { return FormId; };
    ctx.scrambleKey = Key;

    // Writes brutto.htm and netto.htm. Writing stops at the first failure, so later pages and
    // fixture.json are then never written.
    for (const char *tax : {"brutto", "netto"}) {
        const TProject project = fixtureProject(QString::fromLatin1(tax));
        TGenHTML gen(project, ctx);
        const QString page = gen.GenCode();
        if (!writeFile(out + QLatin1Char('/') + QLatin1String(tax) + QStringLiteral(".htm"), pageBytes(page))) {
            std::fprintf(stderr, "cannot write the page into %s\n", qPrintable(out));
            return 1;
        }
    }
    // A plain project: standard designs, no fields, one untaxed article, no captcha.
    {
        // fixture.json gets no expectations for this page.
        TProject plain;
        plain.ExtSettings.tax = QStringLiteral("brutto");
        plain.settings.setText(QStringLiteral("cboFormMailer"), QStringLiteral("formmailer.php"));
        article(plain, "P-1", "Prospekt", 1.2, 0, 0);
        TGenHTML gen(plain, ctx);
        if (!writeFile(out + QStringLiteral("/untaxed.htm"), pageBytes(gen.GenCode()))) {
            std::fprintf(stderr, "cannot write the page into %s\n", qPrintable(out));
            return 1;
        }
    }
    // A surcharge and a price typed with three decimals: shown, sent and added rounded to cents.
    {
        TProject rounded;
        rounded.ExtSettings.tax = QStringLiteral("brutto");
        rounded.settings.setText(QStringLiteral("cboFormMailer"), QStringLiteral("formmailer.php"));
        // The article costs 0, so its price comes from the surcharge alone: choosing Glanz at
        // 2.499 charges 2,50.
        priceOption(article(rounded, "K-1", "Karte", 0, 0, 0), "Papier", {{"Matt", 0}, {"Glanz", 2.499}});
        // A price typed with three decimals too: the row shows 4,50 and charges it.
        article(rounded, "B-1", "Becher", 4.499, 0, 0);
        TGenHTML gen(rounded, ctx);
        if (!writeFile(out + QStringLiteral("/rounded.htm"), pageBytes(gen.GenCode()))) {
            std::fprintf(stderr, "cannot write the page into %s\n", qPrintable(out));
            return 1;
        }
    }
    for (const char *tax : {"brutto", "netto"}) {
        const TProject carts = cartsProject(QString::fromLatin1(tax));
        TGenHTML gen(carts, ctx);
        if (!writeFile(out + QStringLiteral("/carts-") + QLatin1String(tax) + QStringLiteral(".htm"),
                       pageBytes(gen.GenCode()))) {
            std::fprintf(stderr, "cannot write the page into %s\n", qPrintable(out));
            return 1;
        }
    }
    {
        // The clash page has just one version, with the brutto tax set in clashProject.
        const TProject clash = clashProject();
        TGenHTML gen(clash, ctx);
        if (!writeFile(out + QStringLiteral("/clash.htm"), pageBytes(gen.GenCode()))) {
            std::fprintf(stderr, "cannot write the page into %s\n", qPrintable(out));
            return 1;
        }
    }
    // Each project is built again here and not taken from the loops above. The carts and clash
    // expectations are nested under their own keys in the one JSON file.
    QJsonObject expected = expectations(fixtureProject(QStringLiteral("brutto")));
    expected[QStringLiteral("clash")] = clashExpectations(clashProject());
    expected[QStringLiteral("carts")] = cartsExpectations(cartsProject(QStringLiteral("netto")));
    // toJson writes the indented form, and a failed write returns 1 just as a failed page does.
    if (!writeFile(out + QStringLiteral("/fixture.json"), QJsonDocument(expected).toJson())) {
        std::fprintf(stderr, "cannot write fixture.json\n");
        return 1;
    }
    return 0;
}
