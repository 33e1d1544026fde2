/*
 * Checks what the form field classes generate and how they persist: each kind's table row with and
 * without the CSS class, the page and server checks, the cookie store and restore code, the text
 * area counter script, how choice lists split and which drop-down sizes refuse the first entry,
 * and writing and reading each field as XML. sample() builds one filled field per kind name;
 * written() writes a field into a forms element and blankOf() makes an empty field of the same
 * class, so read-back tests compare what the copy writes with what the sample wrote.
 */
#include "GenTestHelpers.h"

#include "model/ArtikelField.h"
#include "model/CalField.h"
#include "model/CheckBoxField.h"
#include "model/CheckBoxList.h"
#include "model/ChoiceList.h"
#include "model/DropDownField.h"
#include "model/EinzField.h"
#include "model/FileField.h"
#include "model/MehrzField.h"
#include "model/PassField.h"
#include "model/RadioField.h"
#include "model/SelectOption.h"
#include "model/XmlValues.h"
#include "model/ZwField.h"
#include "shared/tools/LanguageIni.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/XmlElement.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// One sample of every kind, filled so that every value shows in the output.
std::unique_ptr<TFormField> sample(const QString &kind)
{
    // einz fills every setting, with check type 2 and minimum length 4; einzPlain leaves size,
    // maximum length, clearing and check type at their defaults.
    if (kind == QLatin1String("einz") || kind == QLatin1String("einzPlain")) {
        auto f = std::make_unique<TEinzField>();
        f->Name = QStringLiteral("plz");
        f->Beschriftung = QStringLiteral("PLZ");
        f->BeschriftungNach = QStringLiteral("(5)");
        f->Vorgabewert = QStringLiteral("12345");
        f->Pflicht = true;
        f->Cookie = true;
        if (kind == QLatin1String("einz")) {
            f->Groesse = QStringLiteral("10");
            f->maxLaenge = QStringLiteral("5");
            f->VorgabeLoeschen = true;
            f->PflichtFeldTyp = 2;
            f->MinPflichtLaenge = 4;
        }
        return f;
    }
    // No preset is set, so the row's value stays empty; Cookie is set though no cookie code is
    // expected.
    if (kind == QLatin1String("pass")) {
        auto f = std::make_unique<TPassField>();
        f->Name = QStringLiteral("pw");
        f->Beschriftung = QStringLiteral("Kennwort");
        f->BeschriftungNach = QStringLiteral("geheim");
        f->Groesse = QStringLiteral("8");
        f->Pflicht = true;
        f->Cookie = true;
        f->VorgabeLoeschen = true;
        return f;
    }
    // mehrz has limit 200 and clears its preset on focus; mehrzNoLimit has neither, so its row
    // gets no handlers and an empty counter.
    if (kind == QLatin1String("mehrz") || kind == QLatin1String("mehrzNoLimit")) {
        auto f = std::make_unique<TMehrzField>();
        f->Name = QStringLiteral("msg");
        f->Beschriftung = QStringLiteral("Nachricht");
        f->BeschriftungNach = QStringLiteral("Text");
        f->Vorgabewert = QStringLiteral("Hallo");
        f->Hoehe = QStringLiteral("5");
        f->Breite = QStringLiteral("40");
        f->zeichenAnzeige = true;
        f->zeichenAnzeigeText = QStringLiteral("Zeichen übrig");
        f->Cookie = true;
        if (kind == QLatin1String("mehrz")) {
            f->maxLaenge = QStringLiteral("200");
            f->VorgabeLoeschen = true;
        }
        return f;
    }
    // radio1 gets one entry, radio0 only a blank between separators and so none, radioLine shows
    // its buttons on one line, any other radio kind three entries.
    if (kind.startsWith(QLatin1String("radio"))) {
        auto f = std::make_unique<TRadioField>();
        f->Name = QStringLiteral("farbe");
        f->Beschriftung = QStringLiteral("Farbe");
        f->BeschriftungNach = QStringLiteral("!");
        f->Vorgabewert = QStringLiteral("rot");
        f->Felder = kind == QLatin1String("radio1") ? QStringLiteral("rot")
            : kind == QLatin1String("radio0")       ? QStringLiteral(" # ")
                                                    : QStringLiteral("rot#grün#blau");
        f->singleline = kind == QLatin1String("radioLine");
        f->Pflicht = true;
        f->Cookie = true;
        return f;
    }
    // Size 1 makes a drop-down, so the check refuses the first entry S.
    if (kind == QLatin1String("drop")) {
        auto f = std::make_unique<TDropDownField>();
        f->Name = QStringLiteral("gr");
        f->Beschriftung = QStringLiteral("Größe");
        f->BeschriftungNach = QStringLiteral("cm");
        f->Vorgabewert = QStringLiteral("M");
        f->Felder = QStringLiteral("S#M#L");
        f->Groesse = QStringLiteral("1");
        f->Pflicht = true;
        f->Cookie = true;
        return f;
    }
    // With no preset the row and the XML show the default value x.
    if (kind == QLatin1String("check")) {
        auto f = std::make_unique<TCheckBoxField>();
        f->Name = QStringLiteral("agb");
        f->Beschriftung = QStringLiteral("AGB");
        f->BeschriftungNach = QStringLiteral("gelesen");
        f->Pflicht = true;
        f->Cookie = true;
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
    // A heading has only its label, whose markup goes into the row as it is.
    if (kind == QLatin1String("zw")) {
        auto f = std::make_unique<TZwField>();
        f->Beschriftung = QStringLiteral("<b>Adresse</b>");
        return f;
    }
    // The year range goes into the DynCal call of the row's script.
    if (kind == QLatin1String("cal")) {
        auto f = std::make_unique<TCalField>();
        f->Name = QStringLiteral("datum");
        f->Beschriftung = QStringLiteral("Datum");
        f->Groesse = QStringLiteral("10");
        f->StartYear = 2000;
        f->EndYear = 2030;
        f->PflichtFeldTyp = 1; // not used by the calendar
        f->Pflicht = true;
        f->Cookie = true;
        f->VorgabeLoeschen = true;
        return f;
    }
    // Box a stores a cookie but is optional; b is mandatory with value ja and no cookie. So the
    // group's check holds the at-least-one part plus b's own check, and cookie code exists only
    // for a.
    if (kind == QLatin1String("list")) {
        auto f = std::make_unique<TCheckBoxList>();
        f->Name = QStringLiteral("g");
        f->Beschriftung = QStringLiteral("Extras");
        f->Pflicht = true;
        f->Meldung = QStringLiteral("Mindestens eins!");
        auto a = std::make_unique<TCheckBoxFieldSimple>();
        a->Name = QStringLiteral("a");
        a->Beschriftung = QStringLiteral("Alpha");
        a->Cookie = true;
        auto b = std::make_unique<TCheckBoxFieldSimple>();
        b->Name = QStringLiteral("b");
        b->Beschriftung = QStringLiteral("Beta");
        b->Vorgabewert = QStringLiteral("ja");
        b->Pflicht = true;
        f->ListCheckboxes.push_back(std::move(a));
        f->ListCheckboxes.push_back(std::move(b));
        return f;
    }
    // A mistyped kind ends the run instead of returning an empty pointer.
    qFatal("unknown sample kind");
}

TXmlElement written(const TFormField &f)
{
    // Named forms, like each item nested in a group's ItemList.
    TXmlElement e(QStringLiteral("forms"));
    f.SetXMLNode(e);
    return e;
}

std::unique_ptr<TFormField> blankOf(const TFormField &f)
{
    // Picks the class by typName, since reading goes through the concrete class; a new kind needs
    // a line here and in sample.
    const QString t = f.typName();
    if (t == QLatin1String("TEinzField")) return std::make_unique<TEinzField>();
    if (t == QLatin1String("TPassField")) return std::make_unique<TPassField>();
    if (t == QLatin1String("TMehrzField")) return std::make_unique<TMehrzField>();
    if (t == QLatin1String("TRadioField")) return std::make_unique<TRadioField>();
    if (t == QLatin1String("TDropDownField")) return std::make_unique<TDropDownField>();
    if (t == QLatin1String("TCheckBoxField")) return std::make_unique<TCheckBoxField>();
    if (t == QLatin1String("TFileField")) return std::make_unique<TFileField>();
    if (t == QLatin1String("TZwField")) return std::make_unique<TZwField>();
    if (t == QLatin1String("TCalField")) return std::make_unique<TCalField>();
    if (t == QLatin1String("TCheckBoxList")) return std::make_unique<TCheckBoxList>();
    qFatal("unknown kind");
}

} // namespace

class TestFormFields : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // splitChoiceList splits at # and line breaks, skips blanks, tabs and line breaks at an
    // entry's start, drops empty entries and keeps trailing blanks. An entry starting with a quote
    // stays whole only when the next same quote on that line is followed by nothing but spaces
    // before a separator, a line break or the end.
    void choiceList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("three") << "S#M#L" << QStringList{"S", "M", "L"};
        // The skipped blank leaves an empty entry, which is dropped.
        QTest::newRow("lone blank between separators") << "a# #b#c" << QStringList{"a", "b", "c"};
        QTest::newRow("double separator") << "a##b" << QStringList{"a", "b"};
        // The partner sits right before #, so a#b stays one entry with its quotes.
        QTest::newRow("quoted hash") << "'a#b'#c" << QStringList{"'a#b'", "c"};
        // Only a double quote closes an entry opened by one, so the apostrophe is plain text.
        QTest::newRow("double quotes hide the other quote")
            << "\"it's # here\"#x" << QStringList{"\"it's # here\"", "x"};
        // The quote has no partner on the line, so it is an ordinary character and # still splits.
        QTest::newRow("quote with no second one is a character") << "a#'b#c" << QStringList{"a", "'b", "c"};
        // Quotes that do not start an entry are plain characters.
        QTest::newRow("inch marks") << "Rohr 3,5\"#Rohr 5\"#Rohr 8\""
                                    << QStringList{"Rohr 3,5\"", "Rohr 5\"", "Rohr 8\""};
        QTest::newRow("apostrophe inside") << "O'Neill#Meier#Schulz" << QStringList{"O'Neill", "Meier", "Schulz"};
        QTest::newRow("apostrophes in lines")
            << "Kinder's Menü\r\nErwachsenen-Menü\nSenioren-Menü's"
            << QStringList{"Kinder's Menü", "Erwachsenen-Menü", "Senioren-Menü's"};
        QTest::newRow("leading quote never closed") << "'Premium#Basic" << QStringList{"'Premium", "Basic"};
        QTest::newRow("quoted entry in the middle") << "x#'y#z'#w" << QStringList{"x", "'y#z'", "w"};
        // The blank, tab and line break before the quote are skipped, so the quote still starts
        // the entry.
        QTest::newRow("quote after the skipped start") << " \t\r\n\"a#b\"#c" << QStringList{"\"a#b\"", "c"};
        // A quote opens a quoted entry only when its partner on the same line ends the entry.
        QTest::newRow("text after the closing quote") << "'a#b'c#d" << QStringList {"'a", "b'c", "d"};
        // The next apostrophe after the one opening '90er is followed by n, so it is no partner.
        QTest::newRow("'90er, then an apostrophe in a later entry")
            << "'90er Edition#Rock'n'Roll#Jazz" << QStringList {"'90er Edition", "Rock'n'Roll", "Jazz"};
        QTest::newRow("'s Lädle") << "'s Lädle#Kinder's Menü#Senioren"
                                  << QStringList {"'s Lädle", "Kinder's Menü", "Senioren"};
        QTest::newRow("'s-Hertogenbosch and O'Neill")
            << "'s-Hertogenbosch#Amsterdam#O'Neill" << QStringList {"'s-Hertogenbosch", "Amsterdam", "O'Neill"};
        // The apostrophe in Kinder's is on a later line, so it cannot close the first entry.
        QTest::newRow("partner on a later line")
            << "'n Becher\nKinder's Größe\nGroß" << QStringList {"'n Becher", "Kinder's Größe", "Groß"};
        QTest::newRow("partner right after a line break") << "'a\nb'#c" << QStringList {"'a", "b'", "c"};
        // CR LF ends the line before the partner, so the text splits there.
        QTest::newRow("partner after CR LF") << "\"a\r\nb\"" << QStringList {"\"a", "b\""};
        QTest::newRow("text after the partner") << "\"a#b\" c#d" << QStringList {"\"a", "b\" c", "d"};
        // The blank after the partner stays in the entry.
        QTest::newRow("blanks after the partner stay") << "'5#6 cm' #M" << QStringList {"'5#6 cm' ", "M"};
        QTest::newRow("partner, blanks, line break") << "'5#6' \r\nM" << QStringList {"'5#6' ", "M"};
        QTest::newRow("partner at the end") << "x#'y#z'" << QStringList {"x", "'y#z'"};
        // A tab counts as text, not as a blank, so the quote after b closes nothing.
        QTest::newRow("a tab after the partner is text") << "'a#b'\t#c" << QStringList {"'a", "b'\t", "c"};
        // The quote at index 2 is followed by b, so it is no partner, and the later quote after c
        // is not tried.
        QTest::newRow("only the next same quote counts") << "'a'b#c'" << QStringList {"'a'b", "c'"};
        QTest::newRow("quoted names with text after them")
            << "\"Classic\" Pizza#\"Special\" Pizza#Salat"
            << QStringList {"\"Classic\" Pizza", "\"Special\" Pizza", "Salat"};
        // Trailing blanks stay, leading ones are skipped.
        QTest::newRow("blanks before a separator stay") << "a  #  b" << QStringList{"a  ", "b"};
        // CR LF, LF and CR each end an entry; the tab before grün is skipped.
        QTest::newRow("lines") << "rot\r\n\tgrün\nblau\r" << QStringList{"rot", "grün", "blau"};
        // Only blanks, separators and line breaks give no entries.
        QTest::newRow("separators and blanks only") << " # \r\n # " << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("blank then hash then M") << " #M" << QStringList{"M"};
    }
    void choiceList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        QCOMPARE(splitChoiceList(text), entries);
    }

    // Expected rows are rowHead with the label, the control, the after-label behind a blank, and
    // the closing cells with CR LF.
    void rows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("css");
        QTest::addColumn<QString>("expected");
        const QString einzInput = QStringLiteral("<input type=\"text\" name=\"plz\" value=\"12345\" size=\"10\" maxlength=\"5\"");
        // VorgabeLoeschen adds the onfocus handler that clears the field.
        QTest::newRow("einz") << "einz" << false
                              << rowHead("PLZ") + einzInput + " onfocus=\"this.value = '';\"> (5)</td></tr>\r\n";
        // With CSS the class comes between maxlength and the focus handler.
        QTest::newRow("einz css: class before focus handler")
            << "einz" << true
            << rowHead("PLZ") + einzInput + " class=\"field\" onfocus=\"this.value = '';\"> (5)</td></tr>\r\n";
        // Empty size and maximum length still write their attributes, with empty values.
        QTest::newRow("einz empty attributes stay")
            << "einzPlain" << false
            << rowHead("PLZ") + "<input type=\"text\" name=\"plz\" value=\"12345\" size=\"\" maxlength=\"\"> (5)</td></tr>\r\n";
        QTest::newRow("pass") << "pass" << false
                              << rowHead("Kennwort")
                + "<input type=\"password\" name=\"pw\" value=\"\" size=\"8\" maxlength=\"\" onfocus=\"this.value = '';\"> geheim</td></tr>\r\n";
        QTest::newRow("pass css") << "pass" << true
                                  << rowHead("Kennwort")
                + "<input type=\"password\" name=\"pw\" value=\"\" size=\"8\" maxlength=\"\" class=\"field\" onfocus=\"this.value = '';\"> geheim</td></tr>\r\n";
        // Both keyup and input call the counter, so typed and pasted text are counted; the counter
        // box starts at the limit 200.
        QTest::newRow("mehrz")
            << "mehrz" << false
            << rowHead("Nachricht") +
                   "<textarea name=\"msg\" cols=\"40\" rows=\"5\" onfocus=\"this.value = '';\" "
                   "onkeyup=\"javascript:zaehle_msg()\" oninput=\"javascript:zaehle_msg()\" >Hallo</textarea> Text"
                   "<br><input name=\"anzeige_msg\" type=\"text\" size=\"8\" readonly value=\"200\"> Zeichen "
                   "übrig</td></tr>\r\n";
        // With CSS both the text area and the counter box carry the class.
        QTest::newRow("mehrz css")
            << "mehrz" << true
            << rowHead("Nachricht") +
                   "<textarea name=\"msg\" cols=\"40\" rows=\"5\" class=\"field\" onfocus=\"this.value = '';\" "
                   "onkeyup=\"javascript:zaehle_msg()\" oninput=\"javascript:zaehle_msg()\" >Hallo</textarea> Text"
                   "<br><input name=\"anzeige_msg\" type=\"text\" size=\"8\" readonly value=\"200\" class=\"field\"> "
                   "Zeichen übrig</td></tr>\r\n";
        // Without a limit there are no handlers and the counter box is empty, though the box and
        // its text still appear.
        QTest::newRow("mehrz without limit: no key handler, empty counter")
            << "mehrzNoLimit" << false
            << rowHead("Nachricht")
                + "<textarea name=\"msg\" cols=\"40\" rows=\"5\">Hallo</textarea> Text"
                  "<br><input name=\"anzeige_msg\" type=\"text\" size=\"8\" readonly value=\"\"> Zeichen übrig</td></tr>\r\n";
        // Each button gets the entry as value and as text, then <br> and CR LF; the preset rot
        // checks no button.
        QTest::newRow("radio") << "radio" << false
                               << rowHead("Farbe")
                + crlfLines({"<input type=\"radio\" name=\"farbe\" value=\"rot\">rot<br>",
                             "<input type=\"radio\" name=\"farbe\" value=\"grün\">grün<br>",
                             "<input type=\"radio\" name=\"farbe\" value=\"blau\">blau<br>", "!</td></tr>"});
        // On one line the <br> is left out; the class follows the value.
        QTest::newRow("radio css one line") << "radioLine" << true
                                            << rowHead("Farbe")
                + crlfLines({"<input type=\"radio\" name=\"farbe\" value=\"rot\" class=\"field\">rot",
                             "<input type=\"radio\" name=\"farbe\" value=\"grün\" class=\"field\">grün",
                             "<input type=\"radio\" name=\"farbe\" value=\"blau\" class=\"field\">blau", "!</td></tr>"});
        // With no entries only the after-label follows the row head.
        QTest::newRow("radio without entries") << "radio0" << false << rowHead("Farbe") + "!</td></tr>\r\n";
        // Options carry only their text; the preset M selects none.
        QTest::newRow("drop") << "drop" << false
                              << rowHead("Größe")
                + crlfLines({"<select name=\"gr\" size=\"1\"><option>S</option>", "<option>M</option>",
                             "<option>L</option>", "</select> cm</td></tr>"});
        QTest::newRow("drop css") << "drop" << true
                                  << rowHead("Größe")
                + crlfLines({"<select name=\"gr\" size=\"1\" class=\"field\"><option>S</option>", "<option>M</option>",
                             "<option>L</option>", "</select> cm</td></tr>"});
        // A check box is written with type Checkbox.
        QTest::newRow("check") << "check" << false
                               << rowHead("AGB") + "<input type=\"Checkbox\" name=\"agb\" value=\"x\"> gelesen</td></tr>\r\n";
        QTest::newRow("check css")
            << "check" << true
            << rowHead("AGB") + "<input type=\"Checkbox\" name=\"agb\" value=\"x\" class=\"field\"> gelesen</td></tr>\r\n";
        QTest::newRow("file") << "file" << false
                              << rowHead("Datei") + "<input type=\"file\" name=\"datei\" value=\"\" size=\"30\"> max</td></tr>\r\n";
        QTest::newRow("file css")
            << "file" << true
            << rowHead("Datei") + "<input type=\"file\" name=\"datei\" value=\"\" size=\"30\" class=\"field\"> max</td></tr>\r\n";
        // A heading spans both columns and has no control, so CSS changes nothing.
        const QString zw = crlfLines({"<tr>", "<td colspan=\"2\" align=\"left\" height=\"40px\" valign=\"bottom\"><b>Adresse</b></td>", "</tr>"});
        QTest::newRow("zw") << "zw" << false << zw;
        QTest::newRow("zw ignores css") << "zw" << true << zw;
        // The calendar input is followed by a script whose callback writes the formatted date into
        // the field and closes the calendar.
        const QString calScript = crlfLines({
            "\t<script language=\"JavaScript\" type=\"text/javascript\">",
            "    <!--",
            "\t    function datum_Callback(date, month, year) {",
            "\t        document.forms['TarvFORM'].datum.value = formatDate(date, month, year);",
            "\t        datum_Cal.toggleCal();",
            "\t    }",
            "     datum_Cal = new DynCal('datum_Cal', 'datum_Callback',2000,2030);",
            "   //-->",
            "   </script>",
            "</td></tr>",
        });
        QTest::newRow("cal") << "cal" << false
                             << rowHead("Datum") + "<input type=\"text\" name=\"datum\" value=\"\" size=\"10\" maxlength=\"\" onfocus=\"this.value = '';\"> " + calScript;
        QTest::newRow("cal css")
            << "cal" << true
            << rowHead("Datum") + "<input type=\"text\" name=\"datum\" value=\"\" size=\"10\" maxlength=\"\" class=\"field\" onfocus=\"this.value = '';\"> " + calScript;
        // Each box writes its own line with its value, x where no preset is set.
        QTest::newRow("list") << "list" << false
                              << rowHead("Extras")
                + crlfLines({"<input type=\"Checkbox\" name=\"a\" value=\"x\"> Alpha<br>",
                             "<input type=\"Checkbox\" name=\"b\" value=\"ja\"> Beta<br>", "</td></tr>"});
        QTest::newRow("list css") << "list" << true
                                  << rowHead("Extras")
                + crlfLines({"<input type=\"Checkbox\" name=\"a\" value=\"x\" class=\"field\"> Alpha<br>",
                             "<input type=\"Checkbox\" name=\"b\" value=\"ja\" class=\"field\"> Beta<br>", "</td></tr>"});
    }
    void rows()
    {
        QFETCH(QString, kind);
        QFETCH(bool, css);
        QFETCH(QString, expected);
        QCOMPARE(sample(kind)->GenCode(css), expected);
    }

    // Quotes in shop data leave every entry its own control on the page: an inch mark, an
    // apostrophe inside or at the start of an entry. A quoted entry keeps its "#".
    void quotesInChoiceEntriesOnThePage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("felder");
        QTest::addColumn<QStringList>("entries");
        const QString lädle = QStringLiteral("'s Lädle#Kinder's Menü#Senioren");
        const QStringList lädleEntries {"'s Lädle", "Kinder's Menü", "Senioren"};
        const QString lines = QStringLiteral("'n Becher\r\nKinder's Größe\r\nGroß");
        const QStringList lineEntries {"'n Becher", "Kinder's Größe", "Groß"};
        for (const char *kind : {"radio", "drop", "select"}) {
            QTest::addRow("%s: inch marks", kind)
                << kind << "Rohr 3,5\"#Rohr 5\"#Rohr 8\"" << QStringList {"Rohr 3,5\"", "Rohr 5\"", "Rohr 8\""};
            QTest::addRow("%s: 's Lädle", kind) << kind << lädle << lädleEntries;
            QTest::addRow("%s: apostrophes on lines", kind) << kind << lines << lineEntries;
            QTest::addRow("%s: '90er", kind)
                << kind << "'90er Edition#Rock'n'Roll#Jazz" << QStringList {"'90er Edition", "Rock'n'Roll", "Jazz"};
            // A quoted entry keeps its # and the blank after its partner.
            QTest::addRow("%s: quoted entry", kind) << kind << "'5#6 cm' #M" << QStringList {"'5#6 cm' ", "M"};
        }
    }
    void quotesInChoiceEntriesOnThePage()
    {
        QFETCH(QString, kind);
        QFETCH(QString, felder);
        QFETCH(QStringList, entries);
        QString page;
        QRegularExpression shown;
        if (kind == QLatin1String("radio")) {
            TRadioField radio;
            radio.Name = QStringLiteral("wahl");
            radio.Felder = felder;
            page = radio.GenCode(false);
            // A capture cannot cross a line break, so two entries merged into one control would
            // show up as one capture.
            shown.setPattern(QStringLiteral("<input type=\"radio\" name=\"wahl\" value=\"[^\"]*\">([^\r\n]*)<br>\r\n"));
        } else if (kind == QLatin1String("drop")) {
            TDropDownField list;
            list.Name = QStringLiteral("wahl");
            list.Groesse = QStringLiteral("1");
            list.Felder = felder;
            page = list.GenCode(false);
            shown.setPattern(QStringLiteral("<option>([^\r\n]*)</option>\r\n"));
        } else {
            // A select option takes its entries from defaultWert.
            TSelectOption option;
            option.defaultWert = felder;
            page = option.generateHTML(false, 0, 0, TArtikelField(), testContext());
            shown.setPattern(QStringLiteral("<option>([^\r\n]*)</option>\r\n"));
        }
        QStringList controls;
        // Captures are collected in page order, so order is checked too.
        for (auto it = shown.globalMatch(page); it.hasNext();)
            controls << it.next().captured(1);
        QCOMPARE(controls, entries);
    }

    // A quote in a default value or choice entry must not end the attribute early.
    void quoteInAttributeValues()
    {
        TEinzField e;
        e.Name = QStringLiteral("z");
        e.Vorgabewert = QStringLiteral("Zoll 19\" & <mehr>");
        // Only the double quote becomes &quot;; & and < stay inside the attribute.
        QVERIFY(e.GenCode(false).contains("value=\"Zoll 19&quot; & <mehr>\""));

        TRadioField r;
        r.Name = QStringLiteral("z");
        r.Felder = QStringLiteral("19\" breit");
        // The value attribute is escaped, the visible text after it is not.
        QVERIFY(r.GenCode(false).contains("value=\"19&quot; breit\">19\" breit<br>"));

        TCheckBoxField c;
        c.Vorgabewert = QStringLiteral("\"ja\"");
        QVERIFY(c.GenCode(false).contains("value=\"&quot;ja&quot;\""));

        TPassField p;
        p.Vorgabewert = QStringLiteral("a\"b");
        QVERIFY(p.GenCode(false).contains("value=\"a&quot;b\""));
    }

    void checks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("checkType");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("expected");
        // Shared end of the text field checks: the default alert is the txtCalender3 text, the
        // label and the txtCalender4 text, then focus and return false.
        const QString tail = crlfLines({"alert(\"[txtCalender3] PLZ [txtCalender4]\");", "document.TarvFORM.plz.focus();",
                                        "return false;", "}"});
        // The two blanks before the brace are part of the output.
        const QString empty = QStringLiteral("if(document.TarvFORM.plz.value == \"\")  {\r\n");
        // Check types outside 1 to 3 give the empty-field check.
        QTest::newRow("einz 0") << "einz" << 0 << "" << empty + tail;
        QTest::newRow("einz -1 acts as 0") << "einz" << -1 << "" << empty + tail;
        QTest::newRow("einz 4 acts as 0") << "einz" << 4 << "" << empty + tail;
        QTest::newRow("einz -7 acts as 0") << "einz" << -7 << "" << empty + tail;
        // A windows-1252 page: domain labels take the letters the page can send.
        const QString l = QStringLiteral("\\u00AA\\u00B5\\u00BA\\u00C0-\\u00D6\\u00D8-\\u00F6\\u00F8-\\u00FF"
                                         "\\u0152\\u0153\\u0160\\u0161\\u0178\\u017D\\u017E\\u0192\\u02C6");
        // The lookahead limits the address to 1 to 254 allowed characters; the local part is
        // dot-separated runs; each domain label has 1 to 63 characters (one, up to 61 more, one)
        // and starts and ends without a hyphen; the last label has 2 to 63 letters.
        QTest::newRow("einz 1 e-mail") << "einz" << 1 << ""
                                       << "if(!document.TarvFORM.plz.value.match(/^(?=[A-Za-z0-9_%+.@" + l +
                                              "-]{1,254}$)"
                                              "[A-Za-z0-9_%+-]+(?:\\.[A-Za-z0-9_%+-]+)*@(?:[A-Za-z0-9" +
                                              l + "](?:[A-Za-z0-9" + l +
                                              "-]{0,61}"
                                              "[A-Za-z0-9" +
                                              l + "])?\\.)+[A-Za-z" + l + "][A-Za-z" + l + "]{1,62}$/))  {\r\n" + tail;
        // Type 2 swaps a comma for a dot before isNaN, so 3,5 passes, and refuses an empty field
        // too.
        QTest::newRow("einz 2 number")
            << "einz" << 2 << ""
            << "if((isNaN(str_replace(\",\",\".\",document.TarvFORM.plz.value))) || (document.TarvFORM.plz.value == \"\"))  {\r\n" + tail;
        // Type 3 refuses text shorter than MinPflichtLaenge, here 4.
        QTest::newRow("einz 3 minimum 4") << "einz" << 3 << ""
                                          << "if(document.TarvFORM.plz.value.length < 4)  {\r\n" + tail;
        QTest::newRow("einz own message")
            << "einz" << 0 << "Bitte PLZ!"
            << empty + crlfLines({"alert(\"Bitte PLZ!\");", "document.TarvFORM.plz.focus();", "return false;", "}"});
        const QString passCheck = crlfLines({"if(document.TarvFORM.pw.value == \"\")  {",
                                             "alert(\"[txtCalender3] Kennwort [txtCalender4]\");",
                                             "document.TarvFORM.pw.focus();", "return false;", "}"});
        QTest::newRow("pass") << "pass" << 0 << "" << passCheck;
        QTest::newRow("mehrz") << "mehrz" << 0 << ""
                               << crlfLines({"if(document.TarvFORM.msg.value == \"\")  {",
                                             "alert(\"[txtCalender3] Nachricht [txtCalender4]\");",
                                             "document.TarvFORM.msg.focus();", "return false;", "}"});
        QTest::newRow("file") << "file" << 0 << "Datei fehlt"
                              << crlfLines({"if(document.TarvFORM.datei.value == \"\")  {", "alert(\"Datei fehlt\");",
                                            "document.TarvFORM.datei.focus();", "return false;", "}"});
        // The calendar always gets the empty-field check; check type 1 does not make it an e-mail
        // check.
        QTest::newRow("cal ignores check type") << "cal" << 1 << ""
                                                << crlfLines({"if(document.TarvFORM.datum.value == \"\")  {",
                                                              "alert(\"[txtCalender3] Datum [txtCalender4]\");",
                                                              "document.TarvFORM.datum.focus();", "return false;", "}"});
        // A group of buttons is a list in the browser: the check loops over it and refuses when
        // none is checked.
        const QString radioHead = crlfLines({"var Option = false;", "for (i = 0;  i < document.TarvFORM.farbe.length;  i++)",
                                             "  {", "    if (document.TarvFORM.farbe[ i ].checked)",
                                             "        Option = true;", "  }", "  if (!Option)", "  {"});
        QTest::newRow("radio") << "radio" << 0 << ""
                               << radioHead + crlfLines({"alert(\"[txtRadioButtons0] Farbe \");", "    return (false);", "  }"});
        QTest::newRow("radio own message")
            << "radio" << 0 << "Farbe!" << radioHead + crlfLines({"alert(\"Farbe!\");", "    return (false);", "  }"});
        // One button is no list in the browser: test the control.
        const QString single = crlfLines({"var Option = false;", "if (document.TarvFORM.farbe.checked)",
                                          "        Option = true;", "  if (!Option)", "  {",
                                          "alert(\"[txtRadioButtons0] Farbe \");", "    return (false);", "  }"});
        QTest::newRow("radio single entry") << "radio1" << 0 << "" << single;
        // No button could ever be ticked: a check would refuse every order.
        QTest::newRow("radio no entry") << "radio0" << 0 << "" << "";
        // Size 1 is a drop-down: index 0, the first entry, is refused.
        QTest::newRow("drop size 1") << "drop" << 0 << ""
                                     << crlfLines({"if (document.TarvFORM.gr.selectedIndex < 1)", "{",
                                                   "alert(\"Bitte wählen Sie etwas im Feld Größe aus!\");",
                                                   "document.TarvFORM.gr.focus();", "return (false);", "}"});
        // A check box refuses when unticked, with txtCheckbox1, label, txtCheckbox2.
        QTest::newRow("check") << "check" << 0 << ""
                               << crlfLines({"if(document.TarvFORM.agb.checked  == false)", "    {",
                                             "alert(\"[txtCheckbox1] AGB [txtCheckbox2]\");",
                                             "     document.TarvFORM.agb.focus();", "     return false;", "    }"});
        QTest::newRow("zw") << "zw" << 0 << "" << "";
        // Box b is mandatory, so its own check follows the group's.
        const QString entryCheck = crlfLines({"if(document.TarvFORM.b.checked  == false)", "    {",
                                              "alert(\"[txtCheckbox1] Beta [txtCheckbox2]\");",
                                              "     document.TarvFORM.b.focus();", "     return false;", "    }"});
        // The group passes when any box is ticked, otherwise alerts its own message; optional box
        // a has no check of its own.
        QTest::newRow("list") << "list" << 0 << "Mindestens eins!"
                              << crlfLines({"{", "\t  $check = false;",
                                            "\tif (document.TarvFORM.a.checked) $check = true;",
                                            "\tif (document.TarvFORM.b.checked) $check = true;", "\tif ($check==false)",
                                            "\t{", "\t\talert(\"Mindestens eins!\");", "\t\treturn false;", "\t}", "}", ""})
                + entryCheck;
        // Without an own message the label appears in escaped double quotes between
        // txtCheckboxList0 and txtCheckboxList1.
        QTest::newRow("list default message")
            << "list" << 0 << ""
            << crlfLines({"{", "\t  $check = false;", "\tif (document.TarvFORM.a.checked) $check = true;",
                          "\tif (document.TarvFORM.b.checked) $check = true;", "\tif ($check==false)", "\t{",
                          "\t\talert(\"[txtCheckboxList0] \\\"Extras\\\" [txtCheckboxList1]\");", "\t\treturn false;",
                          "\t}", "}", ""})
                + entryCheck;
    }
    void checks()
    {
        QFETCH(QString, kind);
        QFETCH(int, checkType);
        QFETCH(QString, meldung);
        QFETCH(QString, expected);
        // Meldung is set on every kind; the check type only on the einz rows, and the minimum
        // length 4 for type 3.
        auto f = sample(kind);
        f->Meldung = meldung;
        if (auto *e = dynamic_cast<TEinzField *>(f.get()); e && kind == QLatin1String("einz"))
            e->PflichtFeldTyp = checkType;
        if (auto *e = dynamic_cast<TEinzField *>(f.get()); e && checkType == 3)
            e->MinPflichtLaenge = 4;
        QCOMPARE(f->GenScript(testContext()), expected);
    }

    void dropDownThreshold_data()
    {
        QTest::addColumn<QString>("groesse");
        // threshold is the index below which the page check refuses: 1 where the browser shows a
        // drop-down, 0 for a list box.
        QTest::addColumn<QString>("threshold");
        // The size as the browser reads it: blanks, an optional sign, the leading digits.
        // Below 2, or no number at all, it shows a drop-down whose first entry is selected.
        for (const char *dropDown : {"", "0", "1", "01", " 1", "\t1", "k4a4", "-5", "- 5", "+ 5", "1.9", "\u00a05",
                                     "\xef\xbc\x95", "0x5", "4294967296", "99999999999999999999"})
            QTest::addRow("drop-down \"%s\"", dropDown) << QString::fromUtf8(dropDown) << "1";
        // 4a reads as 4, 2.5 as 2 and 0005 as 5; the blanks, CR LF and form feed before 3 are
        // skipped.
        for (const char *listBox : {"2", "5", "4a", " 12", "\r\n\f 3", "+5", "2.5", "0005", "4294967295"})
            QTest::addRow("list box \"%s\"", listBox) << QString::fromUtf8(listBox) << "0";
    }
    // The page and the server refuse the first entry exactly where the browser shows a drop-down.
    void dropDownThreshold()
    {
        QFETCH(QString, groesse);
        QFETCH(QString, threshold);
        TDropDownField d;
        d.Name = QStringLiteral("x");
        d.Felder = QStringLiteral("A#B");
        d.Groesse = groesse;
        d.Pflicht = true;
        // selectSizeShowsDropDown, the page check and the server check must agree; the server
        // check compares with the first entry A only for a drop-down.
        QCOMPARE(selectSizeShowsDropDown(groesse), threshold == QLatin1String("1"));
        QVERIFY(d.GenScript(testContext()).startsWith("if (document.TarvFORM.x.selectedIndex < " + threshold + ")\r\n"));
        QCOMPARE(d.GenFormCheckPHP(testContext()).contains(QLatin1String("== \"A\"")), threshold == QLatin1String("1"));
        // The page writes the size as it is.
        QVERIFY(d.GenCode(false).contains(QStringLiteral(" size=\"") + groesse + QStringLiteral("\">")));
    }

    // With the group optional only b's own check remains, as b is still mandatory.
    void groupNotMandatoryOnlyEntryChecks()
    {
        auto f = sample(QStringLiteral("list"));
        f->Pflicht = false;
        auto &list = static_cast<TCheckBoxList &>(*f);
        QCOMPARE(f->GenScript(testContext()), list.ListCheckboxes[1]->GenScript(testContext()));
    }

    // A mandatory choice with nothing a visitor can choose has no check that could pass: it
    // yields none, on the page or on the server. Entries are counted as the row shows them.
    void impossibleMandatoryChecks_data()
    {
        // felder is the entry text, or for a group the number of boxes; canPass says whether any
        // choice could satisfy the check.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("felder"); // check boxes of a group: their number
        QTest::addColumn<QString>("groesse");
        QTest::addColumn<bool>("canPass");
        QTest::newRow("radio, empty list") << "radio" << "" << "" << false;
        QTest::newRow("radio, only #") << "radio" << "#" << "" << false;
        QTest::newRow("radio, only blanks") << "radio" << "  \t " << "" << false;
        QTest::newRow("radio, separators, blanks and line breaks") << "radio" << " # \r\n#" << "" << false;
        QTest::newRow("radio, one entry") << "radio" << "ja" << "" << true;
        // A quoted blank is an entry, so it can be ticked.
        QTest::newRow("radio, quoted blank") << "radio" << "' '" << "" << true;
        QTest::newRow("drop-down 1, no entry") << "drop" << "" << "1" << false;
        // A size-1 drop-down refuses its first entry, so one entry leaves nothing to pass with.
        QTest::newRow("drop-down 1, one entry") << "drop" << "Bitte wählen" << "1" << false;
        QTest::newRow("drop-down 1, one entry among separators") << "drop" << "# Bitte wählen # #" << "1" << false;
        QTest::newRow("drop-down 1, two entries") << "drop" << "Bitte wählen#A" << "1" << true;
        // Size 0 is a drop-down as well.
        QTest::newRow("drop-down 0, one entry") << "drop" << "Bitte wählen" << "0" << false;
        QTest::newRow("drop-down 0, two entries") << "drop" << "Bitte wählen#A" << "0" << true;
        QTest::newRow("empty size, no entry") << "drop" << "#" << "" << false;
        QTest::newRow("empty size is a drop-down: one entry") << "drop"
                                                              << "A"
                                                              << "" << false;
        QTest::newRow("empty size, two entries") << "drop"
                                                 << "A#B"
                                                 << "" << true;
        QTest::newRow("size \"k4a4\" is a drop-down: one entry") << "drop"
                                                                 << "A"
                                                                 << "k4a4" << false;
        QTest::newRow("size \" 1\" is a drop-down: one entry") << "drop"
                                                               << "A"
                                                               << " 1" << false;
        // A list box starts with nothing selected and accepts any entry, so one entry suffices but
        // none does not.
        QTest::newRow("list box 5, no entry") << "drop" << "" << "5" << false;
        QTest::newRow("list box 5, one entry") << "drop" << "A" << "5" << true;
        QTest::newRow("size \"4a\" is a list box: one entry") << "drop"
                                                              << "A"
                                                              << "4a" << true;
        // The quoted text is one entry, the refused first one.
        QTest::newRow("drop-down, one quoted entry") << "drop"
                                                     << "'Bitte#wählen'"
                                                     << "1" << false;
        // The apostrophe in Rock'n is followed by n, so '90er is no quoted entry and two entries
        // remain.
        QTest::newRow("drop-down, '90er and Rock'n'Roll") << "drop"
                                                          << "'90er#Rock'n'Roll"
                                                          << "1" << true;
        QTest::newRow("group without boxes") << "group" << "0" << "" << false;
        QTest::newRow("group with one box") << "group" << "1" << "" << true;
    }
    void impossibleMandatoryChecks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, felder);
        QFETCH(QString, groesse);
        QFETCH(bool, canPass);
        std::unique_ptr<TFormField> f;
        if (kind == QLatin1String("radio")) {
            auto r = std::make_unique<TRadioField>();
            r->Felder = felder;
            f = std::move(r);
        } else if (kind == QLatin1String("drop")) {
            auto d = std::make_unique<TDropDownField>();
            d->Felder = felder;
            d->Groesse = groesse;
            f = std::move(d);
        } else {
            auto g = std::make_unique<TCheckBoxList>();
            // Only the number of boxes matters, not their names.
            for (int i = 0; i < felder.toInt(); ++i) {
                g->ListCheckboxes.push_back(std::make_unique<TCheckBoxFieldSimple>());
                g->ListCheckboxes.back()->Name = QStringLiteral("box");
            }
            f = std::move(g);
        }
        f->Name = QStringLiteral("wahl");
        f->Beschriftung = QStringLiteral("Wahl");
        f->Pflicht = true;
        // Where the check cannot pass, neither the page nor the server check is written.
        QCOMPARE(f->MandatoryCheckCanPass(), canPass);
        QCOMPARE(f->GenScript(testContext()).isEmpty(), !canPass);
        QCOMPARE(f->GenFormCheckPHP(testContext()).isEmpty(), !canPass);
    }

    // Alert texts must survive inside the script string literal unchanged for the visitor.
    void alertTextsAreEscaped_data()
    {
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("alert");
        QTest::newRow("quote, backslash, line break, end tag")
            << "Er sagt \"Hallo\" \\ ok\r\n</script>" << "X" << "alert(\"Er sagt \\\"Hallo\\\" \\\\ ok\\r\\n<\\/script>\");";
        QTest::newRow("label with quote in default message")
            << "" << "Zoll 19\"" << "alert(\"[txtCalender3] Zoll 19\\\" [txtCalender4]\");";
        // Inside a double-quoted string an apostrophe needs no escaping.
        QTest::newRow("single quote stays") << "it's" << "X" << "alert(\"it's\");";
    }
    void alertTextsAreEscaped()
    {
        QFETCH(QString, meldung);
        QFETCH(QString, label);
        QFETCH(QString, alert);
        TEinzField e;
        e.Name = QStringLiteral("n");
        e.Meldung = meldung;
        e.Beschriftung = label;
        QCOMPARE(e.GenScript(testContext()).split("\r\n").at(1), alert);
    }

    void langTextsAreEscaped()
    {
        TGenContext ctx = testContext();
        // Language texts holding a double quote must be escaped like the label: Bitte \" for
        // txtCheckbox1, \" an for any other key.
        ctx.lang = [](const QString &key) { return key == QLatin1String("txtCheckbox1") ? QStringLiteral("Bitte \"") : QStringLiteral("\" an"); };
        TCheckBoxField c;
        c.Name = QStringLiteral("c");
        c.Beschriftung = QStringLiteral("AGB");
        QVERIFY(c.GenScript(ctx).contains("alert(\"Bitte \\\" AGB \\\" an\");\r\n"));
    }

    void defaultMessagesFromLangIni()
    {
        // Points the application folder at the test resources, so LanguageIni reads the language
        // file from there.
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        const QString before = LanguageIni::text(QStringLiteral("txtCalender3"));
        const QString after = LanguageIni::text(QStringLiteral("txtCalender4"));
        QVERIFY(!before.isEmpty());
        QVERIFY(!after.isEmpty());
        TEinzField e;
        e.Name = QStringLiteral("plz");
        e.Beschriftung = QStringLiteral("PLZ");
        // With a default TGenContext the alert must hold the texts LanguageIni gives for both
        // keys.
        QVERIFY(e.GenScript(TGenContext()).contains("alert(\"" + before + " PLZ " + after + "\");"));
    }

    void cookies_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("restore");
        QTest::addColumn<QString>("store");
        // A text field is stored escaped under its name and restored only when the cookie is
        // non-empty.
        QTest::newRow("einz") << "einz"
                              << crlfLines({"   if (GetCookie(\"plz\")) document.TarvFORM.plz.value = GetCookie(\"plz\");", ""})
                              << crlfLines({"   cookie_plz = 'plz=' + escape(document.TarvFORM.plz.value);",
                                            "   document.cookie = cookie_plz;", ""});
        QTest::newRow("cal") << "cal"
                             << crlfLines({"   if (GetCookie(\"datum\")) document.TarvFORM.datum.value = GetCookie(\"datum\");", ""})
                             << crlfLines({"   cookie_datum = 'datum=' + escape(document.TarvFORM.datum.value);",
                                           "   document.cookie = cookie_datum;", ""});
        QTest::newRow("mehrz") << "mehrz"
                               << crlfLines({"   if (GetCookie(\"msg\")) document.TarvFORM.msg.value = GetCookie(\"msg\");", ""})
                               << crlfLines({"   cookie_msg = 'msg=' + escape(document.TarvFORM.msg.value);",
                                             "   document.cookie = cookie_msg;", ""});
        // A password is never stored, though the sample sets Cookie.
        QTest::newRow("pass never stores") << "pass" << "" << "";
        // A group stores the ticked button's index and restores only a non-empty index whose
        // button exists.
        QTest::newRow("radio") << "radio"
                               << crlfLines({"    ifarbe = GetCookie(\"farbe\");",
                                             "if (ifarbe != \"\" && document.TarvFORM.farbe[ifarbe])   "
                                             "document.TarvFORM.farbe[ifarbe].checked  = true;",
                                             ""})
                               << crlfLines({"    for (i = 0;  i < document.TarvFORM.farbe.length;  i++)", "\t\t{",
                                             "\t\t  if (document.TarvFORM.farbe[i].checked)", "\t\t  {",
                                             "\t\t      cookie_farbe = 'farbe=' + i;",
                                             "\t\t      document.cookie = cookie_farbe;", "\t\t  }", "\t\t}", ""});
        // A single button stores 0 when ticked and is ticked back only for cookie 0.
        QTest::newRow("radio single entry")
            << "radio1"
            << crlfLines({"    ifarbe = GetCookie(\"farbe\");",
                          "if (ifarbe == \"0\")   document.TarvFORM.farbe.checked  = true;", ""})
            << crlfLines({"    if (document.TarvFORM.farbe.checked)", "\t\t{", "\t\t    cookie_farbe = 'farbe=0';",
                          "\t\t    document.cookie = cookie_farbe;", "\t\t}", ""});
        QTest::newRow("radio no entry: nothing to remember") << "radio0" << "" << "";
        // A drop-down stores its selected index and sets it back from a non-empty cookie.
        QTest::newRow("drop")
            << "drop"
            << crlfLines({"   if (GetCookie(\"gr\")) document.TarvFORM.gr.selectedIndex = GetCookie(\"gr\");", ""})
            << crlfLines({"   cookie_gr = 'gr=' + document.TarvFORM.gr.selectedIndex;", "   document.cookie = cookie_gr;", ""});
        // A check box stores true or false and is ticked back only for true.
        const QString checkRestore = crlfLines({"   if (GetCookie(\"agb\") == 'true') document.TarvFORM.agb.checked  = true;", ""});
        const QString checkStore = crlfLines({"   if (document.TarvFORM.agb.checked) cookie_agb = 'agb=true';",
                                              "   else cookie_agb = 'agb=false';", "   document.cookie = cookie_agb;", ""});
        QTest::newRow("check") << "check" << checkRestore << checkStore;
        QTest::newRow("file") << "file" << "" << "";
        QTest::newRow("zw") << "zw" << "" << "";
        // Only box a has Cookie set, so only a's lines appear.
        QTest::newRow("list: entries with Cookie only")
            << "list"
            << crlfLines({"   if (GetCookie(\"a\") == 'true') document.TarvFORM.a.checked  = true;", ""})
            << crlfLines({"   if (document.TarvFORM.a.checked) cookie_a = 'a=true';", "   else cookie_a = 'a=false';",
                          "   document.cookie = cookie_a;", ""});
    }
    void cookies()
    {
        QFETCH(QString, kind);
        QFETCH(QString, restore);
        QFETCH(QString, store);
        auto f = sample(kind);
        QCOMPARE(f->GenSetCookieValues(), restore);
        QCOMPARE(f->GenSetCookie(), store);
    }

    void counterScript()
    {
        auto f = sample(QStringLiteral("mehrz"));
        auto &m = static_cast<TMehrzField &>(*f);
        // vorn is the length of the prefix shared by new and last accepted text, hinten that of
        // the common end within the rest; ende keeps as many new characters as the limit 200
        // allows and steps back once rather than split a surrogate pair. The rest is dropped, the
        // caret goes to ende if focused, the text is remembered and the counter set; the pageshow
        // listener counts a preset once the page shows.
        const QString withCounter = crlfLines({
            "<script type=\"text/javascript\">",
            "<!--",
            "var formfeld_msg = \"\";",
            "function zaehle_msg()",
            "{",
            "\tvar feld = window.document.TarvFORM.msg;",
            "\tvar neu = feld.value;",
            "\tif (neu.length>200)",
            "\t{",
            "\t\tvar alt = formfeld_msg, vorn = 0, hinten = 0;",
            "\t\twhile (vorn < alt.length && alt.charAt(vorn) == neu.charAt(vorn)) vorn++;",
            "\t\twhile (hinten < alt.length - vorn && "
            "alt.charAt(alt.length - 1 - hinten) == neu.charAt(neu.length - 1 - hinten)) hinten++;",
            "\t\tvar ende = vorn + Math.max(0, 200 - vorn - hinten);",
            "\t\tif (ende > vorn && neu.charCodeAt(ende - 1) >= 0xD800 && neu.charCodeAt(ende - 1) <= 0xDBFF) ende--;",
            "\t\tfeld.value = neu.substring(0, ende) + neu.substring(neu.length - hinten);",
            "\t\tif (feld.setSelectionRange && document.activeElement == feld) feld.setSelectionRange(ende, ende);",
            "\t}",
            "\tformfeld_msg = feld.value;",
            "\twindow.document.TarvFORM.anzeige_msg.value = 200-feld.value.length;",
            "}",
            "window.addEventListener(\"pageshow\", function ()",
            "{",
            "\tvar feld = window.document.TarvFORM.msg;",
            "\tif (feld) window.document.TarvFORM.anzeige_msg.value = 200-feld.value.length;",
            "});",
            "//--></script>",
        });
        QCOMPARE(m.GenScriptLength(), withCounter);
        // Without the counter display both counter updates go, cutting to the limit stays, and the
        // row has no counter box.
        m.zeichenAnzeige = false;
        QString without = withCounter;
        without.remove("\twindow.document.TarvFORM.anzeige_msg.value = 200-feld.value.length;\r\n");
        without.remove("window.addEventListener(\"pageshow\", function ()\r\n{\r\n\tvar feld = "
                       "window.document.TarvFORM.msg;\r\n\tif (feld) window.document.TarvFORM.anzeige_msg.value = "
                       "200-feld.value.length;\r\n});\r\n");
        QCOMPARE(m.GenScriptLength(), without);
        QVERIFY(!m.GenCode(false).contains("anzeige_"));
        // Without a limit no script is written.
        m.maxLaenge.clear();
        QCOMPARE(m.GenScriptLength(), QString());
    }

    // Two limited fields keep separate last accepted texts.
    void counterStatePerField()
    {
        TMehrzField a, b;
        a.Name = QStringLiteral("a");
        b.Name = QStringLiteral("b");
        a.maxLaenge = b.maxLaenge = QStringLiteral("10");
        const QString sa = a.GenScriptLength();
        const QString sb = b.GenScriptLength();
        QVERIFY(sa.contains("var formfeld_a = \"\";"));
        QVERIFY(sb.contains("var formfeld_b = \"\";"));
        QVERIFY(!sa.contains("formfeld_b") && !sb.contains("formfeld_a"));
        // Neither script mentions the other's variable or one shared formfeld.
        QVERIFY(!sa.contains("formfeld;") && !sa.contains("formfeld ="));
    }

    void xmlWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        // Flags are written as -1 for true and 0 for false.
        QTest::newRow("einz") << "einz"
                              << "typ=TEinzField|name=plz|beschriftung=PLZ|beschriftungnach=(5)|vorgabewert=12345|groesse=10|"
                                 "maxLaenge=5|pflicht=-1|meldung=|vorgabeloeschen=-1|pflichttyp=2|mindestLaenge=4|Cookie=-1";
        // The password keeps its Cookie flag in the XML though it gets no cookie code.
        QTest::newRow("pass keeps its Cookie flag")
            << "pass"
            << "typ=TPassField|name=pw|beschriftung=Kennwort|beschriftungnach=geheim|vorgabewert=|groesse=8|maxLaenge=|"
               "pflicht=-1|meldung=|vorgabeloeschen=-1|Cookie=-1";
        QTest::newRow("mehrz") << "mehrz"
                               << "typ=TMehrzField|name=msg|beschriftung=Nachricht|beschriftungnach=Text|vorgabewert=Hallo|"
                                  "hoehe=5|breite=40|pflicht=0|meldung=|maxLaenge=200|zeichenAnzeige=-1|"
                                  "zeichenAnzeigeText=Zeichen übrig|vorgabeloeschen=-1|Cookie=-1";
        QTest::newRow("radio") << "radioLine"
                               << "typ=TRadioField|name=farbe|beschriftung=Farbe|vorgabewert=rot|felder=rot#grün#blau|"
                                  "pflicht=-1|singleline=-1|meldung=|beschriftungnach=!|Cookie=-1";
        QTest::newRow("drop") << "drop"
                              << "typ=TDropDownField|name=gr|beschriftung=Größe|beschriftungnach=cm|vorgabewert=M|"
                                 "felder=S#M#L|groesse=1|pflicht=-1|meldung=|Cookie=-1";
        QTest::newRow("check") << "check"
                               << "typ=TCheckBoxField|name=agb|beschriftung=AGB|beschriftungnach=gelesen|vorgabewert=x|"
                                  "pflicht=-1|meldung=|Cookie=-1";
        // A file field writes no Cookie element.
        QTest::newRow("file") << "file"
                              << "typ=TFileField|name=datei|beschriftung=Datei|beschriftungnach=max|groesse=30|pflicht=-1|meldung=";
        QTest::newRow("zw") << "zw" << "typ=TZwField|beschriftung=<b>Adresse</b>";
        QTest::newRow("cal") << "cal"
                             << "typ=TCalField|name=datum|beschriftung=Datum|beschriftungnach=|vorgabewert=|groesse=10|"
                                "pflicht=-1|meldung=|vorgabeloeschen=-1|Cookie=-1|StartYear=2000|EndYear=2030";
        // The boxes are nested in ItemList, each as a forms element of type TCheckBoxField; b
        // writes Cookie=0.
        QTest::newRow("list") << "list"
                              << "typ=TCheckBoxList|beschriftung=Extras|pflicht=-1|meldung=Mindestens eins!|name=g|"
                                 "ItemList[forms[typ=TCheckBoxField|name=a|beschriftung=Alpha|beschriftungnach=|"
                                 "vorgabewert=x|pflicht=0|meldung=|Cookie=-1]|forms[typ=TCheckBoxField|name=b|"
                                 "beschriftung=Beta|beschriftungnach=|vorgabewert=ja|pflicht=-1|meldung=|Cookie=0]]";
    }
    void xmlWritten()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        QCOMPARE(childList(written(*sample(kind))), expected);
    }

    void xmlRoundTrip_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *k : {"einz", "pass", "mehrz", "radioLine", "drop", "check", "file", "zw", "cal", "list"})
            QTest::newRow(k) << k;
    }
    void xmlRoundTrip()
    {
        QFETCH(QString, kind);
        auto f = sample(kind);
        const TXmlElement node = written(*f);
        auto g = blankOf(*f);
        g->GetXMLNode(node);
        // The read-back field must write the same elements and the same CSS row.
        QCOMPARE(childList(written(*g)), childList(node));
        QCOMPARE(g->GenCode(true), f->GenCode(true));
    }

    // One element dropped (or spoiled) from a sample's element: optional ones fall back to
    // their default, required ones stop the read and keep what was read before.
    void xmlMissing_data()
    {
        // element is removed, or replaced by spoiled text; fails says whether reading throws
        // TXmlError; afterwards is the value written back for optional elements, or the Name a
        // failed read left.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("spoiled"); // replacement text; empty: remove the element
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("afterwards"); // optional: the value written back; required: Name kept
        QTest::newRow("einz beschriftungnach") << "einz" << "beschriftungnach" << "" << false << "";
        // Missing optional flags and numbers read as 0.
        QTest::newRow("einz vorgabeloeschen") << "einz" << "vorgabeloeschen" << "" << false << "0";
        QTest::newRow("einz pflichttyp") << "einz" << "pflichttyp" << "" << false << "0";
        QTest::newRow("einz mindestLaenge") << "einz" << "mindestLaenge" << "" << false << "0";
        QTest::newRow("einz Cookie") << "einz" << "Cookie" << "" << false << "0";
        // Text that is no whole number falls back to 0 too.
        QTest::newRow("einz pflichttyp spoiled") << "einz" << "pflichttyp" << "zwei" << false << "0";
        // A whole number is digits with an optional sign and nothing around them.
        QTest::newRow("einz pflichttyp blank before") << "einz" << "pflichttyp" << " 1" << false << "0";
        QTest::newRow("einz mindestLaenge blank after") << "einz" << "mindestLaenge" << "4 " << false << "0";
        // A plus sign is allowed: +1 reads as 1.
        QTest::newRow("einz pflichttyp plus sign") << "einz" << "pflichttyp" << "+1" << false << "1";
        // Flags accept true in any case, written back as -1.
        QTest::newRow("einz Cookie word true") << "einz" << "Cookie" << "tRuE" << false << "-1";
        // name comes before the other required elements, so its loss leaves Name empty, while
        // later losses keep plz.
        QTest::newRow("einz name") << "einz" << "name" << "" << true << "";
        QTest::newRow("einz groesse") << "einz" << "groesse" << "" << true << "plz";
        QTest::newRow("einz maxLaenge") << "einz" << "maxLaenge" << "" << true << "plz";
        QTest::newRow("einz meldung") << "einz" << "meldung" << "" << true << "plz";
        // ja is no truth value, so the required pflicht fails.
        QTest::newRow("einz pflicht spoiled") << "einz" << "pflicht" << "ja" << true << "plz";
        QTest::newRow("pass vorgabeloeschen") << "pass" << "vorgabeloeschen" << "" << false << "0";
        QTest::newRow("pass Cookie") << "pass" << "Cookie" << "" << false << "0";
        QTest::newRow("pass groesse") << "pass" << "groesse" << "" << true << "pw";
        // A text area's limit is optional; its preset is required.
        QTest::newRow("mehrz maxLaenge") << "mehrz" << "maxLaenge" << "" << false << "";
        QTest::newRow("mehrz zeichenAnzeige") << "mehrz" << "zeichenAnzeige" << "" << false << "0";
        QTest::newRow("mehrz zeichenAnzeigeText") << "mehrz" << "zeichenAnzeigeText" << "" << false << "";
        QTest::newRow("mehrz vorgabeloeschen") << "mehrz" << "vorgabeloeschen" << "" << false << "0";
        QTest::newRow("mehrz hoehe") << "mehrz" << "hoehe" << "" << true << "msg";
        QTest::newRow("mehrz breite") << "mehrz" << "breite" << "" << true << "msg";
        QTest::newRow("mehrz vorgabewert") << "mehrz" << "vorgabewert" << "" << true << "msg";
        QTest::newRow("radio singleline") << "radioLine" << "singleline" << "" << false << "0";
        QTest::newRow("radio Cookie") << "radioLine" << "Cookie" << "" << false << "0";
        QTest::newRow("radio beschriftungnach") << "radioLine" << "beschriftungnach" << "" << false << "";
        QTest::newRow("radio felder") << "radioLine" << "felder" << "" << true << "farbe";
        QTest::newRow("drop Cookie") << "drop" << "Cookie" << "" << false << "0";
        QTest::newRow("drop groesse") << "drop" << "groesse" << "" << true << "gr";
        QTest::newRow("check beschriftungnach") << "check" << "beschriftungnach" << "" << false << "";
        QTest::newRow("check vorgabewert") << "check" << "vorgabewert" << "" << true << "agb";
        QTest::newRow("file beschriftungnach") << "file" << "beschriftungnach" << "" << false << "";
        QTest::newRow("file groesse") << "file" << "groesse" << "" << true << "datei";
        QTest::newRow("zw beschriftung") << "zw" << "beschriftung" << "" << true << "";
        QTest::newRow("cal EndYear") << "cal" << "EndYear" << "" << true << "datum";
        // The calendar's Cookie is required, unlike a text field's.
        QTest::newRow("cal Cookie") << "cal" << "Cookie" << "" << true << "datum";
        // 2000.5 and a trailing line break are no whole numbers, so StartYear fails.
        QTest::newRow("cal StartYear spoiled") << "cal" << "StartYear" << "2000.5" << true << "datum";
        QTest::newRow("cal StartYear line break") << "cal" << "StartYear" << "2000\n" << true << "datum";
        QTest::newRow("list ItemList") << "list" << "ItemList" << "" << true << "g";
    }
    void xmlMissing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, element);
        QFETCH(QString, spoiled);
        QFETCH(bool, fails);
        QFETCH(QString, afterwards);
        auto f = sample(kind);
        TXmlElement node = written(*f);
        // Only the first child with that name is changed.
        for (int i = 0; i < node.childCount(); ++i)
            if (node.child(i).name() == element) {
                if (spoiled.isEmpty())
                    node.removeChild(i);
                else
                    node.child(i).setText(spoiled);
                break;
            }
        auto g = blankOf(*f);
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(TXmlError, g->GetXMLNode(node));
            // Name shows how far the read got before throwing.
            QCOMPARE(g->Name, afterwards);
        } else {
            g->GetXMLNode(node);
            QCOMPARE(written(*g).childText(element), afterwards);
        }
    }

    // An empty check box value reads back empty, unlike a missing vorgabewert element, which
    // fails.
    void xmlCheckBoxValueMayBeEmpty()
    {
        TCheckBoxField c;
        c.Vorgabewert.clear();
        TCheckBoxField d;
        d.GetXMLNode(written(c));
        QCOMPARE(d.Vorgabewert, QString());
    }

    // A heading ignores an extra pflicht: it stays optional and has no check.
    void xmlHeadingIgnoresExtras()
    {
        TXmlElement node(QStringLiteral("forms"));
        node.addChild(QStringLiteral("typ"), QStringLiteral("TZwField"));
        node.addChild(QStringLiteral("beschriftung"), QStringLiteral("Kopf"));
        node.addChild(QStringLiteral("pflicht"), QStringLiteral("-1"));
        TZwField z;
        z.GetXMLNode(node);
        QCOMPARE(z.Beschriftung, QStringLiteral("Kopf"));
        QVERIFY(!z.Pflicht);
        QCOMPARE(z.GenScript(testContext()), QString());
    }

    // pflicht, meldung and name are one optional group: the first gap ends it.
    void xmlGroupOptionalRun()
    {
        auto f = sample(QStringLiteral("list"));
        TXmlElement node = written(*f);
        // The children start typ, beschriftung, pflicht, meldung, so index 3 is meldung.
        node.removeChild(3); // meldung
        TCheckBoxList g;
        g.GetXMLNode(node);
        // pflicht is read; the gap at meldung ends the group, so name stays unread, while ItemList
        // after the group is still read.
        QVERIFY(g.Pflicht);
        QCOMPARE(g.Meldung, QString());
        QCOMPARE(g.Name, QString());
        QCOMPARE(int(g.ListCheckboxes.size()), 2);
        QCOMPARE(g.ListCheckboxes[1]->Vorgabewert, QStringLiteral("ja"));

        // Entries without typ fail the read; the entries read before stay.
        TXmlElement bad = written(*f);
        // The second item loses its typ; the first, already read, stays.
        bad.find(QStringLiteral("ItemList"))->child(1).removeChild(0);
        TCheckBoxList h;
        QVERIFY_THROWS_EXCEPTION(TXmlError, h.GetXMLNode(bad));
        QCOMPARE(int(h.ListCheckboxes.size()), 1);
    }

    void truthValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // 1 true, 0 false, -1 error
        // -1, 1 and any other number are true, 0 false; true and false count in any case; other
        // words and empty text are errors.
        QTest::newRow("-1") << "-1" << 1;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("True") << "True" << 1;
        QTest::newRow("TRUE") << "TRUE" << 1;
        QTest::newRow("false") << "false" << 0;
        QTest::newRow("FaLsE") << "FaLsE" << 0;
        QTest::newRow("other number") << "2" << 1;
        QTest::newRow("word") << "ja" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void truthValues()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const auto v = XmlValue::parseBool(text);
        // An empty optional maps to -1.
        QCOMPARE(v.has_value() ? int(*v) : -1, expected);
    }
};

QTEST_GUILESS_MAIN(TestFormFields)
#include "tst_formfields.moc"
