/*
 * Tests the PHP fragments that the form and article model classes emit for a server-side order
 * page. For each field kind it compares the table row, the value variables filled from $_POST, the
 * check and the error-variable initialiser with exact expected strings. Where a php executable is
 * on the PATH, PhpProject joins a project's fragments into one page, writeCheckedPage lints it
 * with php -l, and runPhp runs it with form values on stdin and the upload array as a JSON
 * argument. The tests then read stdout for the FORM-OK or FORM-FEHLER verdict, the escaped echoes
 * of sent values and the absence of injected output, and they require stderr to stay empty.
 * phpContext gives every test the same generation context.
 */
#include "GenTestHelpers.h"
#include "common/EmailAddresses.h"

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
#include "model/Scrambler.h"
#include "model/SelectOption.h"
#include "model/SelectPriceOption.h"
#include "model/ZwField.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// Language texts are their keys in brackets; numbers in the C conventions; red errors.
TGenContext phpContext()
{
    // Starts from the shared test context and overrides only the number locale and the colour. The
    // default TNumberLocale is what expectations such as "0.00 EUR" and "12.50 EUR" assume, and
    // FF0000 reappears as color:#FF0000 in every expected error span.
    TGenContext ctx = testContext();
    ctx.numbers = TNumberLocale();
    ctx.errorColor = QStringLiteral("FF0000");
    return ctx;
}

// `text` as a windows-1252 page sends it: one byte a character, and a character the charset
// lacks as a character reference.
QByteArray windows1252(const QString &text)
{
    // The characters of 0x80 to 0x9F; 0 where the charset has none.
    static const char32_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    // The loop works on code points from toUcs4, so a character outside the BMP arrives whole and
    // becomes one character reference rather than two surrogate halves.
    QByteArray out;
    for (const char32_t c : text.toUcs4()) {
        // The table is searched for every character, but its result is used only when the range
        // test below fails; the byte is 0x80 plus the character's position in the table.
        const auto inHigh = std::find(std::begin(high), std::end(high), c);
        // ASCII and U+00A0 to U+00FF keep their own value as one byte, so é (U+00E9) becomes byte
        // 0xE9. A character that is neither in these ranges nor in the table becomes decimal ASCII
        // text: U+4E2D becomes &#20013;, the form a browser sends from such a page.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
            out += char(c);
        else if (c != 0 && inHigh != std::end(high))
            out += char(0x80 + (inHigh - std::begin(high)));
        else
            out += "&#" + QByteArray::number(quint32(c)) + ';';
    }
    return out;
}

// One field of every kind, filled so that every value shows in the fragments.
std::unique_ptr<TFormField> sample(const QString &kind)
{
    // Each kind string picks one branch. Any string that matches none of them, including "zw" from
    // the heading row, falls through to a TZwField. The values set here are the ones the expected
    // strings in fields_data are built from, so changing a value means changing its row there too.
    if (kind == QLatin1String("einz")) {
        auto f = std::make_unique<TEinzField>();
        f->Name = QStringLiteral("plz");
        f->Beschriftung = QStringLiteral("PLZ");
        f->BeschriftungNach = QStringLiteral("(5)");
        // Becomes the else branch of the value variable ($varplz = "12345") when nothing was
        // posted.
        f->Vorgabewert = QStringLiteral("12345");
        f->Groesse = QStringLiteral("10");
        f->maxLaenge = QStringLiteral("5");
        // Shows in the row as onfocus="this.value = '';" on the input.
        f->VorgabeLoeschen = true;
        f->Pflicht = true;
        // With MinPflichtLaenge 5 this gives the strlen($_POST["plz"]) < 5 condition of the
        // single-line row.
        f->PflichtFeldTyp = 3;
        f->MinPflichtLaenge = 5;
        return f;
    }
    if (kind == QLatin1String("pass")) {
        auto f = std::make_unique<TPassField>();
        // Pflicht stays false. The check fragment is still produced, but GenErrorVarPHP returns an
        // empty string, as the password row expects.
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
        // Adds the read-only anzeige_msg counter input, preset to maxLaenge (200), and the
        // zaehle_msg handlers on the textarea.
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
    // "radio" and "radioLine" share this branch. "radioLine" turns singleline on and Pflicht off,
    // and the rows show this as class-bearing buttons without <br> and no error echo, while the
    // vars and check fragments stay the same.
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
        // The first entry is the one the mandatory drop-down check refuses, as "$_POST["gr"] ==
        // "Bitte wählen"" in the drop-down row.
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
    // The list's own Pflicht decides the "any box ticked" block and $errextras. The karte box's
    // own Pflicht and Meldung add a separate check that appears in both group rows.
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
    // Fallback for every other kind: a heading whose markup label the heading row expects to pass
    // through unchanged.
    auto f = std::make_unique<TZwField>();
    f->Beschriftung = QStringLiteral("<b>Adresse</b>");
    return f;
}

// A small self-checking order page around the fragments of one project, as a server-side
// page would put them together: error variables, submitted values, the checks (only when
// something was sent), then the form; the last line tells whether every check passed.
struct PhpProject
{
    // Form fields in page order; their fragments are concatenated in this order.
    std::vector<std::unique_ptr<TFormField>> fields;
    std::vector<std::unique_ptr<TArtikelField>> articles;

    // Collects four blocks in one pass over the fields: error initialisers (each followed by
    // CRLF), value variables, checks and table rows. Each article then adds one var block per
    // option, with article index i and option index j, plus its own row. GenText::fill drops the
    // blocks into the slots of the page template.
    QString page(const TGenContext &ctx) const
    {
        QString errors, vars, checks, rows;
        for (const auto &f : fields) {
            errors += f->GenErrorVarPHP(true) + QStringLiteral("\r\n");
            vars += f->GenFormVarPHP();
            // A TCheckBoxList gets a check even when it is not Pflicht, because its boxes can be
            // Pflicht on their own; the groupOptional row shows the karte check still being
            // emitted.
            if (f->Pflicht || dynamic_cast<const TCheckBoxList *>(f.get()))
                checks += f->GenFormCheckPHP(ctx);
            rows += f->GenCodePHP(true);
        }
        for (size_t i = 0; i < articles.size(); ++i) {
            for (size_t j = 0; j < articles[i]->listOptionen.size(); ++j)
                vars += articles[i]->listOptionen[j]->generatePHPVar(int(i), int(j), ctx);
            rows += articles[i]->generatePHPField(true, int(i), ctx);
        }
        // The page reads form values from stdin with parse_str so that runPhp can post them, and
        // it takes $_FILES from the first command-line argument as JSON. $max_attach_size is 1000,
        // so a 5000-byte upload trips the size check. Checks run only when $_POST is non-empty, so
        // a visit with no values ends in FORM-OK. fill turns the template's line ends into CRLF.
        return GenText::fill(uR"~(<?php
parse_str(file_get_contents('php://stdin'), $_POST);
$_FILES = json_decode($argv[1], true);
$max_attach_size = 1000;
$bFormOK = true;
⟦errors⟧⟦vars⟧if (count($_POST) > 0)
{
⟦checks⟧}
?>
<form name="TarvFORM" method="post" enctype="multipart/form-data"><table>
⟦rows⟧</table></form>
<?php echo $bFormOK ? "FORM-OK" : "FORM-FEHLER"; ?>
)~",
                             {{u"errors", errors}, {u"vars", vars}, {u"checks", checks}, {u"rows", rows}});
    }
};

// Creates a T, sets the three members common to all fields and moves it into the project. The
// returned reference points at the heap object, so it stays valid after later push_backs move the
// unique_ptrs around.
template <class T> T &add(PhpProject &p, const QString &name, const QString &label, bool mandatory)
{
    auto f = std::make_unique<T>();
    f->Name = name;
    f->Beschriftung = label;
    f->Pflicht = mandatory;
    T &ref = *f;
    p.fields.push_back(std::move(f));
    return ref;
}

// Every field kind, mandatory where a check exists, and two articles with every option kind.
// Besides, mandatory choices with nothing to choose, whose checks no order could pass.
PhpProject orderProject()
{
    // Each field is chosen so that servedPage_data can find its own message, preset or echoed
    // value in the output.
    PhpProject p;
    auto &name = add<TEinzField>(p, QStringLiteral("name"), QStringLiteral("Name"), true);
    // The preset holds quotes, $x and a backslash. The first-visit row expects it back as Ihr
    // &quot;Name&quot; $x \, so it must be escaped for both PHP and HTML but never interpolated.
    name.Vorgabewert = QStringLiteral("Ihr \"Name\" $x \\");
    name.Meldung = QStringLiteral("Bitte \"$name\" angeben");
    // PflichtFeldTyp 1 is the e-mail condition, as the "e-mail" row of singleLineConditions_data
    // shows.
    add<TEinzField>(p, QStringLiteral("email"), QStringLiteral("E-Mail"), true).PflichtFeldTyp = 1;
    auto &plz = add<TEinzField>(p, QStringLiteral("plz"), QStringLiteral("PLZ"), true);
    plz.PflichtFeldTyp = 3;
    plz.MinPflichtLaenge = 5;
    auto &text = add<TMehrzField>(p, QStringLiteral("nachricht"), QStringLiteral("Nachricht"), false);
    text.Vorgabewert = QStringLiteral("Hallo");
    text.maxLaenge = QStringLiteral("200");
    add<TPassField>(p, QStringLiteral("pw"), QStringLiteral("Kennwort"), false);
    // A heading with no name and no Pflicht, so it adds only a row.
    add<TZwField>(p, QString(), QStringLiteral("Auswahl"), false);
    // A quote and a $ in the entries. The valid-order row sends "grün" with its quotes and expects
    // that button checked.
    add<TRadioField>(p, QStringLiteral("farbe"), QStringLiteral("Farbe"), true).Felder =
        QStringLiteral("rot#\"grün\"#bl$au");
    auto &size = add<TDropDownField>(p, QStringLiteral("gr"), QStringLiteral("Größe"), true);
    size.Felder = QStringLiteral("Bitte wählen#S#M");
    size.Groesse = QStringLiteral("1");
    add<TCheckBoxField>(p, QStringLiteral("agb"), QStringLiteral("AGB"), true);
    auto &group = add<TCheckBoxList>(p, QStringLiteral("extras"), QStringLiteral("Extras"), true);
    for (const char *box : {"geschenk", "karte"}) {
        auto b = std::make_unique<TCheckBoxFieldSimple>();
        b->Name = QString::fromUtf8(box);
        b->Beschriftung = b->Name;
        group.ListCheckboxes.push_back(std::move(b));
    }
    // Only the last box (karte) is Pflicht, so a missing karte alone gives "Karte fehlt", while
    // geschenk may stay empty.
    group.ListCheckboxes.back()->Pflicht = true;
    group.ListCheckboxes.back()->Meldung = QStringLiteral("Karte fehlt");
    add<TFileField>(p, QStringLiteral("datei"), QStringLiteral("Datei"), true);
    auto &date = add<TCalField>(p, QStringLiteral("termin"), QStringLiteral("Termin"), true);
    date.StartYear = 2020;
    date.EndYear = 2030;
    // The valid-order rows never send leer, einzig, keine or ohne and still expect FORM-OK, so
    // these four fields must not block an order.
    add<TRadioField>(p, QStringLiteral("leer"), QStringLiteral("Leer"), true).Felder = QStringLiteral(" # ");
    auto &only = add<TDropDownField>(p, QStringLiteral("einzig"), QStringLiteral("Einzig"), true);
    only.Felder = QStringLiteral("Bitte wählen");
    only.Groesse = QStringLiteral("1");
    add<TDropDownField>(p, QStringLiteral("keine"), QStringLiteral("Keine"), true).Groesse = QStringLiteral("5");
    add<TCheckBoxList>(p, QStringLiteral("ohne"), QStringLiteral("Ohne"), true);

    // The three options of this article are posted as b_opt0_0, b_opt0_1 and b_opt0_2, and its
    // quantity as b_anz0.
    auto cup = std::make_unique<TArtikelField>();
    cup->name = QStringLiteral("Tasse");
    cup->preis = 12.5;
    auto engraving = std::make_unique<TInputOption>();
    // Expected on a first visit as value="A &quot;$x&quot;", the preset escaped for HTML and never
    // interpolated.
    engraving->defaultWert = QStringLiteral("A \"$x\"");
    cup->listOptionen.push_back(std::move(engraving));
    auto sizes = std::make_unique<TSelectOption>();
    // The first entry appears unselected on a first visit as "<option >S</option>".
    sizes->defaultWert = QStringLiteral("S#M#L");
    cup->listOptionen.push_back(std::move(sizes));
    auto colours = std::make_unique<TSelectPriceOption>();
    // Price entries. The valid order posts "Blau#3.00", the name and the price with two decimals
    // that the option's value attribute carries.
    for (auto [n, v] : {std::pair {"Rot", 2.5}, std::pair {"Blau", 3.0}}) {
        auto e = std::make_unique<TPriceOptionElement>();
        e->name = QString::fromUtf8(n);
        e->preis = v;
        colours->elements.push_back(std::move(e));
    }
    cup->listOptionen.push_back(std::move(colours));
    p.articles.push_back(std::move(cup));
    auto shipping = std::make_unique<TArtikelField>();
    shipping->name = QStringLiteral("Versand");
    shipping->preis = 0.5;
    // artikelTyp 1 has no quantity box and starts its total at its price, which the first-visit
    // row expects as value=".50 EUR".
    shipping->artikelTyp = 1;
    p.articles.push_back(std::move(shipping));
    return p;
}

// Outcome of one php run.
struct PhpResult
{
    // Stays -1 when php did not finish within the timeout.
    int exitCode = -1;
    // Standard output, decoded as UTF-8; the page verdict and the rendered form are read from
    // here.
    QString out;
    // Standard error. Every test requires it to be empty, since php is told to print each notice
    // there.
    QString err;
};

// Runs php with every notice on stderr; `post` arrives as the form's submitted values, byte for byte.
PhpResult runPhp(const QStringList &args, const QList<QPair<QByteArray, QByteArray>> &post = {})
{
    // Builds an application/x-www-form-urlencoded body from raw bytes, so bytes that are not UTF-8
    // reach PHP unchanged.
    QByteArray body;
    for (const auto &[key, value] : post)
        body += (body.isEmpty() ? "" : "&") + key.toPercentEncoding() + '=' + value.toPercentEncoding();
    QProcess php;
    // -n skips php.ini so results do not depend on the machine's configuration.
    // display_errors=stderr with error_reporting=E_ALL sends every notice and warning to stderr,
    // where the callers check for them.
    php.start(QStandardPaths::findExecutable(QStringLiteral("php")),
              QStringList {QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("display_errors=stderr"),
                           QStringLiteral("-d"), QStringLiteral("error_reporting=E_ALL")} +
                  args);
    php.write(body);
    php.closeWriteChannel();
    PhpResult r;
    // Waits up to 60 s. On a timeout the result keeps exitCode -1 and empty texts, which fails the
    // callers' checks.
    if (!php.waitForFinished(60000))
        return r;
    r.exitCode = php.exitCode();
    r.out = QString::fromUtf8(php.readAllStandardOutput());
    r.err = QString::fromUtf8(php.readAllStandardError());
    return r;
}

// Writes the page into `dir`, checks its syntax and returns its path.
QString writeCheckedPage(const QTemporaryDir &dir, const QString &page)
{
    // A fixed name. servedPageRunsNoProjectText excludes it when it looks for files that injected
    // code would create.
    const QString path = dir.filePath(QStringLiteral("bestellung.php"));
    QFile file(path);
    // An empty path on an open or write failure, which callers treat like a page that does not
    // parse.
    if (!file.open(QIODevice::WriteOnly) || file.write(page.toUtf8()) < 0)
        return QString();
    file.close();
    // php -l only parses the file. On a failure its messages are printed as a warning, so the
    // parse error shows in the test log.
    const PhpResult lint = runPhp({QStringLiteral("-l"), path});
    if (lint.exitCode != 0) {
        qWarning().noquote() << lint.out << lint.err;
        return QString();
    }
    return path;
}

// The lines that follow the condition in every PLZ check: the error span with the label between
// the two language keys, then $bFormOK cleared. The empty last entry is part of the expected text.
// fields_data and singleLineConditions both use it.
const char *const kNotEmptyPlzBlock[] = {
    "{",
    "  $errplz = \"<span style=\\\"color:#FF0000;\\\">[txtCalender3] PLZ [txtCalender4]</span>\";",
    "\t$bFormOK = false;",
    "}",
    "",
};

} // namespace

// QtTest runs each private slot as a test; a slot named x_data fills the table whose rows x is run
// with.
class TestPhpFragments : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every fragment of every field kind, with the error echo of mandatory fields.
    void fields_data()
    {
        // kind picks a sample() field. css goes to GenCodePHP and GenErrorVarPHP. The other four
        // columns are the expected fragments.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("css");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("vars");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("errorVar");

        // The value is echoed through htmlspecialchars with ENT_QUOTES | ENT_SUBSTITUTE, and the
        // vars read $_POST only when it holds a string, so an array falls back to the preset.
        QTest::newRow("single-line, minimum length")
            << "einz" << true
            << rowHead("PLZ") +
                   crlfLines({"<input type=\"text\" name=\"plz\" value=\"<?php echo htmlspecialchars($varplz, "
                              "ENT_QUOTES | ENT_SUBSTITUTE);?>\" size=\"10\" maxlength=\"5\" class=\"field\" "
                              "onfocus=\"this.value = '';\"> (5)<br><?php echo $errplz;?></td></tr>"})
            << crlfLines({"if (isset($_POST[\"plz\"]) && is_string($_POST[\"plz\"])) $varplz = $_POST[\"plz\"]; else "
                          "$varplz = \"12345\";"})
            << crlfLines({"if (!isset($_POST[\"plz\"]) || !is_string($_POST[\"plz\"]) || strlen($_POST[\"plz\"]) < 5)",
                          kNotEmptyPlzBlock[0], kNotEmptyPlzBlock[1], kNotEmptyPlzBlock[2], kNotEmptyPlzBlock[3],
                          kNotEmptyPlzBlock[4]})
            << "$errplz = \"\";";
        // The check uses the same == "" form as a mandatory field, but without Pflicht no error
        // initialiser is expected, so the page never reports it.
        QTest::newRow("password, not mandatory")
            << "pass" << false
            << rowHead("Kennwort") +
                   crlfLines({"<input type=\"password\" name=\"pw\" value=\"<?php echo "
                              "htmlspecialchars($varpw, ENT_QUOTES | ENT_SUBSTITUTE);?>\" size=\"8\" maxlength=\"\"> "
                              "geheim</td></tr>"})
            << crlfLines({"if (isset($_POST[\"pw\"]) && is_string($_POST[\"pw\"])) $varpw = $_POST[\"pw\"]; else "
                          "$varpw = \"\";"})
            << crlfLines({"if (!isset($_POST[\"pw\"]) || !is_string($_POST[\"pw\"]) || $_POST[\"pw\"] == \"\")", "{",
                          "  $errpw = \"<span style=\\\"color:#FF0000;\\\">[txtCalender3] Kennwort "
                          "[txtCalender4]</span>\";",
                          "\t$bFormOK = false;", "}", ""})
            << "";
        QTest::newRow("multi-line with counter")
            << "mehrz" << true
            << rowHead("Nachricht") +
                   crlfLines(
                       {"<textarea name=\"msg\" cols=\"40\" rows=\"5\" class=\"field\" onfocus=\"this.value = "
                        "'';\" onkeyup=\"javascript:zaehle_msg()\" oninput=\"javascript:zaehle_msg()\" ><?php echo "
                        "htmlspecialchars($varmsg, "
                        "ENT_QUOTES | ENT_SUBSTITUTE);?></textarea> Text<br><input name=\"anzeige_msg\" "
                        "type=\"text\" size=\"8\" readonly value=\"200\" class=\"field\"> Zeichen übrig<br><?php echo "
                        "$errmsg;?></td></tr>"})
            << crlfLines({"if (isset($_POST[\"msg\"]) && is_string($_POST[\"msg\"])) $varmsg = $_POST[\"msg\"]; else "
                          "$varmsg = \"Hallo\";"})
            << crlfLines({"if (!isset($_POST[\"msg\"]) || !is_string($_POST[\"msg\"]) || $_POST[\"msg\"] == \"\")", "{",
                          "  $errmsg = \"<span style=\\\"color:#FF0000;\\\">[txtCalender3] Nachricht "
                          "[txtCalender4]</span>\";",
                          "\t$bFormOK = false;", "}", ""})
            << "$errmsg = \"\";";
        // No value variables, since an upload arrives in $_FILES. A missing entry, an array name,
        // an upload error or a file named .htaccess counts as not given. A size over
        // $max_attach_size gives its own message.
        QTest::newRow("upload")
            << "file" << false
            << rowHead("Datei") +
                   crlfLines({"<input type=\"file\" name=\"datei\" value=\"\" size=\"30\"> max<br><?php echo "
                              "$errdatei;?></td></tr>"})
            << ""
            << crlfLines({"if (!isset($_FILES['datei']) or !is_string($_FILES['datei']['name']) or "
                          "$_FILES['datei']['error'] or ($_FILES['datei']['name'] == "
                          "'.htaccess'))",
                          "    {",
                          "    \t$errdatei = \"<span style=\\\"color:#FF0000;\\\">[txtCalender3] Datei "
                          "[txtCalender4]</span>\";",
                          "    \t$bFormOK = false;", "\t}", "",
                          "    if (isset($_FILES['datei']) and is_string($_FILES['datei']['name']) and "
                          "$_FILES['datei']['size'] > $max_attach_size)",
                          "    {",
                          "\t    $errdatei = \"<span style=\\\"color:#FF0000;\\\">Maximale Dateigröße "
                          "überschritten!</span>\";",
                          "\t  \t$bFormOK = false;", "\t}"})
            << "$errdatei = \"\";";
        // Shared by both radio rows. Every button variable starts empty, and the one whose value
        // equals the posted string becomes "checked".
        const QString radioVars = crlfLines({"$radfarbe_0 = \"\";", "$radfarbe_1 = \"\";", "$radfarbe_2 = \"\";",
                                             "if (isset($_POST[\"farbe\"]) && is_string($_POST[\"farbe\"]))", "{",
                                             "if ($_POST[\"farbe\"] == \"rot\") $radfarbe_0 = \"checked\";",
                                             "if ($_POST[\"farbe\"] == \"grün\") $radfarbe_1 = \"checked\";",
                                             "if ($_POST[\"farbe\"] == \"blau\") $radfarbe_2 = \"checked\";", "}"});
        // The radio check only tests that a string was posted. Any entry satisfies it, unlike the
        // drop-down, which refuses its first entry.
        const QString radioCheck =
            crlfLines({"\tif (!isset($_POST[\"farbe\"]) || !is_string($_POST[\"farbe\"]))", "\t{",
                       "\t\t$errfarbe = \"<span style=\\\"color:#FF0000;\\\">[txtCheckbox0] Farbe!</span>\";",
                       "\t\t$bFormOK = false;", "\t}"});
        // Each button's value and label come from one #-separated entry of Felder, in order, with
        // one $radfarbe_N per entry.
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
        // The check treats "Bitte wählen", the first entry, as no choice; selected state is kept
        // the same way as the radio's checked state.
        QTest::newRow("drop-down")
            << "drop" << true
            << rowHead("Größe") +
                   crlfLines({"<select name=\"gr\" size=\"1\" class=\"field\"><option <?php echo "
                              "$lstgr_0;?>>Bitte wählen</option>",
                              "<option <?php echo $lstgr_1;?>>A</option>", "<option <?php echo $lstgr_2;?>>B</option>",
                              "</select> cm<br><?php echo $errgr;?></td></tr>"})
            << crlfLines({"$lstgr_0 = \"\";", "$lstgr_1 = \"\";", "$lstgr_2 = \"\";",
                          "if (isset($_POST[\"gr\"]) && is_string($_POST[\"gr\"]))", "{",
                          "\tif ($_POST[\"gr\"] == \"Bitte wählen\") $lstgr_0 = \"selected\";",
                          "\tif ($_POST[\"gr\"] == \"A\") $lstgr_1 = \"selected\";",
                          "\tif ($_POST[\"gr\"] == \"B\") $lstgr_2 = \"selected\";", "}"})
            << crlfLines(
                   {"if (!isset($_POST[\"gr\"]) || !is_string($_POST[\"gr\"]) || $_POST[\"gr\"] == \"Bitte wählen\")",
                    "\t{", "\t\t$errgr = \"<span style=\\\"color:#FF0000;\\\">[txtDropDown0] Größe!</span>\";",
                    "\t\t$bFormOK = false;", "\t}"})
            << "$errgr = \"\";";
        // The box's value is fixed as x. The vars set $varagb to "checked" whenever any string was
        // posted under its name.
        QTest::newRow("check box")
            << "check" << false
            << rowHead("AGB") + crlfLines({"<input type=\"Checkbox\" name=\"agb\" value=\"x\" <?php echo $varagb;?>> "
                                           "gelesen <?php echo $erragb;?></td></tr>"})
            << crlfLines({"if (isset($_POST[\"agb\"]) && is_string($_POST[\"agb\"])) $varagb = \"checked\"; else "
                          "$varagb = \"\";"})
            << crlfLines({"if (!isset($_POST[\"agb\"]) || !is_string($_POST[\"agb\"]))", "{",
                          "\t$erragb = \"<span style=\\\"color:#FF0000;\\\">[txtCheckbox0] AGB!</span>\";",
                          "\t$bFormOK = false;", "}"})
            << "$erragb = \"\";";
        // Shared by both group rows: only the karte box, which is Pflicht, echoes its own error
        // next to it.
        const QString groupRow =
            rowHead("Extras") +
            crlfLines({"<input type=\"Checkbox\" name=\"geschenk\" value=\"x\" <?php echo $vargeschenk;?>> "
                       "Geschenkpapier<br>",
                       "<input type=\"Checkbox\" name=\"karte\" value=\"x\" <?php echo $varkarte;?>> Karte <?php echo "
                       "$errkarte;?><br>"});
        const QString groupVars = crlfLines({"if (isset($_POST[\"geschenk\"]) && is_string($_POST[\"geschenk\"])) "
                                             "$vargeschenk = \"checked\"; else $vargeschenk = \"\";",
                                             "if (isset($_POST[\"karte\"]) && is_string($_POST[\"karte\"])) $varkarte "
                                             "= \"checked\"; else $varkarte = \"\";"});
        // The karte box's own check, expected in both group rows whatever the list's Pflicht is.
        const QString cardCheck = crlfLines({"if (!isset($_POST[\"karte\"]) || !is_string($_POST[\"karte\"]))", "{",
                                             "\t$errkarte = \"<span style=\\\"color:#FF0000;\\\">Karte fehlt</span>\";",
                                             "\t$bFormOK = false;", "}"});
        // The group's check sets $check if any box was posted and fails only when none was. The
        // errorVar initialises both the list's and the box's variable.
        QTest::newRow("check-box group")
            << "group" << false << groupRow + crlfLines({"<?php echo $errextras;?></td></tr>"}) << groupVars
            << crlfLines({"{", "\t  $check = false;",
                          "  if (isset($_POST[\"geschenk\"]) && is_string($_POST[\"geschenk\"])) $check = true;",
                          "  if (isset($_POST[\"karte\"]) && is_string($_POST[\"karte\"])) $check = true;",
                          "    if ($check == false)", "    {",
                          "\t    $errextras = \"<span style=\\\"color:#FF0000;\\\">[txtCheckboxList0] \\\"Extras\\\" "
                          "[txtCheckboxList1]</span>\";",
                          "\t\t  $bFormOK = false;", "\t  }", "}"}) +
                   cardCheck
            << "$errextras = \"\";$errkarte = \"\";";
        // Without the list's Pflicht the row has no $errextras echo, yet the karte check and its
        // initialiser remain.
        QTest::newRow("check-box group, not mandatory")
            << "groupOptional" << false << groupRow + crlfLines({"</td></tr>"}) << groupVars << cardCheck
            << "$errkarte = \"\";";
        // The row ends in a script that creates the calendar widget with the StartYear and EndYear
        // from sample(), 2020 and 2030. The check is the empty-string form even though
        // PflichtFeldTyp is 1.
        QTest::newRow("calendar")
            << "cal" << false
            << rowHead("Termin") +
                   crlfLines({"<input type=\"text\" name=\"termin\" value=\"<?php echo htmlspecialchars($vartermin, "
                              "ENT_QUOTES | ENT_SUBSTITUTE);?>\" size=\"10\" maxlength=\"\"> <br><?php echo "
                              "$errtermin;?>\t<script language=\"JavaScript\" type=\"text/javascript\">",
                              "    <!--", "\t    function termin_Callback(date, month, year) {",
                              "\t        document.forms['TarvFORM'].termin.value = formatDate(date, month, year);",
                              "\t        termin_Cal.toggleCal();", "\t    }",
                              "     termin_Cal = new DynCal('termin_Cal', 'termin_Callback',2020,2030);", "   //-->",
                              "   </script>", "</td></tr>"})
            << crlfLines({"if (isset($_POST[\"termin\"]) && is_string($_POST[\"termin\"])) $vartermin = "
                          "$_POST[\"termin\"]; else $vartermin = \"\";"})
            << crlfLines(
                   {"if (!isset($_POST[\"termin\"]) || !is_string($_POST[\"termin\"]) || $_POST[\"termin\"] == \"\")",
                    "{",
                    "  $errtermin = \"<span style=\\\"color:#FF0000;\\\">[txtCalender3] Termin "
                    "[txtCalender4]</span>\";",
                    "\t$bFormOK = false;", "}", ""})
            << "$errtermin = \"\";";
        // A heading spans both columns and yields no vars, check or error initialiser.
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
        // The sample is owned here. The css flag is passed alike to the row and the error
        // initialiser, while vars and check take no flag.
        const auto field = sample(kind);
        QCOMPARE(field->GenCodePHP(css), code);
        QCOMPARE(field->GenFormVarPHP(), vars);
        QCOMPARE(field->GenFormCheckPHP(phpContext()), check);
        QCOMPARE(field->GenErrorVarPHP(css), errorVar);
    }

    // The condition line of a mandatory single-line field, by check type.
    void singleLineConditions_data()
    {
        // typ goes to PflichtFeldTyp; condition is the expected if line, which is followed by the
        // PLZ block.
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("condition");
        // Nothing sent, or an array, fails every type.
        const QString notSent = QStringLiteral("if (!isset($_POST[\"plz\"]) || !is_string($_POST[\"plz\"]) || ");
        // -1, 0 and an unknown type all give the empty-string test.
        QTest::newRow("none chosen") << -1 << notSent + "$_POST[\"plz\"] == \"\")";
        QTest::newRow("not empty") << 0 << notSent + "$_POST[\"plz\"] == \"\")";
        // A windows-1252 page: domain labels take the bytes of the letters the page can send.
        const QString l = QStringLiteral("\\xAA\\xB5\\xBA\\xC0-\\xD6\\xD8-\\xF6\\xF8-\\xFF"
                                         "\\x8C\\x9C\\x8A\\x9A\\x9F\\x8E\\x9E\\x83\\x88");
        // The lookahead limits the whole address to 1 to 254 characters of the allowed set. The
        // local part is dot-separated runs, and each domain label is 1 to 63 characters that
        // neither start nor end with a hyphen. The last label is 2 to 63 letters. /D stops $ from
        // matching before a trailing newline.
        QTest::newRow("e-mail") << 1
                                << notSent + "preg_match('/^(?=[A-Za-z0-9_%+.@" + l +
                                       "-]{1,254}$)"
                                       "[A-Za-z0-9_%+-]+(?:\\.[A-Za-z0-9_%+-]+)*@(?:[A-Za-z0-9" +
                                       l + "](?:[A-Za-z0-9" + l + "-]{0,61}[A-Za-z0-9" + l + "])?\\.)+[A-Za-z" + l +
                                       "][A-Za-z" + l +
                                       "]{1,62}$/D', "
                                       "$_POST[\"plz\"]) == false)";
        // Commas become dots before is_numeric, so "12,5" passes as a number.
        QTest::newRow("number") << 2 << notSent + "!is_numeric(str_replace(\",\",\".\",$_POST[\"plz\"])))";
        // MinPflichtLaenge is 0 in the test slot, so the length test is < 0, which no string
        // fails; only the not-sent part can fail it.
        QTest::newRow("minimum length 0") << 3 << notSent + "strlen($_POST[\"plz\"]) < 0)";
        // A type no dialog offers, from a file: checked like "not empty", not failed always.
        QTest::newRow("unknown type") << 7 << notSent + "$_POST[\"plz\"] == \"\")";
    }

    void singleLineConditions()
    {
        QFETCH(int, typ);
        QFETCH(QString, condition);
        // A fixed name and label, so every row ends in the same PLZ block.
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

    // The list the page's script runs too: both must take the same addresses. The server gets
    // them in the bytes the page's charset sends.
    void emailCheck_data()
    {
        // Each address from kEmailAddresses becomes two rows. The utf-8 row posts its UTF-8 bytes,
        // the windows-1252 row posts the bytes windows1252() makes, and takenOn gives the expected
        // verdict for that charset.
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("taken");
        for (const EmailAddress &a : kEmailAddresses) {
            QTest::addRow("utf-8, %s", a.tag) << QStringLiteral("utf-8") << QByteArray(a.address) << a.takenOn(true);
            QTest::addRow("windows-1252, %s", a.tag)
                << QStringLiteral("windows-1252") << windows1252(QString::fromUtf8(a.address)) << a.takenOn(false);
        }
    }
    void emailCheck()
    {
        QFETCH(QString, encoding);
        QFETCH(QByteArray, address);
        QFETCH(bool, taken);
        // Skipped, not failed, on machines without php.
        if (QStandardPaths::findExecutable(QStringLiteral("php")).isEmpty())
            QSKIP("php is not installed");
        TEinzField f;
        f.Name = QStringLiteral("mail");
        f.Beschriftung = QStringLiteral("E-Mail");
        f.PflichtFeldTyp = 1;
        TGenContext ctx = phpContext();
        // The charset is set on the context, so the generated pattern depends on the page
        // encoding, as the e-mail row of singleLineConditions_data shows for windows-1252.
        ctx.encoding = encoding;
        // Runs with php -r, so the code has no <?php tag. $bFormOK starts true, and only the check
        // can clear it.
        const QString code =
            QStringLiteral("parse_str(file_get_contents('php://stdin'), $_POST);\n$bFormOK = true;\n") +
            f.GenFormCheckPHP(ctx) + QStringLiteral("echo $bFormOK ? 'FORM-OK' : 'FORM-FEHLER';\n");
        const PhpResult r = runPhp({QStringLiteral("-r"), code}, {{"mail", address}});
        // An empty stderr also catches a pattern that PCRE refuses to compile, which would
        // otherwise just look like a rejected address.
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QCOMPARE(r.out, taken ? QStringLiteral("FORM-OK") : QStringLiteral("FORM-FEHLER"));
    }

    // Which value a mandatory drop-down refuses, and the "!" after any message.
    void dropDownCondition_data()
    {
        // groesse and felder go into the field. An empty meldung keeps the language-key message.
        // condition and message are the expected texts.
        QTest::addColumn<QString>("groesse");
        QTest::addColumn<QString>("felder");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("message");
        // Size 5 is a list box, which does not refuse its first entry, so only the not-sent test
        // remains.
        QTest::newRow("list box") << "5"
                                  << "Bitte wählen#A#B"
                                  << ""
                                  << "if (!isset($_POST[\"gr\"]) || !is_string($_POST[\"gr\"]))"
                                  << "[txtDropDown0] Größe!";
        // Size 0 still counts as a drop-down. Meldung replaces the key text, and "!" is still
        // appended.
        QTest::newRow("size 0, own message")
            << "0"
            << "Bitte wählen#A"
            << "Wählen Sie"
            << "if (!isset($_POST[\"gr\"]) || !is_string($_POST[\"gr\"]) || $_POST[\"gr\"] == \"Bitte wählen\")"
            << "Wählen Sie!";
        // A quoted first entry is one entry, "#" and all; an empty size is a drop-down too.
        QTest::newRow("quoted first entry, empty size")
            << ""
            << "'Bitte#wählen'#A"
            << ""
            << "if (!isset($_POST[\"gr\"]) || !is_string($_POST[\"gr\"]) || $_POST[\"gr\"] == \"'Bitte#wählen'\")"
            << "[txtDropDown0] Größe!";
        // "k4a4" and "4a" are both non-numeric sizes, yet this row expects the first-entry test
        // and the next row does not; the generator's reading of Groesse decides between them.
        QTest::newRow("apostrophe at the start, size k4a4")
            << "k4a4"
            << "'s Lädle#Kinder's Menü"
            << ""
            << "if (!isset($_POST[\"gr\"]) || !is_string($_POST[\"gr\"]) || $_POST[\"gr\"] == \"'s Lädle\")"
            << "[txtDropDown0] Größe!";
        QTest::newRow("size 4a is a list box") << "4a"
                                               << "'s Lädle#Kinder's Menü"
                                               << ""
                                               << "if (!isset($_POST[\"gr\"]) || !is_string($_POST[\"gr\"]))"
                                               << "[txtDropDown0] Größe!";
        // The browser sends the first option without the blank before "#".
        QTest::newRow("blank before #")
            << ""
            << "Bitte  wählen # A # B"
            << ""
            << "if (!isset($_POST[\"gr\"]) || !is_string($_POST[\"gr\"]) || $_POST[\"gr\"] == \"Bitte wählen\")"
            << "[txtDropDown0] Größe!";
        // One entry per line: the first entry is still the one that stands for no choice.
        QTest::newRow("entries on lines")
            << "1"
            << "  Bitte wählen\r\nA\r\nB"
            << ""
            << "if (!isset($_POST[\"gr\"]) || !is_string($_POST[\"gr\"]) || $_POST[\"gr\"] == \"Bitte wählen\")"
            << "[txtDropDown0] Größe!";
    }

    // The expected fragment is assembled from the row's condition, then the error span holding
    // message, then the lines that clear $bFormOK.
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
        // The colour comes from phpContext, so the span always reads color:#FF0000.
        QCOMPARE(f.GenFormCheckPHP(phpContext()),
                 condition + QStringLiteral("\r\n\t{\r\n\t\t$errgr = \"<span style=\\\"color:#FF0000;\\\">") + message +
                     crlfLines({"</span>\";", "\t\t$bFormOK = false;", "\t}"}));
    }

    // The server shows the same controls as the page for lists with quotes in shop data, takes
    // each entry back as sent, and refuses the drop-down's first entry.
    void quotesInChoiceEntriesOnTheServer_data()
    {
        // felder is given to all three controls alike; entries is what each must show, in order.
        QTest::addColumn<QString>("felder");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("'s Lädle") << "'s Lädle#Kinder's Menü#Senioren"
                                  << QStringList {"'s Lädle", "Kinder's Menü", "Senioren"};
        QTest::newRow("'90er") << "'90er Edition#Rock'n'Roll#Jazz"
                               << QStringList {"'90er Edition", "Rock'n'Roll", "Jazz"};
        QTest::newRow("apostrophes on lines")
            << "'n Becher\r\nKinder's Größe\r\nGroß" << QStringList {"'n Becher", "Kinder's Größe", "Groß"};
        QTest::newRow("O'Neill last") << "'s-Hertogenbosch#Amsterdam#O'Neill"
                                      << QStringList {"'s-Hertogenbosch", "Amsterdam", "O'Neill"};
        QTest::newRow("inch marks") << "Rohr 3,5\"#Rohr 5\"#Rohr 8\""
                                    << QStringList {"Rohr 3,5\"", "Rohr 5\"", "Rohr 8\""};
        // A single-quoted entry keeps its "#". An apostrophe inside or at the start of an entry,
        // as in the rows above, still splits on "#".
        QTest::newRow("quoted entry") << "'a#b'#c" << QStringList {"'a#b'", "c"};
        // Blanks before "#" stay in the entry; a list sends the option's text without them.
        QTest::newRow("quoted entry, blank before #") << "'5#6 cm' #M" << QStringList {"'5#6 cm' ", "M"};
        // Blanks around "#" stay in the shown entries; only the value a list sends loses them.
        QTest::newRow("blanks around #") << "Bitte wählen # Rot  und  Blau # Grün"
                                         << QStringList {"Bitte wählen ", "Rot  und  Blau ", "Grün"};
    }
    void quotesInChoiceEntriesOnTheServer()
    {
        QFETCH(QString, felder);
        QFETCH(QStringList, entries);
        if (QStandardPaths::findExecutable(QStringLiteral("php")).isEmpty())
            QSKIP("php is not installed");
        // A mandatory radio r, a drop-down d of size 1 and one article select option b_opt0_0, all
        // on the same Felder, so the three can be compared entry by entry.
        PhpProject p;
        add<TRadioField>(p, QStringLiteral("r"), QStringLiteral("R"), true).Felder = felder;
        auto &list = add<TDropDownField>(p, QStringLiteral("d"), QStringLiteral("D"), true);
        list.Felder = felder;
        list.Groesse = QStringLiteral("1");
        auto article = std::make_unique<TArtikelField>();
        article->name = QStringLiteral("Tasse");
        auto selection = std::make_unique<TSelectOption>();
        selection->defaultWert = felder;
        article->listOptionen.push_back(std::move(selection));
        p.articles.push_back(std::move(article));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString page = writeCheckedPage(dir, p.page(phpContext()));
        QVERIFY2(!page.isEmpty(), "the page is no valid PHP");

        // group 1 captures the checked marker and group 2 the label. The optional-blank layout
        // relies on css=true in page().
        const QRegularExpression radio(QStringLiteral(
            "<input type=\"radio\" name=\"r\" value=\"[^\"]*\" class=\"field\" (checked)?>([^\r\n]*)<br>"));
        // Captures each select's name and its inner options without crossing into the next select.
        const QRegularExpression select(QStringLiteral("<select name=\"(d|b_opt0_0)\"[^>]*>((?:.|\r|\n)*?)</select>"));
        const QRegularExpression option(QStringLiteral("<option (selected)?>([^\r\n]*)</option>"));
        // A radio button sends its value as written, a list its option's text as the browser
        // reads it: blanks cut at the ends, runs of them made one.
        static const QRegularExpression blanks(QStringLiteral("[ \\t\\n\\f\\r]+"));
        // Each iteration posts entry number sent to all three controls and expects exactly that
        // one marked.
        for (qsizetype sent = 0; sent < entries.size(); ++sent) {
            const QByteArray value = entries[sent].toUtf8();
            // What a list sends: whitespace runs become one blank and the ends are trimmed, so
            // "Rot  und  Blau " becomes "Rot und Blau" while the radio sends the entry unchanged.
            const QByteArray listValue = QString(entries[sent]).replace(blanks, QStringLiteral(" ")).trimmed().toUtf8();
            const PhpResult r =
                runPhp({page, QStringLiteral("[]")}, {{"r", value}, {"d", listValue}, {"b_opt0_0", listValue}});
            QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
            // Each control: its entries as shown, and the one marked as the sent one.
            struct Control
            {
                QStringList shown;
                qsizetype marked = -1;
            };
            QMap<QString, Control> controls;
            // The index is recorded before the append, so marked is the position of the marked
            // entry. If several are marked, the last one wins.
            const auto take = [](Control &c, const QRegularExpressionMatch &m) {
                if (m.capturedLength(1) > 0)
                    c.marked = c.shown.size();
                c.shown << m.captured(2);
            };
            for (auto it = radio.globalMatch(r.out); it.hasNext();)
                take(controls[QStringLiteral("r")], it.next());
            for (auto it = select.globalMatch(r.out); it.hasNext();) {
                const auto m = it.next();
                for (auto o = option.globalMatch(m.captured(2)); o.hasNext();)
                    take(controls[m.captured(1)], o.next());
            }
            // Exactly the three controls must be found; QMap returns its keys sorted.
            QCOMPARE(controls.keys(), (QStringList {"b_opt0_0", "d", "r"}));
            for (const QString &name : controls.keys()) {
                QVERIFY2(controls[name].shown == entries,
                         qPrintable(name + QLatin1String(": ") + controls[name].shown.join(QLatin1Char('|'))));
                QCOMPARE(controls[name].marked, sent);
            }
            // Index 0 is the drop-down's refused first entry, so only a later entry gives FORM-OK.
            QCOMPARE(r.out.contains(QLatin1String("FORM-OK")), sent > 0);
        }
    }

    // Texts that go into PHP strings cannot end them or name variables; names from a file
    // cannot add code; values in attributes keep their quotes.
    void hostileTexts()
    {
        // A name that would close the $_POST key and append code, plus a preset and message
        // holding quotes, $, braces and a backslash.
        TEinzField f;
        f.Name = QStringLiteral("a\"];echo 1;//");
        f.Beschriftung = QStringLiteral("B");
        f.Vorgabewert = QStringLiteral("Ihr \"Name\" $x {$y} \\");
        f.Meldung = QStringLiteral("Bitte \"$name\" angeben");
        f.Pflicht = true;
        const TGenContext ctx = phpContext();
        QCOMPARE(f.GenFormVarPHP(), crlfLines({"if (isset($_POST[\"a\\\"];echo 1;//\"]) && "
                                               "is_string($_POST[\"a\\\"];echo 1;//\"])) $vara___echo_1___ = "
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
        // In the value attribute the quotes become &quot;, while the label shows them as typed.
        QVERIFY(
            radio.GenCodePHP(false).contains(QStringLiteral("value=\"&quot;A&quot;\" <?php echo $radr_0;?>>\"A\"")));
        // In PHP comparisons quotes and $ get a backslash, so "b$c" is compared literally.
        QVERIFY(radio.GenFormVarPHP().contains(QStringLiteral("if ($_POST[\"r\"] == \"\\\"A\\\"\") $radr_0")));
        QVERIFY(radio.GenFormVarPHP().contains(QStringLiteral("if ($_POST[\"r\"] == \"b\\$c\") $radr_1")));

        TGenContext odd = ctx;
        // The colour is also written into a PHP string and escaped the same way.
        odd.errorColor = QStringLiteral("\"$c");
        QVERIFY(f.GenFormCheckPHP(odd).contains(QStringLiteral("color:#\\\"\\$c;")));
    }

    void options_data()
    {
        // kind picks the option type. inline_ sets the owner's optionenNebeneinander. The option
        // is generated at article 1, option 2, hence b_opt1_2.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("inline_");
        QTest::addColumn<bool>("css");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("vars");
        // No css, so no class attribute. The preset's quotes and $ are escaped in the PHP string,
        // and the vars end with an empty line.
        QTest::newRow("free text")
            << "input" << false << false
            << crlfLines({"<p>Gravur<br>",
                          "<input type=\"text\" name=\"b_opt1_2\" value=\"<?php echo htmlspecialchars($b_opt1_2, "
                          "ENT_QUOTES | ENT_SUBSTITUTE); ?>\">",
                          "</p>"})
            << crlfLines({"if (isset($_POST[\"b_opt1_2\"]) && is_string($_POST[\"b_opt1_2\"])) $b_opt1_2 = "
                          "$_POST[\"b_opt1_2\"]; else $b_opt1_2 = "
                          "\"x \\\"\\$y\\\"\";",
                          ""});
        // Inline puts the label before the select on one line. The quoted 'L#XL' stays one entry
        // with its own selected variable.
        QTest::newRow("selection inline")
            << "select" << true << true
            << crlfLines({"Größe <select name=\"b_opt1_2\" class=\"field\">",
                          "<option <?php echo $b_opt1_2_0;?>>S</option>",
                          "<option <?php echo $b_opt1_2_1;?>>M</option>",
                          "<option <?php echo $b_opt1_2_2;?>>'L#XL'</option>", "</select>", ""})
            << crlfLines({"$b_opt1_2_0 = \"\";", "$b_opt1_2_1 = \"\";", "$b_opt1_2_2 = \"\";",
                          "if (isset($_POST[\"b_opt1_2\"]) && is_string($_POST[\"b_opt1_2\"]))", "{",
                          "\tif ($_POST[\"b_opt1_2\"] == \"S\") $b_opt1_2_0 = \"selected\";",
                          "\tif ($_POST[\"b_opt1_2\"] == \"M\") $b_opt1_2_1 = \"selected\";",
                          "\tif ($_POST[\"b_opt1_2\"] == \"'L#XL'\") $b_opt1_2_2 = \"selected\";", "}", ""});
        // An empty defaultWert gives an empty select and an empty block after the isset test.
        QTest::newRow("selection without entries")
            << "selectEmpty" << false << false
            << crlfLines({"<p>Größe<br>", "<select name=\"b_opt1_2\">", "</select>", "</p>"})
            << crlfLines({"if (isset($_POST[\"b_opt1_2\"]) && is_string($_POST[\"b_opt1_2\"]))", "{", "}", ""});
        // The value attribute holds name#price with a dot and two decimals in every locale,
        // HTML-escaped, while the shown text uses the German separators set in options(), as in
        // 1.234,50.
        QTest::newRow("surcharges, German numbers")
            << "price" << false << true
            << crlfLines(
                   {"<p>Farbe<br>", "<select name=\"b_opt1_2\" class=\"field\"  onchange=\"preisUpdateArt();\">",
                    "<option <?php echo $b_opt1_2_0;?> value=\"R&quot;ot#1234.50\">R\"ot - 1.234,50  EUR</option>",
                    "<option <?php echo $b_opt1_2_1;?> value=\"Blau#3.00\">Blau - 3,00  EUR</option>", "</select>",
                    "</p>"})
            << crlfLines({"$b_opt1_2_0 = \"\";", "$b_opt1_2_1 = \"\";",
                          "if (isset($_POST[\"b_opt1_2\"]) && is_string($_POST[\"b_opt1_2\"]))", "{",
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
        // One TOptionField is built per kind; the price option is filled first as its concrete
        // type and then moved in.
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
        // The owner article only supplies optionenNebeneinander; its other members keep their
        // defaults.
        TArtikelField owner;
        owner.optionenNebeneinander = inline_;
        TGenContext ctx = phpContext();
        // German separators, so that display text and value attributes visibly differ.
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
        // typ goes to artikelTyp and preis to the article. quantityCell and total are the two
        // parts that change between rows.
        QTest::addColumn<int>("typ");
        QTest::addColumn<double>("preis");
        QTest::addColumn<QString>("quantityCell");
        QTest::addColumn<QString>("total");
        // A quantity box echoes the posted quantity through htmlspecialchars, or "0" when none was
        // sent, and the total starts at 0.00.
        QTest::newRow("quantity box")
            << 0 << 12.5
            << "      <input name=\"b_anz4\" type=\"text\" id=\"b_anz4\" value=\"<?php if (isset($_POST[\"b_anz4\"]) "
               "&& is_string($_POST[\"b_anz4\"])) echo htmlspecialchars($_POST[\"b_anz4\"], ENT_QUOTES | "
               "ENT_SUBSTITUTE); else echo \"0\"; ?>\" size=\"10\" onChange=\"preisUpdateArt();\" class=\"field\">\r\n"
            << "0.00 EUR";
        // A check-box article has no PHP in its quantity cell, and its indent is one blank
        // shorter.
        QTest::newRow("check box") << 2 << 12.5
                                   << "     <input name=\"b_anz4\" type=\"checkbox\" id=\"b_anz4\" value=\"1\" "
                                      "onclick=\"preisUpdateArt();\" class=\"field\" />\r\n"
                                   << "0.00 EUR";
        // A fixed charge has no quantity cell, and its total starts at its price.
        QTest::newRow("fixed charge") << 1 << 12.5 << ""
                                      << "12.50 EUR";
        // Amounts under 1 lose the leading zero in the expected total: 0.5 gives .50, 0 gives .00,
        // -0.25 gives -.25.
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
        // One free-text option makes sure the option controls appear in the row as b_opt4_0.
        TArtikelField a;
        a.name = QStringLiteral("Tasse");
        a.preis = preis;
        a.artikelTyp = typ;
        auto o = std::make_unique<TInputOption>();
        o->beschriftung = QStringLiteral("Gravur");
        a.listOptionen.push_back(std::move(o));
        const TGenContext ctx = phpContext();
        // The price cell uses NumberFormat::fixed2 with a dot, so it follows preis whatever the
        // row.
        QCOMPARE(a.generatePHPField(true, 4, ctx),
                 crlfLines({" <tr valign=\"top\">", "    <td width=\"18%\" class=\"my\"><div align=\"center\">"}) +
                     quantityCell +
                     crlfLines({"    </div></td>", "    <td width=\"49%\" class=\"my\"><strong>Tasse<br>",
                                "    </strong><p>Gravur<br>",
                                "<input type=\"text\" name=\"b_opt4_0\" value=\"<?php echo htmlspecialchars($b_opt4_0, "
                                "ENT_QUOTES | ENT_SUBSTITUTE); ?>\" class=\"field\">",
                                "</p>", "<br></td>"}) +
                     QStringLiteral("    <td width=\"17%\" class=\"my\">") +
                     NumberFormat::fixed2(a.preis, QLatin1Char('.')) +
                     crlfLines({" EUR</td>", "    <td width=\"16%\" class=\"my\">", "        <div align=\"center\">"}) +
                     QStringLiteral("          <input name=\"b_ges4\" type=\"text\" id=\"b_ges4\" value=\"") + total +
                     crlfLines({"\" size=\"10\" readonly class=\"preis\">", "        </div></td>", "  </tr>"}));
        // The page row is untouched by the server-side variant.
        QVERIFY(!a.generateHTMLField(true, 4, ctx).contains(QLatin1String("<?php")));
    }

    // The fragments of one project, put together into a page: PHP accepts it, the checks
    // decide $bFormOK, and every value the visitor sent comes back escaped.
    void servedPage_data()
    {
        // Flattened name/value pairs, read two at a time in servedPage.
        QTest::addColumn<QStringList>("post"); // name, value, name, value, ...
        // JSON for $_FILES, given to the page as its first argument.
        QTest::addColumn<QString>("files");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");

        // A 10-byte upload, under the 1000-byte $max_attach_size.
        const QString goodFile = QStringLiteral(R"({"datei": {"name": "a.txt", "error": 0, "size": 10}})");
        // A value for every field that must have one. The error message rows edit copies of this
        // list.
        const QStringList valid {"name", "Max", "email", "max@example.de", "plz", "12345",  "farbe",     "rot", "gr",
                                 "S",    "agb", "x",     "karte",          "x",   "termin", "01.02.2027"};
        // Either of these in the output means some check failed.
        const QStringList anyError {"<span style=", "FORM-FEHLER"};
        // One message per failing check, in output form. The name field's Meldung appears
        // verbatim, quotes and $ included.
        const QStringList everyMessage {"<span style=\"color:#FF0000;\">Bitte \"$name\" angeben</span>",
                                        "[txtCalender3] E-Mail [txtCalender4]",
                                        "[txtCalender3] PLZ [txtCalender4]",
                                        "[txtCheckbox0] Farbe!",
                                        "[txtDropDown0] Größe!",
                                        "[txtCheckbox0] AGB!",
                                        "[txtCheckboxList0] \"Extras\" [txtCheckboxList1]",
                                        "Karte fehlt",
                                        "[txtCalender3] Datei [txtCalender4]",
                                        "[txtCalender3] Termin [txtCalender4]",
                                        "FORM-FEHLER"};
        // What a first visit shows: presets escaped for HTML, and a quantity of 0 for the cup.
        const QStringList presets {"name=\"name\" value=\"Ihr &quot;Name&quot; $x \\\"", ">Hallo</textarea>",
                                   "id=\"b_anz0\" value=\"0\"", "name=\"b_opt0_0\" value=\"A &quot;$x&quot;\""};

        // Nothing posted, so the checks are skipped: the presets and the shipping total show, and
        // the page reports FORM-OK.
        QTest::newRow("first visit: the presets")
            << QStringList() << "[]" << presets + QStringList {"value=\".50 EUR\"", "<option >S</option>", "FORM-OK"}
            << anyError;
        // Markup, quotes and $x in every kind of value still pass the checks, and each must come
        // back escaped in its control. No raw <script>alert may appear anywhere.
        QTest::newRow("valid order with markup, quotes and $x")
            << QStringList {"name",      "<script>alert(1)</script>",
                            "email",     "max@example.de",
                            "plz",       "12345",
                            "nachricht", "</textarea><script>alert(2)</script>",
                            "pw",        "p\"w'",
                            "farbe",     "\"grün\"",
                            "gr",        "S",
                            "agb",       "x",
                            "karte",     "x",
                            "termin",    "O'Neil \"$x\"",
                            "b_anz0",    "2\"><script>alert(3)</script>",
                            "b_opt0_0",  "$x 'a' \"b\" <i>",
                            "b_opt0_1",  "M",
                            "b_opt0_2",  "Blau#3.00"}
            << goodFile
            << QStringList {"value=\"&lt;script&gt;alert(1)&lt;/script&gt;\"",
                            ">&lt;/textarea&gt;&lt;script&gt;alert(2)&lt;/script&gt;</textarea>",
                            "value=\"p&quot;w&#039;\"",
                            "value=\"&quot;grün&quot;\" class=\"field\" checked>\"grün\"",
                            "<option selected>S</option>",
                            "name=\"agb\" value=\"x\" class=\"field\" checked>",
                            "name=\"karte\" value=\"x\" class=\"field\" checked>",
                            "name=\"geschenk\" value=\"x\" class=\"field\" >",
                            "value=\"O&#039;Neil &quot;$x&quot;\"",
                            "value=\"2&quot;&gt;&lt;script&gt;alert(3)&lt;/script&gt;\"",
                            "value=\"$x &#039;a&#039; &quot;b&quot; &lt;i&gt;\"",
                            "<option selected>M</option>",
                            "<option selected value=\"Blau#3.00\">",
                            "FORM-OK"}
            << anyError + QStringList {"<script>alert"};
        // Only the drop-down's refused first entry is sent. The request is non-empty, so every
        // check runs and fails.
        QTest::newRow("nothing filled in")
            << QStringList {"gr", "Bitte wählen"} << "[]" << everyMessage << QStringList {"FORM-OK"};
        // A request that holds none of the form's values: every check fails, the presets show.
        QTest::newRow("none of the form's values")
            << QStringList {"senden", "1"} << "[]" << everyMessage + presets << QStringList {"FORM-OK"};
        // Every value sent as an array ("name[]=Max"), the upload as several files: each counts
        // as not given, even where the array holds a valid value.
        QStringList arrays {"geschenk", "x",        "nachricht", "Text",     "pw", "geheim",   "b_anz0",
                            "2",        "b_opt0_0", "Gold",      "b_opt0_1", "M",  "b_opt0_2", "Blau#3.00"};
        arrays += valid;
        // Every even index is a name; appending [] makes parse_str build an array for it.
        for (qsizetype i = 0; i < arrays.size(); i += 2)
            arrays[i] += QStringLiteral("[]");
        // is_string rejects each array, so every message shows. "Array" must never appear, as it
        // would if an array were echoed as text, and no control may be marked.
        QTest::newRow("every value an array")
            << arrays << QStringLiteral(R"({"datei": {"name": ["a.txt"], "error": [0], "size": [10]}})")
            << everyMessage + presets << QStringList {"FORM-OK", "Array", "checked", "selected", "Maximale Dateigröße"};
        // Only the e-mail, postcode and size checks may fail; the other messages must stay absent.
        QTest::newRow("wrong e-mail, short postcode, large file")
            << QStringList(valid)
                   .replaceInStrings(QStringLiteral("max@example.de"), QStringLiteral("max@example"))
                   .replaceInStrings(QStringLiteral("12345"), QStringLiteral("1234"))
            << QStringLiteral(R"({"datei": {"name": "a.txt", "error": 0, "size": 5000}})")
            << QStringList {"[txtCalender3] E-Mail [txtCalender4]", "[txtCalender3] PLZ [txtCalender4]",
                            "Maximale Dateigröße überschritten!", "FORM-FEHLER"}
            << QStringList {
                   "angeben", "Farbe!", "Größe!", "AGB!", "[txtCheckboxList0]", "Karte fehlt", "Termin [txtCalender4]",
                   "FORM-OK"};
        QTest::newRow("valid order") << valid << goodFile << QStringList {"FORM-OK"} << anyError;
        // Everything valid except an upload named .htaccess, which the upload check refuses.
        QTest::newRow("hidden upload file")
            << valid << QStringLiteral(R"({"datei": {"name": ".htaccess", "error": 0, "size": 10}})")
            << QStringList {"[txtCalender3] Datei [txtCalender4]", "FORM-FEHLER"} << QStringList {"FORM-OK"};
    }

    void servedPage()
    {
        QFETCH(QStringList, post);
        QFETCH(QString, files);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        if (QStandardPaths::findExecutable(QStringLiteral("php")).isEmpty())
            QSKIP("php is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Each row builds and lints a fresh page in its own temporary directory.
        const QString page = writeCheckedPage(dir, orderProject().page(phpContext()));
        QVERIFY2(!page.isEmpty(), "the page is no valid PHP");

        QList<QPair<QByteArray, QByteArray>> values;
        // The i + 1 bound ignores a trailing name without a value.
        for (qsizetype i = 0; i + 1 < post.size(); i += 2)
            values.append({post[i].toUtf8(), post[i + 1].toUtf8()});
        // The page path, then the JSON that becomes $argv[1] and so $_FILES.
        const PhpResult r = runPhp({page, files}, values);
        // Whatever is sent, no notice, warning or error reaches the page.
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        // A zero exit code means the page ran to its end without a fatal error.
        QCOMPARE(r.exitCode, 0);
        for (const QString &text : present)
            QVERIFY2(r.out.contains(text), qPrintable(QStringLiteral("missing: ") + text + QLatin1Char('\n') + r.out));
        for (const QString &text : absent)
            QVERIFY2(!r.out.contains(text), qPrintable(QStringLiteral("present: ") + text + QLatin1Char('\n') + r.out));
    }

    // Text in another charset ("Grüße" in Latin-1) shows with replacement characters, not as an empty control.
    void servedPageShowsInvalidUtf8Replaced()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("php")).isEmpty())
            QSKIP("php is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString page = writeCheckedPage(dir, orderProject().page(phpContext()));
        QVERIFY2(!page.isEmpty(), "the page is no valid PHP");
        // Two non-UTF-8 bytes between plain ASCII, written as separate literals so the "e" cannot
        // be read as part of the hex escape.
        const QByteArray latin1 = QByteArray("Gr\xfc\xdf") + 'e';
        const PhpResult r = runPhp({page, QStringLiteral("[]")},
                                   {{"name", latin1}, {"nachricht", latin1}, {"b_anz0", latin1}, {"b_opt0_0", latin1}});
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        // ENT_SUBSTITUTE turns each invalid byte into one U+FFFD, hence two replacement
        // characters.
        const QString shown = QStringLiteral("Gr\uFFFD\uFFFDe");
        for (const QString &control : {QStringLiteral("name=\"name\" value=\"") + shown + QLatin1Char('"'),
                                       QLatin1Char('>') + shown + QStringLiteral("</textarea>"),
                                       QStringLiteral("id=\"b_anz0\" value=\"") + shown + QLatin1Char('"'),
                                       QStringLiteral("name=\"b_opt0_0\" value=\"") + shown + QLatin1Char('"')})
            QVERIFY2(r.out.contains(control), qPrintable(control + QLatin1Char('\n') + r.out));
    }

    // Names, presets, messages and entries read from a hand-edited file cannot add code to the page.
    void servedPageRunsNoCodeFromTheProject()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("php")).isEmpty())
            QSKIP("php is not installed");
        // Closes a double-quoted PHP string and echoes "PWN"."ED!". Only code that runs can print
        // PWNED, since the source text never holds that word.
        const QString inject = QStringLiteral("\"; echo \"PWN\".\"ED!\"; \"");
        PhpProject p;
        auto &text = add<TEinzField>(p, QStringLiteral("a\"]; echo \"PWN\".\"ED!\"; //"), inject, true);
        text.Vorgabewert = inject;
        text.Meldung = inject;
        // Aims at the single-quoted $_FILES['...'] key.
        add<TFileField>(p, QStringLiteral("f']; echo 'PWN'.'ED!'; //"), QStringLiteral("Datei"), true);
        // "${x}" is PHP's interpolation syntax inside double quotes.
        add<TRadioField>(p, QStringLiteral("r"), QStringLiteral("R"), true).Felder = inject + QStringLiteral("#${x}");
        auto &list = add<TDropDownField>(p, QStringLiteral("d"), QStringLiteral("D"), true);
        list.Felder = inject + QStringLiteral("#B");
        list.Groesse = QStringLiteral("1");
        auto a = std::make_unique<TArtikelField>();
        auto o = std::make_unique<TSelectOption>();
        o->defaultWert = inject;
        a->listOptionen.push_back(std::move(o));
        auto i = std::make_unique<TInputOption>();
        i->defaultWert = inject;
        a->listOptionen.push_back(std::move(i));
        p.articles.push_back(std::move(a));
        TGenContext ctx = phpContext();
        // The colour is written into error spans, so it is tested too.
        ctx.errorColor = inject;

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString page = writeCheckedPage(dir, p.page(ctx));
        QVERIFY2(!page.isEmpty(), "the page is no valid PHP");
        // Runs twice: with nothing posted, where no checks run and the page prints FORM-OK, and
        // with an unrelated value, where every mandatory check runs and fails.
        for (const QStringList &post : {QStringList(), QStringList {QStringLiteral("x"), QStringLiteral("1")}}) {
            QList<QPair<QByteArray, QByteArray>> values;
            if (!post.isEmpty())
                values.append({post[0].toUtf8(), post[1].toUtf8()});
            const PhpResult r = runPhp({page, QStringLiteral("[]")}, values);
            QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
            QCOMPARE(r.exitCode, 0);
            QVERIFY2(!r.out.contains(QLatin1String("PWNED")), qPrintable(r.out));
            QVERIFY(r.out.contains(post.isEmpty() ? QLatin1String("FORM-OK") : QLatin1String("FORM-FEHLER")));
        }
    }

    // Project text in the HTML part of a server-side page: markup stays, PHP openings do not.
    void phpHtml_data()
    {
        // text is project text. html is what phpHtml must make of it for element content, and attr
        // what phpHtmlAttr must make of it for a quoted attribute.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("attr");
        // Markup and & pass through. Only the attribute form escapes double quotes.
        QTest::newRow("markup") << "<b>fett</b> & \"q\""
                                << "<b>fett</b> & \"q\""
                                << "<b>fett</b> & &quot;q&quot;";
        // Only the "<" of a PHP opening becomes &lt;; "?>" alone is harmless and stays.
        QTest::newRow("php block") << "a<?php echo \"1\"; ?>b"
                                   << "a&lt;?php echo \"1\"; ?>b"
                                   << "a&lt;?php echo &quot;1&quot;; ?>b";
        QTest::newRow("echo and short tags") << "<?= 1 ?><? 2 ?>"
                                             << "&lt;?= 1 ?>&lt;? 2 ?>"
                                             << "&lt;?= 1 ?>&lt;? 2 ?>";
        // Only the "<" directly before "?" is escaped.
        QTest::newRow("doubled bracket") << "<<?"
                                         << "<&lt;?"
                                         << "<&lt;?";
        // A final "<" is escaped too, since text that follows it could start with "?".
        QTest::newRow("bracket at the end") << "a <"
                                            << "a &lt;"
                                            << "a &lt;";
        // A "?" without a "<" before it stays as it is.
        QTest::newRow("question mark alone") << "?php"
                                             << "?php"
                                             << "?php";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void phpHtml()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QFETCH(QString, attr);
        QCOMPARE(GenText::phpHtml(text), html);
        QCOMPARE(GenText::phpHtmlAttr(text), attr);
    }

    // Every text of every kind holds PHP openings, quotes, backslashes and "$x": the page
    // parses, runs none of it and shows each text as it was typed.
    void servedPageRunsNoProjectText()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("php")).isEmpty())
            QSKIP("php is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The tag names the file the text would touch, so a failure says which text ran.
        auto hostile = [&dir](const char *tag) {
            const QString path = dir.filePath(QString::fromLatin1(tag));
            return QString::fromLatin1(tag) + QStringLiteral(" <?php touch('") + path +
                   QStringLiteral("-php') ?> <?= touch(\"") + path + QStringLiteral("-echo\") ?> <? touch('") + path +
                   QStringLiteral("-short'); ?> \"q\" 'q' \\ $x {$x} <");
        };
        // Every text member of every kind, plus names and sizes, gets its own hostile text.
        PhpProject p;
        auto &text = add<TEinzField>(p, hostile("einzName"), hostile("einzLabel"), true);
        text.BeschriftungNach = hostile("einzAfter");
        text.Vorgabewert = hostile("einzPreset");
        text.Meldung = hostile("einzMessage");
        text.Groesse = hostile("einzSize");
        text.maxLaenge = hostile("einzMax");
        auto &pass = add<TPassField>(p, QStringLiteral("pw"), hostile("passLabel"), true);
        pass.BeschriftungNach = hostile("passAfter");
        pass.Vorgabewert = hostile("passPreset");
        auto &memo = add<TMehrzField>(p, hostile("memoName"), hostile("memoLabel"), true);
        memo.BeschriftungNach = hostile("memoAfter");
        memo.Vorgabewert = hostile("memoPreset");
        memo.Hoehe = hostile("memoRows");
        memo.Breite = hostile("memoCols");
        memo.maxLaenge = hostile("memoMax");
        memo.zeichenAnzeige = true;
        memo.zeichenAnzeigeText = hostile("memoCounter");
        auto &radio = add<TRadioField>(p, QStringLiteral("r"), hostile("radioLabel"), true);
        radio.Felder = hostile("radio1") + QLatin1Char('#') + hostile("radio2");
        radio.BeschriftungNach = hostile("radioAfter");
        auto &list = add<TDropDownField>(p, hostile("dropName"), hostile("dropLabel"), true);
        list.Felder = hostile("drop1") + QLatin1Char('#') + hostile("drop2");
        list.Groesse = hostile("dropSize");
        list.BeschriftungNach = hostile("dropAfter");
        auto &box = add<TCheckBoxField>(p, QStringLiteral("agb"), hostile("checkLabel"), true);
        box.BeschriftungNach = hostile("checkAfter");
        box.Vorgabewert = hostile("checkValue");
        auto &group = add<TCheckBoxList>(p, QStringLiteral("extras"), hostile("groupLabel"), true);
        auto entry = std::make_unique<TCheckBoxFieldSimple>();
        entry->Name = QStringLiteral("karte");
        entry->Beschriftung = hostile("groupEntry");
        group.ListCheckboxes.push_back(std::move(entry));
        auto &upload = add<TFileField>(p, QStringLiteral("datei"), hostile("fileLabel"), true);
        upload.BeschriftungNach = hostile("fileAfter");
        upload.Groesse = hostile("fileSize");
        add<TCalField>(p, hostile("calName"), hostile("calLabel"), true);
        add<TZwField>(p, QString(), hostile("heading"), false);
        auto a = std::make_unique<TArtikelField>();
        a->name = hostile("articleName");
        a->beschreibung = hostile("articleText");
        a->link = hostile("articleLink");
        a->linklabel = hostile("articleLinkLabel");
        a->artikelTyp = 1;
        a->optionenNebeneinander = true;
        // The link label ends in "<", and this label starts with "?php", so joined together they
        // must not form an opening either.
        auto engraving = std::make_unique<TInputOption>();
        // Follows the link label's final "<": together they must not open PHP either.
        engraving->beschriftung =
            QStringLiteral("?php touch('") + dir.filePath(QStringLiteral("joined")) + QStringLiteral("') ?>");
        engraving->defaultWert = hostile("inputPreset");
        a->listOptionen.push_back(std::move(engraving));
        auto sizes = std::make_unique<TSelectOption>();
        sizes->beschriftung = hostile("selectLabel");
        sizes->defaultWert = hostile("select1") + QLatin1Char('#') + hostile("select2");
        a->listOptionen.push_back(std::move(sizes));
        auto colours = std::make_unique<TSelectPriceOption>();
        colours->beschriftung = hostile("priceLabel");
        auto gold = std::make_unique<TPriceOptionElement>();
        gold->name = hostile("priceEntry");
        gold->preis = 2.5;
        colours->elements.push_back(std::move(gold));
        a->listOptionen.push_back(std::move(colours));
        p.articles.push_back(std::move(a));
        TGenContext ctx = phpContext();
        // The currency and the colour go into the page too, so they are tested alongside the
        // project texts.
        ctx.currency = hostile("currency");
        ctx.errorColor = hostile("errorColor");

        // The page must parse despite every hostile text, or the texts would already have broken
        // the PHP.
        const QString page = writeCheckedPage(dir, p.page(ctx));
        QVERIFY2(!page.isEmpty(), "the page is no valid PHP");
        // A first visit shows the presets; an empty order shows every message.
        for (const bool sent : {false, true}) {
            QList<QPair<QByteArray, QByteArray>> values;
            if (sent)
                values.append({QByteArray("x"), QByteArray("1")});
            const PhpResult r = runPhp({page, QStringLiteral("[]")}, values);
            QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
            QCOMPARE(r.exitCode, 0);
            // Any file other than bestellung.php means some text ran, and its name says which one.
            const QStringList touched =
                QDir(dir.path()).entryList(QDir::Files).filter(QRegularExpression(QStringLiteral("^(?!bestellung)")));
            QVERIFY2(touched.isEmpty(), qPrintable(touched.join(QLatin1Char(' '))));
            QVERIFY(r.out.contains(sent ? QLatin1String("FORM-FEHLER") : QLatin1String("FORM-OK")));
            // Each label and entry must show in the form that phpHtml makes of it.
            for (const char *shown :
                 {"einzLabel",        "einzAfter",   "passLabel",  "memoLabel", "memoAfter",   "memoCounter",
                  "radioLabel",       "radio1",      "radioAfter", "drop2",     "dropAfter",   "checkAfter",
                  "groupEntry",       "fileAfter",   "calLabel",   "heading",   "articleName", "articleText",
                  "articleLinkLabel", "selectLabel", "select2",    "priceLabel"})
                QVERIFY2(r.out.contains(GenText::phpHtml(hostile(shown))), shown);
            // Attribute values keep their quotes escaped; presets come back through htmlspecialchars.
            QVERIFY(r.out.contains(QStringLiteral("value=\"") + GenText::phpHtmlAttr(hostile("checkValue")) +
                                   QLatin1Char('"')));
            // On a first visit the presets pass through htmlspecialchars with ENT_QUOTES, which
            // writes ' as &#039;, so toHtmlEscaped gets that replacement added.
            if (!sent)
                for (const char *preset : {"einzPreset", "memoPreset", "inputPreset"})
                    QVERIFY2(r.out.contains(
                                 hostile(preset).toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#039;"))),
                             preset);
            else
                QVERIFY(r.out.contains(hostile("einzMessage")));
        }
    }

    // Slots are filled once: a value holding a slot marker or a line break stays as it is.
    void fillTemplate()
    {
        // Slots are replaced once: the ⟦b⟧ inside a's value is not expanded again, and ⟦TAB⟧ gives
        // a tab. Line ends from the template become CRLF, while the "\n" inside a value stays.
        QCOMPARE(GenText::fill(u"⟦a⟧-⟦TAB⟧⟦b⟧\nx⟦a⟧\n", {{u"a", QStringLiteral("⟦b⟧\n")}, {u"b", QStringLiteral("B")}}),
                 QStringLiteral("⟦b⟧\n-\tB\r\nx⟦b⟧\n\r\n"));
        // A template with no slots comes back unchanged.
        QCOMPARE(GenText::fill(u"plain"), QStringLiteral("plain"));
    }

    // The README's sample for form-mailer authors, run as they would run it: php-cli in its
    // usual setup, which has iconv but no mbstring. Latin-1 comes back as UTF-8, the rest as "?".
    void readmeUnscrambleSampleRuns()
    {
        // The README sits one directory above the test resources directory.
        QFile readme(QStringLiteral(KALUMO_TEST_RESOURCES "/../README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(readme.readAll());
        // Takes the first php code block that starts with the unscramble function, up to its
        // closing fence.
        const QRegularExpression block(QStringLiteral("```php\n(function kalumo_unscramble.*?)```"),
                                       QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch sample = block.match(text);
        QVERIFY2(sample.hasMatch(), "README.md: no php block with kalumo_unscramble");
        QTemporaryDir dir;
        QFile script(dir.filePath(QStringLiteral("sample.php")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Adds a <?php tag before the sample and a loop after it that prints the result for each
        // argument, followed by "|".
        script.write("<?php\n" + sample.captured(1).toUtf8() +
                     "foreach (array_slice($argv, 1) as $value) { echo kalumo_unscramble($value), \"|\"; }\n");
        script.close();

        const QStringList plain {QStringLiteral("Grüße aus Köln, 5\" Rohr, 's Lädle, O'Neill ÿ"),
                                 QStringLiteral("Summe in € – „brutto“"), QString()};
        // No -n here, unlike runPhp, so the machine's php.ini applies as it would for a reader.
        // Notices still go to stderr.
        QStringList args {QStringLiteral("-d"), QStringLiteral("display_errors=stderr"), QStringLiteral("-d"),
                          QStringLiteral("error_reporting=E_ALL"), script.fileName()};
        // Each value is scrambled with Scrambler::DefaultKey, the form the sample receives. The
        // empty value gives the empty field before the final "|".
        for (const QString &value : plain)
            args << Scrambler::Scramble(value, Scrambler::DefaultKey);
        QProcess php;
        php.start(QStandardPaths::findExecutable(QStringLiteral("php")), args);
        QVERIFY(php.waitForFinished(60000));
        const QByteArray err = php.readAllStandardError();
        QVERIFY2(err.isEmpty(), err.constData());
        QCOMPARE(php.exitCode(), 0);
        // The Latin-1 characters come back intact as UTF-8, and each character of the second value
        // outside Latin-1 becomes one "?".
        QCOMPARE(QString::fromUtf8(php.readAllStandardOutput()),
                 QStringLiteral("Grüße aus Köln, 5\" Rohr, 's Lädle, O'Neill ÿ|Summe in ? ? ?brutto?||"));
    }
};

// Runs the tests without a GUI application object. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestPhpFragments)
#include "tst_phpfragments.moc"
