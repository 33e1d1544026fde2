/*
 * Builds an article's row in the order table and the script that computes its line total. The page
 * row and the server-side row come from one builder, appendRow, and its serverSide flag picks the
 * quantity control and whether project text goes through PHP escaping; the public generate and
 * append methods only route into it. appendJSField writes the statements that fill b_ges⟦i⟧ from
 * the price and from the select-price options, with one shape per article type. Every fragment is
 * a function-local static, built once and shared by all articles, and each appendTo call passes
 * its values in the order of the fragment's names.
 */
#include "ArtikelField.h"

#include "Fragment.h"
#include "GenText.h"
#include "SelectPriceOption.h"
#include "shared/tools/LineBreaks.h"

#include <cmath>

TArtikelField::TArtikelField() = default;
TArtikelField::~TArtikelField() = default;

QString TArtikelField::generateHTMLField(bool css, int fieldNo, const TGenContext &ctx) const
{
    QString s;
    appendHTMLField(s, css, fieldNo, ctx);
    return s;
}

QString TArtikelField::generatePHPField(bool css, int fieldNo, const TGenContext &ctx) const
{
    QString s;
    // serverSide = true switches on the PHP quantity box, phpHtml escaping and the options'
    // server-side controls; every other part of the row is shared with the page variant.
    appendRow(s, css, fieldNo, ctx, true);
    return s;
}

void TArtikelField::appendHTMLField(QString &out, bool css, int fieldNo, const TGenContext &ctx) const
{
    appendRow(out, css, fieldNo, ctx, false);
}

bool TArtikelField::hasValidTaxRate() const
{
    // Both tests are needed: NaN already fails ">= 0", but +infinity passes it and is only kept
    // out by isfinite.
    return std::isfinite(mwst) && mwst >= 0;
}

QString TArtikelField::scriptPrice() const
{
    return NumberFormat::roundedScript(preis, 2);
}

// The starting line total of a fixed charge in the server-side row: two decimals without a
// forced digit before the point (0.5 gives ".50").
static QString serverSideTotal(double preis)
{
    // Always uses '.' whatever the page's decimal separator, because the value lands in a box the
    // scripts read and write.
    QString s = NumberFormat::fixed2(preis, QLatin1Char('.'));
    // Only the zero before the point goes. 0.5 gives "0.50" and then ".50", -0.25 gives "-0.25"
    // and then "-.25", and 1.5 stays "1.50".
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    return s;
}

void TArtikelField::appendRow(QString &out, bool css, int fieldNo, const TGenContext &ctx, bool serverSide) const
{
    // ⟦…⟧ marks a named slot; the list after each text names its slots, and appendTo fills them
    // from the values it is given.
    static const TFragment head(uR"(
 <tr valign="top">
    <td width="18%" class="my"><div align="center">
)",
                                {});
    static const TFragment quantity(uR"(
      <input name="b_anz⟦i⟧" type="text" id="b_anz⟦i⟧" value="0" size="10" onChange="preisUpdateArt();"⟦cls⟧>
)",
                                    {u"i", u"cls"});
    // The server-side row shows the quantity sent, escaped; anything but one text shows "0".
    static const TFragment sentQuantity(uR"~(
      <input name="b_anz⟦i⟧" type="text" id="b_anz⟦i⟧" value="<?php if (isset($_POST["b_anz⟦i⟧"]) && is_string($_POST["b_anz⟦i⟧"])) echo htmlspecialchars($_POST["b_anz⟦i⟧"], ENT_QUOTES | ENT_SUBSTITUTE); else echo "0"; ?>" size="10" onChange="preisUpdateArt();"⟦cls⟧>
)~",
                                        {u"i", u"cls"});
    static const TFragment checkBox(uR"(
⟦indent⟧<input name="b_anz⟦i⟧" type="checkbox" id="b_anz⟦i⟧" value="1" onclick="preisUpdateArt();"⟦cls⟧ />
)",
                                    {u"indent", u"i", u"cls"});
    static const TFragment description(uR"(
    </div></td>
    <td width="49%" class="my"><strong>⟦name⟧<br>
    </strong>⟦description⟧)",
                                       {u"name", u"description"});
    static const TFragment linkLine(uR"(<br><a href="⟦link⟧" target="_blank">⟦label⟧</a>
)",
                                    {u"link", u"label"});
    static const TFragment price(uR"(</td>
    <td width="17%" class="my">⟦price⟧ ⟦currency⟧</td>
    <td width="16%" class="my">
        <div align="center">
)",
                                 {u"price", u"currency"});
    static const TFragment total(uR"(
          <input name="b_ges⟦i⟧" type="text" id="b_ges⟦i⟧" value="⟦total⟧" size="10" readonly class="preis">
)",
                                 {u"i", u"total"});
    static const TFragment tail(uR"(
        </div></td>
  </tr>
)",
                                {});

    // Project text in a server-side row cannot open a PHP block.
    auto html = [serverSide](const QString &text) { return serverSide ? GenText::phpHtml(text) : text; };
    // Computed once and used by whichever input this row gets.
    const QString cls = GenText::fieldClass(css);
    // The currency is escaped once here and reused in the price cell and the total box.
    const QString currency = html(ctx.currency);
    // The same index fills every ⟦i⟧, so b_anz⟦i⟧ and b_ges⟦i⟧ match the names appendJSField uses
    // for this article.
    const TIntText i(fieldNo);
    head.appendTo(out, {});
    // Type 0 gets a quantity box and type 2 a check box, indented five spaces in the server-side
    // row and six on the page. Type 1 (fixed charge) and unknown types get no input, so the first
    // cell stays empty.
    if (artikelTyp == 0)
        (serverSide ? sentQuantity : quantity).appendTo(out, {i, cls});
    else if (artikelTyp == 2)
        checkBox.appendTo(out, {serverSide ? u"     " : u"      ", i, cls});

    // Line breaks become <br> first, and the result then gets the same server-side treatment as
    // the name.
    description.appendTo(out, {html(name), html(LineBreaks::replacedText(beschreibung, u"\n", u"<br>"))});
    // With no link there is no link line at all, even if a label is set.
    if (!link.isEmpty())
        linkLine.appendTo(out, {html(link), html(linklabel)});
    // Options keep their list index j, which the option's own code and the script's
    // Get_b_opt⟦i⟧_⟦j⟧_Price use.
    for (size_t j = 0; j < listOptionen.size(); ++j)
        out += serverSide ? listOptionen[j]->generatePHP(css, fieldNo, int(j), *this, ctx)
                          : listOptionen[j]->generateHTML(css, fieldNo, int(j), *this, ctx);
    // A single <br> follows all the options; without options none is added.
    if (!listOptionen.empty())
        out += QLatin1String("<br>");
    // The visible price uses the context's decimal separator, unlike the total box.
    price.appendTo(out, {NumberFormat::fixed2(preis, ctx.numbers.decimalSeparator), currency});
    // Unknown types get no total box. Types 0 and 2 start at 0.00 because nothing is ordered yet.
    // Type 1 starts at its price because it is always charged: 0.5 shows "0.50" on the page and
    // ".50" server-side.
    if (artikelTyp >= 0 && artikelTyp <= 2) {
        const QString shown = artikelTyp != 1 ? QStringLiteral("0.00")
                              : serverSide    ? serverSideTotal(preis)
                                              : NumberFormat::fixed2(preis, QLatin1Char('.'));
        // The number and the currency are escaped together as a single attribute value.
        total.appendTo(out, {i, GenText::htmlAttr(shown + QLatin1Char(' ') + currency)});
    }
    tail.appendTo(out, {});
}

QString TArtikelField::generateJSField(int fieldNo, const TGenContext &ctx) const
{
    QString s;
    appendJSField(s, fieldNo, ctx);
    return s;
}

void TArtikelField::appendJSField(QString &out, int fieldNo, const TGenContext &ctx) const
{
    static const TFragment quantityHead(uR"(
      var anz=parseInt(document.TarvFORM.b_anz⟦i⟧.value);
      if(!(anz > 0))
      {
        anz=0;
        document.TarvFORM.b_anz⟦i⟧.value="0";
      }
      option = 0;
)",
                                        {u"i"});
    static const TFragment quantitySurcharge(uR"(
      option += anz * Get_b_opt⟦i⟧_⟦j⟧_Price();
)",
                                             {u"i", u"j"});
    static const TFragment surcharge(uR"(
      option += Get_b_opt⟦i⟧_⟦j⟧_Price();
)",
                                     {u"i", u"j"});
    static const TFragment quantityTotal(uR"(
      gesamt = anz * ⟦price⟧ + option;
      document.TarvFORM.b_ges⟦i⟧.value = gesamt.toFixed(2).replace('.', ',') + " ⟦currency⟧";

)",
                                         {u"i", u"price", u"currency"});
    static const TFragment fixedHead(uR"(
      option = 0;
)",
                                     {});
    static const TFragment fixedTotal(uR"(
      gesamt = ⟦price⟧ + option
      document.TarvFORM.b_ges⟦i⟧.value = gesamt.toFixed(2).replace('.', ',') + " ⟦currency⟧";

)",
                                      {u"i", u"price", u"currency"});
    static const TFragment checkHead(uR"(
      if(document.TarvFORM.b_anz⟦i⟧.checked)
      {
      option = 0;
)",
                                     {u"i"});
    static const TFragment checkTotal(uR"(
        gesamt = ⟦price⟧ +  option;
        document.TarvFORM.b_ges⟦i⟧.value = gesamt.toFixed(2).replace('.', ',') + " ⟦currency⟧";

      } else
      {
        document.TarvFORM.b_ges⟦i⟧.value = "0,00 ⟦currency⟧";
      }
)",
                                      {u"i", u"price", u"currency"});

    // An unknown type returns before anything is appended, so generateJSField yields empty text.
    if (artikelTyp < 0 || artikelTyp > 2)
        return;
    const TIntText i(fieldNo);
    const QString currency = GenText::jsString(ctx.currency);
    // Only TSelectPriceOption entries add a surcharge. j stays the index in the full list, so the
    // called function matches the option even when other options come before it.
    auto surcharges = [&](const TFragment &line) {
        for (size_t j = 0; j < listOptionen.size(); ++j)
            if (dynamic_cast<const TSelectPriceOption *>(listOptionen[j].get()))
                line.appendTo(out, {i, TIntText(qint64(j))});
    };
    switch (artikelTyp) {
    // Quantity type: anything not above 0 (parseInt's NaN included) is written back as "0". Each
    // surcharge counts per piece: 3 pieces at 2.00 with a 0.50 option give 3*2 + 3*0.5 = 7.50,
    // shown as "7,50" plus the currency.
    case 0:
        quantityHead.appendTo(out, {i});
        surcharges(quantitySurcharge);
        quantityTotal.appendTo(out, {i, scriptPrice(), currency});
        break;
    // Fixed charge: the price from fixed2 plus each surcharge once, whatever is entered.
    case 1:
        fixedHead.appendTo(out, {});
        surcharges(surcharge);
        fixedTotal.appendTo(out, {i, NumberFormat::fixed2(preis, QLatin1Char('.')), currency});
        break;
    // Only type 2 reaches here after the check above. The total counts only while the box is
    // ticked; otherwise "0,00" and the currency are written back.
    default:
        checkHead.appendTo(out, {i});
        surcharges(surcharge);
        checkTotal.appendTo(out, {i, scriptPrice(), currency});
        break;
    }
}
