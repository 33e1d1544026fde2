/*
 * Checks the three option kinds an article can carry (a free text input, a plain select and a
 * select whose entries add a price) in their HTML, the price script, the XML form and the factory
 * by type name. The helpers in the anonymous namespace build a context with a fixed German money
 * layout and a two-entry price option, so expected texts do not depend on the machine's locale
 * data. Tests that set QLocale's default rely on cleanup to restore the C locale after each row.
 * XML tests save with saveToXMLNode, then spoil the node or read it back with loadFromXMLNode.
 */
#include "GenTestHelpers.h"

#include "model/ArtikelField.h"
#include "model/InputOption.h"
#include "model/SelectOption.h"
#include "model/SelectPriceOption.h"
#include "shared/tools/XmlElement.h"

#include <QLocale>
#include <QTest>

namespace {

// German money layout, written out so the golden texts do not depend on the system's locale data.
TNumberLocale germanMoney()
{
    // Hand-made German layout: ',' for decimals, '.' for thousands and a blank after the amount,
    // so 2.5 shows as "2,50 " and, followed by " EUR", as "2,50  EUR" with two blanks.
    TNumberLocale l;
    l.decimalSeparator = QLatin1Char(',');
    l.groupSeparator = QLatin1Char('.');
    l.positiveMoneyPattern = QStringLiteral("# ");
    l.negativeMoneyPattern = QStringLiteral("-# ");
    return l;
}

// testContext from the helpers with only its number layout replaced.
TGenContext germanContext()
{
    TGenContext ctx = testContext();
    ctx.numbers = germanMoney();
    return ctx;
}

// Price option labelled Farbe with entries Rot at 2.5 and Blau at 3.0; defaultWert is set so the
// XML tests can see it saved, though the price HTML lists only the entries.
std::unique_ptr<TSelectPriceOption> colours()
{
    auto o = std::make_unique<TSelectPriceOption>();
    o->beschriftung = QStringLiteral("Farbe");
    o->defaultWert = QStringLiteral("kept");
    for (auto [n, p] : {std::pair{"Rot", 2.5}, std::pair{"Blau", 3.0}}) {
        auto e = std::make_unique<TPriceOptionElement>();
        e->name = QString::fromUtf8(n);
        e->preis = p;
        o->elements.push_back(std::move(e));
    }
    return o;
}

} // namespace

class TestOptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Restores the C locale after every row, since several tests set the default.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void html_data()
    {
        // kind picks the option built in html(); inline_ sets optionenNebeneinander; css asks for
        // class="field".
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("inline_");
        QTest::addColumn<bool>("css");
        QTest::addColumn<QString>("expected");
        // A block option is wrapped in <p> with a <br> after the label; the control name joins the
        // two numbers passed to generateHTML, 1 and 2, as b_opt1_2.
        QTest::newRow("input") << "input" << false << false
                               << crlfLines({"<p>Gravur<br>", "<input type=\"text\" name=\"b_opt1_2\" value=\"Ihr Text\">", "</p>"});
        // Inline, the label is followed by a blank and the control, with no paragraph wrapper.
        QTest::newRow("input inline css")
            << "input" << true << true
            << crlfLines({"Gravur <input type=\"text\" name=\"b_opt1_2\" value=\"Ihr Text\" class=\"field\">", ""});
        // defaultWert "S#M# 'L#XL'" splits at '#' into S, M and 'L#XL': the apostrophes keep the
        // inner '#' and stay in the text, and the leading blank is dropped.
        QTest::newRow("select")
            << "select" << false << false
            << crlfLines({"<p>Größe<br>", "<select name=\"b_opt1_2\">", "<option>S</option>", "<option>M</option>",
                          "<option>'L#XL'</option>", "</select>", "</p>"});
        QTest::newRow("select inline css")
            << "select" << true << true
            << crlfLines({"Größe <select name=\"b_opt1_2\" class=\"field\">", "<option>S</option>", "<option>M</option>",
                          "<option>'L#XL'</option>", "</select>", ""});
        // No entries still yields an empty select element.
        QTest::newRow("select without entries")
            << "selectEmpty" << false << true
            << crlfLines({"<p>Größe<br>", "<select name=\"b_opt1_2\" class=\"field\">", "</select>", "</p>"});
        // Price entries carry name#amount as value, with '.' and two decimals, and show the amount
        // through the German money layout; the onchange handler follows two blanks.
        QTest::newRow("price")
            << "price" << false << true
            << crlfLines({"<p>Farbe<br>", "<select name=\"b_opt1_2\" class=\"field\"  onchange=\"preisUpdateArt();\">",
                          "<option value=\"Rot#2.50\">Rot - 2,50  EUR</option>",
                          "<option value=\"Blau#3.00\">Blau - 3,00  EUR</option>", "</select>", "</p>"});
        // Without entries, an inline price select keeps its onchange handler.
        QTest::newRow("price inline without entries")
            << "priceEmpty" << true << false
            << crlfLines({"Farbe <select name=\"b_opt1_2\"  onchange=\"preisUpdateArt();\">", "</select>", ""});
    }
    void html()
    {
        QFETCH(QString, kind);
        QFETCH(bool, inline_);
        QFETCH(bool, css);
        QFETCH(QString, expected);
        // generateHTML is called through TOptionField for all three kinds.
        std::unique_ptr<TOptionField> o;
        if (kind == QLatin1String("input")) {
            o = std::make_unique<TInputOption>();
            o->beschriftung = QStringLiteral("Gravur");
            o->defaultWert = QStringLiteral("Ihr Text");
        } else if (kind.startsWith(QLatin1String("select"))) {
            o = std::make_unique<TSelectOption>();
            o->beschriftung = QStringLiteral("Größe");
            // Only the select row gets entries; selectEmpty leaves defaultWert empty.
            o->defaultWert = kind == QLatin1String("select") ? QStringLiteral("S#M# 'L#XL'") : QString();
        } else {
            auto p = colours();
            if (kind == QLatin1String("priceEmpty"))
                p->elements.clear();
            o = std::move(p);
        }
        TArtikelField a;
        a.optionenNebeneinander = inline_;
        QCOMPARE(o->generateHTML(css, 1, 2, a, germanContext()), expected);
    }

    void inlineEmptyLabelStartsWithBlank()
    {
        TInputOption o;
        TArtikelField a;
        a.optionenNebeneinander = true;
        // An empty label still leaves the blank before the control inline, and the <br> in block
        // layout.
        QVERIFY(o.generateHTML(false, 0, 0, a, germanContext()).startsWith(" <input"));
        a.optionenNebeneinander = false;
        QVERIFY(o.generateHTML(false, 0, 0, a, germanContext()).startsWith("<p><br>\r\n<input"));
    }

    void quotesInValues()
    {
        TArtikelField a;
        TInputOption in;
        in.defaultWert = QStringLiteral("19\" & <b>");
        // In the value attribute only the double quote is escaped; & and < pass through unchanged.
        QVERIFY(in.generateHTML(false, 0, 0, a, germanContext()).contains("value=\"19&quot; & <b>\""));

        TSelectPriceOption p;
        auto e = std::make_unique<TPriceOptionElement>();
        e->name = QStringLiteral("Zoll 19\"");
        e->preis = 12;
        p.elements.push_back(std::move(e));
        // The same holds for a price entry's value, while the option text keeps the quote as
        // typed; 12 shows as 12.00 in the value and 12,00 in the text.
        QVERIFY(p.generateHTML(false, 0, 0, a, germanContext())
                    .contains("<option value=\"Zoll 19&quot;#12.00\">Zoll 19\" - 12,00  EUR</option>"));
    }

    void scriptFunction()
    {
        const TGenContext ctx = germanContext();
        auto p = colours();
        // A price in the thousands checks that the script writes 1234.5 plainly, without grouping
        // or German separator.
        p->elements[1]->preis = 1234.5;
        // One if line per entry, keyed by its selectedIndex, sets opt to that entry's price; the
        // function name follows the field name, Get_b_opt1_2_Price.
        QCOMPARE(p->generateAdditionalPHPFunctions(1, 2, ctx),
                 crlfLines({"      function Get_b_opt1_2_Price()", "      {", "      var opt = 0;",
                            "      if (document.TarvFORM.b_opt1_2.selectedIndex == 0) opt = 2.5;",
                            "      if (document.TarvFORM.b_opt1_2.selectedIndex == 1) opt = 1234.5;",
                            "      return opt;", "    }"}));
        p->elements.clear();
        // With no entries the function still exists and returns 0.
        QCOMPARE(p->generateAdditionalPHPFunctions(0, 0, ctx),
                 crlfLines({"      function Get_b_opt0_0_Price()", "      {", "      var opt = 0;", "      return opt;", "    }"}));
        // Only the price option adds a script; the others return an empty string.
        QCOMPARE(TInputOption().generateAdditionalPHPFunctions(0, 0, ctx), QString());
        QCOMPARE(TSelectOption().generateAdditionalPHPFunctions(0, 0, ctx), QString());
    }

    // The script adds a surcharge as its entry shows and sends it: rounded to the currency's
    // decimals, while the option keeps the amount as typed.
    void scriptAddsTheShownSurcharge_data()
    {
        // Each row: stored price, currency decimals, then the amount as shown in the option text,
        // as sent in the value and as added by the script.
        QTest::addColumn<double>("price");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("added");
        // 2.499 rounds to 2.50 in text and value; the script writes the same rounded amount
        // without trailing zeros, 2.5.
        QTest::newRow("2,499 up") << 2.499 << 2 << "2,50" << "2.50" << "2.5";
        QTest::newRow("2,494 down") << 2.494 << 2 << "2,49" << "2.49" << "2.49";
        QTest::newRow("half a cent") << 0.125 << 2 << "0,13" << "0.13" << "0.13";
        QTest::newRow("negative") << -1.005 << 2 << "-1,00" << "-1.00" << "-1"; // -1.00499... in binary
        // -0.004 rounds to zero and loses its sign in all three places.
        QTest::newRow("rounds to zero") << -0.004 << 2 << "0,00" << "0.00" << "0";
        // With no decimals 2.5 rounds up to 3 everywhere.
        QTest::newRow("no decimals") << 2.5 << 0 << "3" << "3" << "3";
    }
    void scriptAddsTheShownSurcharge()
    {
        QFETCH(double, price);
        QFETCH(int, decimals);
        QFETCH(QString, shown);
        QFETCH(QString, sent);
        QFETCH(QString, added);
        TGenContext ctx = germanContext();
        // Only the decimal count varies; the German layout stays.
        ctx.numbers.currencyDecimals = decimals;
        TSelectPriceOption p;
        auto e = std::make_unique<TPriceOptionElement>();
        e->name = QStringLiteral("Glanz");
        e->preis = price;
        p.elements.push_back(std::move(e));
        TArtikelField a;
        QVERIFY(p.generateHTML(false, 0, 0, a, ctx)
                    .contains(QStringLiteral("<option value=\"Glanz#") + sent + QStringLiteral("\">Glanz - ") + shown +
                              QStringLiteral("  EUR</option>")));
        QVERIFY(p.generateAdditionalPHPFunctions(0, 0, ctx)
                    .contains(QStringLiteral("selectedIndex == 0) opt = ") + added + QStringLiteral(";\r\n")));
        // The stored price keeps the typed amount; rounding happens only in output.
        QCOMPARE(p.elements[0]->preis, price);
    }

    // The value sent to the form mailer: "." as separator, currency decimals, no grouping,
    // whatever the locale shows in the option text.
    void surchargeValue_data()
    {
        QTest::addColumn<QString>("locale"); // empty: the hand-made layout below
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("value");
        // Locale rows take the layout from the default locale; the value part must stay ungrouped
        // with '.' and two decimals.
        QTest::newRow("de_DE grouped") << "de_DE" << 1234.5 << "X#1234.50";
        QTest::newRow("de_DE small") << "de_DE" << 12.0 << "X#12.00";
        QTest::newRow("de_CH grouping") << "de_CH" << 1234.5 << "X#1234.50";
        QTest::newRow("en_US negative") << "en_US" << -1234.5 << "X#-1234.50";
        QTest::newRow("en_US million") << "en_US" << 1234567.891 << "X#1234567.89";
        // Hand-made row with three decimals and a bracketed negative pattern, yet the sent value
        // uses a plain minus: -1234.500.
        QTest::newRow("three decimals, dot grouping, brackets") << "" << -1234.5 << "X#-1234.500";
        // 0.0004 rounds to 0.000 at three decimals.
        QTest::newRow("rounding") << "" << 0.0004 << "X#0.000";
    }
    void surchargeValue()
    {
        QFETCH(QString, locale);
        QFETCH(double, price);
        QFETCH(QString, value);
        TGenContext ctx = testContext();
        if (locale.isEmpty()) {
            ctx.numbers = germanMoney();
            ctx.numbers.currencyDecimals = 3;
            ctx.numbers.negativeMoneyPattern = QStringLiteral("(#)");
        } else {
            QLocale::setDefault(QLocale(locale));
            // current() reads the default locale just set, so the option text follows it.
            ctx.numbers = TNumberLocale::current();
        }
        TSelectPriceOption p;
        auto e = std::make_unique<TPriceOptionElement>();
        e->name = QStringLiteral("X");
        e->preis = price;
        p.elements.push_back(std::move(e));
        const QString html = p.generateHTML(false, 0, 0, TArtikelField(), ctx);
        // The text part is NumberFormat::money with the same layout followed by " EUR", so it
        // tracks the locale while the value part stays fixed.
        QVERIFY2(html.contains("<option value=\"" + value + "\">X - " + NumberFormat::money(price, ctx.numbers) + " EUR</option>"),
                 qPrintable(html));
    }

    void xmlWritten_data()
    {
        // The price is written with the default locale's decimal separator and without trailing
        // zeros: 2,5 under de_DE, 2.5 under en_US, 3 for both.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("de_DE") << "de_DE"
                               << "beschriftung=Farbe|defaultWert=kept|typ=Price|elements[element[name=Rot|preis=2,5]|"
                                  "element[name=Blau|preis=3]]";
        QTest::newRow("en_US") << "en_US"
                               << "beschriftung=Farbe|defaultWert=kept|typ=Price|elements[element[name=Rot|preis=2.5]|"
                                  "element[name=Blau|preis=3]]";
    }
    void xmlWritten()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(locale));
        TXmlElement node(QStringLiteral("option"));
        colours()->saveToXMLNode(node);
        QCOMPARE(childList(node), expected);

        TXmlElement in(QStringLiteral("option"));
        TInputOption i;
        i.beschriftung = QStringLiteral("G");
        i.saveToXMLNode(in);
        // Input and select write empty fields and their typ but no elements.
        QCOMPARE(childList(in), QStringLiteral("beschriftung=G|defaultWert=|typ=Input"));
        TXmlElement sel(QStringLiteral("option"));
        TSelectOption().saveToXMLNode(sel);
        QCOMPARE(childList(sel), QStringLiteral("beschriftung=|defaultWert=|typ=Select"));
    }

    // Written under one locale, read under another: both separators are understood.
    void xmlPricesAnySeparator_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("reader");
        QTest::newRow("de to en") << "de_DE" << "en_US";
        QTest::newRow("en to de") << "en_US" << "de_DE";
        QTest::newRow("de to de") << "de_DE" << "de_DE";
    }
    void xmlPricesAnySeparator()
    {
        QFETCH(QString, writer);
        QFETCH(QString, reader);
        // Saved under one default locale and loaded under another, so the reader must accept
        // either decimal separator.
        QLocale::setDefault(QLocale(writer));
        TXmlElement node(QStringLiteral("option"));
        auto original = colours();
        // -1234.125 is exact in binary, so an exact compare after the round trip holds; its
        // thousands also show no grouping is written, since a grouped preis fails to load.
        original->elements[1]->preis = -1234.125;
        original->saveToXMLNode(node);
        QLocale::setDefault(QLocale(reader));
        TSelectPriceOption back;
        back.loadFromXMLNode(node);
        QCOMPARE(back.beschriftung, QStringLiteral("Farbe"));
        QCOMPARE(back.defaultWert, QStringLiteral("kept"));
        QCOMPARE(int(back.elements.size()), 2);
        QCOMPARE(back.elements[0]->name, QStringLiteral("Rot"));
        QCOMPARE(back.elements[0]->preis, 2.5);
        QCOMPARE(back.elements[1]->preis, -1234.125);
    }

    void xmlReadFailures_data()
    {
        // spoil names what to break in the saved node; entriesKept is how many entries the option
        // holds after loading throws.
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<int>("entriesKept");
        QTest::newRow("no beschriftung") << "beschriftung" << 0;
        QTest::newRow("no defaultWert") << "defaultWert" << 0;
        QTest::newRow("no elements") << "elements" << 0;
        // Faults in the second entry throw after the first entry was already added, so one stays.
        QTest::newRow("second entry without preis") << "preis" << 1;
        QTest::newRow("second entry without name") << "name" << 1;
        QTest::newRow("second entry preis not a number") << "bad" << 1;
        // A German-grouped amount is not read as a number.
        QTest::newRow("grouped preis is not a number") << "grouped" << 1;
    }
    void xmlReadFailures()
    {
        QFETCH(QString, spoil);
        QFETCH(int, entriesKept);
        TXmlElement node(QStringLiteral("option"));
        colours()->saveToXMLNode(node);
        // The saved order puts name at child 0 and preis at child 1 in each entry.
        TXmlElement &second = node.find(QStringLiteral("elements"))->child(1);
        // preis and name remove a child of the second entry; bad and grouped replace its amount;
        // any other spoil removes the top-level child with that name.
        if (spoil == QLatin1String("preis"))
            second.removeChild(1);
        else if (spoil == QLatin1String("name"))
            second.removeChild(0);
        else if (spoil == QLatin1String("bad"))
            second.child(1).setText(QStringLiteral("drei"));
        else if (spoil == QLatin1String("grouped"))
            second.child(1).setText(QStringLiteral("1.234,5"));
        else
            for (int i = 0; i < node.childCount(); ++i)
                if (node.child(i).name() == spoil)
                    node.removeChild(i);
        TSelectPriceOption back;
        // Loading throws TXmlError and leaves entries read before the failure in place.
        QVERIFY_THROWS_EXCEPTION(TXmlError, back.loadFromXMLNode(node));
        QCOMPARE(int(back.elements.size()), entriesKept);
    }

    void entriesOfAnyTagAreRead()
    {
        // A hand-built node whose entry is tagged eintrag instead of the element tag that
        // saveToXMLNode writes, and with no typ child.
        TXmlElement node(QStringLiteral("option"));
        node.addChild(QStringLiteral("beschriftung"), QStringLiteral("B"));
        node.addChild(QStringLiteral("defaultWert"));
        TXmlElement &list = node.addChild(QStringLiteral("elements"));
        TXmlElement &odd = list.addChild(QStringLiteral("eintrag"));
        odd.addChild(QStringLiteral("name"), QStringLiteral("N"));
        odd.addChild(QStringLiteral("preis"), QStringLiteral("1"));
        TSelectPriceOption p;
        p.loadFromXMLNode(node);
        // The entry's tag is not checked, only its name and preis children.
        QCOMPARE(int(p.elements.size()), 1);

        TSelectOption s;
        s.loadFromXMLNode(node); // typ and elements are not its business
        QCOMPARE(s.beschriftung, QStringLiteral("B"));
    }

    void factory_data()
    {
        // Type names are matched exactly; a different letter case or an unknown name makes no
        // option.
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("made");
        QTest::newRow("Input") << "Input" << "Input";
        QTest::newRow("Select") << "Select" << "Select";
        QTest::newRow("Price") << "Price" << "Price";
        QTest::newRow("letter case") << "price" << "";
        QTest::newRow("unknown") << "Text" << "";
    }
    void factory()
    {
        QFETCH(QString, typ);
        QFETCH(QString, made);
        const auto o = TOptionField::createFromTyp(typ);
        // typ() returns the same name the factory was given.
        QCOMPARE(o ? o->typ() : QString(), made);
    }
};

QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
