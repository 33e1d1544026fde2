#include "files/PageFile.h"
#include "model/ArtikelField.h"
#include "model/DropDownField.h"
#include "model/EinzField.h"
#include "model/ExtSettings.h"
#include "model/Fragment.h"
#include "model/GenHTML.h"
#include "model/InputOption.h"
#include "model/Project.h"
#include "model/RadioField.h"
#include "model/Scrambler.h"
#include "model/SelectOption.h"
#include "model/SelectPriceOption.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/WebAddress.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

const QString CRLF = QStringLiteral("\r\n");
constexpr quint8 Key = 0x5A;

TArtikelField &addArticle(TProject &p, const QString &name, double preis, double mwst, int typ)
{
    auto a = std::make_unique<TArtikelField>();
    a->name = name;
    a->artikelNummer = QStringLiteral("N-") + name;
    a->preis = preis;
    a->mwst = mwst;
    a->artikelTyp = typ;
    p.ListArtikel.push_back(std::move(a));
    return *p.ListArtikel.back();
}

TEinzField &addField(TProject &p, const QString &name, bool mandatory)
{
    auto f = std::make_unique<TEinzField>();
    f->Name = name;
    f->Beschriftung = name + QLatin1Char(':');
    f->Pflicht = mandatory;
    p.ListField.push_back(std::move(f));
    return static_cast<TEinzField &>(*p.ListField.back());
}

void addPriceOption(TArtikelField &a, const QString &label)
{
    auto o = std::make_unique<TSelectPriceOption>();
    o->beschriftung = label;
    auto e = std::make_unique<TPriceOptionElement>();
    e->name = QStringLiteral("Rot");
    e->preis = 1.5;
    o->elements.push_back(std::move(e));
    a.listOptionen.push_back(std::move(o));
}

QStringList lines(const QString &text)
{
    QStringList l = text.split(CRLF);
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

} // namespace

class TestGenerator : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    TCodeExportContext context(quint32 formId = 1234567) const
    {
        TCodeExportContext ctx;
        ctx.resourceFolder = m_dir.path();
        ctx.locale = TNumberLocale::fromLocale(QLocale::c());
        ctx.languageText = [](const QString &key) { return QLatin1Char('[') + key + QLatin1Char(']'); };
        ctx.formIdSource = [formId] { return formId; };
        ctx.scrambleKey = Key;
        return ctx;
    }

    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QDir(m_dir.path()).mkpath(QFileInfo(m_dir.filePath(name)).path());
        QFile f(m_dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    // The page that a template of the given text gives for the project.
    QString page(const TProject &p, const QString &templateText)
    {
        writeFile(QStringLiteral("template.htm"), templateText.toUtf8());
        TGenHTML gen(p, context());
        return gen.GenCode();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
    }

    // ---- style sheet

    void styleSheetWithStandardDesigns()
    {
        TProject p;
        p.settings.setText(QStringLiteral("cboFontForm"), QStringLiteral("Verdana"));
        TGenHTML gen(p, context());
        const QStringList l = lines(gen.GenerateStyleSheet());
        QCOMPARE(l.size(), 13);
        QCOMPARE(l[0], QStringLiteral("<style type=\"text/css\">"));
        QCOMPARE(l[2], QStringLiteral("body { background-color:#FFFFFF;  }"));
        QCOMPARE(l[3], QStringLiteral("h1 { color:#FFFFFF; font-family:; font-size:14pt; }"));
        QCOMPARE(l[5], QStringLiteral("TH   { color:#FFFFFF; font-family:Verdana; font-size:10pt; }"));
        QCOMPARE(l[7], QStringLiteral("th.my { background-color:#FFFFFF; }"));
        QCOMPARE(l[8], QStringLiteral("td.my { background-color:#FFFFFF}"));
        QCOMPARE(l[9],
                 QStringLiteral("input.preis, input.gesamt_preis { text-align: right; background-color:#FFFFFF; "
                                "color:#FFFFFF; border: solid 0px #FFFFFF; font-family:Verdana; font-size:10pt; }"));
        QCOMPARE(l[12], QStringLiteral("</style>"));
        QVERIFY(gen.GenerateStyleSheet().endsWith(QStringLiteral("</style>") + CRLF));
    }

    void styleSheetWithOwnDesigns()
    {
        TProject p;
        TSettingsValues &s = p.settings;
        s.setChecked(QStringLiteral("cboStandardButton"), false);
        s.setChecked(QStringLiteral("cboStandardFeld"), false);
        s.setText(QStringLiteral("edtBGPicture"), QStringLiteral("bg.png"));
        s.setText(QStringLiteral("edtHintergrundButton"), QString()); // empty colour
        s.setText(QStringLiteral("cboStaerkeRahmen"), QStringLiteral("px"));
        s.setText(QStringLiteral("edtRahmenFormField"), QStringLiteral("solid"));
        s.setText(QStringLiteral("cboRahmenFormField"), QStringLiteral("mm"));
        s.setText(QStringLiteral("cboFontFormField"), QStringLiteral("Arial"));
        s.setText(QStringLiteral("cboSchriftFormEinheit"), QStringLiteral("em"));
        TGenHTML gen(p, context());
        const QStringList l = lines(gen.GenerateStyleSheet());
        QCOMPARE(l.size(), 15);
        QCOMPARE(l[2], QStringLiteral("body { background-color:#FFFFFF; background-image:url(bg.png); }"));
        // Empty border style and empty colour leave nothing between the pieces.
        QCOMPARE(l[9], QStringLiteral("input.button {background-color: #;border-color: #FFFFFF;border-style:;"
                                      "border-width:1px;}"));
        QCOMPARE(l[10], QStringLiteral(".field {background-color: #FFFFFF;border-color: #FFFFFF;border-style:solid;"
                                       "border-width:1mm;Font-Family:Arial;Font-Size:12em;}"));
    }

    // ---- scrambling

    void scrambling_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("decoded");
        QTest::addColumn<int>("length");
        QTest::newRow("latin-1 survives")
            << QStringLiteral("Grüße, Straße äöü") << QStringLiteral("Grüße, Straße äöü") << 24;
        QTest::newRow("euro becomes ?") << QStringLiteral("5 €") << QStringLiteral("5 ?") << 4;
        QTest::newRow("empty stays empty") << QString() << QString() << 0;
        QTest::newRow("true") << QStringLiteral("true") << QStringLiteral("true") << 8;
        QTest::newRow("false") << QStringLiteral("false") << QStringLiteral("false") << 8;
    }

    void scrambling()
    {
        QFETCH(QString, plain);
        QFETCH(QString, decoded);
        QFETCH(int, length);
        const QString s = Scrambler::Scramble(plain, Key);
        QCOMPARE(s.size(), length);
        QCOMPARE(Scrambler::Unscramble(s, Key), decoded);
        if (!plain.isEmpty())
            QVERIFY(s != Scrambler::Base64(plain)); // the key step took place
        QCOMPARE(Scrambler::CryptXOR(Scrambler::CryptXOR(plain, Key), Key), plain);
    }

    void scramblingPadding()
    {
        QVERIFY(Scrambler::Scramble(QStringLiteral("true"), Key).endsWith(QStringLiteral("==")));
        const QString f = Scrambler::Scramble(QStringLiteral("false"), Key);
        QVERIFY(f.endsWith(QLatin1Char('=')) && !f.endsWith(QStringLiteral("==")));
        // Only the low byte changes.
        QCOMPARE(Scrambler::CryptXOR(QStringLiteral("€"), 0x01), QString(QChar(0x20AD)));
    }

    // What a scrambled text loses is named once per character, a character beyond U+FFFF whole.
    void lostCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lost");
        QTest::newRow("euro") << QStringLiteral("Summe in €") << QStringList {QStringLiteral("€")};
        QTest::newRow("typographic quotes, dash, apostrophe, each once")
            << QStringLiteral("„Summe in €“ – Oma’s „Laden“ €")
            << QStringList {QStringLiteral("„"), QStringLiteral("€"), QStringLiteral("“"), QStringLiteral("–"),
                            QStringLiteral("’")};
        QTest::newRow("latin-1 arrives") << QStringLiteral("Grüße aus Köln, 5\" Rohr, 's Lädle, ÿ\u00A0×")
                                         << QStringList {};
        QTest::newRow("emoji as one character")
            << QStringLiteral("Danke 🙂🙂!") << QStringList {QStringLiteral("🙂")};
        QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) + QStringLiteral("x")
                                        << QStringList {QString(QChar(0xD83D))};
    }
    void lostCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lost);
        QCOMPARE(Scrambler::lostCharacters(text), lost);
        // Exactly these arrive as "?", one per UTF-16 unit.
        QString expected = text;
        for (const QString &c : lost)
            expected.replace(c, QString(c.size(), QLatin1Char('?')));
        QCOMPARE(Scrambler::Unscramble(Scrambler::Scramble(text, Key), Key), expected);
    }

    void scrambleKeyFromSettings_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("key");
        QTest::newRow("decimal") << QByteArray("[FormMailer]\nScrambleKey=7\n") << 7;
        QTest::newRow("hex") << QByteArray("[formmailer]\nscramblekey=0x2A\n") << 42;
        QTest::newRow("zero refused") << QByteArray("[FormMailer]\nScrambleKey=0\n") << int(Scrambler::DefaultKey);
        QTest::newRow("too big") << QByteArray("[FormMailer]\nScrambleKey=300\n") << int(Scrambler::DefaultKey);
        QTest::newRow("no number") << QByteArray("[FormMailer]\nScrambleKey=abc\n") << int(Scrambler::DefaultKey);
        QTest::newRow("missing key") << QByteArray("[LastUsed]\nShownNumber=5\n") << int(Scrambler::DefaultKey);
    }

    void scrambleKeyFromSettings()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, key);
        writeFile(QStringLiteral("ProgramSettings.ini"), ini);
        QCOMPARE(int(Scrambler::KeyFromIniFile(m_dir.filePath(QStringLiteral("ProgramSettings.ini")))), key);
        QCOMPARE(int(Scrambler::KeyFromIniFile(m_dir.filePath(QStringLiteral("none.ini")))),
                 int(Scrambler::DefaultKey));
    }

    // ---- placeholder mechanics

    // Page fragments: a first line break is dropped, every other one becomes CR LF, a slot may
    // come more than once and values go in as they are.
    void fragments()
    {
        const TFragment f(uR"(
<a id="⟦i⟧">⟦text⟧
</a ⟦i⟧>)",
                          {u"text", u"i"});
        QCOMPARE(f.text({QStringLiteral("x ⟦i⟧ \n"), TIntText(-42)}),
                 QStringLiteral("<a id=\"-42\">x ⟦i⟧ \n\r\n</a -42>"));
        QCOMPARE(TFragment(u"ohne", {}).text({}), QStringLiteral("ohne"));
        QCOMPARE(TIntText(0).view(), QStringLiteral("0"));
        QCOMPARE(TIntText(std::numeric_limits<qint64>::min()).view(), QStringLiteral("-9223372036854775808"));
    }

    void templateWithoutPlaceholdersGetsCrLf()
    {
        TProject p;
        QCOMPARE(page(p, QStringLiteral("a\nb")), QStringLiteral("a\r\nb\r\n"));
    }

    void everyOccurrenceCaseSensitiveUnescaped()
    {
        TProject p;
        p.settings.setText(QStringLiteral("edtTitel"), QStringLiteral("A & <B>"));
        QCOMPARE(page(p, QStringLiteral("<!-- TITLE -->|<!-- TITLE -->|<!-- title -->")),
                 QStringLiteral("A & <B>|A & <B>|<!-- title -->\r\n"));
    }

    void laterStepsSeeEarlierValues()
    {
        TProject p;
        p.settings.setText(QStringLiteral("edtFormTitel"), QStringLiteral("<!-- CURRENCY -->"));
        p.settings.setText(QStringLiteral("edtTitel"), QStringLiteral("<!-- CSS -->"));
        p.settings.setText(QStringLiteral("edtWaehrung"), QStringLiteral("EUR"));
        QCOMPARE(page(p, QStringLiteral("<!-- FORMTITLE -->|<!-- TITLE -->")), QStringLiteral("EUR|<!-- CSS -->\r\n"));
    }

    void formIdIsSharedWithCaptchaAndNewPerRun()
    {
        TProject p;
        p.settings.setChecked(QStringLiteral("chkCaptcha"), true);
        p.settings.setText(QStringLiteral("cboFormMailer"), QStringLiteral("https://x.example/fm.php"));
        writeFile(QStringLiteral("template.htm"), "<!-- FORMID -->|<!-- CAPTCHA -->");
        quint32 next = 41;
        TCodeExportContext ctx = context();
        ctx.formIdSource = [&next] { return ++next; };
        TGenHTML gen(p, ctx);
        QCOMPARE(gen.strFormID, QString());
        const QString first = gen.GenCode();
        QCOMPARE(gen.strFormID, QStringLiteral("42"));
        QVERIFY(first.startsWith(QStringLiteral("42|<tr>")));
        QVERIFY(first.contains(QStringLiteral("src=\"https://x.example/fm.php?action=captcha&id=42\"")));
        gen.GenCode();
        QCOMPARE(gen.strFormID, QStringLiteral("43"));

        TCodeExportContext random = context();
        random.formIdSource = nullptr;
        TGenHTML drawn(p, random);
        for (int n = 0; n < 50; ++n) {
            const QString id = drawn.GenerateFormID();
            QVERIFY(id.toUInt() < 10000000u);
            QVERIFY(id == QStringLiteral("0") || !id.startsWith(QLatin1Char('0')));
        }
    }

    void hiddenEmailField_data()
    {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<bool>("added");
        QTest::newRow("no field") << QString() << true;
        QTest::newRow("Email is not email") << QStringLiteral("Email") << true;
        QTest::newRow("email") << QStringLiteral("email") << false;
    }

    void hiddenEmailField()
    {
        QFETCH(QString, fieldName);
        QFETCH(bool, added);
        TProject p;
        p.settings.setText(QStringLiteral("edtEMail"), QStringLiteral("a@b.example"));
        p.settings.setChecked(QStringLiteral("cbCryptAddr"), true);
        if (!fieldName.isEmpty())
            addField(p, fieldName, false);
        const QString text = page(p, QStringLiteral("<!-- FIELDEMAIL -->|<!-- ADMIN -->|<!-- CRYPTMAIL -->"));
        const QString admin = Scrambler::Scramble(QStringLiteral("a@b.example"), Key);
        if (added)
            QCOMPARE(text, QStringLiteral("<input type=\"hidden\" name=\"email\" value=\"a@b.example\">\r\n|") + admin +
                               QStringLiteral("|1\r\n"));
        else
            QCOMPARE(text, QStringLiteral("<!-- FIELDEMAIL -->|") + admin + QStringLiteral("|1\r\n"));
    }

    void settingsPlaceholders()
    {
        TProject p;
        TSettingsValues &s = p.settings;
        s.setText(QStringLiteral("memoMailtext"), QStringLiteral("a\n\nc"));
        s.setText(QStringLiteral("memoEinleitung"), QStringLiteral("x\ny"));
        s.setText(QStringLiteral("edtEMail1"), QString());
        s.setChecked(QStringLiteral("cbCryptAddr"), true);
        s.setChecked(QStringLiteral("chkAbsender"), true);
        s.setIndex(QStringLiteral("cboTabAusrichtung"), 1);
        p.ExtSettings.ip_informationen = true;
        p.ExtSettings.tax = QStringLiteral("netto");
        const QStringList parts =
            page(p, QStringLiteral("<!-- EINLEITTEXT -->|<!-- EINLEITUNGTEXT -->|<!-- ADMIN1 -->|"
                                   "<!-- RETURNTOSENDER -->|<!-- AUSRICHTUNG -->|<!-- IP -->|"
                                   "<!-- TYPEMAIL -->|<!-- TAX -->|<!-- SETTINGS -->|<!-- CLASS -->|"
                                   "<!-- PRINTBUTTON -->"))
                .split(QLatin1Char('|'));
        QCOMPARE(Scrambler::Unscramble(parts[0], Key), QStringLiteral("a#br##br#c"));
        QCOMPARE(parts[1], QStringLiteral("x\r\ny"));
        QCOMPARE(parts[2], QString()); // empty address, scrambled: still empty
        QCOMPARE(parts[3], QStringLiteral("<input type=\"hidden\" name=\"ReturnToSender\" value=\"-1\">\r\n"));
        QCOMPARE(parts[4], QStringLiteral("right"));
        QCOMPARE(parts[5], QStringLiteral("-1"));
        QCOMPARE(parts[6], QStringLiteral("html")); // no format chosen
        QCOMPARE(Scrambler::Unscramble(parts[7], Key), QStringLiteral("netto"));
        QCOMPARE(Scrambler::Unscramble(parts[8], Key), QStringLiteral("false"));
        QCOMPARE(parts[9], QString()); // standard button design
        QCOMPARE(parts[10], QStringLiteral("<!-- PRINTBUTTON -->\r\n"));

        s.setIndex(QStringLiteral("cboTabAusrichtung"), -1);
        s.setIndex(QStringLiteral("cboMailFormat"), 1);
        s.setChecked(QStringLiteral("chkPrintButton"), true);
        s.setChecked(QStringLiteral("cboStandardButton"), false);
        QCOMPARE(page(p, QStringLiteral("<!-- AUSRICHTUNG -->|<!-- TYPEMAIL -->|<!-- CLASS -->|<!-- PRINTBUTTON -->")),
                 QStringLiteral("<!-- AUSRICHTUNG -->|plain|class=\"button\"|<input type=\"button\" name=\"print\" "
                                "value=\"Drucken\" onClick=\"printDocument()\" class=\"button\">\r\n\r\n"));
    }

    // The table width as the browser reads it: "75 %" is 75 percent, not 75 pixels.
    void tableWidth_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("pixels") << "650"
                                << "650";
        QTest::newRow("percent") << "75%"
                                 << "75%";
        QTest::newRow("percent after a blank") << "75 %"
                                               << "75%";
        QTest::newRow("percent after blanks and a tab") << " 75 \t%"
                                                        << " 75%";
        QTest::newRow("no number before the blank") << "breit %"
                                                    << "breit %";
        QTest::newRow("empty") << ""
                               << "";
    }
    void tableWidth()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        TProject p;
        p.settings.setText(QStringLiteral("edtTabWidth"), typed);
        QCOMPARE(page(p, QStringLiteral("width=\"<!-- BEITE -->\"")), QStringLiteral("width=\"") + written + "\"\r\n");
        QCOMPARE(p.settings.text(QStringLiteral("edtTabWidth")), typed);
    }

    // The form mailer gets the mail text's lines joined by "#br#", whatever break ends a line:
    // a text pasted from another system may hold a lone CR.
    void mailTextLineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sent");
        QTest::newRow("LF") << "Hallo\nWelt"
                            << "Hallo#br#Welt";
        QTest::newRow("CR LF") << "Hallo\r\nWelt"
                               << "Hallo#br#Welt";
        QTest::newRow("lone CR") << "Hallo\rWelt"
                                 << "Hallo#br#Welt";
        QTest::newRow("CR at both ends") << "\rx\r"
                                         << "#br#x#br#";
        QTest::newRow("each kind in turn, LF CR is two") << "a\r\nb\rc\nd\n\re"
                                                         << "a#br#b#br#c#br#d#br##br#e";
    }
    void mailTextLineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QString, sent);
        TProject p;
        p.settings.setText(QStringLiteral("memoMailtext"), text);
        QCOMPARE(Scrambler::Unscramble(page(p, QStringLiteral("<!-- EINLEITTEXT -->")).chopped(2), Key), sent);
    }

    // A setting the template places inside an attribute value arrives whole: its double quote
    // becomes "&quot;". Text content and script strings keep their own forms.
    void quotesInAttributeSettings_data()
    {
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("expected");
        const QString q = QStringLiteral("a&quot;b");
        for (const char *attr : {"<!--TARGET-->", "<!-- DANKE -->", "<!-- SUBJECT -->", "<!-- ADMIN -->",
                                 "<!-- RECHTOOLMAIL -->", "<!-- BEITE -->", "<!-- SENDBUTTON -->",
                                 "<!-- RESETBUTTON -->", "<!-- CURRENCY -->", "<!-- FORMMAIL -->", "<!-- ENCODING -->"})
            QTest::newRow(attr) << QString::fromLatin1(attr) << q;
        QTest::newRow("tax currency") << QStringLiteral("<!-- MWSTSTART--><!-- MWSTWAEHRUNG-->")
                                      << QStringLiteral("<!-- MWSTSTART-->") + q;
        QTest::newRow("hidden email") << QStringLiteral("<!-- FIELDEMAIL -->")
                                      << QStringLiteral(
                                             "<input type=\"hidden\" name=\"email\" value=\"a&quot;b\">\r\n");
        QTest::newRow("print button") << QStringLiteral("<!-- PRINTBUTTON -->")
                                      << QStringLiteral("<input type=\"button\" name=\"print\" value=\"a&quot;b\" "
                                                        "onClick=\"printDocument()\" class=\"button\">\r\n");
        QTest::newRow("captcha image") << QStringLiteral("<!-- CAPTCHA -->")
                                       << QStringLiteral("src=\"a&quot;b?action=captcha&id=7\"");
        for (const char *text : {"<!-- TITLE -->", "<!-- FORMTITLE -->", "<!-- ANZAHLLABEL -->", "<!-- GESAMT -->"})
            QTest::newRow(text) << QString::fromLatin1(text) << QStringLiteral("a\"b");
        QTest::newRow("tax label") << QStringLiteral("<!-- MWSTSTART--><!-- MWSTLABEL-->")
                                   << QStringLiteral("<!-- MWSTSTART-->a\"b");
        QTest::newRow("tax display script")
            << QStringLiteral("<!-- INSERTSTEUER -->") << QStringLiteral("+ \" a\\\"b\";");
    }
    void quotesInAttributeSettings()
    {
        QFETCH(QString, placeholder);
        QFETCH(QString, expected);
        TProject p;
        const QString quoted = QStringLiteral("a\"b");
        for (const char *name : {"cboTarget", "edtDanke", "edtBetreff", "edtEMail", "editMailRechnung", "edtTabWidth",
                                 "edtSendenButton", "edtCancelButton", "edtWaehrung", "cboFormMailer", "edtPrint",
                                 "edtTitel", "edtFormTitel", "edtAnzahl", "edtGesamtLabel", "edtMwstLabel"})
            p.settings.setText(QString::fromLatin1(name), quoted);
        p.settings.setChecked(QStringLiteral("chkPrintButton"), true);
        p.settings.setChecked(QStringLiteral("chkCaptcha"), true);
        p.ExtSettings.encoding = quoted;
        addArticle(p, QStringLiteral("Buch"), 12.5, 7, 0);
        writeFile(QStringLiteral("template.htm"), placeholder.toUtf8());
        TGenHTML gen(p, context(7));
        const QString text = gen.GenCode();
        QVERIFY2(text.contains(expected), qPrintable(text));
    }

    void withoutArticles()
    {
        TProject p;
        QCOMPARE(
            page(p, QStringLiteral("<!-- ANZAHL -->|<!-- ARTIKELDATEN -->|<!-- JSFIELDS -->|<!-- ADDIONALPHP -->|"
                                   "<!-- GESAMTKOSTEN -->|<!-- STEUER -->|<!-- INSERTSTEUER -->|<!-- BESTELLFELDER -->|"
                                   "<!-- MWSTSTART-->tax<!-- MWSTEND-->.")),
            QStringLiteral("0||||||<!-- INSERTSTEUER -->||.\r\n"));
    }

    // ---- order data and total scripts

    void orderData()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TProject p;
        TArtikelField &a = addArticle(p, QStringLiteral("Buch"), 1234.5, 7.5, 1);
        auto text = std::make_unique<TInputOption>();
        text->beschriftung = QStringLiteral("Widmung");
        a.listOptionen.push_back(std::move(text));
        addPriceOption(a, QStringLiteral("Farbe"));
        auto sel = std::make_unique<TSelectOption>();
        sel->beschriftung = QStringLiteral("Größe");
        a.listOptionen.push_back(std::move(sel));
        addArticle(p, QStringLiteral("Karte"), 2, 0, 2);
        TGenHTML gen(p, context());
        QCOMPARE(gen.GenArtikelInfos(),
                 QStringLiteral("  <input type=\"hidden\" name=\"b_name0\" value=\"Buch\">\r\n"
                                "  <input type=\"hidden\" name=\"b_preis0\" value=\"1234.5\">\r\n"
                                "  <input type=\"hidden\" name=\"b_mwst0\" value=\"7.5\">\r\n"
                                "  <input type=\"hidden\" name=\"b_bestnr0\" value=\"N-Buch\">\r\n"
                                "  <input type=\"hidden\" name=\"b_opt_count0\" value=\"3\">\r\n"
                                "  <input type=\"hidden\" name=\"b_opt_type0_0\" value=\"Input\">\r\n"
                                "  <input type=\"hidden\" name=\"b_optname0_0\" value=\"Widmung\">\r\n"
                                "  <input type=\"hidden\" name=\"b_opt_type0_1\" value=\"Price\">\r\n"
                                "  <input type=\"hidden\" name=\"b_optname0_1\" value=\"Farbe\">\r\n"
                                "  <input type=\"hidden\" name=\"b_opt_type0_2\" value=\"Select\">\r\n"
                                "  <input type=\"hidden\" name=\"b_optname0_2\" value=\"Größe\">\r\n"
                                "  <input type=\"hidden\" name=\"b_anz0\" value=\"1\">\r\n"
                                "  <input type=\"hidden\" name=\"b_name1\" value=\"Karte\">\r\n"
                                "  <input type=\"hidden\" name=\"b_preis1\" value=\"2\">\r\n"
                                "  <input type=\"hidden\" name=\"b_mwst1\" value=\"0\">\r\n"
                                "  <input type=\"hidden\" name=\"b_bestnr1\" value=\"N-Karte\">\r\n"
                                "  <input type=\"hidden\" name=\"b_opt_count1\" value=\"0\">\r\n"));
        QCOMPARE(gen.GenerateJSGesamtKosten(),
                 QStringLiteral("\t    option = 0;\r\n"
                                "\t    option += Get_b_opt0_1_Price();\r\n"
                                "\t    total += 1234.5 + option;\r\n"
                                "\t    option = 0;\r\n"
                                "\t    if(document.TarvFORM.b_anz1.checked) total += 2 + option;\r\n"));
        QVERIFY(gen.GenerateAddional().contains(QStringLiteral("function Get_b_opt0_1_Price()")));
        QLocale::setDefault(QLocale::c());
    }

    // A quote in an article name, number or option label must reach the form mailer whole.
    void orderDataQuotes()
    {
        TProject p;
        TArtikelField &a = addArticle(p, QStringLiteral("Zoll 19\" & <mehr>"), 3, 0, 0);
        a.artikelNummer = QStringLiteral("A\"1");
        addPriceOption(a, QStringLiteral("Maß \"B\""));
        TGenHTML gen(p, context());
        const QStringList l = lines(gen.GenArtikelInfos());
        QCOMPARE(l.value(0),
                 QStringLiteral("  <input type=\"hidden\" name=\"b_name0\" value=\"Zoll 19&quot; & <mehr>\">"));
        QCOMPARE(l.value(3), QStringLiteral("  <input type=\"hidden\" name=\"b_bestnr0\" value=\"A&quot;1\">"));
        QCOMPARE(l.value(6),
                 QStringLiteral("  <input type=\"hidden\" name=\"b_optname0_0\" value=\"Maß &quot;B&quot;\">"));
    }

    void taxScripts_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("display");
        // The tax box is reached by its id: a form field may carry its name.
        const QString show = QStringLiteral("      document.getElementById(\"kalumo-mwst\").value = "
                                            "steuer.toFixed(2).toString().replace('.', ',') + \" €\";");
        const QString add = QStringLiteral("gesamt = gesamt + steuer;\r\n");
        // Added tax is rounded to the cent before it is shown or added; contained tax is not.
        const QString round = QStringLiteral("steuer = roundCents(steuer);\r\n");
        QTest::newRow("brutto quantity")
            << QStringLiteral("brutto") << 0
            << QStringLiteral("total += document.TarvFORM.b_anz0.value * 12.5 + option;")
            << QStringLiteral("total += ((document.TarvFORM.b_anz0.value * 12.5 + option) * 7)/(7 + 100);") << show;
        QTest::newRow("netto quantity") << QStringLiteral("netto") << 0
                                        << QStringLiteral("total += document.TarvFORM.b_anz0.value * 12.5 + option;")
                                        << QStringLiteral(
                                               "total += (document.TarvFORM.b_anz0.value * 12.5 + option) * 0.07;")
                                        << round + add + show;
        QTest::newRow("Brutto counts as gross")
            << QStringLiteral("Brutto") << 1 << QStringLiteral("total += 12.5 + option;")
            << QStringLiteral("total += ((12.5 + option) * 7)/(7 + 100);") << show;
        // A mode the tax lines reckon as net also adds the tax it shows to the total.
        QTest::newRow("Netto counts as net")
            << QStringLiteral("Netto") << 2
            << QStringLiteral("if(document.TarvFORM.b_anz0.checked) total += 12.5 + option;")
            << QStringLiteral("if(document.TarvFORM.b_anz0.checked) total += (12.5 + option) * 0.07;")
            << round + add + show;
        QTest::newRow("an unknown mode counts as net")
            << QStringLiteral("zzgl. MwSt.") << 0
            << QStringLiteral("total += document.TarvFORM.b_anz0.value * 12.5 + option;")
            << QStringLiteral("total += (document.TarvFORM.b_anz0.value * 12.5 + option) * 0.07;")
            << round + add + show;
    }

    void taxScripts()
    {
        QFETCH(QString, mode);
        QFETCH(int, typ);
        QFETCH(QString, total);
        QFETCH(QString, tax);
        QFETCH(QString, display);
        TProject p;
        p.ExtSettings.tax = mode;
        addArticle(p, QStringLiteral("Buch"), 12.5, 7, typ);
        TGenHTML gen(p, context());
        const QString pre = QStringLiteral("\t    option = 0;\r\n\t    ");
        QCOMPARE(gen.GenerateJSGesamtKosten(), pre + total + CRLF);
        QCOMPARE(gen.GenerateJSSteuer(), pre + tax + CRLF);
        QCOMPARE(gen.GenerateInsertSteuer(), display);
        QCOMPARE(page(p, QStringLiteral("<!-- INSERTSTEUER -->")), display + CRLF);
    }

    // The currency goes into a script string here, as in the line totals: a quote in it must
    // not break the total script.
    void taxDisplayCurrencyInScriptString()
    {
        TProject p;
        p.settings.setText(QStringLiteral("edtWaehrung"), QStringLiteral("\"Fr\""));
        addArticle(p, QStringLiteral("Buch"), 12.5, 7, 0);
        TGenHTML gen(p, context());
        QVERIFY(gen.GenerateInsertSteuer().endsWith(QStringLiteral(".replace('.', ',') + \" \\\"Fr\\\"\";")));
    }

    void taxWithSurchargesAndUntaxedArticles()
    {
        TProject p;
        p.ExtSettings.tax = QStringLiteral("netto");
        TArtikelField &a = addArticle(p, QStringLiteral("Hemd"), 10, 19, 0);
        auto text = std::make_unique<TInputOption>();
        a.listOptionen.push_back(std::move(text));
        addPriceOption(a, QStringLiteral("Farbe"));
        addArticle(p, QStringLiteral("Frei"), 3, 0, 1);
        addArticle(p, QStringLiteral("Unbekannt"), 3, 19, 5); // no statements for an unknown kind
        TGenHTML gen(p, context());
        QCOMPARE(gen.GenerateJSSteuer(),
                 QStringLiteral("\t    option = 0;\r\n"
                                "\t    option += document.TarvFORM.b_anz0.value * Get_b_opt0_1_Price();\r\n"
                                "\t    total += (document.TarvFORM.b_anz0.value * 10 + option) * 0.19;\r\n"
                                "\t    option = 0;\r\n"
                                "\t    total += (3 + option) * 0;\r\n"));

        TProject untaxed;
        addArticle(untaxed, QStringLiteral("Frei"), 3, 0, 0);
        TGenHTML none(untaxed, context());
        QVERIFY(!none.CheckForSteuer());
        QCOMPARE(none.GenerateJSSteuer(), QString());
    }

    // A price typed with more decimals than the row shows: every script, hidden field and tax
    // line uses the shown amount, gross and net, for each kind of article; the project keeps
    // what was typed.
    void pageChargesTheShownPrice_data()
    {
        QTest::addColumn<QString>("tax");
        QTest::addColumn<int>("kind");
        for (const char *tax : {"brutto", "netto"})
            for (int kind = 0; kind < 3; ++kind)
                QTest::addRow("%s, kind %d", tax, kind) << QString::fromLatin1(tax) << kind;
    }
    void pageChargesTheShownPrice()
    {
        QFETCH(QString, tax);
        QFETCH(int, kind);
        TProject p;
        p.ExtSettings.tax = tax;
        addArticle(p, QStringLiteral("Becher"), 4.499, 19, kind);
        QFile shipped(QStringLiteral(KALUMO_TEST_RESOURCES "/template.htm"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QString page = this->page(p, QString::fromUtf8(shipped.readAll()));
        QVERIFY(page.contains(QStringLiteral(">4.50 ")));
        QVERIFY(page.contains(QStringLiteral("name=\"b_preis0\" value=\"4.5\"")));
        QVERIFY2(!page.contains(QStringLiteral("4.499")), "the page must not charge the unrounded price");
        QCOMPARE(p.ListArtikel[0]->preis, 4.499);
    }

    void addMwstField_data()
    {
        QTest::addColumn<double>("mwst");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("untaxed: block removed")
            << 0.0 << QStringLiteral("a<!-- MWSTSTART-->b<!-- MWSTEND-->c") << QStringLiteral("ac");
        QTest::newRow("untaxed: only the first block")
            << 0.0 << QStringLiteral("<!-- MWSTSTART-->1<!-- MWSTEND-->2<!-- MWSTSTART-->3<!-- MWSTEND-->")
            << QStringLiteral("2<!-- MWSTSTART-->3<!-- MWSTEND-->");
        QTest::newRow("untaxed: no end marker")
            << 0.0 << QStringLiteral("a<!-- MWSTSTART-->b") << QStringLiteral("a<!-- MWSTSTART-->b");
        QTest::newRow("untaxed: end before start") << 0.0 << QStringLiteral("<!-- MWSTEND-->x<!-- MWSTSTART-->")
                                                   << QStringLiteral("<!-- MWSTEND-->x<!-- MWSTSTART-->");
        QTest::newRow("taxed: filled, markers stay")
            << 19.0 << QStringLiteral("<!-- MWSTSTART--><!-- MWSTLABEL--> <!-- MWSTWAEHRUNG--><!-- MWSTEND-->")
            << QStringLiteral("<!-- MWSTSTART-->enthaltene MwSt.: €<!-- MWSTEND-->");
    }

    void addMwstField()
    {
        QFETCH(double, mwst);
        QFETCH(QString, in);
        QFETCH(QString, out);
        TProject p;
        addArticle(p, QStringLiteral("A"), 1, mwst, 0);
        TGenHTML gen(p, context());
        QCOMPARE(gen.AddMwstField(in), out);
    }

    // ---- page body

    void captchaRow_data()
    {
        QTest::addColumn<bool>("standardField");
        QTest::addColumn<QString>("mailer");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("image");
        QTest::newRow("standard design")
            << true << QStringLiteral("fm.php")
            << QStringLiteral(
                   " <td width=\"20%\"><input type=\"text\" name=\"captcha_input\" size=\"10\" maxlength=\"5\"></td>")
            << QStringLiteral(" <td width=\"80%\">&nbsp;<img src=\"fm.php?action=captcha&id=1234567\" border=\"1\" "
                              "alt=\"captcha\"></td>");
        QTest::newRow("own design, no mailer")
            << false << QString()
            << QStringLiteral(
                   " <td width=\"20%\"><input type=\"text\" name=\"captcha_input\" size=\"10\" maxlength=\"5\" "
                   "class=\"field\"></td>")
            << QStringLiteral(" <td width=\"80%\">&nbsp;<img src=\"?action=captcha&id=1234567\" border=\"1\" "
                              "alt=\"captcha\"></td>");
    }

    void captchaRow()
    {
        QFETCH(bool, standardField);
        QFETCH(QString, mailer);
        QFETCH(QString, input);
        QFETCH(QString, image);
        TProject p;
        p.settings.setChecked(QStringLiteral("chkCaptcha"), true);
        p.settings.setChecked(QStringLiteral("cboStandardFeld"), standardField);
        p.settings.setText(QStringLiteral("cboFormMailer"), mailer);
        const QString text = page(p, QStringLiteral("<!-- CAPTCHA -->|<!-- FORMMAIL -->"));
        const QStringList l = lines(text.section(QLatin1Char('|'), 0, 0));
        QCOMPARE(l.size(), 11);
        QCOMPARE(l[1],
                 QStringLiteral(
                     "  <td class=\"my\" align=\"right\" valign=\"middle\"><p class=\"my\">Spam-Schutz</p></td>"));
        QCOMPARE(l[3], QStringLiteral(" <table width=\"100%\"  border=\"0\" cellspacing=\"0\" cellpadding=\"00\">"));
        QCOMPARE(l[5], input);
        QCOMPARE(l[6], image);
        QCOMPARE(l[10], QStringLiteral("</tr>"));
        QCOMPARE(text.section(QLatin1Char('|'), 1), mailer + CRLF);

        p.settings.setChecked(QStringLiteral("chkCaptcha"), false);
        QCOMPARE(page(p, QStringLiteral("<!-- CAPTCHA -->")), QStringLiteral("<!-- CAPTCHA -->\r\n"));
    }

    void errorPages_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("captcha");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QString() << QString() << QString() << QString();
        QTest::newRow("only captcha") << QString() << QString() << QStringLiteral("c.html")
                                      << QStringLiteral("  <input type=\"hidden\" name=\"settings_error_captcha\" "
                                                        "value=\"Yy5odG1s\">\r\n");
        QTest::newRow("all three in order")
            << QStringLiteral("i") << QStringLiteral("f") << QStringLiteral("c")
            << QStringLiteral("  <input type=\"hidden\" name=\"settings_error_iplock\" value=\"aQ==\">\r\n"
                              "  <input type=\"hidden\" name=\"settings_error_fileerror\" value=\"Zg==\">\r\n"
                              "  <input type=\"hidden\" name=\"settings_error_captcha\" value=\"Yw==\">\r\n");
    }

    void errorPages()
    {
        QFETCH(QString, ip);
        QFETCH(QString, file);
        QFETCH(QString, captcha);
        QFETCH(QString, expected);
        TProject p;
        p.ExtSettings.ErrorPages = TErrorPages {ip, file, captcha};
        TGenHTML gen(p, context());
        QCOMPARE(gen.GenerateErrorPages(), expected);
    }

    // The addresses the form mailer redirects to, as ASCII URIs; ASCII stays as typed.
    void addressesAsAsciiUris_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("uri");
        QTest::newRow("host and path") << QStringLiteral("https://www.müller-café.de/datei-fehler–ä.html")
                                       << QStringLiteral(
                                              "https://www.xn--mller-caf-j4a4r.de/datei-fehler%E2%80%93%C3%A4.html");
        QTest::newRow("ascii as typed, case, blanks and escapes too")
            << QStringLiteral(" HTTP://Shop.Example/Fehler Seite.html?a=%zz&b=\"1\"#Oben")
            << QStringLiteral(" HTTP://Shop.Example/Fehler Seite.html?a=%zz&b=\"1\"#Oben");
        QTest::newRow("user, port, query, fragment")
            << QStringLiteral("https://kunde:pässwort@bücher-stübchen.de:8443/fehler?grund=€#über")
            << QStringLiteral(
                   "https://kunde:p%C3%A4sswort@xn--bcher-stbchen-wobh.de:8443/fehler?grund=%E2%82%AC#%C3%BCber");
        QTest::newRow("capitals in the host")
            << QStringLiteral("https://WWW.MÜLLER.de/") << QStringLiteral("https://WWW.xn--mller-kva.de/");
        QTest::newRow("no scheme") << QStringLiteral("fehler–seite.html")
                                   << QStringLiteral("fehler%E2%80%93seite.html");
        QTest::newRow("scheme-relative") << QStringLiteral("//müller.de/x") << QStringLiteral("//xn--mller-kva.de/x");
        QTest::newRow("backslash ends the host")
            << QStringLiteral("https://müller.de\\ä") << QStringLiteral("https://xn--mller-kva.de\\%C3%A4");
        QTest::newRow("IP address") << QStringLiteral("http://[::1]:8080/ä")
                                    << QStringLiteral("http://[::1]:8080/%C3%A4");
        QTest::newRow("emoji") << QStringLiteral("https://shop.example/🙂")
                               << QStringLiteral("https://shop.example/%F0%9F%99%82");
    }
    void addressesAsAsciiUris()
    {
        QFETCH(QString, address);
        QFETCH(QString, uri);
        QCOMPARE(WebAddress::asciiUri(address), uri);
    }

    // In a UTF-8 and in a windows-1252 page, the error pages and the thank-you page arrive as
    // the ASCII URI of the address typed, byte for byte.
    void addressesForTheFormMailer_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::newRow("utf-8") << QStringLiteral("utf-8");
        QTest::newRow("windows-1252") << QStringLiteral("windows-1252");
    }
    void addressesForTheFormMailer()
    {
        QFETCH(QString, encoding);
        const QString typed = QStringLiteral("https://www.müller-café.de/datei-fehler–ä.html");
        const QByteArray uri("https://www.xn--mller-caf-j4a4r.de/datei-fehler%E2%80%93%C3%A4.html");
        const QString ascii = QStringLiteral("https://shop.example/captcha-fehler.html?x=1&y=%20");
        TProject p;
        p.ExtSettings.encoding = encoding;
        p.ExtSettings.ErrorPages = TErrorPages {typed, typed, ascii};
        p.settings.setText(QStringLiteral("edtDanke"), typed);
        TCodeExportContext ctx = context();
        ctx.resourceFolder = QStringLiteral(KALUMO_TEST_RESOURCES);
        const QByteArray bytes = PageFile::bytes(TGenHTML(p, ctx).GenCode());
        QVERIFY(bytes.contains("charset=" + encoding.toLatin1()));
        // What the browser sends for a hidden value, in the page's character set.
        QStringEncoder sent(encoding.toLatin1().constData());
        QVERIFY(sent.isValid());
        auto value = [&](const char *name) {
            const QRegularExpression input(QStringLiteral("name=\"%1\" value=\"([^\"]*)\"").arg(QLatin1String(name)));
            const QRegularExpressionMatch m = input.match(QString::fromUtf8(bytes));
            return m.hasMatch() ? QByteArray(sent.encode(m.captured(1))) : QByteArray("(missing)");
        };
        QCOMPARE(QByteArray::fromBase64(value("settings_error_iplock")), uri);
        QCOMPARE(QByteArray::fromBase64(value("settings_error_fileerror")), uri);
        QCOMPARE(QByteArray::fromBase64(value("settings_error_captcha")), ascii.toLatin1());
        QCOMPARE(value("redirect"), uri);
    }

    void fieldsAndCheckFunction()
    {
        TProject p;
        TEinzField &optional = addField(p, QStringLiteral("ort"), false);
        const QString row = optional.GenCode(false);
        QCOMPARE(page(p, QStringLiteral("<!-- FIELDS -->|<!-- JSCRIPT -->|<!-- BESTELLFELDER -->|")),
                 row + CRLF +
                     QStringLiteral("|<script type=\"text/javascript\">\r\n<!--\r\nfunction chkFormular()\r\n{\r\n"
                                    " return(true); }//--></script>\r\n||\r\n"));

        TEinzField &first = addField(p, QStringLiteral("name"), true);
        TEinzField &second = addField(p, QStringLiteral("mail"), true);
        second.PflichtFeldTyp = 1;
        TGenContext ctx;
        ctx.lang = [](const QString &key) { return QLatin1Char('[') + key + QLatin1Char(']'); };
        const QString text = page(p, QStringLiteral("<!-- JSCRIPT -->"));
        QCOMPARE(text, QStringLiteral("<script type=\"text/javascript\">\r\n<!--\r\nfunction chkFormular()\r\n{\r\n") +
                           first.GenScript(ctx) + CRLF + second.GenScript(ctx) + CRLF +
                           QStringLiteral(" return(true); }//--></script>\r\n\r\n"));
        QVERIFY(text.contains(QStringLiteral("[txtCalender3] name: [txtCalender4]")));
    }

    // The e-mail check takes the letters the page's charset can send: every letter on a UTF-8
    // page, only its own on a windows-1252 page.
    void emailCheckFollowsCharset()
    {
        TProject p;
        addField(p, QStringLiteral("mail"), true).PflichtFeldTyp = 1;
        QStringList checks;
        for (const char *encoding : {"utf-8", "UTF-8", "windows-1252"}) {
            p.ExtSettings.encoding = QString::fromLatin1(encoding);
            TGenContext ctx;
            ctx.lang = context().languageText;
            ctx.encoding = p.ExtSettings.encoding;
            checks << p.ListField.front()->GenScript(ctx);
            QVERIFY2(page(p, QStringLiteral("<!-- JSCRIPT -->")).contains(checks.back()), encoding);
        }
        QVERIFY(checks[0].contains(QLatin1String("\\p{L}")) && checks[0].contains(QLatin1String("$/u))")));
        QCOMPARE(checks[1], checks[0]);
        QVERIFY(!checks[2].contains(QLatin1String("\\p{L}")) && checks[2].contains(QLatin1String("$/))")));
    }

    // A mandatory choice with nothing to choose keeps its row and cookie scripts, but its
    // check, which would refuse every order, is left out of the page.
    void checkNoEntryCanPassIsLeftOut()
    {
        TProject p;
        auto radio = std::make_unique<TRadioField>();
        radio->Name = QStringLiteral("anrede");
        radio->Felder = QStringLiteral(" # ");
        auto drop = std::make_unique<TDropDownField>();
        drop->Name = QStringLiteral("farbe");
        drop->Felder = QStringLiteral("Bitte wählen");
        drop->Groesse = QStringLiteral("1");
        drop->Cookie = true;
        auto list = std::make_unique<TDropDownField>();
        list->Name = QStringLiteral("groesse");
        list->Felder = QStringLiteral("S");
        list->Groesse = QStringLiteral("5");
        for (TFormField *f : std::initializer_list<TFormField *> {radio.get(), drop.get(), list.get()})
            f->Pflicht = true;
        const TDropDownField &remembered = *drop;
        const TDropDownField &passable = *list;
        p.ListField.push_back(std::move(radio));
        p.ListField.push_back(std::move(drop));
        p.ListField.push_back(std::move(list));
        QString rows;
        for (const auto &f : p.ListField)
            rows += f->GenCode(false) + CRLF;
        TGenContext ctx;
        ctx.lang = [](const QString &key) { return QLatin1Char('[') + key + QLatin1Char(']'); };
        const QString templateText =
            QStringLiteral("<!-- FIELDS -->|<!-- JSCRIPT -->|<!-- SETCOOKIEVALUES -->|<!-- SETCOOKIES -->");
        QCOMPARE(page(p, templateText),
                 rows +
                     QStringLiteral("|<script type=\"text/javascript\">\r\n<!--\r\nfunction chkFormular()\r\n{\r\n") +
                     passable.GenScript(ctx) + CRLF + QStringLiteral(" return(true); }//--></script>\r\n|") +
                     remembered.GenSetCookieValues() + QLatin1Char('|') + remembered.GenSetCookie() + CRLF);
    }

    void calendarCss()
    {
        writeFile(QStringLiteral("cal/cal.css"), "a{#cboFont#}b{#cboFont#}c{#edtBorderColor#}d");
        TCalendarDesign d;
        d.cboFont = QStringLiteral("{#edtBorderColor#}");
        d.edtBorderColor = QStringLiteral("red");
        QCOMPARE(TCodeExport::GenerateCalendarCSS(d, m_dir.path()), QStringLiteral("aredbredcredd\r\n"));
    }

    void shippedCalendarFiles()
    {
        TCalendarDesign d;
        for (QString *v :
             {&d.cboFont, &d.edtFontSize, &d.edtTextColor, &d.edtBGColorDay, &d.edtBGColorHeader, &d.edtTextColorHeader,
              &d.edtBGColorCal, &d.edtBorderSize, &d.edtBorderType, &d.edtBorderColor})
            *v = QStringLiteral("V");
        const QString css = TCodeExport::GenerateCalendarCSS(d, QStringLiteral(KALUMO_TEST_RESOURCES));
        QVERIFY(!css.contains(QStringLiteral("{#")));
        QVERIFY(css.contains(QStringLiteral("border: Vpx V #V;")));

        // The calendar preview is read as 7-bit text and carries every placeholder it offers.
        QFile preview(QStringLiteral(KALUMO_TEST_RESOURCES "/cal/cal_preview.html"));
        QVERIFY(preview.open(QIODevice::ReadOnly));
        const QByteArray bytes = preview.readAll();
        QVERIFY(std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }));
        for (const char *p :
             {"<!-- CALCSS -->", "{#calJan#}", "{#calDez#}", "{#calMo#}", "{#calSu#}", "{#StartYear#}", "{#EndYear#}"})
            QVERIFY2(bytes.contains(p), p);
    }

    // ---- our own template

    void shippedTemplateHasEveryPlaceholder()
    {
        QFile file(QStringLiteral(KALUMO_TEST_RESOURCES "/template.htm"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const char *const names[] = {
            "CSS",          "JSCRIPT2",     "SETCOOKIEVALUES", "SETCOOKIES",     "FORMID",         "SETTINGS",
            "TAX",          "TITLE",        "DANKE",           "IP",             "ENCODING",       "SUBJECT",
            "ANZAHLLABEL",  "BESCHREIBUNG", "EINZELPREIS",     "GESAMTPREIS",    "GESAMT",         "CRYPTMAIL",
            "ADMIN",        "ADMIN1",       "ADMIN2",          "RECHTOOL",       "RECHTOOLMAIL",   "EINLEITTEXT",
            "TYPEMAIL",     "FIELDEMAIL",   "RETURNTOSENDER",  "BEITE",          "AUSRICHTUNG",    "FORMTITLE",
            "EINLEITUNGTEXT", "TEXTENDE",   "INSERTSTEUER",    "SENDBUTTON",     "RESETBUTTON",    "PRINTBUTTON",
            "CLASS",        "ANZAHL",       "ARTIKELDATEN",    "JSFIELDS",       "ADDIONALPHP",    "GESAMTKOSTEN",
            "STEUER",       "CURRENCY",     "FIELDS",          "JSCRIPT",        "BESTELLFELDER",  "CAPTCHA",
            "FORMMAIL",     "ERRORPAGES"};
        for (const char *name : names)
            QVERIFY2(text.contains(QStringLiteral("<!-- %1 -->").arg(QLatin1String(name))), name);
        for (const char *marker :
             {"<!--TARGET-->", "<!-- MWSTSTART-->", "<!-- MWSTEND-->", "<!-- MWSTLABEL-->", "<!-- MWSTWAEHRUNG-->"})
            QVERIFY2(text.contains(QLatin1String(marker)), marker);
        for (const char *function :
             {"function preisUpdateArt(", "function GetCookie(", "function str_replace(", "function printDocument(",
              "function formatDate(", "function DynCal(", "name=\"TarvFORM\"", "return sendOrder();"})
            QVERIFY2(text.contains(QLatin1String(function)), function);
    }

    void shippedTemplateLeavesOnlyOptionalPlaceholders()
    {
        TProject p;
        addArticle(p, QStringLiteral("A"), 5, 19, 0);
        TCodeExportContext ctx = context();
        ctx.resourceFolder = QStringLiteral(KALUMO_TEST_RESOURCES);
        TGenHTML gen(p, ctx);
        const QString text = gen.GenCode();
        QVERIFY(text.startsWith(QStringLiteral("<!DOCTYPE html>\r\n")));
        QVERIFY(text.contains(QStringLiteral("<form name=\"TarvFORM\"")));
        QStringList left;
        const QRegularExpression placeholder(QStringLiteral("<!--( [A-Z0-9]+ |[A-Z]+)-->"));
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            left << it.next().captured(0);
        left.removeDuplicates();
        const QStringList allowed = {QStringLiteral("<!-- FIELDEMAIL -->"), QStringLiteral("<!-- INSERTSTEUER -->"),
                                     QStringLiteral("<!-- PRINTBUTTON -->"), QStringLiteral("<!-- CAPTCHA -->"),
                                     QStringLiteral("<!-- AUSRICHTUNG -->")};
        for (const QString &l : left)
            QVERIFY2(allowed.contains(l), qPrintable(l));
        QVERIFY(text.contains(QStringLiteral("<!-- MWSTSTART-->")));
        QVERIFY(!text.contains(QStringLiteral("<!-- MWSTLABEL-->")));
    }
};

QTEST_GUILESS_MAIN(TestGenerator)
#include "tst_generator.moc"
