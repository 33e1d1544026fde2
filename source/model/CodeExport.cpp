/*
 * Builds the exported order-form page from a template file by replacing its placeholder comments
 * with generated CSS, hidden fields, JavaScript, PHP and project settings. GenCodeFromTemplate
 * drives everything: it builds the per-article texts first, reserves the page buffer once, fills
 * each placeholder, then hands the page to AddMwstField, which cuts the tax block out or fills its
 * label and currency. An article's position in ListArtikel is the index i in every generated field
 * and function name, so the hidden fields and the scripts agree. m_key, fixed in the constructor,
 * scrambles the values that the page must not show in plain text.
 */
#include "CodeExport.h"

#include "ArtikelField.h"
#include "CheckBoxList.h"
#include "ExtSettings.h"
#include "FormField.h"
#include "Fragment.h"
#include "GenContext.h"
#include "GenText.h"
#include "MehrzField.h"
#include "OptionField.h"
#include "PageBuffer.h"
#include "Project.h"
#include "Scrambler.h"
#include "SelectOption.h"
#include "SelectPriceOption.h"

#include "shared/tools/LineBreaks.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/WebAddress.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

using GenText::CRLF;

// Replaces every occurrence of `placeholder`; the value is computed only when it is needed.
template <typename F> void fill(QString &text, const QString &placeholder, F &&value)
{
    // Testing first keeps value() from running when the template lacks the placeholder, so a page
    // without <!-- SETCOOKIES --> never walks the fields.
    if (text.contains(placeholder))
        text.replace(placeholder, value());
}

void fillText(QString &text, const QString &placeholder, const QString &value)
{
    // Every occurrence is replaced; a missing placeholder leaves the text unchanged.
    text.replace(placeholder, value);
}

QString num(double v)
{
    return NumberFormat::generalScript(v);
}

// A memo's text as the page gets it: its lines separated by CR LF.
QString memoText(const QString &memo)
{
    return LineBreaks::replaced(memo, CRLF);
}

// A spin box value in the general number form ("14"); its text when it is no number.
QString spinValue(const QString &text)
{
    // A text that parseInt rejects goes into the CSS unchanged.
    if (const auto v = NumberFormat::parseInt(text))
        return QString::number(*v);
    return text;
}

// Fields whose entry the page remembers: those that ask for it, and every check-box group.
bool remembered(const TFormField &f)
{
    return f.Cookie || dynamic_cast<const TCheckBoxList *>(&f);
}

bool isPriceOption(const TOptionField &o)
{
    return dynamic_cast<const TSelectPriceOption *>(&o) != nullptr;
}

// Surcharge lines shared by the grand total and the tax statements (tab and four blanks first).
void appendOptionLines(QString &out, const TArtikelField &a, const TIntText &i)
{
    // Writes "option = 0" and then one line per price option. j counts every option, not only
    // price ones, so the function names match the option indices written by GenArtikelInfos.
    // Article 2 with a select and then a price option, type 0, gives one line: option +=
    // document.TarvFORM.b_anz2.value * Get_b_opt2_1_Price(); a type-0 article multiplies its
    // surcharges by its quantity field, and other types add them once.
    static const TFragment start(uR"(
	    option = 0;
)",
                                 {});
    static const TFragment quantity(uR"(
	    option += document.TarvFORM.b_anz⟦i⟧.value * Get_b_opt⟦i⟧_⟦j⟧_Price();
)",
                                    {u"i", u"j"});
    static const TFragment other(uR"(
	    option += Get_b_opt⟦i⟧_⟦j⟧_Price();
)",
                                 {u"i", u"j"});
    start.appendTo(out, {});
    for (int j = 0; j < int(a.listOptionen.size()); ++j)
        if (isPriceOption(*a.listOptionen[j]))
            (a.artikelTyp == 0 ? quantity : other).appendTo(out, {i, TIntText(j)});
}

} // namespace

TCodeExport::TCodeExport(const TProject &project, TCodeExportContext context)
    : m_project(project), m_context(std::move(context))
{
    // A nonzero key in the context takes precedence over the key from the program settings.
    m_key = m_context.scrambleKey != 0 ? m_context.scrambleKey : Scrambler::KeyFromProgramSettings();
}

TCodeExport::~TCodeExport() = default;

QString TCodeExport::resourceFolder() const
{
    // An empty folder means the application folder. Otherwise a trailing slash is added when it is
    // missing.
    if (m_context.resourceFolder.isEmpty())
        return TTarvPlatform::GetApplicationFolder();
    QString folder = m_context.resourceFolder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

TGenContext TCodeExport::genContext() const
{
    TGenContext ctx = TGenContext::fromProject(m_project);
    ctx.numbers = m_context.locale;
    // The context's language text replaces the project's only when one is set.
    if (m_context.languageText)
        ctx.lang = m_context.languageText;
    return ctx;
}

bool TCodeExport::fieldCss() const
{
    // True under the same condition under which GenerateStyleSheet writes the .field rule.
    return !m_project.settings.checked(QStringLiteral("cboStandardFeld"));
}

QString TCodeExport::GenerateStyleSheet() const
{
    const TSettingsValues &s = m_project.settings;
    auto t = [&s](const char *name) { return s.text(QString::fromLatin1(name)); };
    QString css;
    auto line = [&css](const QString &l) { css += l + CRLF; };

    // Every line ends in CR LF. Colour settings are written right after a "#" that this code
    // supplies.
    line(QStringLiteral("<style type=\"text/css\">"));
    line(QStringLiteral("<!--"));
    // The background image is written only when one is set; otherwise the rule holds only the
    // colour.
    if (!t("edtBGPicture").isEmpty())
        line(QStringLiteral("body { background-color:#") + t("edtHGColor") + QStringLiteral("; ") +
             QStringLiteral("background-image:url(") + t("edtBGPicture") + QStringLiteral("); }"));
    else
        line(QStringLiteral("body { background-color:#") + t("edtHGColor") + QStringLiteral("; ") +
             QStringLiteral(" }"));
    line(QStringLiteral("h1 { color:#") + t("edtHeaderColor") + QStringLiteral("; font-family:") + t("cboFontHeader") +
         QStringLiteral("; font-size:") + spinValue(t("edtSizeHeader")) + QStringLiteral("pt; }"));
    // The colour, font and size tail shared by the p/li, TH and TD rules.
    const QString textFont = t("edtTextColor") + QStringLiteral("; font-family:") + t("cboFontForm") +
                             QStringLiteral("; font-size:") + spinValue(t("edtSizeForm")) + QStringLiteral("pt; }");
    line(QStringLiteral("p,li { color:#") + textFont);
    line(QStringLiteral("TH   { color:#") + textFont);
    line(QStringLiteral("TD   { color:#") + textFont);
    line(QStringLiteral("th.my { background-color:#") + t("edtTabKopfColor") + QStringLiteral("; }"));
    line(QStringLiteral("td.my { background-color:#") + t("edtTabColor") + QStringLiteral("}"));
    // The button and field rules appear only when the matching standard-look box is unchecked.
    if (!s.checked(QStringLiteral("cboStandardButton")))
        line(QStringLiteral("input.button {background-color: #") + t("edtHintergrundButton") + QStringLiteral(";") +
             QStringLiteral("border-color: #") + t("edtFarbeButton") + QStringLiteral(";") +
             QStringLiteral("border-style:") + t("cboRahmenButton") + QStringLiteral(";") +
             QStringLiteral("border-width:") + t("edtStaerkeButton") + t("cboStaerkeRahmen") + QStringLiteral(";}"));
    if (!s.checked(QStringLiteral("cboStandardFeld")))
        line(QStringLiteral(".field {background-color: #") + t("edtHGFormField") + QStringLiteral(";") +
             QStringLiteral("border-color: #") + t("edtColorFormField") + QStringLiteral(";") +
             QStringLiteral("border-style:") + t("edtRahmenFormField") + QStringLiteral(";") +
             QStringLiteral("border-width:") + t("edtStaerkeFormField") + t("cboRahmenFormField") +
             QStringLiteral(";") + QStringLiteral("Font-Family:") + t("cboFontFormField") + QStringLiteral(";") +
             QStringLiteral("Font-Size:") + t("edtSizeFormField") + t("cboSchriftFormEinheit") + QStringLiteral(";}"));
    // Price inputs sit without a visible border on the table colour, so they read as table text.
    line(QStringLiteral("input.preis, input.gesamt_preis { text-align: right; background-color:#") + t("edtTabColor") +
         QStringLiteral("; color:#") + t("edtTextColor") + QStringLiteral("; border: solid 0px #") + t("edtTabColor") +
         QStringLiteral("; font-family:") + t("cboFontForm") + QStringLiteral("; font-size:") +
         spinValue(t("edtSizeForm")) + QStringLiteral("pt; }"));
    line(QStringLiteral("input.gesamt_preis {font-weight: bold; }"));
    line(QStringLiteral("-->"));
    line(QStringLiteral("</style>"));
    return css;
}

QString TCodeExport::GenerateJavaScriptForTextFields() const
{
    QString out;
    // Only TMehrzField entries contribute length scripts; all other fields add nothing.
    for (const auto &f : m_project.ListField)
        if (const auto *m = dynamic_cast<const TMehrzField *>(f.get()))
            out += m->GenScriptLength();
    return out;
}

QString TCodeExport::GenerateSetCookieValues() const
{
    QString out;
    // Uses the same filter and order as GenerateSetCookies, so the values and the cookie calls
    // cover the same fields.
    for (const auto &f : m_project.ListField)
        if (remembered(*f))
            out += f->GenSetCookieValues();
    return out;
}

QString TCodeExport::GenerateSetCookies() const
{
    QString out;
    for (const auto &f : m_project.ListField)
        if (remembered(*f))
            out += f->GenSetCookie();
    return out;
}

QString TCodeExport::GenerateFormID()
{
    // Both branches give a number below 10000000, at most seven digits. An injected formIdSource
    // replaces the system random generator.
    const quint32 id =
        m_context.formIdSource ? m_context.formIdSource() % 10000000u : QRandomGenerator::system()->bounded(10000000u);
    return QString::number(id);
}

QString TCodeExport::CryptXOR(const QString &text) const
{
    return Scrambler::CryptXOR(text, m_key);
}

QString TCodeExport::Scrambled(const QString &text) const
{
    return Scrambler::Scramble(text, m_key);
}

bool TCodeExport::CheckForSteuer() const
{
    // One article with a nonzero rate makes the whole form show tax.
    for (const auto &a : m_project.ListArtikel)
        if (a->mwst != 0)
            return true;
    return false;
}

QString TCodeExport::GenArtikelInfos() const
{
    // Per article i: name, price, rate, article number and option count. Then, per option j, its
    // type and label.
    static const TFragment article(uR"(
  <input type="hidden" name="b_name⟦i⟧" value="⟦name⟧">
  <input type="hidden" name="b_preis⟦i⟧" value="⟦price⟧">
  <input type="hidden" name="b_mwst⟦i⟧" value="⟦tax⟧">
  <input type="hidden" name="b_bestnr⟦i⟧" value="⟦number⟧">
  <input type="hidden" name="b_opt_count⟦i⟧" value="⟦count⟧">
)",
                                   {u"i", u"name", u"price", u"tax", u"number", u"count"});
    static const TFragment option(uR"(
  <input type="hidden" name="b_opt_type⟦i⟧_⟦j⟧" value="⟦type⟧">
  <input type="hidden" name="b_optname⟦i⟧_⟦j⟧" value="⟦label⟧">
)",
                                  {u"i", u"j", u"type", u"label"});
    static const TFragment fixedCharge(uR"(
  <input type="hidden" name="b_anz⟦i⟧" value="1">
)",
                                       {u"i"});
    // A quote in a name must not end the attribute: the form mailer gets the whole name.
    QString out;
    for (int n = 0; n < int(m_project.ListArtikel.size()); ++n) {
        const TArtikelField &a = *m_project.ListArtikel[n];
        const TIntText i(n);
        article.appendTo(out, {i, GenText::htmlAttr(a.name), a.scriptPrice(), num(a.mwst),
                               GenText::htmlAttr(a.artikelNummer), TIntText(qint64(a.listOptionen.size()))});
        for (int j = 0; j < int(a.listOptionen.size()); ++j) {
            const TOptionField &o = *a.listOptionen[j];
            const char16_t *type = u"Input";
            // Price is tested first, so an option that is both a TSelectPriceOption and a
            // TSelectOption is reported as Price; any other option is Input.
            if (dynamic_cast<const TSelectPriceOption *>(&o))
                type = u"Price";
            else if (dynamic_cast<const TSelectOption *>(&o))
                type = u"Select";
            option.appendTo(out, {i, TIntText(j), QStringView(type), GenText::htmlAttr(o.beschriftung)});
        }
        // Type 1 has no quantity input, so a hidden b_anz of 1 makes the form send a quantity for
        // it.
        if (a.artikelTyp == 1)
            fixedCharge.appendTo(out, {i});
        PageBuffer::reserveForAll(out, n + 1, int(m_project.ListArtikel.size()));
    }
    return out;
}

QString TCodeExport::GenerateJavaScriptForArticle() const
{
    const TGenContext ctx = genContext();
    QString out;
    for (int i = 0; i < int(m_project.ListArtikel.size()); ++i) {
        // Each article appends its own script and receives its index, which becomes part of the
        // names it writes.
        m_project.ListArtikel[i]->appendJSField(out, i, ctx);
        PageBuffer::reserveForAll(out, i + 1, int(m_project.ListArtikel.size()));
    }
    return out;
}

QString TCodeExport::GenerateAddional() const
{
    const TGenContext ctx = genContext();
    QString out;
    for (int i = 0; i < int(m_project.ListArtikel.size()); ++i) {
        const TArtikelField &a = *m_project.ListArtikel[i];
        for (int j = 0; j < int(a.listOptionen.size()); ++j)
            out += a.listOptionen[j]->generateAdditionalPHPFunctions(i, j, ctx);
        PageBuffer::reserveForAll(out, i + 1, int(m_project.ListArtikel.size()));
    }
    return out;
}

QString TCodeExport::GenerateJSGesamtKosten() const
{
    // Lines begin with a tab and four blanks.
    static const TFragment quantity(uR"(
	    total += document.TarvFORM.b_anz⟦i⟧.value * ⟦price⟧ + option;
)",
                                    {u"i", u"price"});
    static const TFragment fixedCharge(uR"(
	    total += ⟦price⟧ + option;
)",
                                       {u"i", u"price"});
    static const TFragment checkBox(uR"(
	    if(document.TarvFORM.b_anz⟦i⟧.checked) total += ⟦price⟧ + option;
)",
                                    {u"i", u"price"});
    // Indexed by artikelTyp: 0 is price times the quantity field, 1 is a fixed charge, 2 is
    // charged only when its check box is ticked. Any other type writes nothing, not even its
    // option lines. Article 3 of type 2 gives: if(document.TarvFORM.b_anz3.checked) total += price
    // + option; with its script price.
    const TFragment *const lines[] = {&quantity, &fixedCharge, &checkBox};
    QString out;
    for (int n = 0; n < int(m_project.ListArtikel.size()); ++n) {
        PageBuffer::reserveForAll(out, n, int(m_project.ListArtikel.size()));
        const TArtikelField &a = *m_project.ListArtikel[n];
        if (a.artikelTyp < 0 || a.artikelTyp > 2)
            continue;
        const TIntText i(n);
        appendOptionLines(out, a, i);
        lines[a.artikelTyp]->appendTo(out, {i, a.scriptPrice()});
    }
    return out;
}

QString TCodeExport::GenerateJSSteuer() const
{
    // Lines begin with a tab and four blanks. Gross: the tax contained in the amount; net:
    // the tax added to it.
    static const TFragment grossQuantity(uR"(
	    total += ((document.TarvFORM.b_anz⟦i⟧.value * ⟦price⟧ + option) * ⟦tax⟧)/(⟦tax⟧ + 100);
)",
                                         {u"i", u"price", u"tax", u"rate"});
    static const TFragment grossFixed(uR"(
	    total += ((⟦price⟧ + option) * ⟦tax⟧)/(⟦tax⟧ + 100);
)",
                                      {u"i", u"price", u"tax", u"rate"});
    static const TFragment grossCheck(uR"(
	    if(document.TarvFORM.b_anz⟦i⟧.checked) total += ((⟦price⟧ + option) * ⟦tax⟧)/(⟦tax⟧ + 100);
)",
                                      {u"i", u"price", u"tax", u"rate"});
    static const TFragment netQuantity(uR"(
	    total += (document.TarvFORM.b_anz⟦i⟧.value * ⟦price⟧ + option) * ⟦rate⟧;
)",
                                       {u"i", u"price", u"tax", u"rate"});
    static const TFragment netFixed(uR"(
	    total += (⟦price⟧ + option) * ⟦rate⟧;
)",
                                    {u"i", u"price", u"tax", u"rate"});
    static const TFragment netCheck(uR"(
	    if(document.TarvFORM.b_anz⟦i⟧.checked) total += (⟦price⟧ + option) * ⟦rate⟧;
)",
                                    {u"i", u"price", u"tax", u"rate"});
    // Without a taxed article the page gets no tax script.
    if (!CheckForSteuer())
        return QString();
    const bool brutto = taxIncluded();
    const TFragment *const gross[] = {&grossQuantity, &grossFixed, &grossCheck};
    const TFragment *const net[] = {&netQuantity, &netFixed, &netCheck};
    QString out;
    for (int n = 0; n < int(m_project.ListArtikel.size()); ++n) {
        PageBuffer::reserveForAll(out, n, int(m_project.ListArtikel.size()));
        const TArtikelField &a = *m_project.ListArtikel[n];
        if (a.artikelTyp < 0 || a.artikelTyp > 2)
            continue;
        const TIntText i(n);
        appendOptionLines(out, a, i);
        (brutto ? gross : net)[a.artikelTyp]->appendTo(out, {i, a.scriptPrice(), num(a.mwst), num(a.mwst / 100)});
    }
    return out;
}

bool TCodeExport::taxIncluded() const
{
    // Compared case-insensitively, so "Brutto" counts too. Any other value, even an empty one, is
    // reckoned as net.
    return m_project.ExtSettings.tax.toLower() == QLatin1String("brutto");
}

QString TCodeExport::GenerateInsertSteuer() const
{
    QString out;
    // Tax added to the prices is rounded to the cent before it is shown and added, so the
    // total is the lines plus the tax shown; tax contained in the prices is only shown. Every
    // mode the tax lines reckon as net ("Netto" too) adds it, or the total would lack the tax.
    if (!taxIncluded())
        out +=
            QStringLiteral("steuer = roundCents(steuer);") + CRLF + QStringLiteral("gesamt = gesamt + steuer;") + CRLF;
    // The tax is written with two decimals and a comma as decimal separator, followed by the
    // currency as a JavaScript string: 3.5 shows as "3,50 " and then the currency.
    out += QStringLiteral("      document.getElementById(\"kalumo-mwst\").value = "
                          "steuer.toFixed(2).toString().replace('.', ',') + \" ") +
           GenText::jsString(m_project.settings.text(QStringLiteral("edtWaehrung"))) + QStringLiteral("\";");
    return out;
}

QString TCodeExport::AddMwstField(QString text) const
{
    const QString start = QStringLiteral("<!-- MWSTSTART-->");
    const QString end = QStringLiteral("<!-- MWSTEND-->");
    // Removes everything from the start marker through the end of the end marker. If either marker
    // is missing or the end comes first, the text stays as it is.
    if (!CheckForSteuer()) {
        const qsizetype s = text.indexOf(start);
        const qsizetype e = text.indexOf(end);
        if (s >= 0 && e > s)
            text.remove(s, e + end.size() - s);
        return text;
    }
    // The label goes into the page as it is; the currency is attribute-escaped.
    text.replace(QStringLiteral("<!-- MWSTLABEL-->"), m_project.settings.text(QStringLiteral("edtMwstLabel")));
    text.replace(QStringLiteral("<!-- MWSTWAEHRUNG-->"),
                 GenText::htmlAttr(m_project.settings.text(QStringLiteral("edtWaehrung"))));
    return text;
}

QString TCodeExport::GenCodeFromTemplate(const QString &templateFileName)
{
    const TSettingsValues &s = m_project.settings;
    const TExtSettings &ext = m_project.ExtSettings;
    auto t = [&s](const char *name) { return s.text(QString::fromLatin1(name)); };
    // A setting the template places inside an attribute value: a double quote must not end it.
    auto a = [&t](const char *name) { return GenText::htmlAttr(t(name)); };
    auto flag = [&s](const char *name, const char *on, const char *off) {
        return QString::fromLatin1(s.checked(QString::fromLatin1(name)) ? on : off);
    };

    // The template is read from resourceFolder(), so the context can point the export at other
    // templates.
    QString text = TTarvPlatform::OpenTextFile(TTarvPlatform::Join(resourceFolder(), templateFileName));

    // The article texts grow with the project; build them first and make room for them once,
    // so that every later replacement moves text in place instead of copying the whole page.
    const QString artikelDaten = GenArtikelInfos();
    const QString jsFields = GenerateJavaScriptForArticle();
    const QString addional = GenerateAddional();
    const QString gesamtKosten = GenerateJSGesamtKosten();
    const QString steuer = GenerateJSSteuer();
    // Beyond the article texts, m_reserveHint and 64 KiB of slack leave room for the smaller
    // replacements.
    PageBuffer::reserve(text, text.size() + m_reserveHint + artikelDaten.size() + jsFields.size() + addional.size() +
                                  gesamtKosten.size() + steuer.size() + 64 * 1024);

    fill(text, QStringLiteral("<!-- CSS -->"), [&] { return GenerateStyleSheet(); });
    fill(text, QStringLiteral("<!-- JSCRIPT2 -->"), [&] { return GenerateJavaScriptForTextFields(); });
    fill(text, QStringLiteral("<!-- SETCOOKIEVALUES -->"), [&] { return GenerateSetCookieValues(); });
    fill(text, QStringLiteral("<!-- SETCOOKIES -->"), [&] { return GenerateSetCookies(); });
    // The id is kept in strFormID as well as written into the page.
    strFormID = GenerateFormID();
    fillText(text, QStringLiteral("<!-- FORMID -->"), strFormID);
    // The captcha flag and the tax mode are scrambled with m_key before they go into the page.
    fill(text, QStringLiteral("<!-- SETTINGS -->"), [&] { return Scrambled(flag("chkCaptcha", "true", "false")); });
    fill(text, QStringLiteral("<!-- TAX -->"), [&] { return Scrambled(ext.tax); });
    fillText(text, QStringLiteral("<!-- TITLE -->"), t("edtTitel"));
    fillText(text, QStringLiteral("<!--TARGET-->"), a("cboTarget"));
    // The form mailer redirects to it: as an ASCII URI it arrives as typed in any page encoding.
    fillText(text, QStringLiteral("<!-- DANKE -->"), GenText::htmlAttr(WebAddress::asciiUri(t("edtDanke"))));
    // The template receives "-1" when IP information is on, "0" otherwise.
    fillText(text, QStringLiteral("<!-- IP -->"), QLatin1String(ext.ip_informationen ? "-1" : "0"));
    fillText(text, QStringLiteral("<!-- ENCODING -->"), GenText::htmlAttr(ext.encoding));
    fillText(text, QStringLiteral("<!-- SUBJECT -->"), a("edtBetreff"));
    fillText(text, QStringLiteral("<!-- ANZAHLLABEL -->"), t("edtAnzahl"));
    fillText(text, QStringLiteral("<!-- BESCHREIBUNG -->"), t("edtBeschreibung"));
    fillText(text, QStringLiteral("<!-- EINZELPREIS -->"), t("edtEinzelpreis"));
    fillText(text, QStringLiteral("<!-- GESAMTPREIS -->"), t("edtGesamtpreis"));
    fillText(text, QStringLiteral("<!-- GESAMT -->"), t("edtGesamtLabel"));
    const bool crypt = s.checked(QStringLiteral("cbCryptAddr"));
    fillText(text, QStringLiteral("<!-- CRYPTMAIL -->"), QLatin1String(crypt ? "1" : "0"));
    // Scrambled addresses need no attribute escaping; plain ones get it. CRYPTMAIL tells the page
    // which kind it holds.
    auto address = [&](const char *name) { return crypt ? Scrambled(t(name)) : a(name); };
    fill(text, QStringLiteral("<!-- ADMIN -->"), [&] { return address("edtEMail"); });
    fill(text, QStringLiteral("<!-- ADMIN1 -->"), [&] { return address("edtEMail1"); });
    fill(text, QStringLiteral("<!-- ADMIN2 -->"), [&] { return address("edtEMail2"); });
    fillText(text, QStringLiteral("<!-- RECHTOOL -->"), flag("checkboxRechnung", "1", "0"));
    fillText(text, QStringLiteral("<!-- RECHTOOLMAIL -->"), a("editMailRechnung"));
    // Line breaks become "#br#" before scrambling, so the scrambled text is one line.
    fill(text, QStringLiteral("<!-- EINLEITTEXT -->"),
         [&] { return Scrambled(LineBreaks::replaced(t("memoMailtext"), u"#br#")); });
    fill(text, QStringLiteral("<!-- TYPEMAIL -->"), [&] {
        // With no format chosen the mail goes out as HTML, the first item of the list.
        const QString format = s.selectedItem(QStringLiteral("cboMailFormat"));
        return format.isEmpty() ? QStringLiteral("html") : GenText::htmlAttr(format);
    });
    bool hasEmailField = false;
    // Only a field named exactly "email" counts. When one exists, the FIELDEMAIL placeholder stays
    // in the page as a comment.
    for (const auto &f : m_project.ListField)
        hasEmailField = hasEmailField || f->Name == QLatin1String("email");
    if (!hasEmailField)
        fillText(text, QStringLiteral("<!-- FIELDEMAIL -->"),
                 QStringLiteral("<input type=\"hidden\" name=\"email\" value=\"") + a("edtEMail") +
                     QStringLiteral("\">") + CRLF);
    fillText(text, QStringLiteral("<!-- RETURNTOSENDER -->"),
             QStringLiteral("<input type=\"hidden\" name=\"ReturnToSender\" value=\"") +
                 flag("chkAbsender", "-1", "0") + QStringLiteral("\">") + CRLF);
    // "75 %" as people write it: a browser would read the number before the blank as pixels.
    static const QRegularExpression blankBeforePercent(QStringLiteral("(\\d)\\s+%"));
    fillText(text, QStringLiteral("<!-- BEITE -->"),
             a("edtTabWidth").replace(blankBeforePercent, QStringLiteral("\\1%")));
    const int align = s.index(QStringLiteral("cboTabAusrichtung"));
    // Index 0 is center, 1 right, 2 left. Any other index, none chosen included, leaves the
    // placeholder in place.
    if (align >= 0 && align <= 2) {
        static const char *const aligns[] = {"center", "right", "left"};
        fillText(text, QStringLiteral("<!-- AUSRICHTUNG -->"), QLatin1String(aligns[align]));
    }
    fillText(text, QStringLiteral("<!-- FORMTITLE -->"), t("edtFormTitel"));
    fillText(text, QStringLiteral("<!-- EINLEITUNGTEXT -->"), memoText(t("memoEinleitung")));
    fillText(text, QStringLiteral("<!-- TEXTENDE -->"), memoText(t("memoTextEnde")));
    // INSERTSTEUER is filled only when some article is taxed; the same test governs AddMwstField.
    if (CheckForSteuer())
        fill(text, QStringLiteral("<!-- INSERTSTEUER -->"), [&] { return GenerateInsertSteuer(); });
    fillText(text, QStringLiteral("<!-- SENDBUTTON -->"), a("edtSendenButton"));
    fillText(text, QStringLiteral("<!-- RESETBUTTON -->"), a("edtCancelButton"));
    // The print button and its placeholder fill appear only when the box is checked; otherwise the
    // placeholder remains.
    if (s.checked(QStringLiteral("chkPrintButton")))
        fillText(text, QStringLiteral("<!-- PRINTBUTTON -->"),
                 QStringLiteral("<input type=\"button\" name=\"print\" value=\"") + a("edtPrint") +
                     QStringLiteral("\" onClick=\"printDocument()\" class=\"button\">") + CRLF);
    fillText(text, QStringLiteral("<!-- CLASS -->"),
             s.checked(QStringLiteral("cboStandardButton")) ? QString() : QStringLiteral("class=\"button\""));
    // The article count, which the page's scripts can use to loop over the indices written above.
    fillText(text, QStringLiteral("<!-- ANZAHL -->"), QString::number(m_project.ListArtikel.size()));
    // The prebuilt article texts go in last, into the space reserved for them.
    fillText(text, QStringLiteral("<!-- ARTIKELDATEN -->"), artikelDaten);
    fillText(text, QStringLiteral("<!-- JSFIELDS -->"), jsFields);
    fillText(text, QStringLiteral("<!-- ADDIONALPHP -->"), addional);
    fillText(text, QStringLiteral("<!-- GESAMTKOSTEN -->"), gesamtKosten);
    fillText(text, QStringLiteral("<!-- STEUER -->"), steuer);
    fillText(text, QStringLiteral("<!-- CURRENCY -->"), a("edtWaehrung"));
    return AddMwstField(std::move(text));
}

QString TCodeExport::GenerateCalendarCSS(const TCalendarDesign &d, const QString &resourceFolderPath)
{
    // An empty path means the application folder; unlike resourceFolder, no trailing slash is
    // added before the join.
    QString folder = resourceFolderPath.isEmpty() ? TTarvPlatform::GetApplicationFolder() : resourceFolderPath;
    QString text = TTarvPlatform::OpenTextFile(TTarvPlatform::Join(folder, QStringLiteral("cal/cal.css")));
    const std::pair<const char *, const QString *> steps[] = {
        {"{#cboFont#}", &d.cboFont},
        {"{#edtFontSize#}", &d.edtFontSize},
        {"{#edtTextColorHeader#}", &d.edtTextColorHeader},
        {"{#edtBGColorHeader#}", &d.edtBGColorHeader},
        {"{#edtTextColor#}", &d.edtTextColor},
        {"{#edtBGColorDay#}", &d.edtBGColorDay},
        {"{#edtBGColorCal#}", &d.edtBGColorCal},
        {"{#edtBorderSize#}", &d.edtBorderSize},
        {"{#edtBorderType#}", &d.edtBorderType},
        {"{#edtBorderColor#}", &d.edtBorderColor},
    };
    // Each {#name#} marker is replaced by the design value as it stands, without escaping.
    for (const auto &[placeholder, value] : steps)
        text.replace(QLatin1String(placeholder), *value);
    return text;
}
