#include "GenTestHelpers.h"

#include "model/ArtikelField.h"
#include "model/CalField.h"
#include "model/CheckBoxField.h"
#include "model/CheckBoxList.h"
#include "model/DropDownField.h"
#include "model/EinzField.h"
#include "model/FileField.h"
#include "model/GenText.h"
#include "model/InputOption.h"
#include "model/MehrzField.h"
#include "model/PassField.h"
#include "model/RadioField.h"
#include "model/SelectOption.h"
#include "model/SelectPriceOption.h"
#include "model/ZwField.h"

#include <QTest>

#include <memory>

namespace {

// Language texts are their keys in brackets; numbers in the C conventions; red errors.
TGenContext phpContext()
{
    TGenContext ctx = testContext();
    ctx.numbers = TNumberLocale();
    ctx.errorColor = QStringLiteral("FF0000");
    return ctx;
}

// One field of every kind, filled so that every value shows in the fragments.
std::unique_ptr<TFormField> sample(const QString &kind)
{
    if (kind == QLatin1String("einz")) {
        auto f = std::make_unique<TEinzField>();
        f->Name = QStringLiteral("plz");
        f->Beschriftung = QStringLiteral("PLZ");
        f->BeschriftungNach = QStringLiteral("(5)");
        f->Vorgabewert = QStringLiteral("12345");
        f->Groesse = QStringLiteral("10");
        f->maxLaenge = QStringLiteral("5");
        f->VorgabeLoeschen = true;
        f->Pflicht = true;
        f->PflichtFeldTyp = 3;
        f->MinPflichtLaenge = 5;
        return f;
    }
    if (kind == QLatin1String("pass")) {
        auto f = std::make_unique<TPassField>();
        f->Name = QStringLiteral("pw");
        f->Beschriftung = QStringLiteral("Kennwort");
        f->BeschriftungNach = QStringLiteral("geheim");
        f->Groesse = QStringLiteral("8");
        return f;
    }
    if (kind == QLatin1String("mehrz")) {
        auto f = std::make_unique<TMehrzField>();
        f->Name = QStringLiteral("msg");
        f->Beschriftung = QStringLiteral("Nachricht");
        f->BeschriftungNach = QStringLiteral("Text");
        f->Vorgabewert = QStringLiteral("Hallo");
        f->Hoehe = QStringLiteral("5");
        f->Breite = QStringLiteral("40");
        f->maxLaenge = QStringLiteral("200");
        f->zeichenAnzeige = true;
        f->zeichenAnzeigeText = QStringLiteral("Zeichen übrig");
        f->VorgabeLoeschen = true;
        f->Pflicht = true;
        return f;
    }
    if (kind == QLatin1String("file")) {
        auto f = std::make_unique<TFileField>();
        f->Name = QStringLiteral("datei");
        f->Beschriftung = QStringLiteral("Datei");
        f->BeschriftungNach = QStringLiteral("max");
        f->Groesse = QStringLiteral("30");
        f->Pflicht = true;
        return f;
    }
    if (kind == QLatin1String("radio") || kind == QLatin1String("radioLine")) {
        auto f = std::make_unique<TRadioField>();
        f->Name = QStringLiteral("farbe");
        f->Beschriftung = QStringLiteral("Farbe");
        f->BeschriftungNach = QStringLiteral("!");
        f->Felder = QStringLiteral("rot#grün#blau");
        f->singleline = kind == QLatin1String("radioLine");
        f->Pflicht = kind == QLatin1String("radio");
        return f;
    }
    if (kind == QLatin1String("drop")) {
        auto f = std::make_unique<TDropDownField>();
        f->Name = QStringLiteral("gr");
        f->Beschriftung = QStringLiteral("Größe");
        f->BeschriftungNach = QStringLiteral("cm");
        f->Felder = QStringLiteral("Bitte wählen#A#B");
        f->Groesse = QStringLiteral("1");
        f->Pflicht = true;
        return f;
    }
    if (kind == QLatin1String("check")) {
        auto f = std::make_unique<TCheckBoxField>();
        f->Name = QStringLiteral("agb");
        f->Beschriftung = QStringLiteral("AGB");
        f->BeschriftungNach = QStringLiteral("gelesen");
        f->Pflicht = true;
        return f;
    }
    if (kind == QLatin1String("group") || kind == QLatin1String("groupOptional")) {
        auto f = std::make_unique<TCheckBoxList>();
        f->Name = QStringLiteral("extras");
        f->Beschriftung = QStringLiteral("Extras");
        f->Pflicht = kind == QLatin1String("group");
        auto gift = std::make_unique<TCheckBoxFieldSimple>();
        gift->Name = QStringLiteral("geschenk");
        gift->Beschriftung = QStringLiteral("Geschenkpapier");
        auto card = std::make_unique<TCheckBoxFieldSimple>();
        card->Name = QStringLiteral("karte");
        card->Beschriftung = QStringLiteral("Karte");
        card->Pflicht = true;
        card->Meldung = QStringLiteral("Karte fehlt");
        f->ListCheckboxes.push_back(std::move(gift));
        f->ListCheckboxes.push_back(std::move(card));
        return f;
    }
    if (kind == QLatin1String("cal")) {
        auto f = std::make_unique<TCalField>();
        f->Name = QStringLiteral("termin");
        f->Beschriftung = QStringLiteral("Termin");
        f->Groesse = QStringLiteral("10");
        f->Pflicht = true;
        f->PflichtFeldTyp = 1; // not used by a calendar: it checks for an empty entry
        f->StartYear = 2020;
        f->EndYear = 2030;
        return f;
    }
    auto f = std::make_unique<TZwField>();
    f->Beschriftung = QStringLiteral("<b>Adresse</b>");
    return f;
}

const char *const kNotEmptyPlzBlock[] = {
    "{",
    "  $errplz = \"<span style=\\\"color:#FF0000;\\\">[txtCalender3] PLZ [txtCalender4]</span>\";",
    "\t$bFormOK = false;",
    "}",
    "",
};

} // namespace

class TestPhpFragments : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every fragment of every field kind, with the error echo of mandatory fields.
    void fields_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("css");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("vars");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("errorVar");

        QTest::newRow("single-line, minimum length")
            << "einz" << true
            << rowHead("PLZ") +
                   crlfLines({"<input type=\"text\" name=\"plz\" value=\"<?php echo htmlspecialchars($varplz, "
                              "ENT_QUOTES);?>\" size=\"10\" maxlength=\"5\" class=\"field\" onfocus=\"this.value = "
                              "'';\"> (5)<br><?php echo $errplz;?></td></tr>"})
            << crlfLines({"if (isset($_POST[\"plz\"])) $varplz = $_POST[\"plz\"]; else $varplz = \"12345\";"})
            << crlfLines({"if (strlen($_POST[\"plz\"]) < 5)", kNotEmptyPlzBlock[0], kNotEmptyPlzBlock[1],
                          kNotEmptyPlzBlock[2], kNotEmptyPlzBlock[3], kNotEmptyPlzBlock[4]})
            << "$errplz = \"\";";
        QTest::newRow("password, not mandatory")
            << "pass" << false
            << rowHead("Kennwort") + crlfLines({"<input type=\"password\" name=\"pw\" value=\"<?php echo "
                                                "htmlspecialchars($varpw, ENT_QUOTES);?>\" size=\"8\" maxlength=\"\"> "
                                                "geheim</td></tr>"})
            << crlfLines({"if (isset($_POST[\"pw\"])) $varpw = $_POST[\"pw\"]; else $varpw = \"\";"})
            << crlfLines({"if ($_POST[\"pw\"] == \"\")", "{",
                          "  $errpw = \"<span style=\\\"color:#FF0000;\\\">[txtCalender3] Kennwort "
                          "[txtCalender4]</span>\";",
                          "\t$bFormOK = false;", "}", ""})
            << "";
        QTest::newRow("multi-line with counter")
            << "mehrz" << true
            << rowHead("Nachricht") +
                   crlfLines({"<textarea name=\"msg\" cols=\"40\" rows=\"5\" class=\"field\" onfocus=\"this.value = "
                              "'';\" onkeyup=\"javascript:zaehle_msg()\" ><?php echo htmlspecialchars($varmsg, "
                              "ENT_QUOTES);?></textarea> Text<br><input name=\"anzeige_msg\" type=\"text\" size=\"8\" "
                              "readonly value=\"200\" class=\"field\"> Zeichen übrig<br><?php echo "
                              "$errmsg;?></td></tr>"})
            << crlfLines({"if (isset($_POST[\"msg\"])) $varmsg = $_POST[\"msg\"]; else $varmsg = \"Hallo\";"})
            << crlfLines({"if ($_POST[\"msg\"] == \"\")", "{",
                          "  $errmsg = \"<span style=\\\"color:#FF0000;\\\">[txtCalender3] Nachricht "
                          "[txtCalender4]</span>\";",
                          "\t$bFormOK = false;", "}", ""})
            << "$errmsg = \"\";";
        QTest::newRow("upload")
            << "file" << false
            << rowHead("Datei") +
                   crlfLines({"<input type=\"file\" name=\"datei\" value=\"\" size=\"30\"> max<br><?php echo "
                              "$errdatei;?></td></tr>"})
            << ""
            << crlfLines({"if (!isset($_FILES['datei']) or $_FILES['datei']['error'] or ($_FILES['datei']['name'] == "
                          "'.htaccess'))",
                          "    {",
                          "    \t$errdatei = \"<span style=\\\"color:#FF0000;\\\">[txtCalender3] Datei "
                          "[txtCalender4]</span>\";",
                          "    \t$bFormOK = false;", "\t}", "", "    if ($_FILES['datei']['size'] > $max_attach_size)",
                          "    {",
                          "\t    $errdatei = \"<span style=\\\"color:#FF0000;\\\">Maximale Dateigröße "
                          "überschritten!</span>\";",
                          "\t  \t$bFormOK = false;", "\t}"})
            << "$errdatei = \"\";";
        const QString radioVars = crlfLines({"$radfarbe_0 = \"\";", "$radfarbe_1 = \"\";", "$radfarbe_2 = \"\";",
                                             "if (isset($_POST[\"farbe\"]))", "{",
                                             "if ($_POST[\"farbe\"] == \"rot\") $radfarbe_0 = \"checked\";",
                                             "if ($_POST[\"farbe\"] == \"grün\") $radfarbe_1 = \"checked\";",
                                             "if ($_POST[\"farbe\"] == \"blau\") $radfarbe_2 = \"checked\";", "}"});
        const QString radioCheck =
            crlfLines({"\tif (!isset($_POST[\"farbe\"]))", "\t{",
                       "\t\t$errfarbe = \"<span style=\\\"color:#FF0000;\\\">[txtCheckbox0] Farbe!</span>\";",
                       "\t\t$bFormOK = false;", "\t}"});
        QTest::newRow("radio buttons")
            << "radio" << false
            << rowHead("Farbe") +
                   crlfLines({"<input type=\"radio\" name=\"farbe\" value=\"rot\" <?php echo $radfarbe_0;?>>rot<br>",
                              "<input type=\"radio\" name=\"farbe\" value=\"grün\" <?php echo "
                              "$radfarbe_1;?>>grün<br>",
                              "<input type=\"radio\" name=\"farbe\" value=\"blau\" <?php echo "
                              "$radfarbe_2;?>>blau<br>",
                              "<?php echo $errfarbe;?>!</td></tr>"})
            << radioVars << radioCheck << "$errfarbe = \"\";";
        QTest::newRow("radio buttons on one line, not mandatory")
            << "radioLine" << true
            << rowHead("Farbe") + crlfLines({"<input type=\"radio\" name=\"farbe\" value=\"rot\" class=\"field\" "
                                             "<?php echo $radfarbe_0;?>>rot",
                                             "<input type=\"radio\" name=\"farbe\" value=\"grün\" class=\"field\" "
                                             "<?php echo $radfarbe_1;?>>grün",
                                             "<input type=\"radio\" name=\"farbe\" value=\"blau\" class=\"field\" "
                                             "<?php echo $radfarbe_2;?>>blau",
                                             "!</td></tr>"})
            << radioVars << radioCheck << "";
        QTest::newRow("drop-down")
            << "drop" << true
            << rowHead("Größe") +
                   crlfLines({"<select name=\"gr\" size=\"1\" class=\"field\"><option <?php echo "
                              "$lstgr_0;?>>Bitte wählen</option>",
                              "<option <?php echo $lstgr_1;?>>A</option>", "<option <?php echo $lstgr_2;?>>B</option>",
                              "</select> cm<br><?php echo $errgr;?></td></tr>"})
            << crlfLines({"$lstgr_0 = \"\";", "$lstgr_1 = \"\";", "$lstgr_2 = \"\";", "if (isset($_POST[\"gr\"]))", "{",
                          "\tif ($_POST[\"gr\"] == \"Bitte wählen\") $lstgr_0 = \"selected\";",
                          "\tif ($_POST[\"gr\"] == \"A\") $lstgr_1 = \"selected\";",
                          "\tif ($_POST[\"gr\"] == \"B\") $lstgr_2 = \"selected\";", "}"})
            << crlfLines({"if ($_POST[\"gr\"] == \"Bitte wählen\")", "\t{",
                          "\t\t$errgr = \"<span style=\\\"color:#FF0000;\\\">[txtDropDown0] Größe!</span>\";",
                          "\t\t$bFormOK = false;", "\t}"})
            << "$errgr = \"\";";
        QTest::newRow("check box")
            << "check" << false
            << rowHead("AGB") + crlfLines({"<input type=\"Checkbox\" name=\"agb\" value=\"x\" <?php echo $varagb;?>> "
                                           "gelesen <?php echo $erragb;?></td></tr>"})
            << crlfLines({"if (isset($_POST[\"agb\"])) $varagb = \"checked\"; else $varagb = \"\";"})
            << crlfLines({"if (!isset($_POST[\"agb\"]))", "{",
                          "\t$erragb = \"<span style=\\\"color:#FF0000;\\\">[txtCheckbox0] AGB!</span>\";",
                          "\t$bFormOK = false;", "}"})
            << "$erragb = \"\";";
        const QString groupRow =
            rowHead("Extras") +
            crlfLines({"<input type=\"Checkbox\" name=\"geschenk\" value=\"x\" <?php echo $vargeschenk;?>> "
                       "Geschenkpapier<br>",
                       "<input type=\"Checkbox\" name=\"karte\" value=\"x\" <?php echo $varkarte;?>> Karte <?php echo "
                       "$errkarte;?><br>"});
        const QString groupVars =
            crlfLines({"if (isset($_POST[\"geschenk\"])) $vargeschenk = \"checked\"; else $vargeschenk = \"\";",
                       "if (isset($_POST[\"karte\"])) $varkarte = \"checked\"; else $varkarte = \"\";"});
        const QString cardCheck = crlfLines({"if (!isset($_POST[\"karte\"]))", "{",
                                             "\t$errkarte = \"<span style=\\\"color:#FF0000;\\\">Karte fehlt</span>\";",
                                             "\t$bFormOK = false;", "}"});
        QTest::newRow("check-box group")
            << "group" << false << groupRow + crlfLines({"<?php echo $errextras;?></td></tr>"}) << groupVars
            << crlfLines({"{", "\t  $check = false;", "  if (isset($_POST[\"geschenk\"])) $check = true;",
                          "  if (isset($_POST[\"karte\"])) $check = true;", "    if ($check == false)", "    {",
                          "\t    $errextras = \"<span style=\\\"color:#FF0000;\\\">[txtCheckboxList0] \\\"Extras\\\" "
                          "[txtCheckboxList1]</span>\";",
                          "\t\t  $bFormOK = false;", "\t  }", "}"}) +
                   cardCheck
            << "$errextras = \"\";$errkarte = \"\";";
        QTest::newRow("check-box group, not mandatory")
            << "groupOptional" << false << groupRow + crlfLines({"</td></tr>"}) << groupVars << cardCheck
            << "$errkarte = \"\";";
        QTest::newRow("calendar")
            << "cal" << false
            << rowHead("Termin") +
                   crlfLines({"<input type=\"text\" name=\"termin\" value=\"<?php echo htmlspecialchars($vartermin, "
                              "ENT_QUOTES);?>\" size=\"10\" maxlength=\"\"> <br><?php echo $errtermin;?>\t<script "
                              "language=\"JavaScript\" type=\"text/javascript\">",
                              "    <!--", "\t    function termin_Callback(date, month, year) {",
                              "\t        document.forms['TarvFORM'].termin.value = formatDate(date, month, year);",
                              "\t        termin_Cal.toggleCal();", "\t    }",
                              "     termin_Cal = new DynCal('termin_Cal', 'termin_Callback',2020,2030);", "   //-->",
                              "   </script>", "</td></tr>"})
            << crlfLines({"if (isset($_POST[\"termin\"])) $vartermin = $_POST[\"termin\"]; else $vartermin = \"\";"})
            << crlfLines({"if ($_POST[\"termin\"] == \"\")", "{",
                          "  $errtermin = \"<span style=\\\"color:#FF0000;\\\">[txtCalender3] Termin "
                          "[txtCalender4]</span>\";",
                          "\t$bFormOK = false;", "}", ""})
            << "$errtermin = \"\";";
        QTest::newRow("heading")
            << "zw" << true
            << crlfLines({"<tr>",
                          "<td colspan=\"2\" align=\"left\" height=\"40px\" valign=\"bottom\"><b>Adresse</b></td>",
                          "</tr>"})
            << ""
            << ""
            << "";
    }

    void fields()
    {
        QFETCH(QString, kind);
        QFETCH(bool, css);
        QFETCH(QString, code);
        QFETCH(QString, vars);
        QFETCH(QString, check);
        QFETCH(QString, errorVar);
        const auto field = sample(kind);
        QCOMPARE(field->GenCodePHP(css), code);
        QCOMPARE(field->GenFormVarPHP(), vars);
        QCOMPARE(field->GenFormCheckPHP(phpContext()), check);
        QCOMPARE(field->GenErrorVarPHP(css), errorVar);
    }

    // The condition line of a mandatory single-line field, by check type.
    void singleLineConditions_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("condition");
        QTest::newRow("none chosen") << -1 << "if ($_POST[\"plz\"] == \"\")";
        QTest::newRow("not empty") << 0 << "if ($_POST[\"plz\"] == \"\")";
        QTest::newRow("e-mail") << 1
                                << "if (preg_match(\"|^[a-zA-Z0-9][a-zA-Z0-9._-]*@[a-zA-Z0-9._-]+\\.[a-zA-Z]{2,6}$|\","
                                   "$_POST[\"plz\"]) == false)";
        QTest::newRow("number") << 2 << "if (!is_numeric(str_replace(\",\",\".\",$_POST[\"plz\"])))";
        QTest::newRow("minimum length 0") << 3 << "if (strlen($_POST[\"plz\"]) < 0)";
        // A type no dialog offers, from a file: checked like "not empty", not failed always.
        QTest::newRow("unknown type") << 7 << "if ($_POST[\"plz\"] == \"\")";
    }

    void singleLineConditions()
    {
        QFETCH(int, typ);
        QFETCH(QString, condition);
        TEinzField f;
        f.Name = QStringLiteral("plz");
        f.Beschriftung = QStringLiteral("PLZ");
        f.PflichtFeldTyp = typ;
        f.MinPflichtLaenge = 0;
        QCOMPARE(f.GenFormCheckPHP(phpContext()),
                 condition + QStringLiteral("\r\n") +
                     crlfLines({kNotEmptyPlzBlock[0], kNotEmptyPlzBlock[1], kNotEmptyPlzBlock[2], kNotEmptyPlzBlock[3],
                                kNotEmptyPlzBlock[4]}));
    }

    // Which value a mandatory drop-down refuses, and the "!" after any message.
    void dropDownCondition_data()
    {
        QTest::addColumn<QString>("groesse");
        QTest::addColumn<QString>("felder");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("message");
        QTest::newRow("list box") << "5"
                                  << "Bitte wählen#A#B"
                                  << ""
                                  << "if (!isset($_POST[\"gr\"]))"
                                  << "[txtDropDown0] Größe!";
        QTest::newRow("size 0, own message") << "0"
                                             << "Bitte wählen#A"
                                             << "Wählen Sie"
                                             << "if ($_POST[\"gr\"] == \"Bitte wählen\")"
                                             << "Wählen Sie!";
        // One entry per line: the first entry is still the one that stands for no choice.
        QTest::newRow("entries on lines") << "1"
                                          << "  Bitte wählen\r\nA\r\nB"
                                          << ""
                                          << "if ($_POST[\"gr\"] == \"Bitte wählen\")"
                                          << "[txtDropDown0] Größe!";
        QTest::newRow("no entries") << "1"
                                    << ""
                                    << ""
                                    << "if ($_POST[\"gr\"] == \"\")"
                                    << "[txtDropDown0] Größe!";
    }

    void dropDownCondition()
    {
        QFETCH(QString, groesse);
        QFETCH(QString, felder);
        QFETCH(QString, meldung);
        QFETCH(QString, condition);
        QFETCH(QString, message);
        TDropDownField f;
        f.Name = QStringLiteral("gr");
        f.Beschriftung = QStringLiteral("Größe");
        f.Groesse = groesse;
        f.Felder = felder;
        f.Meldung = meldung;
        QCOMPARE(f.GenFormCheckPHP(phpContext()),
                 condition + QStringLiteral("\r\n\t{\r\n\t\t$errgr = \"<span style=\\\"color:#FF0000;\\\">") + message +
                     crlfLines({"</span>\";", "\t\t$bFormOK = false;", "\t}"}));
    }

    // Texts that go into PHP strings cannot end them or name variables; names from a file
    // cannot add code; values in attributes keep their quotes.
    void hostileTexts()
    {
        TEinzField f;
        f.Name = QStringLiteral("a\"];echo 1;//");
        f.Beschriftung = QStringLiteral("B");
        f.Vorgabewert = QStringLiteral("Ihr \"Name\" $x {$y} \\");
        f.Meldung = QStringLiteral("Bitte \"$name\" angeben");
        f.Pflicht = true;
        const TGenContext ctx = phpContext();
        QCOMPARE(f.GenFormVarPHP(), crlfLines({"if (isset($_POST[\"a\\\"];echo 1;//\"])) $vara___echo_1___ = "
                                               "$_POST[\"a\\\"];echo 1;//\"]; else $vara___echo_1___ = \"Ihr "
                                               "\\\"Name\\\" \\$x {\\$y} \\\\\";"}));
        QVERIFY(f.GenFormCheckPHP(ctx).contains(QStringLiteral("Bitte \\\"\\$name\\\" angeben</span>\";")));
        QCOMPARE(f.GenErrorVarPHP(false), QStringLiteral("$erra___echo_1___ = \"\";"));

        TFileField upload;
        upload.Name = QStringLiteral("d'x\\");
        QVERIFY(upload.GenFormCheckPHP(ctx).startsWith(QStringLiteral("if (!isset($_FILES['d\\'x\\\\'])")));

        TRadioField radio;
        radio.Name = QStringLiteral("r");
        radio.Felder = QStringLiteral("\"A\"#b$c");
        QVERIFY(
            radio.GenCodePHP(false).contains(QStringLiteral("value=\"&quot;A&quot;\" <?php echo $radr_0;?>>\"A\"")));
        QVERIFY(radio.GenFormVarPHP().contains(QStringLiteral("if ($_POST[\"r\"] == \"\\\"A\\\"\") $radr_0")));
        QVERIFY(radio.GenFormVarPHP().contains(QStringLiteral("if ($_POST[\"r\"] == \"b\\$c\") $radr_1")));

        TGenContext odd = ctx;
        odd.errorColor = QStringLiteral("\"$c");
        QVERIFY(f.GenFormCheckPHP(odd).contains(QStringLiteral("color:#\\\"\\$c;")));
    }

    void options_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("inline_");
        QTest::addColumn<bool>("css");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("vars");
        QTest::newRow("free text")
            << "input" << false << false
            << crlfLines({"<p>Gravur<br>",
                          "<input type=\"text\" name=\"b_opt1_2\" value=\"<?php echo htmlspecialchars($b_opt1_2, "
                          "ENT_QUOTES); ?>\">",
                          "</p>"})
            << crlfLines({"if (isset($_POST[\"b_opt1_2\"])) $b_opt1_2 = $_POST[\"b_opt1_2\"]; else $b_opt1_2 = "
                          "\"x \\\"\\$y\\\"\";",
                          ""});
        QTest::newRow("selection inline")
            << "select" << true << true
            << crlfLines({"Größe <select name=\"b_opt1_2\" class=\"field\">",
                          "<option <?php echo $b_opt1_2_0;?>>S</option>",
                          "<option <?php echo $b_opt1_2_1;?>>M</option>",
                          "<option <?php echo $b_opt1_2_2;?>>'L#XL'</option>", "</select>", ""})
            << crlfLines({"$b_opt1_2_0 = \"\";", "$b_opt1_2_1 = \"\";", "$b_opt1_2_2 = \"\";",
                          "if (isset($_POST[\"b_opt1_2\"]))", "{",
                          "\tif ($_POST[\"b_opt1_2\"] == \"S\") $b_opt1_2_0 = \"selected\";",
                          "\tif ($_POST[\"b_opt1_2\"] == \"M\") $b_opt1_2_1 = \"selected\";",
                          "\tif ($_POST[\"b_opt1_2\"] == \"'L#XL'\") $b_opt1_2_2 = \"selected\";", "}", ""});
        QTest::newRow("selection without entries")
            << "selectEmpty" << false << false
            << crlfLines({"<p>Größe<br>", "<select name=\"b_opt1_2\">", "</select>", "</p>"})
            << crlfLines({"if (isset($_POST[\"b_opt1_2\"]))", "{", "}", ""});
        QTest::newRow("surcharges, German numbers")
            << "price" << false << true
            << crlfLines(
                   {"<p>Farbe<br>", "<select name=\"b_opt1_2\" class=\"field\"  onchange=\"preisUpdateArt();\">",
                    "<option <?php echo $b_opt1_2_0;?> value=\"R&quot;ot#1234.50\">R\"ot - 1.234,50  EUR</option>",
                    "<option <?php echo $b_opt1_2_1;?> value=\"Blau#3.00\">Blau - 3,00  EUR</option>", "</select>",
                    "</p>"})
            << crlfLines({"$b_opt1_2_0 = \"\";", "$b_opt1_2_1 = \"\";", "if (isset($_POST[\"b_opt1_2\"]))", "{",
                          "\tif ($_POST[\"b_opt1_2\"] == \"R\\\"ot#1234.50\") $b_opt1_2_0 = \"selected\";",
                          "\tif ($_POST[\"b_opt1_2\"] == \"Blau#3.00\") $b_opt1_2_1 = \"selected\";", "}", ""});
    }

    void options()
    {
        QFETCH(QString, kind);
        QFETCH(bool, inline_);
        QFETCH(bool, css);
        QFETCH(QString, code);
        QFETCH(QString, vars);
        std::unique_ptr<TOptionField> o;
        if (kind == QLatin1String("input")) {
            o = std::make_unique<TInputOption>();
            o->beschriftung = QStringLiteral("Gravur");
            o->defaultWert = QStringLiteral("x \"$y\"");
        } else if (kind.startsWith(QLatin1String("select"))) {
            o = std::make_unique<TSelectOption>();
            o->beschriftung = QStringLiteral("Größe");
            o->defaultWert = kind == QLatin1String("select") ? QStringLiteral("S#M#'L#XL'") : QString();
        } else {
            auto p = std::make_unique<TSelectPriceOption>();
            p->beschriftung = QStringLiteral("Farbe");
            for (auto [n, v] : {std::pair {"R\"ot", 1234.5}, std::pair {"Blau", 3.0}}) {
                auto e = std::make_unique<TPriceOptionElement>();
                e->name = QString::fromUtf8(n);
                e->preis = v;
                p->elements.push_back(std::move(e));
            }
            o = std::move(p);
        }
        TArtikelField owner;
        owner.optionenNebeneinander = inline_;
        TGenContext ctx = phpContext();
        ctx.numbers.decimalSeparator = QLatin1Char(',');
        ctx.numbers.groupSeparator = QLatin1Char('.');
        ctx.numbers.positiveMoneyPattern = QStringLiteral("# ");
        QCOMPARE(o->generatePHP(css, 1, 2, owner, ctx), code);
        QCOMPARE(o->generatePHPVar(1, 2, ctx), vars);
    }

    // The server-side row differs from the page row in the quantity box, the check box's
    // indent, the option controls and the starting total of a fixed charge.
    void articles_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<double>("preis");
        QTest::addColumn<QString>("quantityCell");
        QTest::addColumn<QString>("total");
        QTest::newRow("quantity box")
            << 0 << 12.5
            << "      <input name=\"b_anz4\" type=\"text\" id=\"b_anz4\" value=\"<?php if (isset($_POST[\"b_anz4\"])) "
               "echo htmlspecialchars($_POST[\"b_anz4\"], ENT_QUOTES); else echo \"0\"; ?>\" size=\"10\" "
               "onChange=\"preisUpdateArt();\" class=\"field\">\r\n"
            << "0.00 EUR";
        QTest::newRow("check box") << 2 << 12.5
                                   << "     <input name=\"b_anz4\" type=\"checkbox\" id=\"b_anz4\" value=\"1\" "
                                      "onclick=\"preisUpdateArt();\" class=\"field\" />\r\n"
                                   << "0.00 EUR";
        QTest::newRow("fixed charge") << 1 << 12.5 << ""
                                      << "12.50 EUR";
        QTest::newRow("fixed charge below 1") << 1 << 0.5 << ""
                                              << ".50 EUR";
        QTest::newRow("fixed charge 0") << 1 << 0.0 << ""
                                        << ".00 EUR";
        QTest::newRow("fixed charge below 0") << 1 << -0.25 << ""
                                              << "-.25 EUR";
    }

    void articles()
    {
        QFETCH(int, typ);
        QFETCH(double, preis);
        QFETCH(QString, quantityCell);
        QFETCH(QString, total);
        TArtikelField a;
        a.name = QStringLiteral("Tasse");
        a.preis = preis;
        a.artikelTyp = typ;
        auto o = std::make_unique<TInputOption>();
        o->beschriftung = QStringLiteral("Gravur");
        a.listOptionen.push_back(std::move(o));
        const TGenContext ctx = phpContext();
        QCOMPARE(a.generatePHPField(true, 4, ctx),
                 crlfLines({" <tr valign=\"top\">", "    <td width=\"18%\" class=\"my\"><div align=\"center\">"}) +
                     quantityCell +
                     crlfLines({"    </div></td>", "    <td width=\"49%\" class=\"my\"><strong>Tasse<br>",
                                "    </strong><p>Gravur<br>",
                                "<input type=\"text\" name=\"b_opt4_0\" value=\"<?php echo htmlspecialchars($b_opt4_0, "
                                "ENT_QUOTES); ?>\" class=\"field\">",
                                "</p>", "<br></td>"}) +
                     QStringLiteral("    <td width=\"17%\" class=\"my\">") +
                     NumberFormat::fixed2(a.preis, QLatin1Char('.')) +
                     crlfLines({" EUR</td>", "    <td width=\"16%\" class=\"my\">", "        <div align=\"center\">"}) +
                     QStringLiteral("          <input name=\"b_ges4\" type=\"text\" id=\"b_ges4\" value=\"") + total +
                     crlfLines({"\" size=\"10\" readonly class=\"preis\">", "        </div></td>", "  </tr>"}));
        // The page row is untouched by the server-side variant.
        QVERIFY(!a.generateHTMLField(true, 4, ctx).contains(QLatin1String("<?php")));
    }

    // Slots are filled once: a value holding a slot marker or a line break stays as it is.
    void fillTemplate()
    {
        QCOMPARE(GenText::fill(u"⟨a⟩-⟨TAB⟩⟨b⟩\nx⟨a⟩\n", {{u"a", QStringLiteral("⟨b⟩\n")}, {u"b", QStringLiteral("B")}}),
                 QStringLiteral("⟨b⟩\n-\tB\r\nx⟨b⟩\n\r\n"));
        QCOMPARE(GenText::fill(u"plain"), QStringLiteral("plain"));
    }
};

QTEST_GUILESS_MAIN(TestPhpFragments)
#include "tst_phpfragments.moc"
