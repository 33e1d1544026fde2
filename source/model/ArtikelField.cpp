#include "ArtikelField.h"

#include "GenText.h"
#include "SelectPriceOption.h"

using GenText::CRLF;

TArtikelField::TArtikelField() = default;
TArtikelField::~TArtikelField() = default;

QString TArtikelField::generateHTMLField(bool css, int fieldNo, const TGenContext &ctx) const
{
    return Row(css, fieldNo, ctx, false);
}

QString TArtikelField::generatePHPField(bool css, int fieldNo, const TGenContext &ctx) const
{
    return Row(css, fieldNo, ctx, true);
}

// The starting line total of a fixed charge in the server-side row: two decimals without a
// forced digit before the point (0.5 gives ".50").
static QString serverSideTotal(double preis)
{
    QString s = NumberFormat::fixed2(preis, QLatin1Char('.'));
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    return s;
}

QString TArtikelField::Row(bool css, int fieldNo, const TGenContext &ctx, bool serverSide) const
{
    const QString cls = GenText::fieldClass(css);
    const QString i = QString::number(fieldNo);
    QString s;
    s += QStringLiteral(" <tr valign=\"top\">") + CRLF;

    s += QStringLiteral("    <td width=\"18%\" class=\"my\"><div align=\"center\">") + CRLF;
    if (artikelTyp == 0 && serverSide)
        s += GenText::fill(
            uR"~(      <input name="b_anz⟨i⟩" type="text" id="b_anz⟨i⟩" value="<?php if (isset($_POST["b_anz⟨i⟩"])) echo htmlspecialchars($_POST["b_anz⟨i⟩"], ENT_QUOTES); else echo "0"; ?>" size="10" onChange="preisUpdateArt();"⟨class⟩>
)~",
            {{u"i", i}, {u"class", cls}});
    else if (artikelTyp == 0)
        s += QStringLiteral("      <input name=\"b_anz") + i + QStringLiteral("\" type=\"text\" id=\"b_anz") + i +
             QStringLiteral("\" value=\"0\" size=\"10\" onChange=\"preisUpdateArt();\"") + cls + QStringLiteral(">") +
             CRLF;
    else if (artikelTyp == 2)
        s += QString(serverSide ? 5 : 6, QLatin1Char(' ')) + QStringLiteral("<input name=\"b_anz") + i +
             QStringLiteral("\" type=\"checkbox\" id=\"b_anz") + i +
             QStringLiteral("\" value=\"1\" onclick=\"preisUpdateArt();\"") + cls + QStringLiteral(" />") + CRLF;
    s += QStringLiteral("    </div></td>") + CRLF;

    QString description = beschreibung;
    description.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    s += QStringLiteral("    <td width=\"49%\" class=\"my\"><strong>") + name + QStringLiteral("<br>") + CRLF;
    s += QStringLiteral("    </strong>") + description;
    if (!link.isEmpty())
        s += QStringLiteral("<br><a href=\"") + link + QStringLiteral("\" target=\"_blank\">") + linklabel +
             QStringLiteral("</a>") + CRLF;
    for (size_t j = 0; j < listOptionen.size(); ++j)
        s += serverSide ? listOptionen[j]->generatePHP(css, fieldNo, int(j), *this, ctx)
                        : listOptionen[j]->generateHTML(css, fieldNo, int(j), *this, ctx);
    if (!listOptionen.empty())
        s += QStringLiteral("<br>");
    s += QStringLiteral("</td>") + CRLF;

    s += QStringLiteral("    <td width=\"17%\" class=\"my\">") +
         NumberFormat::fixed2(preis, ctx.numbers.decimalSeparator) + QLatin1Char(' ') + ctx.currency +
         QStringLiteral("</td>") + CRLF;

    s += QStringLiteral("    <td width=\"16%\" class=\"my\">") + CRLF;
    s += QStringLiteral("        <div align=\"center\">") + CRLF;
    const QString total = artikelTyp != 1 ? QStringLiteral("0.00")
                          : serverSide    ? serverSideTotal(preis)
                                          : NumberFormat::fixed2(preis, QLatin1Char('.'));
    if (artikelTyp >= 0 && artikelTyp <= 2)
        s += QStringLiteral("          <input name=\"b_ges") + i + QStringLiteral("\" type=\"text\" id=\"b_ges") + i +
             QStringLiteral("\" value=\"") + GenText::htmlAttr(total + QLatin1Char(' ') + ctx.currency) +
             QStringLiteral("\" size=\"10\" readonly class=\"preis\">") + CRLF;
    s += QStringLiteral("        </div></td>") + CRLF;
    s += QStringLiteral("  </tr>") + CRLF;
    return s;
}

QString TArtikelField::generateJSField(int fieldNo, const TGenContext &ctx) const
{
    const QString i = QString::number(fieldNo);
    const QString price = NumberFormat::generalScript(preis);
    const QString currency = GenText::jsString(ctx.currency);
    QString surcharges;
    const QString times = artikelTyp == 0 ? QStringLiteral("anz * ") : QString();
    for (size_t j = 0; j < listOptionen.size(); ++j)
        if (dynamic_cast<const TSelectPriceOption *>(listOptionen[j].get()))
            surcharges += QStringLiteral("      option += ") + times + QStringLiteral("Get_b_opt") + i +
                          QLatin1Char('_') + QString::number(j) + QStringLiteral("_Price();") + CRLF;
    const QString show = QStringLiteral("document.TarvFORM.b_ges") + i +
                         QStringLiteral(".value = gesamt.toFixed(2).replace('.', ',') + \" ") + currency +
                         QStringLiteral("\";");

    QString s;
    switch (artikelTyp) {
    case 0:
        s += QStringLiteral("      var anz=parseInt(document.TarvFORM.b_anz") + i + QStringLiteral(".value);") + CRLF;
        s += QStringLiteral("      if(!(anz > 0))") + CRLF;
        s += QStringLiteral("      {") + CRLF;
        s += QStringLiteral("        anz=0;") + CRLF;
        s += QStringLiteral("        document.TarvFORM.b_anz") + i + QStringLiteral(".value=\"0\";") + CRLF;
        s += QStringLiteral("      }") + CRLF;
        s += QStringLiteral("      option = 0;") + CRLF;
        s += surcharges;
        s += QStringLiteral("      gesamt = anz * ") + price + QStringLiteral(" + option;") + CRLF;
        s += QStringLiteral("      ") + show + CRLF + CRLF;
        break;
    case 1:
        s += QStringLiteral("      option = 0;") + CRLF;
        s += surcharges;
        s += QStringLiteral("      gesamt = ") + NumberFormat::fixed2(preis, QLatin1Char('.')) +
             QStringLiteral(" + option") + CRLF;
        s += QStringLiteral("      ") + show + CRLF + CRLF;
        break;
    case 2:
        s += QStringLiteral("      if(document.TarvFORM.b_anz") + i + QStringLiteral(".checked)") + CRLF;
        s += QStringLiteral("      {") + CRLF;
        s += QStringLiteral("      option = 0;") + CRLF;
        s += surcharges;
        s += QStringLiteral("        gesamt = ") + price + QStringLiteral(" +  option;") + CRLF;
        s += QStringLiteral("        ") + show + CRLF + CRLF;
        s += QStringLiteral("      } else") + CRLF;
        s += QStringLiteral("      {") + CRLF;
        s += QStringLiteral("        document.TarvFORM.b_ges") + i + QStringLiteral(".value = \"0,00 ") + currency +
             QStringLiteral("\";") + CRLF;
        s += QStringLiteral("      }") + CRLF;
        break;
    default:
        break;
    }
    return s;
}
