// The field scripts run in a real browser: a page with the fields' rows, their checks and
// cookie scripts, driven by a small script that records what happens.
#include "GenTestHelpers.h"
#include "common/EmailAddresses.h"

#include "model/CheckBoxList.h"
#include "model/DropDownField.h"
#include "model/EinzField.h"
#include "model/GenHTML.h"
#include "model/MehrzField.h"
#include "model/Project.h"
#include "model/RadioField.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <string_view>

namespace {

// A preset of 28 characters with umlaut, apostrophe, dash and typographic quotes; at a limit of 20
// the first key must cut it to its first 20 characters.
const QString kGruss = QStringLiteral("Für Oma's 80. – „Alles Gute“");
// Sizes of a mandatory list, and whether the browser shows a drop-down for them.
struct ListSize
{
    const char *size;
    // True where the browser is expected to show a single-line drop-down with its first entry
    // selected, false where it shows a list box with nothing selected.
    bool dropDown;
};
// Each entry becomes a mandatory drop-down sizeN with the entries Bitte wählen, A and B. With "2"
// the list box starts at index -1, so sizeCheck yields "-1|false|true|true"; with "1" the first
// entry starts selected and is refused: "0|false|false|true".
constexpr ListSize kListSizes[] = {
    {"", true},    {"0", true},    {"1", true},       {"01", true},          {" 1", true}, {"k4a4", true},
    {"-5", true},  {"1.9", true},  {"\u00a05", true}, {"4294967296", true},  {"2", false}, {"5", false},
    {"4a", false}, {" 12", false}, {"+5", false},     {"4294967295", false},
};

// Lists with quotes in shop data, as radio buttons and as a drop-down.
const char *const kQuotedLists[] = {"'s Lädle#Kinder's Menü#Senioren", "'90er Edition#Rock'n'Roll#Jazz",
                                    "'n Becher\r\nKinder's Größe\r\nGroß"};

// Holds a double quote, a backslash, CR LF, a script end tag and markup; the msg alert must
// receive it unchanged, so each must be escaped in the generated script.
const QString kMeldung = QStringLiteral("Er sagt \"Hallo\" \\ und\r\nzweite Zeile </script> <b>ende</b>");

// Gives each field's check a function chk_<Name> of its own: the generated code returns false when
// it refuses, otherwise control reaches the final return true.
QString wrapCheck(const TFormField &f, const TGenContext &ctx)
{
    return QStringLiteral("function chk_") + f.Name + QStringLiteral("() {\r\n") + f.GenScript(ctx) +
           QStringLiteral("return true;\r\n}\r\n");
}

// Cookie scripts get a stand-in document, so what they store can be read back.
QString wrapCookies(const TFormField &f)
{
    // store_<Name> runs the cookie-writing code and returns what it assigned to the passed
    // object's cookie; restore_<Name> runs the restoring code, which reads through the page's
    // GetCookie. The parameter named document hides the real one, so document.TarvFORM and
    // document.cookie in the generated code resolve to doc()'s object.
    return QStringLiteral("function store_") + f.Name + QStringLiteral("(document) {\r\n") + f.GenSetCookie() +
           QStringLiteral("return document.cookie;\r\n}\r\nfunction restore_") + f.Name +
           QStringLiteral("(document) {\r\n") + f.GenSetCookieValues() + QStringLiteral("}\r\n");
}

// The e-mail check against a stand-in form, so it sees each address as it is: a text box of
// the page would drop a line break before the check could see it. One check for a page of each
// charset.
QString wrapMailCheck(const TEinzField &f, const TGenContext &ctx)
{
    // The addresses go in as a JSON array in kEmailAddresses order, so index i in the page matches
    // index i in emailCheck_data.
    QJsonArray addresses;
    for (const EmailAddress &a : kEmailAddresses)
        addresses.append(QString::fromUtf8(a.address));
    QString s;
    for (const char *encoding : {"utf-8", "windows-1252"}) {
        // Only the encoding differs between the two checks; everything else comes from ctx.
        TGenContext page = ctx;
        page.encoding = QString::fromLatin1(encoding);
        s += QStringLiteral("mailChecks['") + page.encoding + QStringLiteral("'] = function (document) {\r\n") +
             f.GenScript(page) + QStringLiteral("return true;\r\n};\r\n");
    }
    // Compact JSON is valid JavaScript array syntax, so it is assigned as it is.
    return QStringLiteral("var mailChecks = {};\r\n") + s + QStringLiteral("var mailAddresses = ") +
           QString::fromUtf8(QJsonDocument(addresses).toJson(QJsonDocument::Compact)) + QStringLiteral(";\r\n");
}

// The order page's own field rows and check function, as the page generator writes them, for
// mandatory choices: first those that leave nothing to choose, then a drop-down whose first
// entry means "nothing chosen".
struct OrderPart
{
    // The generated text before the split marker: what went to FIELDS, the order fields' rows.
    QString rows;
    // The generated text after the split marker: what went to JSCRIPT, including chkFormular.
    QString script;
};

// Builds a project of eight mandatory fields and lets TGenHTML fill a template holding only the
// three markers. Seven fields offer nothing to choose and Wahl comes last, so the page's check
// only reaches Wahl's message if it passes all seven first.
OrderPart orderPart(const QString &folder)
{
    TProject p;
    // Each field gets its name as label too and is made mandatory; the project takes ownership.
    auto add = [&p](std::unique_ptr<TFormField> field, const char *name) {
        field->Name = QString::fromLatin1(name);
        field->Beschriftung = field->Name;
        field->Pflicht = true;
        p.ListField.push_back(std::move(field));
    };
    auto radio = [&add](const char *name, const char *felder) {
        auto f = std::make_unique<TRadioField>();
        f->Felder = QString::fromUtf8(felder);
        add(std::move(f), name);
    };
    auto drop = [&add](const char *name, const char *felder, const char *groesse) {
        auto f = std::make_unique<TDropDownField>();
        f->Felder = QString::fromUtf8(felder);
        f->Groesse = QString::fromLatin1(groesse);
        add(std::move(f), name);
    };
    radio("leer", "");
    radio("blanks", " #  # ");
    // Drop-downs leaving nothing to choose: a size-1 list whose only entry is the refused first
    // one, sizes 0 and empty with no entry, and a size-5 list box holding only a separator.
    drop("einzig", "Bitte wählen", "1");
    drop("null", "", "0");
    drop("ohne", "", "");
    drop("liste", "#", "5");
    add(std::make_unique<TCheckBoxList>(), "gruppe");
    // The one field that can pass: a size-1 drop-down whose first entry is refused and whose A and
    // B can be chosen.
    drop("Wahl", "Bitte wählen#A#B", "1");

    // The split marker lies between FIELDS and JSCRIPT, so the result splits into rows and script;
    // a template that cannot be written ends the run.
    QFile templ(folder + QStringLiteral("/template.htm"));
    if (!templ.open(QIODevice::WriteOnly) || templ.write("<!-- FIELDS --><!-- SPLIT --><!-- JSCRIPT -->") < 0)
        qFatal("template not written");
    templ.close();
    TCodeExportContext ctx;
    ctx.resourceFolder = folder;
    // Language texts come out as their key in brackets, so expected texts show which key was used.
    ctx.languageText = [](const QString &key) { return QLatin1Char('[') + key + QLatin1Char(']'); };
    ctx.formIdSource = [] { return 1u; };
    ctx.scrambleKey = 0x5A;
    TGenHTML gen(p, ctx);
    // value() gives an empty string for a missing part, so a page without the marker fails the
    // chkFormular check instead of indexing out of range.
    const QStringList parts = gen.GenCode().split(QStringLiteral("<!-- SPLIT -->"));
    return {parts.value(0), parts.value(1)};
}

} // namespace

class TestFieldScriptsBrowser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Builds one page with every field's row, check and cookie code, the order part and the
    // scenario script, loads it once in headless Chromium and parses the recorded results into
    // m_results. scenarios and emailCheck only look up a name each, so all browser work happens
    // here.
    void initTestCase()
    {
        m_chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        // Skipping here skips every test function of the class.
        if (m_chromium.isEmpty())
            QSKIP("chromium is not installed");
        QVERIFY(m_dir.isValid());

        const TGenContext ctx = testContext();
        // one has a single entry, so the browser exposes F.one as one control rather than a list;
        // none has no entries; farbe has three.
        TRadioField one, none, farbe;
        one.Name = QStringLiteral("one");
        one.Beschriftung = QStringLiteral("Eins");
        one.Felder = QStringLiteral("ja");
        none.Name = QStringLiteral("none");
        none.Beschriftung = QStringLiteral("Keine");
        farbe.Name = QStringLiteral("farbe");
        farbe.Felder = QStringLiteral("rot#grün#blau");
        TEinzField plz, msg;
        plz.Name = QStringLiteral("plz");
        plz.Vorgabewert = QStringLiteral("Vorgabe");
        msg.Name = QStringLiteral("msg");
        msg.Meldung = kMeldung;
        // Size 5 makes a list box, which starts with selectedIndex -1.
        TDropDownField gr;
        gr.Name = QStringLiteral("gr");
        gr.Felder = QStringLiteral("S#M#L");
        gr.Groesse = QStringLiteral("5");
        TCheckBoxList group;
        group.Name = QStringLiteral("group");
        group.Beschriftung = QStringLiteral("Zoll 19\"");
        group.Pflicht = true;
        auto box = std::make_unique<TCheckBoxFieldSimple>();
        box->Name = QStringLiteral("box");
        group.ListCheckboxes.push_back(std::move(box));
        // ta, tb and tc share limit 5 to show that their counters stay apart; only tb displays its
        // count.
        TMehrzField ta, tb, tc, gruss, notiz, nullen, kurz;
        ta.Name = QStringLiteral("ta");
        tb.Name = QStringLiteral("tb");
        tc.Name = QStringLiteral("tc");
        ta.maxLaenge = tb.maxLaenge = tc.maxLaenge = QStringLiteral("5");
        tb.zeichenAnzeige = true;
        // A preset longer than the limit (28 characters at 20), and a field for text that
        // comes without a key.
        gruss.Name = QStringLiteral("gruss");
        gruss.Vorgabewert = kGruss;
        notiz.Name = QStringLiteral("notiz");
        gruss.maxLaenge = notiz.maxLaenge = QStringLiteral("20");
        gruss.zeichenAnzeige = notiz.zeichenAnzeige = true;
        // A limit with a leading zero is still decimal.
        nullen.Name = QStringLiteral("nullen");
        nullen.maxLaenge = QStringLiteral("020");
        nullen.zeichenAnzeige = true;
        // A preset within the limit: the box counts it as the page is shown.
        kurz.Name = QStringLiteral("kurz");
        kurz.Vorgabewert = QStringLiteral("O'Neill");
        kurz.maxLaenge = QStringLiteral("20");
        kurz.zeichenAnzeige = true;
        // Check type 1 is the e-mail check; this field is only wrapped per encoding by
        // wrapMailCheck and never added to the form.
        TEinzField mail;
        mail.Name = QStringLiteral("mail");
        mail.Pflicht = true;
        mail.PflichtFeldTyp = 1;

        // Raw pointers to the fields of this frame and, below, to those owned by more; all live
        // until the page is built.
        std::vector<const TFormField *> fields {&one, &none, &farbe, &plz,   &msg,   &gr,     &group,
                                                &ta,  &tb,   &tc,    &gruss, &notiz, &nullen, &kurz};
        std::vector<std::unique_ptr<TFormField>> more;
        QString moreRuns;
        for (size_t i = 0; i < std::size(kListSizes); ++i) {
            auto d = std::make_unique<TDropDownField>();
            d->Name = QStringLiteral("size%1").arg(i);
            d->Felder = QStringLiteral("Bitte wählen#A#B");
            d->Groesse = QString::fromUtf8(kListSizes[i].size);
            d->Pflicht = true;
            moreRuns +=
                QStringLiteral("run('size %1', function () { return sizeCheck(F.size%1, chk_size%1); });\r\n").arg(i);
            more.push_back(std::move(d));
        }
        // Each quoted text becomes a radio group and a size-1 drop-down; the run reports the
        // buttons' and the options' values.
        for (size_t i = 0; i < std::size(kQuotedLists); ++i) {
            auto r = std::make_unique<TRadioField>();
            r->Name = QStringLiteral("quotedRadio%1").arg(i);
            r->Felder = QString::fromUtf8(kQuotedLists[i]);
            auto d = std::make_unique<TDropDownField>();
            d->Name = QStringLiteral("quotedList%1").arg(i);
            d->Felder = r->Felder;
            d->Groesse = QStringLiteral("1");
            moreRuns += QStringLiteral("run('quoted %1', function () { return shown(F.quotedRadio%1) + ' / ' + "
                                       "shown(F.quotedList%1.options); });\r\n")
                            .arg(i);
            more.push_back(std::move(r));
            more.push_back(std::move(d));
        }
        for (const auto &f : more)
            fields.push_back(f.get());
        const OrderPart order = orderPart(m_dir.path());
        QVERIFY(order.script.contains(QLatin1String("function chkFormular()")));
        QString page = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>\r\n");
        // The counter scripts come before the form, so zaehle_<Name> exists when a row's handler
        // fires, and their pageshow listeners are added before the test's own.
        for (const TMehrzField *m : {&ta, &tb, &tc, &gruss, &notiz, &nullen, &kurz})
            page += m->GenScriptLength();
        page += order.script;
        page += QStringLiteral("<form name=\"TarvFORM\"><table>\r\n");
        for (const TFormField *f : fields)
            page += f->GenCode(false);
        // The order rows sit in the same form, as chkFormular reads them through
        // document.TarvFORM.
        page += order.rows;
        page += QStringLiteral("</table></form>\r\n<div id=\"out\"></div>\r\n<script>\r\n");
        // Alerts are collected, not shown; GetCookie gives an empty string for an unset name, so
        // restore code sees a first visit; str_replace serves the number check; run stores each
        // result as text or THROW with the error; doc() gives a fresh object with the real form
        // and an empty cookie.
        page += QStringLiteral("var alerts = [];\r\n"
                               "window.alert = function (t) { alerts.push(t); };\r\n"
                               "var cookies = {};\r\n"
                               "function GetCookie(n) { return cookies.hasOwnProperty(n) ? cookies[n] : ''; }\r\n"
                               "function str_replace(a, b, c) { return String(c).split(a).join(b); }\r\n"
                               "var results = {};\r\n"
                               "function run(name, fn) { try { results[name] = String(fn()); } catch (e) { "
                               "results[name] = 'THROW ' + e; } }\r\n"
                               "function doc() { return { TarvFORM: document.TarvFORM, cookie: '' }; }\r\n"
                               "var F = document.TarvFORM;\r\n");
        for (const TFormField *f : fields) {
            page += wrapCheck(*f, ctx);
            page += wrapCookies(*f);
        }
        page += wrapMailCheck(mail, ctx);
        // The scenarios run in order on one shared form, so each sets up what it tests: one is
        // ticked, stored, unticked and only then restored from cookie 0. alerts.pop() takes the
        // latest alert. The out div is written after all runs and again in the pageshow listener,
        // which adds counter on show.
        page += QStringLiteral(R"JS(
run('one unticked', function () { return chk_one() + '|' + alerts.pop(); });
run('one stores nothing', function () { return store_one(doc()); });
F.one.checked = true;
run('one ticked', function () { return chk_one(); });
run('one stored', function () { return store_one(doc()); });
F.one.checked = false;
run('one first visit', function () { restore_one(doc()); return F.one.checked; });
cookies.one = '0';
run('one restored', function () { restore_one(doc()); return F.one.checked; });
run('none', function () { return chk_none() + '|' + alerts.length; });
F.farbe[1].checked = true;
run('farbe stored', function () { return store_farbe(doc()); });
cookies.farbe = '2';
run('farbe restored', function () { restore_farbe(doc()); return F.farbe[2].checked; });
run('plz first visit', function () { restore_plz(doc()); return F.plz.value; });
cookies.plz = 'abc';
run('plz restored', function () { restore_plz(doc()); return F.plz.value; });
run('gr first visit', function () { restore_gr(doc()); return F.gr.selectedIndex; });
cookies.gr = '2';
run('gr restored', function () { restore_gr(doc()); return F.gr.selectedIndex; });
run('msg alert', function () { chk_msg(); return alerts.pop(); });
run('group alert', function () { return chk_group() + '|' + alerts.pop(); });
run('tc first key over limit', function () { F.tc.value = 'zu lang'; zaehle_tc(); return F.tc.value; });
// As the browser calls the counter: on a key's release and on every input.
function key(f) { f.dispatchEvent(new KeyboardEvent('keyup', { key: 'End', bubbles: true })); }
function input(f, text) { f.value = text; f.dispatchEvent(new Event('input', { bubbles: true })); }
run('preset, first key', function () { key(F.gruss); return F.gruss.value + '|' + F.anzeige_gruss.value; });
run('paste without a key', function () {
  input(F.notiz, 'Bitte klingeln Sie zweimal, die Klingel ist zu leise.');
  return F.notiz.value + '|' + F.anzeige_notiz.value;
});
run('key at the limit', function () {
  input(F.notiz, 'Bitte klXingeln Sie z');
  return F.notiz.value;
});
run('paste in the middle', function () {
  input(F.notiz, 'Bitte');
  input(F.notiz, 'Bi 0123456789012345678tte');
  return F.notiz.value;
});
run('limit 020', function () {
  input(F.nullen, 'Bitte klingeln Sie zweimal, die Klingel ist zu leise.');
  return F.nullen.value.length + '|' + F.anzeige_nullen.value;
});
run('paste ends in an emoji', function () {
  input(F.notiz, '0123456789012345678');
  input(F.notiz, '0123456789012345678\uD83D\uDE00');
  return F.notiz.value.length + '|' + F.anzeige_notiz.value;
});
run('counter', function () {
  F.ta.value = 'abc'; zaehle_ta();
  F.tb.value = 'xy'; zaehle_tb();
  F.ta.value = 'abcdefg'; zaehle_ta();
  return F.ta.value + '|' + F.tb.value + '|' + F.anzeige_tb.value;
});
run('order, first entry', function () { return chkFormular() + '|' + alerts.pop(); });
run('order, second entry', function () {
  F.Wahl.selectedIndex = 1;
  var before = alerts.length;
  return chkFormular() + '|' + (alerts.length - before);
});
// What a mandatory list's check says as the browser shows it, with the first and with the second entry chosen.
function sizeCheck(list, check) {
  var r = [list.selectedIndex, check()];
  list.selectedIndex = 0; r.push(check());
  list.selectedIndex = 1; r.push(check());
  return r.join('|');
}
// The entries a visitor sees and sends: the buttons' values, the options' texts.
function shown(items) {
  var r = [];
  for (var i = 0; i < items.length; i++) r.push(items[i].value);
  return r.join('|');
}
)JS") + moreRuns +
                QStringLiteral(R"JS(
Object.keys(mailChecks).forEach(function (encoding) {
  mailAddresses.forEach(function (a, i) {
    run('mail ' + encoding + ' ' + i, function () {
      return mailChecks[encoding]({ TarvFORM: { mail: { value: a, focus: function () {} } } });
    });
  });
});
document.getElementById('out').textContent = encodeURIComponent(JSON.stringify(results));
// Once the page is shown (after the page's own handlers, registered earlier).
results['counter before show'] = F.anzeige_kurz.value;
window.addEventListener('pageshow', function () {
  results['counter on show'] = results['counter before show'] + '|' + F.anzeige_kurz.value;
  document.getElementById('out').textContent = encodeURIComponent(JSON.stringify(results));
});
</script></body></html>
)JS");
        QFile file(m_dir.filePath(QStringLiteral("page.html")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(page.toUtf8());
        file.close();

        QProcess chromium;
        // --dump-dom prints the DOM after loading; the profile lives in the temporary folder, so
        // each run starts with a fresh one.
        chromium.start(m_chromium,
                       {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                        QStringLiteral("--user-data-dir=") + m_dir.filePath(QStringLiteral("profile")),
                        QStringLiteral("--dump-dom"), QUrl::fromLocalFile(file.fileName()).toString()});
        // Waits up to 120000 ms, two minutes.
        QVERIFY(chromium.waitForFinished(120000));
        const QString dom = QString::fromUtf8(chromium.readAllStandardOutput());
        // Percent-encoding turns any < into %3C, so [^<]* captures the whole text of the out div.
        const auto match = QRegularExpression(QStringLiteral("<div id=\"out\">([^<]*)</div>")).match(dom);
        // Without a match the last 2000 characters of the dump show what the browser produced.
        QVERIFY2(match.hasMatch(), qPrintable(dom.right(2000)));
        const QByteArray json = QUrl::fromPercentEncoding(match.captured(1).toUtf8()).toUtf8();
        m_results = QJsonDocument::fromJson(json).object();
        QVERIFY(!m_results.isEmpty());
    }

    // Each row names a key of m_results and the text its run must yield. For counter on show,
    // kurz's counter box first holds its value attribute, the limit 20; on show it counts the
    // preset O'Neill: 20 - 7 = 13.
    void scenarios_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // A single radio button is no list: the check still works and the choice is remembered.
        QTest::newRow("single radio unchecked") << "one unticked"
                                                << "false|[txtRadioButtons0] Eins ";
        QTest::newRow("single radio nothing to store") << "one stores nothing"
                                                       << "";
        QTest::newRow("single radio ticked") << "one ticked"
                                             << "true";
        // A single ticked button is stored as index 0.
        QTest::newRow("single radio stored") << "one stored"
                                             << "one=0";
        // With no cookie, restoring leaves the button unticked; cookie 0 then ticks it.
        QTest::newRow("single radio first visit") << "one first visit"
                                                  << "false";
        QTest::newRow("single radio restored") << "one restored"
                                               << "true";
        // A group without buttons leaves nothing to tick: it has no check that could fail.
        QTest::newRow("empty radio group") << "none"
                                           << "true|0";
        // With the second button ticked the stored index is 1; cookie 2 ticks the third.
        QTest::newRow("radio group stored") << "farbe stored"
                                            << "farbe=1";
        QTest::newRow("radio group restored") << "farbe restored"
                                              << "true";
        // Without a cookie the default text and the list's selection stay.
        QTest::newRow("text first visit") << "plz first visit"
                                          << "Vorgabe";
        // Without a cookie plz keeps its preset Vorgabe; cookie abc replaces it.
        QTest::newRow("text restored") << "plz restored"
                                       << "abc";
        // The list box has nothing selected without a cookie; cookie 2 selects L.
        QTest::newRow("list first visit") << "gr first visit"
                                          << "-1";
        QTest::newRow("list restored") << "gr restored"
                                       << "2";
        // Alert texts reach the visitor unchanged, whatever they hold.
        QTest::newRow("message with quotes and end tag") << "msg alert" << kMeldung;
        // The group's default alert puts the label in double quotes and keeps its own quote.
        QTest::newRow("group label with quote") << "group alert"
                                                << "false|[txtCheckboxList0] \"Zoll 19\"\" [txtCheckboxList1]";
        // Mandatory choices that leave nothing to choose stop no order: the page's check
        // passes them and stops at the drop-down whose first entry means "nothing chosen",
        // then lets the order through once another entry is chosen.
        QTest::newRow("drop-down refuses its first entry") << "order, first entry"
                                                           << "false|Bitte wählen Sie etwas im Feld Wahl aus!";
        QTest::newRow("order goes through") << "order, second entry"
                                            << "true|0";
        // The browser shows a drop-down, its first entry selected, for any size below 2 or
        // without a number: the check refuses that entry. A list box starts with nothing selected.
        for (size_t i = 0; i < std::size(kListSizes); ++i)
            QTest::addRow("size \"%s\"", kListSizes[i].size)
                << QStringLiteral("size %1").arg(i)
                << (kListSizes[i].dropDown ? QStringLiteral("0|false|false|true")
                                           : QStringLiteral("-1|false|true|true"));
        // Quotes in shop data leave every entry a button and an option of its own.
        QTest::newRow("quoted: 's Lädle") << "quoted 0"
                                          << "'s Lädle|Kinder's Menü|Senioren / 's Lädle|Kinder's Menü|Senioren";
        // Radio values before the slash and option values after it must both equal the entries
        // splitChoiceList gives for the text.
        QTest::newRow("quoted: '90er") << "quoted 1"
                                       << "'90er Edition|Rock'n'Roll|Jazz / '90er Edition|Rock'n'Roll|Jazz";
        QTest::newRow("quoted: lines") << "quoted 2"
                                       << "'n Becher|Kinder's Größe|Groß / 'n Becher|Kinder's Größe|Groß";
        // The counters keep their own texts and never throw.
        // A text longer than the limit when the first key comes is cut to the limit, never
        // emptied.
        QTest::newRow("first key over the limit") << "tc first key over limit"
                                                  << "zu la";
        // For tc nothing was accepted before, so no prefix or end matches and 0 + (5 - 0 - 0) = 5
        // characters stay: zu la. Here ta abc is accepted, tb xy leaves 5 - 2 = 3, then ta abcdefg
        // shares prefix abc, so 3 + (5 - 3) = 5 stay: abcde.
        QTest::newRow("counters per field") << "counter"
                                            << "abcde|xy|3";
        // With nothing accepted before, the first key keeps characters 0 to 19 of the 28 and the
        // counter shows 20 - 20 = 0.
        QTest::newRow("preset longer than the limit, first key")
            << "preset, first key" << kGruss.left(20) + QStringLiteral("|0");
        // Text that comes without a key is held too; of what came in only as much as fits is
        // kept, where it came in, and never half a character.
        QTest::newRow("53 characters without a key") << "paste without a key"
                                                     << "Bitte klingeln Sie z|0";
        // Accepted is Bitte klingeln Sie z; the new text inserts X after 8 characters. Prefix 8
        // and common end 12 give 8 + max(0, 20 - 8 - 12) = 8, so Bitte kl joins the last 12
        // characters and X is dropped.
        QTest::newRow("a key at the limit changes nothing") << "key at the limit"
                                                            << "Bitte klingeln Sie z";
        // After Bitte, 25 characters arrive with digits inserted after Bi. Prefix 2 and end 3
        // leave room for 20 - 2 - 3 = 15 new characters: the blank and 14 digits, then tte.
        QTest::newRow("a paste in the middle") << "paste in the middle"
                                               << "Bi 01234567890123tte";
        QTest::newRow("limit with a leading zero") << "limit 020"
                                                   << "20|0";
        // 19 digits are accepted, then a surrogate pair is added. All 19 match as prefix, so the
        // cut point is 20, but the unit before it is a high surrogate, so it moves back to 19:
        // length 19, counter 1.
        QTest::newRow("no half emoji") << "paste ends in an emoji"
                                       << "19|1";
        // The box counts the preset as soon as the page shows, not only after a key.
        QTest::newRow("counter on show") << "counter on show"
                                         << "20|13";
    }
    void scenarios()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QVERIFY2(m_results.contains(name), qPrintable(name));
        QCOMPARE(m_results.value(name).toString(), expected);
    }

    // The list the server-side check runs too: both must take the same addresses.
    void emailCheck_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("taken");
        for (const char *encoding : {"utf-8", "windows-1252"})
            for (int i = 0; i < int(std::size(kEmailAddresses)); ++i)
                QTest::addRow("%s, %s", encoding, kEmailAddresses[i].tag)
                    << QString::fromLatin1(encoding) << i
                    << kEmailAddresses[i].takenOn(encoding == std::string_view("utf-8"));
    }
    void emailCheck()
    {
        QFETCH(QString, encoding);
        QFETCH(int, index);
        QFETCH(bool, taken);
        // Matches the name built in the page: mail, the encoding, then the address index.
        const QString name = QStringLiteral("mail %1 %2").arg(encoding).arg(index);
        QVERIFY2(m_results.contains(name), qPrintable(name));
        // Each check gets an object whose TarvFORM.mail holds the address and an empty focus
        // function, so a refusing check can call focus; run turns the result into true or false.
        QCOMPARE(m_results.value(name).toString(), taken ? QStringLiteral("true") : QStringLiteral("false"));
    }

private:
    QString m_chromium;
    // Holds the page, the order template and the browser profile for the whole class run.
    QTemporaryDir m_dir;
    // Filled once in initTestCase, keyed by scenario name.
    QJsonObject m_results;
};

QTEST_GUILESS_MAIN(TestFieldScriptsBrowser)
#include "tst_fieldscripts_browser.moc"
