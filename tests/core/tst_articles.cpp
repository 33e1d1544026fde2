/*
 * Checks the HTML table row and the price script that an article field generates, for each order
 * type and each mix of options. The helpers build a "Tasse" article and a context with German
 * number formatting. Three tests compare the whole output for types 0, 1 and 2. A data-driven
 * matrix then checks only which controls and surcharge calls appear, including for types outside 0
 * to 2. The locale tests change the default locale, and cleanup resets it after every test.
 */
#include "GenTestHelpers.h"

#include "model/ArtikelField.h"
#include "model/InputOption.h"
#include "model/Project.h"
#include "model/SelectOption.h"
#include "model/SelectPriceOption.h"

#include <QLocale>
#include <QTest>

namespace {

// Comma as decimal separator, so the price cell reads "12,50 EUR"; the surcharge label shows an
// extra space, "2,50  EUR".
TGenContext germanContext()
{
    TGenContext ctx = testContext();
    ctx.numbers.decimalSeparator = QLatin1Char(',');
    ctx.numbers.groupSeparator = QLatin1Char('.');
    ctx.numbers.positiveMoneyPattern = QStringLiteral("# ");
    ctx.numbers.negativeMoneyPattern = QStringLiteral("-# ");
    return ctx;
}

// 'I' gives a priceless text input and 'S' a select whose '#'-separated default "S#M" becomes the
// choices S and M. Any other character, not only 'P', gives a surcharge select with one element
// "Rot" at 2.5, written as the value "Rot#2.50".
std::unique_ptr<TOptionField> option(char kind)
{
    switch (kind) {
    case 'I': {
        auto o = std::make_unique<TInputOption>();
        o->beschriftung = QStringLiteral("Gravur");
        return o;
    }
    case 'S': {
        auto o = std::make_unique<TSelectOption>();
        o->beschriftung = QStringLiteral("Größe");
        o->defaultWert = QStringLiteral("S#M");
        return o;
    }
    default: {
        auto o = std::make_unique<TSelectPriceOption>();
        o->beschriftung = QStringLiteral("Farbe");
        auto e = std::make_unique<TPriceOptionElement>();
        e->name = QStringLiteral("Rot");
        e->preis = 2.5;
        o->elements.push_back(std::move(e));
        return o;
    }
    }
}

// "Tasse" at 12.5 with the given order type and options ("I" input, "S" select, "P" surcharge).
std::unique_ptr<TArtikelField> article(int typ, const QString &options)
{
    auto a = std::make_unique<TArtikelField>();
    a->name = QStringLiteral("Tasse");
    a->beschreibung = QStringLiteral("Weiß");
    a->preis = 12.5;
    a->artikelTyp = typ;
    // Each character becomes one option in order, and its position is the suffix of its control
    // name: "IP" in row 0 gives b_opt0_0 for the input and b_opt0_1 for the surcharge.
    for (QChar c : options)
        a->listOptionen.push_back(option(char(c.unicode())));
    return a;
}

// The first two lines of the total cell, the same for every known order type.
const char *const kTotalCellHead[] = {"    <td width=\"16%\" class=\"my\">", "        <div align=\"center\">"};

} // namespace

class TestArticles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // localeNumbers sets the default locale; without this reset, later tests would format numbers
    // with whatever locale it left behind.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Type 0 gets a text box for the quantity. Only the surcharge option at position 1 gets a
    // price call, and it is multiplied by the quantity. The initial total keeps '.', while the
    // script swaps '.' for ',' only when it displays the result.
    void quantityArticle()
    {
        auto a = article(0, QStringLiteral("IP"));
        a->link = QStringLiteral("http://x");
        a->linklabel = QStringLiteral("Mehr");
        QCOMPARE(a->generateHTMLField(true, 0, germanContext()),
                 crlfLines({
                     " <tr valign=\"top\">",
                     "    <td width=\"18%\" class=\"my\"><div align=\"center\">",
                     "      <input name=\"b_anz0\" type=\"text\" id=\"b_anz0\" value=\"0\" size=\"10\" onChange=\"preisUpdateArt();\" class=\"field\">",
                     "    </div></td>",
                     "    <td width=\"49%\" class=\"my\"><strong>Tasse<br>",
                     "    </strong>Weiß<br><a href=\"http://x\" target=\"_blank\">Mehr</a>",
                     "<p>Gravur<br>",
                     "<input type=\"text\" name=\"b_opt0_0\" value=\"\" class=\"field\">",
                     "</p>",
                     "<p>Farbe<br>",
                     "<select name=\"b_opt0_1\" class=\"field\"  onchange=\"preisUpdateArt();\">",
                     "<option value=\"Rot#2.50\">Rot - 2,50  EUR</option>",
                     "</select>",
                     "</p>",
                     "<br></td>",
                     "    <td width=\"17%\" class=\"my\">12,50 EUR</td>",
                     kTotalCellHead[0],
                     kTotalCellHead[1],
                     "          <input name=\"b_ges0\" type=\"text\" id=\"b_ges0\" value=\"0.00 EUR\" size=\"10\" readonly class=\"preis\">",
                     "        </div></td>",
                     "  </tr>",
                 }));
        QCOMPARE(a->generateJSField(0, germanContext()),
                 crlfLines({
                     "      var anz=parseInt(document.TarvFORM.b_anz0.value);",
                     "      if(!(anz > 0))",
                     "      {",
                     "        anz=0;",
                     "        document.TarvFORM.b_anz0.value=\"0\";",
                     "      }",
                     "      option = 0;",
                     "      option += anz * Get_b_opt0_1_Price();",
                     "      gesamt = anz * 12.5 + option;",
                     "      document.TarvFORM.b_ges0.value = gesamt.toFixed(2).replace('.', ',') + \" EUR\";",
                     "",
                 }));
    }

    // Type 1 has no quantity control, and its initial total is the price itself. Only the "\n" of
    // "\r\n" turns into <br>, so the "\r" stays. A link label without a link adds no anchor. The
    // script writes the price with two decimals and ends its total line without a semicolon.
    void fixedChargeArticle()
    {
        auto a = article(1, QString());
        a->beschreibung = QStringLiteral("a\r\nb");
        a->linklabel = QStringLiteral("ohne Adresse");
        QCOMPARE(a->generateHTMLField(false, 3, germanContext()),
                 crlfLines({
                     " <tr valign=\"top\">",
                     "    <td width=\"18%\" class=\"my\"><div align=\"center\">",
                     "    </div></td>",
                     "    <td width=\"49%\" class=\"my\"><strong>Tasse<br>",
                     "    </strong>a\r<br>b</td>",
                     "    <td width=\"17%\" class=\"my\">12,50 EUR</td>",
                     kTotalCellHead[0],
                     kTotalCellHead[1],
                     "          <input name=\"b_ges3\" type=\"text\" id=\"b_ges3\" value=\"12.50 EUR\" size=\"10\" readonly class=\"preis\">",
                     "        </div></td>",
                     "  </tr>",
                 }));
        QCOMPARE(a->generateJSField(3, germanContext()),
                 crlfLines({
                     "      option = 0;",
                     "      gesamt = 12.50 + option",
                     "      document.TarvFORM.b_ges3.value = gesamt.toFixed(2).replace('.', ',') + \" EUR\";",
                     "",
                 }));
    }

    // Type 2 gets a checkbox with value 1. With options side by side there are no <p> wrappers,
    // the plain select has no class, and the surcharge select has no class either. When the box is
    // unchecked, the script writes the German "0,00 EUR".
    void checkBoxArticle()
    {
        auto a = article(2, QStringLiteral("SP"));
        a->optionenNebeneinander = true;
        a->beschreibung = QStringLiteral("a\nb");
        QCOMPARE(a->generateHTMLField(false, 1, germanContext()),
                 crlfLines({
                     " <tr valign=\"top\">",
                     "    <td width=\"18%\" class=\"my\"><div align=\"center\">",
                     "      <input name=\"b_anz1\" type=\"checkbox\" id=\"b_anz1\" value=\"1\" onclick=\"preisUpdateArt();\" />",
                     "    </div></td>",
                     "    <td width=\"49%\" class=\"my\"><strong>Tasse<br>",
                     "    </strong>a<br>bGröße <select name=\"b_opt1_0\">",
                     "<option>S</option>",
                     "<option>M</option>",
                     "</select>",
                     "",
                     "Farbe <select name=\"b_opt1_1\"  onchange=\"preisUpdateArt();\">",
                     "<option value=\"Rot#2.50\">Rot - 2,50  EUR</option>",
                     "</select>",
                     "",
                     "<br></td>",
                     "    <td width=\"17%\" class=\"my\">12,50 EUR</td>",
                     kTotalCellHead[0],
                     kTotalCellHead[1],
                     "          <input name=\"b_ges1\" type=\"text\" id=\"b_ges1\" value=\"0.00 EUR\" size=\"10\" readonly class=\"preis\">",
                     "        </div></td>",
                     "  </tr>",
                 }));
        QCOMPARE(a->generateJSField(1, germanContext()),
                 crlfLines({
                     "      if(document.TarvFORM.b_anz1.checked)",
                     "      {",
                     "      option = 0;",
                     "      option += Get_b_opt1_1_Price();",
                     "        gesamt = 12.5 +  option;",
                     "        document.TarvFORM.b_ges1.value = gesamt.toFixed(2).replace('.', ',') + \" EUR\";",
                     "",
                     "      } else",
                     "      {",
                     "        document.TarvFORM.b_ges1.value = \"0,00 EUR\";",
                     "      }",
                 }));
    }

    // Order types × options: which controls, surcharge calls and closing pieces appear.
    void matrix_data()
    {
        // surchargeCalls holds the positions of the surcharge options, as a comma-separated list:
        // "PSP" gives "0,2".
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("surchargeCalls");
        // 5 and -1 lie outside the known types 0 to 2, so their rows expect no surcharge calls.
        const QList<int> types{0, 1, 2, 5, -1};
        const QList<QPair<QString, QString>> sets{
            {"", ""}, {"I", ""}, {"IP", "1"}, {"PSP", "0,2"}, {"SI", ""}};
        for (int t : types)
            for (const auto &s : sets)
                QTest::addRow("type %d, options '%s'", t, qPrintable(s.first))
                    << t << s.first << (t >= 0 && t <= 2 ? s.second : QString());
    }
    void matrix()
    {
        QFETCH(int, typ);
        QFETCH(QString, options);
        QFETCH(QString, surchargeCalls);
        const auto a = article(typ, options);
        const QString html = a->generateHTMLField(false, 4, germanContext());
        const QString js = a->generateJSField(4, germanContext());
        const bool known = typ >= 0 && typ <= 2;

        // Only type 0 (text box) and type 2 (checkbox) have a quantity control; type 1 is a fixed
        // charge.
        QCOMPARE(html.contains("name=\"b_anz4\""), typ == 0 || typ == 2);
        QCOMPARE(html.contains("name=\"b_ges4\""), known);
        QCOMPARE(html.contains("<br></td>\r\n"), !options.isEmpty());
        // One option control per option character, even for unknown types, whose row still has the
        // option markup.
        QCOMPARE(html.count("name=\"b_opt4_"), options.size());
        // Every row, known type or not, opens and closes the same way.
        QVERIFY(html.startsWith(" <tr valign=\"top\">\r\n") && html.endsWith("        </div></td>\r\n  </tr>\r\n"));

        QStringList calls;
        for (const QString &n : surchargeCalls.split(',', Qt::SkipEmptyParts))
            calls << "Get_b_opt4_" + n + "_Price()";
        QStringList found;
        // The call name is cut from "Get_b_opt" at the length of "Get_b_opt4_0_Price()", which
        // fits only single-digit positions: "option += anz * Get_b_opt4_1_Price();" yields
        // "Get_b_opt4_1_Price()".
        for (const QString &line : js.split("\r\n"))
            if (line.contains("Get_b_opt"))
                found << line.mid(line.indexOf("Get_b_opt"), QStringLiteral("Get_b_opt4_0_Price()").size());
        // The calls must appear in option order, one for each surcharge option and none for input
        // or select options.
        QCOMPARE(found, calls);
        // An unknown type produces no script at all.
        QCOMPARE(js.isEmpty(), !known);
        // For quantity articles every surcharge is multiplied by the number ordered.
        if (typ == 0)
            for (const QString &line : js.split("\r\n"))
                if (line.contains("Get_b_opt"))
                    QVERIFY(line.contains("option += anz * Get_b_opt"));
    }

    // The price cell uses the locale's separator; scripts and the fixed total always ".".
    void localeNumbers_data()
    {
        // The cell uses the locale's decimal separator with no grouping, as in "1234,50", while
        // the total attribute always uses '.'. The script price is the shortest form: 10.0 gives
        // "10", and 0.1 + 0.2, which is 0.30000000000000004 as a double, gives "0.3".
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("script");
        QTest::newRow("de_DE") << "de_DE" << 1234.5 << "1234,50 EUR" << "1234.50 EUR" << "1234.5";
        QTest::newRow("en_US") << "en_US" << 1234.5 << "1234.50 EUR" << "1234.50 EUR" << "1234.5";
        QTest::newRow("de_CH whole") << "de_CH" << 10.0 << "10.00 EUR" << "10.00 EUR" << "10";
        QTest::newRow("de_DE 15 digits") << "de_DE" << 0.1 + 0.2 << "0,30 EUR" << "0.30 EUR" << "0.3";
    }
    void localeNumbers()
    {
        QFETCH(QString, locale);
        QFETCH(double, price);
        QFETCH(QString, cell);
        QFETCH(QString, total);
        QFETCH(QString, script);
        // The context here is built by default, so the numbers follow the default locale set on
        // this line.
        QLocale::setDefault(QLocale(locale));
        TGenContext ctx;
        ctx.currency = QStringLiteral("EUR");
        auto fixed = article(1, QString());
        fixed->preis = price;
        const QString html = fixed->generateHTMLField(false, 0, ctx);
        QVERIFY(html.contains("    <td width=\"17%\" class=\"my\">" + cell + "</td>\r\n"));
        QVERIFY(html.contains("value=\"" + total + "\""));
        // The fixed-charge script uses the total text without " EUR", for example "1234.50", so it
        // keeps two decimals.
        QVERIFY(fixed->generateJSField(0, ctx).contains("      gesamt = " + total.chopped(4) + " + option\r\n"));
        auto quantity = article(0, QString());
        quantity->preis = price;
        // The quantity script writes the price in the shortest form from the script column.
        QVERIFY(quantity->generateJSField(0, ctx).contains("      gesamt = anz * " + script + " + option;\r\n"));
    }

    // A currency text with a quote must not break the total script or the attribute.
    void currencyWithQuote()
    {
        // A quote in the currency is escaped with a backslash inside script strings and as &quot;
        // inside the HTML attribute.
        TGenContext ctx = germanContext();
        ctx.currency = QStringLiteral("\"Taler\"");
        auto a = article(2, QString());
        QVERIFY(a->generateJSField(0, ctx).contains("+ \" \\\"Taler\\\"\";"));
        QVERIFY(a->generateJSField(0, ctx).contains("value = \"0,00 \\\"Taler\\\"\";"));
        QVERIFY(a->generateHTMLField(false, 0, ctx).contains("value=\"0.00 &quot;Taler&quot;\""));
    }

    void linkWithoutLabel()
    {
        // With a link but no label, the anchor is still written, with empty text.
        auto a = article(0, QString());
        a->link = QStringLiteral("http://x");
        QVERIFY(a->generateHTMLField(false, 0, germanContext()).contains("Weiß<br><a href=\"http://x\" target=\"_blank\"></a>\r\n</td>"));
    }

    // The currency comes from the "edtWaehrung" setting and the error colour from "edtErrorColor",
    // and a language lookup is always set.
    void contextFromProject()
    {
        TProject project;
        project.settings.setText(QStringLiteral("edtWaehrung"), QStringLiteral("CHF"));
        const TGenContext ctx = TGenContext::fromProject(project);
        QCOMPARE(ctx.currency, QStringLiteral("CHF"));
        QCOMPARE(ctx.errorColor, project.settings.text(QStringLiteral("edtErrorColor")));
        QVERIFY(ctx.lang);
    }
};

QTEST_GUILESS_MAIN(TestArticles)
#include "tst_articles.moc"
