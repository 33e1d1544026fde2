/*
 * Checks how project files are written and read: exact bytes, round trips that save to the same
 * bytes again, how each element is taken on load, and that a refused file names why and leaves the
 * open project as it was. The helpers in the unnamed namespace build projects with values away
 * from their defaults (unusualProject, fullProject). They also edit a canonical document one
 * element at a time (baseDocument, setOrRemove) and pull the single shown refusal apart
 * (refusalReason). Projects are compared through bytesOf(), so any value a load keeps or loses
 * shows as a byte difference. The slots read shown messages from m_messages, which init clears
 * before every slot.
 */
#include "common/OddFiles.h"
#include "common/ScriptedMessages.h"
#include "files/ProjectFile.h"
#include "model/ArtikelField.h"
#include "model/CheckBoxField.h"
#include "model/DropDownField.h"
#include "model/EinzField.h"
#include "model/FileField.h"
#include "model/FormField.h"
#include "model/InputOption.h"
#include "model/MehrzField.h"
#include "model/PassField.h"
#include "model/Project.h"
#include "model/RadioField.h"
#include "model/SelectOption.h"
#include "model/SelectPriceOption.h"
#include "model/ZwField.h"
#include "shared/tools/SafeFile.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/TextLimit.h"
#include "shared/tools/XmlElement.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Marks a value column meaning "remove the element". setOrRemove compares against it, so no row
// can set this exact text.
const QString kMissing = QStringLiteral("<missing>");

QString dataDir()
{
    return QStringLiteral(KALUMO_TEST_DATA "/projectfile");
}

// Empty bytes when the file cannot be opened, so a missing file compares unequal to any expected
// content.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // True only when the open works and every byte is written; a short write counts as a failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray bytesOf(const TProject &project)
{
    // The canonical byte form; the slots compare whole projects through it instead of field by
    // field.
    return XmlDocument::toBytes(ProjectFile::ToXml(project));
}

// A project whose settings all differ from the design values.
TProject unusualProject()
{
    // n numbers the definitions from 1 so each text differs. Checks take the opposite of their
    // design value, lists their last index, and memos a text with markup, an entity, an empty line
    // and quotes. Colours get a digit from n % 10 followed by A0B0 (n = 13 gives 3A0B0). Every
    // other text carries non-ASCII letters, an emoji and the XML special characters.
    TProject p;
    TSettingsValues &s = p.settings;
    int n = 0;
    for (const TSettingsValues::Definition &d : TSettingsValues::definitions()) {
        ++n;
        switch (d.kind) {
        case TSettingsValues::Kind::Check:
            s.setChecked(d.name, !d.designChecked);
            break;
        case TSettingsValues::Kind::List:
            // For a list definition without items this gives -1.
            s.setIndex(d.name, int(d.items.size()) - 1);
            break;
        case TSettingsValues::Kind::Memo:
            s.setText(d.name, QStringLiteral("Zeile %1 <b>&amp;</b>\n\nzweite \"Zeile\"\n").arg(n));
            break;
        case TSettingsValues::Kind::Colour:
            s.setText(d.name, QStringLiteral("%1A0B0").arg(n % 10));
            break;
        default:
            s.setText(d.name, QStringLiteral("Wert %1 – äöü ß € 😀 <&> \"'").arg(n));
        }
    }
    TExtSettings &e = p.ExtSettings;
    // The extended settings move off their defaults as well, so the round trips cover them. The
    // comment holds a CR LF and the company name an ampersand.
    e.ip_informationen = true;
    e.cartActive = false;
    e.HTMLExportFileName = QStringLiteral("/tmp/export ä.htm");
    e.tax = QStringLiteral("netto");
    e.encoding = QStringLiteral("windows-1252");
    e.ProjectSettings = {QStringLiteral("Autorin"), QStringLiteral("Kommentar\r\nzweite Zeile"),
                         QStringLiteral("Titel"), QStringLiteral("Firma & Co"), QStringLiteral("https://example.org/")};
    e.ErrorPages = {QStringLiteral("https://e/ip"), QStringLiteral("https://e/file"),
                    QStringLiteral("https://e/captcha")};
    e.ErrorMessages.CaptchaError = QStringLiteral("Falsch!");
    return p;
}

template <class T> T &addField(TProject &p, const QString &name)
{
    // The field lives on the heap and ListField holds its unique_ptr, so the returned reference
    // stays valid while later fields are pushed. Name, labels and message carry markup, an
    // ampersand and quotes.
    auto field = std::make_unique<T>();
    T &ref = *field;
    ref.Name = name;
    ref.Beschriftung = name + QStringLiteral(" <b>:</b>");
    ref.BeschriftungNach = QStringLiteral("(nach & vor)");
    ref.Meldung = QStringLiteral("Bitte \"") + name + QStringLiteral("\" ausfüllen");
    p.ListField.push_back(std::move(field));
    return ref;
}

// Every field kind the file knows, every option kind and every article type.
TProject fullProject()
{
    // ListField order is fixed: 0 TEinzField, 1 TPassField, 2 TMehrzField, 3 TZwField (no name), 4
    // TCheckBoxField, 5 TDropDownField, 6 TRadioField, 7 TFileField. plant() and
    // fullProjectRoundTrip reach fields by these indices.
    TProject p = unusualProject();
    auto &einz = addField<TEinzField>(p, QStringLiteral("kunde"));
    einz.Vorgabewert = QStringLiteral("Ihr Name");
    einz.Groesse = QStringLiteral("30");
    einz.maxLaenge = QStringLiteral("80");
    einz.Pflicht = true;
    einz.VorgabeLoeschen = true;
    einz.PflichtFeldTyp = 3;
    einz.MinPflichtLaenge = 4;
    einz.Cookie = true;
    auto &pass = addField<TPassField>(p, QStringLiteral("kennwort"));
    pass.Groesse = QStringLiteral("12");
    pass.Cookie = true;
    auto &mehrz = addField<TMehrzField>(p, QStringLiteral("nachricht"));
    // A CR LF, a lone LF and a trailing lone CR; the round trip must keep all three as they are.
    mehrz.Vorgabewert = QStringLiteral("Zeile 1\r\nZeile 2\nZeile 3\r");
    mehrz.Hoehe = QStringLiteral("5");
    mehrz.Breite = QStringLiteral("40");
    mehrz.maxLaenge = QStringLiteral("500");
    mehrz.zeichenAnzeige = true;
    mehrz.zeichenAnzeigeText = QStringLiteral("Zeichen übrig");
    auto &zw = addField<TZwField>(p, QString());
    zw.Beschriftung = QStringLiteral("<h3>Lieferung</h3>");
    zw.BeschriftungNach.clear();
    zw.Meldung.clear();
    auto &check = addField<TCheckBoxField>(p, QStringLiteral("agb"));
    check.Pflicht = true;
    auto &drop = addField<TDropDownField>(p, QStringLiteral("land"));
    drop.Felder = QStringLiteral("Deutschland#Österreich#'Schweiz#CH'");
    drop.Groesse = QStringLiteral("1");
    auto &radio = addField<TRadioField>(p, QStringLiteral("versand"));
    radio.Felder = QStringLiteral("Post\r\nKurier\r\nAbholung");
    radio.Vorgabewert = QStringLiteral("Post");
    radio.singleline = true;
    auto &file = addField<TFileField>(p, QStringLiteral("anhang"));
    file.Groesse = QStringLiteral("20");

    // Three articles of types 0, 1 and 2, priced 12.5, 13.5 and 14.5. The first two have tax 19.5
    // and the last has 7, so "<mwst>7</mwst>" appears exactly once in the bytes;
    // negativeTaxRatesOpenUnchanged relies on that.
    for (int typ : {0, 1, 2}) {
        auto a = std::make_unique<TArtikelField>();
        a->name = QStringLiteral("Artikel %1 \"Zoll 19\"").arg(typ);
        a->artikelNummer = QStringLiteral("A-%1").arg(typ);
        a->beschreibung = QStringLiteral("Erste Zeile\r\nzweite Zeile & <i>mehr</i>");
        a->preis = 12.5 + typ;
        a->mwst = typ == 2 ? 7 : 19.5;
        a->artikelTyp = typ;
        p.ListArtikel.push_back(std::move(a));
    }
    TArtikelField &first = *p.ListArtikel[0];
    first.link = QStringLiteral("https://example.com/a?x=1&y=2");
    first.linklabel = QStringLiteral("Mehr dazu");
    first.optionenNebeneinander = true;
    // The first article gets one option of each kind, at indices 0 input, 1 select and 2 price.
    // plant() and fullProjectRoundTrip reach them by those indices.
    auto input = std::make_unique<TInputOption>();
    input->beschriftung = QStringLiteral("Gravur");
    input->defaultWert = QStringLiteral("Ihr Text");
    first.listOptionen.push_back(std::move(input));
    auto select = std::make_unique<TSelectOption>();
    select->beschriftung = QStringLiteral("Größe");
    select->defaultWert = QStringLiteral("S#M#L");
    first.listOptionen.push_back(std::move(select));
    auto price = std::make_unique<TSelectPriceOption>();
    price->beschriftung = QStringLiteral("Farbe");
    for (const auto &[name, preis] : {std::pair {"weiß", 0.0}, {"gold", 1234.5}, {"rot", 0.1}}) {
        auto e = std::make_unique<TPriceOptionElement>();
        e->name = QString::fromUtf8(name);
        e->preis = preis;
        price->elements.push_back(std::move(e));
    }
    first.listOptionen.push_back(std::move(price));
    // The second article carries a price option with no entries at all.
    p.ListArtikel[1]->listOptionen.push_back(std::make_unique<TSelectPriceOption>());
    return p;
}

// The canonical document of a project that we then change one element of.
TXmlElement baseDocument()
{
    // Wherever this and currentProject() set the same name, the values are opposite, e.g.
    // cboMailFormat 0 here against 1 there. A row's check can therefore tell a value read from the
    // file from one kept from before.
    TProject p;
    p.settings.setIndex(QStringLiteral("cboMailFormat"), 0);
    p.settings.setIndex(QStringLiteral("cboTabAusrichtung"), 1);
    p.settings.setChecked(QStringLiteral("chkCaptcha"), false);
    p.settings.setChecked(QStringLiteral("cboStandardButton"), true);
    p.settings.setChecked(QStringLiteral("chkPrintButton"), false);
    p.settings.setChecked(QStringLiteral("cboStandardFeld"), true);
    p.ExtSettings.cartActive = false;
    p.ExtSettings.tax = QStringLiteral("netto");
    p.ExtSettings.encoding = QStringLiteral("utf-8");
    return ProjectFile::ToXml(p);
}

// The state the project is in before the load, chosen so that "unchanged" can be told apart.
TProject currentProject()
{
    // edtWaehrung CHF and the calendar font are set only here. elementOutcomes expects the font to
    // survive every load, since the file has no element for it.
    TProject p;
    p.settings.setIndex(QStringLiteral("cboMailFormat"), 1);
    p.settings.setIndex(QStringLiteral("cboTabAusrichtung"), 2);
    p.settings.setChecked(QStringLiteral("chkCaptcha"), true);
    p.settings.setChecked(QStringLiteral("cboStandardButton"), false);
    p.settings.setChecked(QStringLiteral("chkPrintButton"), true);
    p.settings.setChecked(QStringLiteral("cboStandardFeld"), false);
    p.settings.setText(QStringLiteral("edtWaehrung"), QStringLiteral("CHF"));
    p.ExtSettings.CalendarDesign.cboFont = QStringLiteral("Kalenderschrift");
    return p;
}

TXmlElement *at(TXmlElement &root, const QString &path)
{
    // Walks one name per slash with find(), and the first missing step returns null. For
    // "FileContent/ItemList" it looks up FileContent under the root, then ItemList under that.
    TXmlElement *e = &root;
    for (const QString &part : path.split(QLatin1Char('/')))
        if (e && !(e = e->find(part)))
            return nullptr;
    return e;
}

void setOrRemove(TXmlElement &root, const QString &path, const QString &value)
{
    // The part before the last slash names the parent and the rest the child. For
    // "FileContent/edtWaehrung" slash is 11, so the parent is FileContent and the name
    // edtWaehrung. Without a slash, slash is -1 and the root itself is the parent. Only the first
    // child of that name is changed.
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    TXmlElement *parent = slash < 0 ? &root : at(root, path.left(slash));
    QVERIFY(parent);
    const QString name = path.mid(slash + 1);
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i).name() == name) {
            if (value == kMissing)
                parent->removeChild(i);
            else
                parent->child(i).setText(value);
            return;
        }
    }
    // A name that is not there fails the slot, so a mistyped row cannot pass by changing nothing.
    QFAIL(qPrintable(QStringLiteral("no element ") + path));
}

// The reason line of the one refusal shown (its first line is always the same sentence); empty
// when anything else was shown, so no check that wants a reason passes without the refusal.
QString refusalReason(const TScriptedMessages &messages)
{
    // For a single shown text "S\nR", where S is the fixed first sentence, the result is "R".
    const QString first = ProjectFile::notAProjectFileMessage() + QLatin1Char('\n');
    if (messages.shown.size() != 1 || messages.shown.first().alert || !messages.shown.first().text.startsWith(first))
        return QString();
    return messages.shown.first().text.mid(first.size());
}

// `length` characters as an edit counts them: `piece`, which counts `counts`, over and over,
// then as many "x" as are left.
QString textOf(qsizetype length, const QString &piece, int counts)
{
    // Example: length 10 with piece "Rot#" counting 4 gives 10 / 4 = 2 copies and 10 % 4 = 2
    // letters x, "Rot#Rot#xx", which an edit counts as 10.
    return piece.repeated(length / counts) + QString(length % counts, QLatin1Char('x'));
}

// Puts `text` into the place of fullProject() named `place`.
void plant(TProject &p, const QString &place, const QString &text)
{
    // Setting names go through the settings. Every other place is a fixed spot in fullProject(),
    // reached by the field and option indices built there, with a cast to the kind placed at that
    // index; an unknown place fails the slot.
    TArtikelField &article = *p.ListArtikel[0];
    if (TSettingsValues::definition(place))
        p.settings.setText(place, text);
    else if (place == QLatin1String("IPErrorPage"))
        p.ExtSettings.ErrorPages.IPErrorPage = text;
    else if (place == QLatin1String("ProjectSettings_comment"))
        p.ExtSettings.ProjectSettings.comment = text;
    else if (place == QLatin1String("field label"))
        p.ListField[0]->Beschriftung = text;
    else if (place == QLatin1String("multi-line preset"))
        static_cast<TMehrzField &>(*p.ListField[2]).Vorgabewert = text;
    else if (place == QLatin1String("heading"))
        p.ListField[3]->Beschriftung = text;
    else if (place == QLatin1String("choice list"))
        static_cast<TRadioField &>(*p.ListField[6]).Felder = text;
    else if (place == QLatin1String("drop-down list"))
        static_cast<TDropDownField &>(*p.ListField[5]).Felder = text;
    else if (place == QLatin1String("input preset"))
        article.listOptionen[0]->defaultWert = text;
    else if (place == QLatin1String("selection entries"))
        article.listOptionen[1]->defaultWert = text;
    else if (place == QLatin1String("article name"))
        article.name = text;
    else if (place == QLatin1String("description"))
        article.beschreibung = text;
    else if (place == QLatin1String("option label"))
        article.listOptionen[0]->beschriftung = text;
    else if (place == QLatin1String("surcharge entry"))
        static_cast<TSelectPriceOption &>(*article.listOptionen[2]).elements[1]->name = text;
    else
        QFAIL(qPrintable(QStringLiteral("no place ") + place));
}

// The refusal of a text longer than `limit` as the user reads it: the two limits there are,
// written out, not as the code under test writes them.
QString tooLongSentence(const QString &element, qsizetype limit)
{
    // Only the limits 100000 and 10000000 are written out with dots; any other limit puts "(keine
    // Grenze)" in their place.
    const char *shown = limit == 100000 ? "100.000" : limit == 10000000 ? "10.000.000" : "(keine Grenze)";
    return QStringLiteral("Element \"%1\": Der Text ist länger als %2 Zeichen.").arg(element, QLatin1String(shown));
}

// One short line that says why.
bool isReasonLine(const QString &reason)
{
    // Under 300 characters and without a line break, so a reason that quotes large parts of the
    // file fails the check.
    return !reason.isEmpty() && reason.size() < 300 && !reason.contains(QLatin1Char('\n'));
}

} // namespace

class TestProjectFile : public QObject
{
    Q_OBJECT

    TScriptedMessages m_messages;
    // Holds every file the slots write. Names are reused across slots and rows, so each write
    // replaces the last.
    QTemporaryDir m_dir;

    QString tempFile(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Set once for the whole class: default.kmo is looked up in this folder.
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
    }
    void init()
    {
        // Messages from the previous slot are dropped so each check sees only its own. Slots that
        // switch the locale start from C again.
        m_messages.clear();
        QLocale::setDefault(QLocale::c());
    }

    void getXmlLineBreaksAndDefaults()
    {
        TXmlElement node(QStringLiteral("n"));
        node.addChild(QStringLiteral("lf"), QStringLiteral("a\nb\n\nc"));
        node.addChild(QStringLiteral("crlf"), QStringLiteral("a\r\nb\r\n"));
        node.addChild(QStringLiteral("empty"));
        node.addChild(QStringLiteral("lf"), QStringLiteral("second"));
        // GetXML turns each LF into CR LF and leaves CR LF alone. Of the two "lf" children, the
        // first one wins.
        QCOMPARE(ProjectFile::GetXML(node, QStringLiteral("lf")), QStringLiteral("a\r\nb\r\n\r\nc"));
        QCOMPARE(ProjectFile::GetXML(node, QStringLiteral("crlf")), QStringLiteral("a\r\nb\r\n"));
        QCOMPARE(ProjectFile::GetXML(node, QStringLiteral("crlf"), QStringLiteral("d")), QStringLiteral("a\r\nb\r\n"));
        QCOMPARE(ProjectFile::GetXML(node, QStringLiteral("none")), QString());
        QCOMPARE(ProjectFile::GetXML(node, QStringLiteral("none"), QStringLiteral("d")), QStringLiteral("d"));
        // The default is used only when the element is absent: an empty element gives "". Names
        // match case-sensitively, so "LF" counts as absent.
        QCOMPARE(ProjectFile::GetXML(node, QStringLiteral("empty"), QStringLiteral("d")), QString());
        QCOMPARE(ProjectFile::GetXML(node, QStringLiteral("LF")), QString());
        // GetXMLBool gives "0" for an absent element and the text unchanged otherwise, without
        // checking it.
        QCOMPARE(ProjectFile::GetXMLBool(node, QStringLiteral("none")), QStringLiteral("0"));
        QCOMPARE(ProjectFile::GetXMLBool(node, QStringLiteral("crlf")), QStringLiteral("a\r\nb\r\n"));
    }

    void truthValues_data()
    {
        QTest::addColumn<QString>("text");
        // The rows expect any number to be true unless it is zero, with a dot or a comma. true and
        // false count in any letter case and with surrounding blanks. An empty text and other
        // words give no value.
        QTest::addColumn<int>("expected"); // 1 true, 0 false, -1 malformed
        QTest::newRow("-1") << "-1" << 1;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("2.5") << "2.5" << 1;
        QTest::newRow("True") << "True" << 1;
        QTest::newRow("tRUE") << "tRUE" << 1;
        QTest::newRow("false") << "false" << 0;
        QTest::newRow("FALSE") << "FALSE" << 0;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("yes") << "yes" << -1;
        QTest::newRow("abc") << "abc" << -1;
        QTest::newRow("true with blanks") << " true " << 1;
        QTest::newRow("comma") << "0,5" << 1;
    }
    void truthValues()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        const auto value = ProjectFile::ToBool(text);
        // -1 stands for "no value", so one int column covers all three outcomes.
        QCOMPARE(value.has_value() ? int(*value) : -1, expected);
    }

    void newProjectComesFromDefaultKmo()
    {
        const QString path = TTarvPlatform::GetApplicationFolder(QStringLiteral("default.kmo"));
        // The project starts far from the defaults and holds an article, to show that the load
        // replaces everything rather than merging. The third argument supplies the list from which
        // the expected cboFormMailer comes.
        TProject project = unusualProject();
        project.ListArtikel.push_back(std::make_unique<TArtikelField>());
        project.ExtSettings.CalendarDesign.cboFont = QStringLiteral("bleibt");
        QVERIFY(ProjectFile::LoadXML(path, project, {QStringLiteral("https://a.example/fm.php")}));
        QVERIFY(m_messages.texts().isEmpty());

        // Every setting comes from the file: nothing of the previous project is inherited.
        TSettingsValues expected;
        // A default TSettingsValues with only the values default.kmo is expected to set. Every
        // definition is then compared for text, check and index.
        for (const auto &[name, value] : std::initializer_list<std::pair<const char *, const char *>> {
                 {"edtHeaderColor", "1F4E79"},
                 {"edtTextColor", "333333"},
                 {"edtTabColor", "F5F7FA"},
                 {"edtTabKopfColor", "D9E2EC"},
                 {"edtErrorColor", "C00000"},
                 {"edtHintergrundButton", "E8EEF4"},
                 {"edtFarbeButton", "1F4E79"},
                 {"edtColorFormField", "7F8C99"},
                 {"cboFormMailer", "https://a.example/fm.php"}})
            expected.setText(QString::fromLatin1(name), QString::fromLatin1(value));
        expected.setIndex(QStringLiteral("cboMailFormat"), 0);
        for (const TSettingsValues::Definition &d : TSettingsValues::definitions()) {
            QCOMPARE(project.settings.text(d.name), expected.text(d.name));
            QCOMPARE(project.settings.checked(d.name), expected.checked(d.name));
            QCOMPARE(project.settings.index(d.name), expected.index(d.name));
        }
        QCOMPARE(project.ExtSettings.encoding, QStringLiteral("utf-8"));
        QCOMPARE(project.ExtSettings.tax, QStringLiteral("brutto"));
        QCOMPARE(project.ExtSettings.cartActive, true);
        QCOMPARE(project.ExtSettings.ip_informationen, false);
        QCOMPARE(project.ExtSettings.ProjectSettings, (TProjectSettings {{}, {}, {}, {}, QStringLiteral("http://")}));
        QCOMPARE(project.ExtSettings.ErrorPages, TErrorPages {});
        QCOMPARE(project.ExtSettings.ErrorMessages.CaptchaError,
                 QStringLiteral("Falsche Eingabe im Spam-Schutz-Feld. Bitte überprüfen Sie Ihre Eingaben."));
        // The calendar font is not part of the file, so the value set before the load survives.
        QCOMPARE(project.ExtSettings.CalendarDesign.cboFont, QStringLiteral("bleibt"));
        QVERIFY(project.ListField.empty());
        QVERIFY(project.ListArtikel.empty());

        // The file is in our canonical form: saving the new project gives it back byte for byte.
        TProject plain;
        QVERIFY(ProjectFile::LoadXML(path, plain));
        QCOMPARE(bytesOf(plain), readAll(path));
    }

    void settingsRoundTrip()
    {
        // SaveFile returns an empty string on success. Saving what was loaded must reproduce the
        // first file's bytes.
        const TProject original = unusualProject();
        const QString path = tempFile(QStringLiteral("settings.kmo"));
        QCOMPARE(ProjectFile::SaveFile(original, path), QString());
        const QByteArray first = readAll(path);

        TProject loaded;
        QVERIFY(ProjectFile::LoadXML(path, loaded));
        QVERIFY(m_messages.texts().isEmpty());
        QCOMPARE(loaded.settings, original.settings);
        QCOMPARE(loaded.ExtSettings, original.ExtSettings);
        QCOMPARE(ProjectFile::SaveFile(loaded, path), QString());
        QCOMPARE(readAll(path), first);
    }

    // A mandatory choice with nothing to choose, which the dialogs no longer take, still opens
    // as it was saved and saves to the same bytes; only its page leaves the check out.
    void impossibleMandatoryChoicesOpenUnchanged()
    {
        TProject original;
        auto &radio = addField<TRadioField>(original, QStringLiteral("anrede"));
        radio.Felder = QStringLiteral(" # ");
        auto &drop = addField<TDropDownField>(original, QStringLiteral("farbe"));
        drop.Felder = QStringLiteral("Bitte wählen");
        drop.Groesse = QStringLiteral("1");
        drop.Cookie = true;
        auto &list = addField<TDropDownField>(original, QStringLiteral("groesse"));
        list.Groesse = QStringLiteral("5");
        for (const auto &f : original.ListField)
            f->Pflicht = true;
        const QString path = tempFile(QStringLiteral("leer.kmo"));
        QCOMPARE(ProjectFile::SaveFile(original, path), QString());
        const QByteArray first = readAll(path);

        TProject loaded;
        QVERIFY(ProjectFile::LoadXML(path, loaded));
        QVERIFY(m_messages.texts().isEmpty());
        QCOMPARE(loaded.ListField.size(), size_t(3));
        for (const auto &f : loaded.ListField)
            QVERIFY(f->Pflicht && !f->MandatoryCheckCanPass());
        QCOMPARE(ProjectFile::SaveFile(loaded, path), QString());
        QCOMPARE(readAll(path), first);
    }

    void fullProjectRoundTrip_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("de_DE") << "de_DE";
        QTest::newRow("fr_CH") << "fr_CH";
    }
    void fullProjectRoundTrip()
    {
        QFETCH(QString, locale);
        // The locale changes per row, and the bytes must still be the same after a load and a save
        // under it.
        QLocale::setDefault(QLocale(locale));
        const TProject original = fullProject();
        const QString path = tempFile(QStringLiteral("voll.kmo"));
        QCOMPARE(ProjectFile::SaveFile(original, path), QString());
        const QByteArray first = readAll(path);

        // Loading into currentProject() rather than an empty project makes any value the load
        // fails to overwrite change the second save.
        TProject loaded = currentProject();
        QVERIFY(ProjectFile::LoadXML(path, loaded));
        QVERIFY(m_messages.texts().isEmpty());
        QCOMPARE(ProjectFile::SaveFile(loaded, path), QString());
        QCOMPARE(readAll(path), first);

        QCOMPARE(loaded.settings, original.settings);
        QCOMPARE(loaded.ExtSettings.ProjectSettings, original.ExtSettings.ProjectSettings);
        QCOMPARE(loaded.ListField.size(), original.ListField.size());
        for (size_t i = 0; i < loaded.ListField.size(); ++i)
            QCOMPARE(loaded.ListField[i]->typName(), original.ListField[i]->typName());
        // A dynamic_cast to a reference throws std::bad_cast if index 2 is not a TMehrzField, so a
        // reordered list fails at once.
        const auto &mehrz = dynamic_cast<const TMehrzField &>(*loaded.ListField[2]);
        QCOMPARE(mehrz.Vorgabewert, QStringLiteral("Zeile 1\r\nZeile 2\nZeile 3\r"));
        QCOMPARE(loaded.ListArtikel.size(), size_t(3));
        for (size_t i = 0; i < 3; ++i) {
            const TArtikelField &a = *loaded.ListArtikel[i], &b = *original.ListArtikel[i];
            QCOMPARE(a.name, b.name);
            QCOMPARE(a.artikelNummer, b.artikelNummer);
            QCOMPARE(a.beschreibung, b.beschreibung);
            QCOMPARE(a.preis, b.preis);
            QCOMPARE(a.mwst, b.mwst);
            QCOMPARE(a.artikelTyp, b.artikelTyp);
            QCOMPARE(a.link, b.link);
            QCOMPARE(a.linklabel, b.linklabel);
            QCOMPARE(a.optionenNebeneinander, b.optionenNebeneinander);
            QCOMPARE(a.listOptionen.size(), b.listOptionen.size());
        }
        // Index 2 of the first article's options is the price option; its middle entry must keep
        // the name gold and the price 1234.5.
        const auto &price = dynamic_cast<const TSelectPriceOption &>(*loaded.ListArtikel[0]->listOptionen[2]);
        QCOMPARE(price.elements.size(), size_t(3));
        QCOMPARE(price.elements[1]->name, QStringLiteral("gold"));
        QCOMPARE(price.elements[1]->preis, 1234.5);
        QCOMPARE(loaded.ListArtikel[0]->listOptionen[1]->typ(), QStringLiteral("Select"));
        QCOMPARE(loaded.ListArtikel[0]->listOptionen[1]->defaultWert, QStringLiteral("S#M#L"));
    }

    // The whole format in one file: every setting, field kind, option kind and article type.
    // KALUMO_UPDATE_GOLDEN=1 rewrites the file after a deliberate format change.
    void fullProjectGoldenFile()
    {
        // The golden file is rewritten only when the variable is set. The comparison still runs
        // afterwards, and the file must also load back to the same bytes.
        const QString golden = dataDir() + QStringLiteral("/full-project.kmo");
        const QByteArray bytes = bytesOf(fullProject());
        if (qEnvironmentVariableIsSet("KALUMO_UPDATE_GOLDEN"))
            QVERIFY(writeAll(golden, bytes));
        QCOMPARE(bytes, readAll(golden));
        TProject loaded;
        QVERIFY(ProjectFile::LoadXML(golden, loaded));
        QCOMPARE(bytesOf(loaded), bytes);
    }

    void articleBytes()
    {
        // Under a German locale, decimals are written with a comma (19,5 and 2,5). CR LF, a lone
        // LF and a lone CR each become #br#. True is written as -1, and empty texts become empty
        // elements.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TArtikelField a;
        a.name = QStringLiteral("Tasse & Teller");
        a.artikelNummer = QStringLiteral("T<1>");
        a.beschreibung = QStringLiteral("weiß\r\nrund\nCR\r");
        a.mwst = 19.5;
        a.preis = 7;
        a.artikelTyp = 2;
        a.optionenNebeneinander = true;
        auto option = std::make_unique<TSelectPriceOption>();
        option->beschriftung = QStringLiteral("Farbe");
        option->elements.push_back(std::make_unique<TPriceOptionElement>());
        option->elements.back()->name = QStringLiteral("gold");
        option->elements.back()->preis = 2.5;
        a.listOptionen.push_back(std::move(option));
        TXmlElement node(QStringLiteral("article"));
        ProjectFile::SetXMLArticleNode(node, a);
        QCOMPARE(XmlDocument::toBytes(node), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<article>\n"
                                                        "  <name>Tasse &amp; Teller</name>\n"
                                                        "  <artikelNummer>T&lt;1&gt;</artikelNummer>\n"
                                                        "  <beschreibung>wei\xC3\x9F#br#rund#br#CR#br#</beschreibung>\n"
                                                        "  <mwst>19,5</mwst>\n"
                                                        "  <preis>7</preis>\n"
                                                        "  <artikelTyp>2</artikelTyp>\n"
                                                        "  <link/>\n"
                                                        "  <linklabel/>\n"
                                                        "  <optionenNebeneinander>-1</optionenNebeneinander>\n"
                                                        "  <Options>\n"
                                                        "    <option>\n"
                                                        "      <beschriftung>Farbe</beschriftung>\n"
                                                        "      <defaultWert/>\n"
                                                        "      <typ>Price</typ>\n"
                                                        "      <elements>\n"
                                                        "        <element>\n"
                                                        "          <name>gold</name>\n"
                                                        "          <preis>2,5</preis>\n"
                                                        "        </element>\n"
                                                        "      </elements>\n"
                                                        "    </option>\n"
                                                        "  </Options>\n"
                                                        "</article>"));
    }

    void articleElements_data()
    {
        QTest::addColumn<QByteArray>("children"); // inside <article>, after the required ones
        QTest::addColumn<QString>("expected");    // "typ|linklabel|link|nebeneinander|options", or "" = fails
        // Three options whose middle one has an unknown typ. Reading stops there, so only the
        // first option is kept, as the last column 1 of that row shows.
        const QByteArray options =
            "<Options><option><beschriftung>a</beschriftung><defaultWert/><typ>Input</typ></option>"
            "<option><beschriftung>b</beschriftung><defaultWert/><typ>Zauber</typ></option>"
            "<option><beschriftung>c</beschriftung><defaultWert/><typ>Select</typ></option></Options>";
        QTest::newRow("only required") << QByteArray() << "0|||0|0";
        // festpreis that reads as true gives type 1, unless a readable artikelTyp comes with it.
        // An unreadable type keeps the 1. A type is not range-checked (5 stays 5), but one beyond
        // int range or with a blank gives 0.
        QTest::newRow("festpreis -1") << QByteArray("<festpreis>-1</festpreis>") << "1|||0|0";
        QTest::newRow("festpreis 0") << QByteArray("<festpreis>0</festpreis>") << "0|||0|0";
        QTest::newRow("festpreis x") << QByteArray("<festpreis>x</festpreis>") << "0|||0|0";
        QTest::newRow("festpreis and type 2")
            << QByteArray("<festpreis>-1</festpreis><artikelTyp>2</artikelTyp>") << "2|||0|0";
        QTest::newRow("festpreis and bad type")
            << QByteArray("<festpreis>true</festpreis><artikelTyp>zwei</artikelTyp>") << "1|||0|0";
        QTest::newRow("type 5 unchecked") << QByteArray("<artikelTyp>5</artikelTyp>") << "5|||0|0";
        QTest::newRow("type too big") << QByteArray("<artikelTyp>99999999999</artikelTyp>") << "0|||0|0";
        QTest::newRow("type with blank") << QByteArray("<artikelTyp> 2</artikelTyp>") << "0|||0|0";
        // A link is kept only together with a label, while a label alone is kept.
        QTest::newRow("link without label") << QByteArray("<link>https://x</link>") << "0|||0|0";
        QTest::newRow("label without link") << QByteArray("<linklabel>Mehr</linklabel>") << "0|Mehr||0|0";
        QTest::newRow("label and link") << QByteArray("<link>https://x</link><linklabel>Mehr</linklabel>")
                                        << "0|Mehr|https://x|0|0";
        QTest::newRow("side by side") << QByteArray("<optionenNebeneinander>True</optionenNebeneinander>") << "0|||1|0";
        QTest::newRow("side by side bad")
            << QByteArray("<optionenNebeneinander>ja</optionenNebeneinander>") << "0|||0|0";
        QTest::newRow("unknown option ends options") << options << "0|||0|1";
        QTest::newRow("option without typ")
            << QByteArray("<Options><option><beschriftung>a</beschriftung><defaultWert/></option></Options>")
            << "0|||0|0";
        // A Price option without an elements child ends the list, so only the Select before it is
        // kept.
        QTest::newRow("price option without elements")
            << QByteArray("<Options><option><beschriftung>a</beschriftung><defaultWert/><typ>Select</typ></option>"
                          "<option><beschriftung>p</beschriftung><defaultWert/><typ>Price</typ></option></Options>")
            << "0|||0|1";
        QTest::newRow("options of any name")
            << QByteArray("<Options><x><beschriftung>a</beschriftung><defaultWert/><typ>Input</typ></x></Options>")
            << "0|||0|1";
    }
    void articleElements()
    {
        QFETCH(QByteArray, children);
        QFETCH(QString, expected);
        // The required children are fixed. preis uses a comma and mwst a dot, and the slot expects
        // both read as decimals.
        const QByteArray xml =
            "<article><name>N</name><artikelNummer>1</artikelNummer><beschreibung>a#br#b</beschreibung>"
            "<preis>2,5</preis><mwst>7.5</mwst>" +
            children + "</article>";
        const auto article = ProjectFile::GetXMLArticle(XmlDocument::fromBytes(xml));
        QCOMPARE(article->beschreibung, QStringLiteral("a\r\nb"));
        QCOMPARE(article->preis, 2.5);
        QCOMPARE(article->mwst, 7.5);
        // The two-string arg fills %2 and %3 at once, label before link, matching the order of the
        // expected column.
        const QString got = QStringLiteral("%1|%2|%3|%4|%5")
                                .arg(article->artikelTyp)
                                .arg(article->linklabel, article->link)
                                .arg(int(article->optionenNebeneinander))
                                .arg(article->listOptionen.size());
        QCOMPARE(got, expected);
    }

    void articleRequiredChildren_data()
    {
        QTest::addColumn<QByteArray>("xml");
        // Each of the first five rows leaves out one required child and is named after it. The
        // last three have every child, but a price with a currency sign, an empty tax or a price
        // beyond double range; every row must throw.
        const QByteArray all[] = {"<name>N</name>", "<artikelNummer>1</artikelNummer>", "<beschreibung/>",
                                  "<preis>2</preis>", "<mwst>7</mwst>"};
        for (int skip = 0; skip < 5; ++skip) {
            QByteArray xml = "<article>";
            for (int i = 0; i < 5; ++i)
                if (i != skip)
                    xml += all[i];
            QTest::newRow(all[skip].constData()) << xml + "</article>";
        }
        QTest::newRow("preis with currency")
            << QByteArray("<article><name/><artikelNummer/><beschreibung/><preis>2 €</preis><mwst>7</mwst></article>");
        QTest::newRow("mwst empty") << QByteArray(
            "<article><name/><artikelNummer/><beschreibung/><preis>2</preis><mwst/></article>");
        QTest::newRow("preis inf") << QByteArray(
            "<article><name/><artikelNummer/><beschreibung/><preis>1e999</preis><mwst>1</mwst></article>");
    }
    void articleRequiredChildren()
    {
        QFETCH(QByteArray, xml);
        QVERIFY_THROWS_EXCEPTION(std::exception, ProjectFile::GetXMLArticle(XmlDocument::fromBytes(xml)));
    }

    void fieldFactory_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<bool>("made");
        // The eight kinds are built. Any other kind, a lower-case name, a leading blank or the
        // empty name must throw.
        for (const char *typ : {"TEinzField", "TPassField", "TMehrzField", "TZwField", "TCheckBoxField",
                                "TDropDownField", "TRadioField", "TFileField"})
            QTest::newRow(typ) << QString::fromLatin1(typ) << true;
        for (const char *typ : {"TCalField", "TCheckBoxList", "TCheckBoxFieldSimple", "teinzfield", " TEinzField", ""})
            QTest::newRow(typ[0] ? typ : "empty") << QString::fromLatin1(typ) << false;
    }
    void fieldFactory()
    {
        QFETCH(QString, typ);
        QFETCH(bool, made);
        // Every child any kind reads, so only the kind decides.
        TXmlElement node(QStringLiteral("forms"));
        node.addChild(QStringLiteral("typ"), typ);
        for (const char *name : {"name", "beschriftung", "beschriftungnach", "vorgabewert", "meldung", "felder"})
            node.addChild(QString::fromLatin1(name), QStringLiteral("x"));
        for (const char *name :
             {"groesse", "maxLaenge", "hoehe", "breite", "pflichttyp", "mindestLaenge", "StartYear", "EndYear"})
            node.addChild(QString::fromLatin1(name), QStringLiteral("1"));
        for (const char *name : {"pflicht", "vorgabeloeschen", "Cookie", "zeichenAnzeige", "singleline"})
            node.addChild(QString::fromLatin1(name), QStringLiteral("0"));
        node.addChild(QStringLiteral("ItemList"));
        if (!made) {
            QVERIFY_THROWS_EXCEPTION(std::exception, ProjectFile::GetXMLNode(node));
            return;
        }
        const auto field = ProjectFile::GetXMLNode(node);
        QCOMPARE(field->typName(), typ);
        QCOMPARE(field->Beschriftung, QStringLiteral("x"));
        // typ was the first child added, so removing child 0 drops it, and the read must throw
        // TXmlMissing.
        node.removeChild(0);
        QVERIFY_THROWS_EXCEPTION(TXmlMissing, ProjectFile::GetXMLNode(node));
    }

    void writtenBytes()
    {
        TProject p;
        // The single-line title holds a CR LF and a tab. The CR is written as &#xD; so a parser
        // keeps it, while the LF and the tab stay raw.
        p.settings.setText(QStringLiteral("edtFormTitel"), QStringLiteral("a & b <c> \"d\" 'e'\r\nf\tg"));
        // In a memo, every line break is written as a plain LF, as the check on memoEinleitung
        // below expects.
        p.settings.setText(QStringLiteral("memoEinleitung"), QStringLiteral("eins\nzwei\r\ndrei"));
        // Control characters and a lone surrogate cannot be held by XML 1.0: they are dropped.
        p.settings.setText(QStringLiteral("edtTitel"), QStringLiteral("x") + QChar(0x01) + QChar(0xD800) +
                                                           QStringLiteral("y") + QChar(0xDC00) + QChar(0xFFFE) +
                                                           QStringLiteral("😀"));
        // An empty text and, two lines down, an index of -1 both become empty elements.
        p.settings.setText(QStringLiteral("edtBetreff"), QString());
        p.settings.setIndex(QStringLiteral("cboMailFormat"), -1);
        p.settings.setIndex(QStringLiteral("cboTabAusrichtung"), 2);
        p.settings.setChecked(QStringLiteral("cbCryptAddr"), true);
        p.ExtSettings.cartActive = false;
        const QByteArray bytes = bytesOf(p);
        QVERIFY(bytes.startsWith(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xml>\n  <FileInfo>\n"
            "    <Prog>Kalumo</Prog>\n    <Version>1</Version>\n  </FileInfo>\n"
            "  <FileContent>\n    <edtFormTitel>a &amp; b &lt;c&gt; \"d\" 'e'&#xD;\nf\tg</edtFormTitel>\n"));
        QVERIFY(bytes.contains("\n    <memoEinleitung>eins\nzwei\ndrei</memoEinleitung>\n"));
        QVERIFY(bytes.contains("\n    <edtTitel>xy\xF0\x9F\x98\x80</edtTitel>\n"));
        QVERIFY(bytes.contains("\n    <edtBetreff/>\n"));
        QVERIFY(bytes.contains("\n    <cboMailFormat/>\n"));
        QVERIFY(bytes.contains("\n    <cboTabAusrichtung>2</cboTabAusrichtung>\n"));
        // cbCryptAddr is followed directly by cboMailFormat: the element order is fixed.
        QVERIFY(bytes.contains("\n    <cbCryptAddr>-1</cbCryptAddr>\n    <cboMailFormat/>"));
        QVERIFY(bytes.contains("\n    <cartActive>0</cartActive>\n"));
        QVERIFY(bytes.endsWith("\n    <ItemList/>\n    <ArticleList/>\n  </FileContent>\n</xml>"));

        // The settings stand in the file's order, the extended settings in their place.
        const TXmlElement root = XmlDocument::fromBytes(bytes);
        const TXmlElement &content = *root.find(QStringLiteral("FileContent"));
        // 82 children: the settings in the file's order, with the extended settings at fixed
        // positions between them (e.g. ip_informationen right after cboUploadFormat, at 43) and
        // the item and article lists last.
        QCOMPARE(content.childCount(), 82);
        QCOMPARE(content.child(42).name(), QStringLiteral("cboUploadFormat"));
        QCOMPARE(content.child(43).name(), QStringLiteral("ip_informationen"));
        QCOMPARE(content.child(56).name(), QStringLiteral("ProjectSettings_url"));
        QCOMPARE(content.child(57).name(), QStringLiteral("chkCaptcha"));
        QCOMPARE(content.child(79).name(), QStringLiteral("cboSchriftFormEinheit"));
        // Every setting control has its element.
        for (const TSettingsValues::Definition &d : TSettingsValues::definitions())
            QVERIFY2(content.find(d.name), qPrintable(d.name));
    }

    void layoutWhitespaceAndRootNameDoNotMatter()
    {
        // squeezed drops one two-blank indent step per line and joins tags where no indent is
        // left. spread adds blanks, a tab and a CR LF before indented tags and renames the root.
        // Both must load to the canonical bytes, so neither whitespace between elements nor the
        // root's name may matter.
        const QByteArray canonical = bytesOf(unusualProject());
        QByteArray squeezed = canonical;
        squeezed.replace("\n  ", "\n").replace(">\n<", "><");
        QByteArray spread = canonical;
        spread.replace("\n  <", "\n \t   \r\n  <");
        spread.replace("<xml>", "<projekt>").replace("</xml>", "</projekt>");
        for (const QByteArray &variant : {squeezed, spread}) {
            // Every variant overwrites the same file.
            const QString path = tempFile(QStringLiteral("layout.kmo"));
            QVERIFY(writeAll(path, variant));
            TProject p;
            QVERIFY(ProjectFile::LoadXML(path, p));
            QCOMPARE(bytesOf(p), canonical);
        }
        QVERIFY(m_messages.texts().isEmpty());
    }

    void elementOutcomes_data()
    {
        QTest::addColumn<QString>("path");     // element under the root, changed or removed
        QTest::addColumn<QString>("value");    // new text, or <missing>
        QTest::addColumn<QString>("check");    // setting element whose saved form we look at
        QTest::addColumn<QString>("expected"); // its saved form after the load; empty check: refused

        // row() prefixes FileContent/ to the element. refused() takes a full path and leaves check
        // and expected empty, which elementOutcomes reads as "must be refused".
        auto row = [](const char *name, const char *element, const QString &value, const char *check,
                      const QString &expected) {
            QTest::newRow(name) << QStringLiteral("FileContent/") + QString::fromLatin1(element) << value
                                << QString::fromLatin1(check) << expected;
        };
        auto refused = [](const char *name, const QString &path, const QString &value) {
            QTest::newRow(name) << path << value << QString() << QString();
        };
        const QString M = kMissing;
        // Texts: a missing element gives "" or its default, an empty one gives "".
        row("title missing", "edtFormTitel", M, "edtFormTitel", "");
        row("currency missing", "edtWaehrung", M, "edtWaehrung", "€");
        row("currency empty", "edtWaehrung", "", "edtWaehrung", "");
        row("table head missing", "edtTabKopfColor", M, "edtTabKopfColor", "CCCCCC");
        row("error colour missing", "edtErrorColor", M, "edtErrorColor", "FF0000");
        row("quantity caption missing", "edtAnzahl", M, "edtAnzahl", "Anzahl");
        row("tax label missing", "edtMwstLabel", M, "edtMwstLabel", "enthaltene MwSt.:");
        row("total label missing", "edtGesamtLabel", M, "edtGesamtLabel", "Gesamt:");
        row("target missing", "cboTarget", M, "cboTarget", "_self");
        row("tax missing", "tax", M, "tax", "brutto");
        row("encoding missing", "encoding", M, "encoding", "windows-1252");
        row("url missing", "ProjectSettings_url", M, "ProjectSettings_url", "http://");
        row("captcha message missing", "CaptchaErrorMessage", M, "CaptchaErrorMessage",
            "Falsche Eingabe im Spam-Schutz-Feld. Bitte überprüfen Sie Ihre Eingaben.");
        row("spin box keeps any text", "edtSizeHeader", "abc", "edtSizeHeader", "abc");
        row("blank text kept", "edtTitel", "  ", "edtTitel", "  ");
        row("memo CR LF", "memoEinleitung", "a\r\nb", "memoEinleitung", "a\nb");
        row("memo LF", "memoEinleitung", "a\nb\n", "memoEinleitung", "a\nb\n");
        // An empty or missing form-mailer address takes the first entry of the list that
        // elementOutcomes passes to LoadXML.
        row("form mailer empty takes first", "cboFormMailer", "", "cboFormMailer", "https://a/fm.php");
        row("form mailer missing takes first", "cboFormMailer", M, "cboFormMailer", "https://a/fm.php");
        row("form mailer kept", "cboFormMailer", "https://b/x.php", "cboFormMailer", "https://b/x.php");
        // Truth values without a guard: missing is false, malformed refuses the load.
        row("crypt missing", "cbCryptAddr", M, "cbCryptAddr", "0");
        row("crypt True", "cbCryptAddr", "True", "cbCryptAddr", "-1");
        row("crypt 1", "cbCryptAddr", "1", "cbCryptAddr", "-1");
        row("sender FALSE", "chkAbsender", "FALSE", "chkAbsender", "0");
        refused("crypt abc", "FileContent/cbCryptAddr", "abc");
        refused("crypt empty", "FileContent/cbCryptAddr", "");
        refused("sender yes", "FileContent/chkAbsender", "yes");
        refused("invoice x", "FileContent/checkboxRechnung", "x");
        refused("passive x", "FileContent/chkPassiv", "x");
        refused("ip x", "FileContent/ip_informationen", "x");
        row("ip true", "ip_informationen", "true", "ip_informationen", "-1");
        // Guarded truth values.
        row("cart missing", "cartActive", M, "cartActive", "-1");
        row("cart yes", "cartActive", "yes", "cartActive", "-1");
        row("cart 0", "cartActive", "0", "cartActive", "0");
        row("captcha missing", "chkCaptcha", M, "chkCaptcha", "0");
        // A malformed guarded value keeps the current project's value. currentProject() has the
        // captcha on, so abc leaves -1, and the button design off, so abc leaves 0.
        row("captcha abc keeps", "chkCaptcha", "abc", "chkCaptcha", "-1");
        row("captcha 0", "chkCaptcha", "0", "chkCaptcha", "0");
        row("button design missing keeps", "cboStandardButton", M, "cboStandardButton", "0");
        row("button design abc keeps", "cboStandardButton", "abc", "cboStandardButton", "0");
        row("button design true", "cboStandardButton", "true", "cboStandardButton", "-1");
        row("print missing keeps", "chkPrintButton", M, "chkPrintButton", "-1");
        row("print 0", "chkPrintButton", "0", "chkPrintButton", "0");
        row("field design x keeps", "cboStandardFeld", "x", "cboStandardFeld", "0");
        // Lists.
        row("alignment 2", "cboTabAusrichtung", "2", "cboTabAusrichtung", "2");
        // An alignment that is malformed or out of range gives 0, while -1 is kept.
        row("alignment x", "cboTabAusrichtung", "x", "cboTabAusrichtung", "0");
        row("alignment missing", "cboTabAusrichtung", M, "cboTabAusrichtung", "0");
        row("alignment out of range", "cboTabAusrichtung", "3", "cboTabAusrichtung", "0");
        row("alignment none", "cboTabAusrichtung", "-1", "cboTabAusrichtung", "-1");
        // Whole numbers: digits with an optional sign, nothing around them.
        row("alignment plus sign", "cboTabAusrichtung", "+2", "cboTabAusrichtung", "2");
        row("alignment blank before", "cboTabAusrichtung", " 2", "cboTabAusrichtung", "0");
        row("alignment line break after", "cboTabAusrichtung", "2\n", "cboTabAusrichtung", "0");
        row("alignment full-width digit", "cboTabAusrichtung", QStringLiteral("\uFF12"), "cboTabAusrichtung", "0");
        row("upload missing", "cboUploadFormat", M, "cboUploadFormat", "0");
        row("upload 1", "cboUploadFormat", "1", "cboUploadFormat", "1");
        // cboUploadFormat is stricter: anything but a valid index refuses the file.
        refused("upload x", "FileContent/cboUploadFormat", "x");
        refused("upload out of range", "FileContent/cboUploadFormat", "2");
        refused("upload blank before", "FileContent/cboUploadFormat", " 1");
        refused("upload tab after", "FileContent/cboUploadFormat", "1\t");
        row("mail html", "cboMailFormat", "html", "cboMailFormat", "html");
        row("mail plain", "cboMailFormat", "plain", "cboMailFormat", "plain");
        // The saved form is html or plain. Any other text, HTML in capitals included, keeps the
        // current project's plain.
        row("mail HTML keeps", "cboMailFormat", "HTML", "cboMailFormat", "plain");
        row("mail xml keeps", "cboMailFormat", "xml", "cboMailFormat", "plain");
        row("mail missing keeps", "cboMailFormat", M, "cboMailFormat", "plain");
        // The frame.
        refused("Prog lower case", QStringLiteral("FileInfo/Prog"), QStringLiteral("kalumo"));
        refused("Prog other", QStringLiteral("FileInfo/Prog"), QStringLiteral("Kalumo2"));
        refused("Prog missing", QStringLiteral("FileInfo/Prog"), M);
        refused("FileInfo missing", QStringLiteral("FileInfo"), M);
        refused("FileContent missing", QStringLiteral("FileContent"), M);
        refused("ItemList missing", QStringLiteral("FileContent/ItemList"), M);
        refused("ArticleList missing", QStringLiteral("FileContent/ArticleList"), M);
        // Version is neither required nor checked; tax netto from the base document shows the load
        // went through.
        QTest::newRow("Version is not read") << "FileInfo/Version"
                                             << "99"
                                             << "tax"
                                             << "netto";
        QTest::newRow("Version missing") << "FileInfo/Version" << M << "tax"
                                         << "netto";
    }
    void elementOutcomes()
    {
        QFETCH(QString, path);
        QFETCH(QString, value);
        QFETCH(QString, check);
        QFETCH(QString, expected);

        TXmlElement doc = baseDocument();
        // Each row edits one element of the canonical document, and the result is written to the
        // same file.
        setOrRemove(doc, path, value);
        const QString file = tempFile(QStringLiteral("outcome.kmo"));
        QVERIFY(writeAll(file, XmlDocument::toBytes(doc)));

        // before is taken so that a refusal can be shown to leave every value of the current
        // project in place.
        TProject project = currentProject();
        const QByteArray before = bytesOf(project);
        const bool ok = ProjectFile::LoadXML(file, project, {QStringLiteral("https://a/fm.php")});
        if (check.isEmpty()) {
            QVERIFY(!ok);
            const QString reason = refusalReason(m_messages);
            // The reason must name the changed element or the program, so a refusal for another
            // cause fails.
            QVERIFY2(reason.contains(path.section(QLatin1Char('/'), -1)) || reason.contains(QLatin1String("Kalumo")),
                     qPrintable(reason));
            QCOMPARE(bytesOf(project), before);
            return;
        }
        QVERIFY(ok);
        QVERIFY(m_messages.texts().isEmpty());
        // The loaded project is turned back into XML and the checked element's text compared. The
        // expected column is therefore in the file's form, e.g. -1 for true.
        const TXmlElement saved = ProjectFile::ToXml(project);
        QCOMPARE(saved.find(QStringLiteral("FileContent"))->childText(check), expected);
        // The calendar design is not in the file and survives any load.
        QCOMPARE(project.ExtSettings.CalendarDesign.cboFont, QStringLiteral("Kalenderschrift"));
    }

    void pricesOpenUnderAnyLocale()
    {
        // Saved under a German locale with commas, then read under C: the read must accept the
        // comma whatever the locale, and a save under C writes a dot.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TProject p;
        auto article = std::make_unique<TArtikelField>();
        article->name = QStringLiteral("Tasse");
        article->preis = 1234.5;
        article->mwst = 19.5;
        p.ListArtikel.push_back(std::move(article));
        const QByteArray bytes = bytesOf(p);
        QVERIFY(bytes.contains("<mwst>19,5</mwst>"));
        QVERIFY(bytes.contains("<preis>1234,5</preis>"));

        QLocale::setDefault(QLocale::c());
        const auto loaded = ProjectFile::ReadProjectBytes(bytes, TProject());
        QVERIFY(loaded.has_value());
        QCOMPARE(loaded->ListArtikel.size(), size_t(1));
        QCOMPARE(loaded->ListArtikel[0]->preis, 1234.5);
        QCOMPARE(loaded->ListArtikel[0]->mwst, 19.5);
        QVERIFY(bytesOf(*loaded).contains("<preis>1234.5</preis>"));
    }

    // Earlier releases saved any tax rate. A negative one opens as it was saved and saves to the
    // same bytes (the windows keep it from the page until it is mended); what is no finite number
    // still refuses the file.
    void negativeTaxRatesOpenUnchanged_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("rate");
        QTest::addColumn<double>("read"); // NaN: the file is refused
        // NaN in the read column marks a row that must be refused. qIsNaN tests for it, since NaN
        // never compares equal.
        const double refused = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("-7") << "C" << QByteArray("-7") << -7.0;
        QTest::newRow("-100") << "C" << QByteArray("-100") << -100.0;
        QTest::newRow("-0.5") << "C" << QByteArray("-0.5") << -0.5;
        QTest::newRow("-0,5 under a German locale") << "de_DE" << QByteArray("-0,5") << -0.5;
        QTest::newRow("-1E-6") << "C" << QByteArray("-1E-6") << -1e-6;
        QTest::newRow("NaN") << "C" << QByteArray("NaN") << refused;
        QTest::newRow("-inf") << "C" << QByteArray("-inf") << refused;
        QTest::newRow("beyond double") << "C" << QByteArray("-1e999") << refused;
        QTest::newRow("word") << "C" << QByteArray("minus sieben") << refused;
        QTest::newRow("empty") << "C" << QByteArray() << refused;
    }
    void negativeTaxRatesOpenUnchanged()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, rate);
        QFETCH(double, read);
        QLocale::setDefault(QLocale(locale));
        QByteArray bytes = bytesOf(fullProject());
        // Only the third article has tax 7, so a count of 1 makes sure the replace below hits
        // exactly that article.
        QCOMPARE(bytes.count("<mwst>7</mwst>"), 1);
        bytes.replace("<mwst>7</mwst>", "<mwst>" + rate + "</mwst>");
        const QString path = tempFile(QStringLiteral("mwst.kmo"));
        QVERIFY(writeAll(path, bytes));

        TProject project = unusualProject();
        const QByteArray before = bytesOf(project);
        const bool opened = ProjectFile::LoadXML(path, project);
        if (qIsNaN(read)) {
            QVERIFY(!opened);
            QCOMPARE(
                refusalReason(m_messages),
                QStringLiteral("\"%1\": Element \"mwst\": ungültiger Wert \"%2\".").arg(path, QString::fromUtf8(rate)));
            QCOMPARE(bytesOf(project), before);
            return;
        }
        QVERIFY(opened);
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(project.ListArtikel.size(), size_t(3));
        QCOMPARE(project.ListArtikel[2]->mwst, read);
        // The negative rate is kept as read, the project reports article 2 as having an invalid
        // rate, and a save must reproduce the edited bytes.
        QCOMPARE(project.articlesWithInvalidTaxRate(), std::vector<size_t> {2});
        QCOMPARE(ProjectFile::SaveFile(project, path), QString());
        QCOMPARE(readAll(path), bytes);
    }

    // A refusal names what is wrong, so the file can be mended; the open project stays.
    void refusalSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // Every row derives from one valid file with one field and one article. The check confirms
        // the price text and the XML declaration that the rows rely on.
        const QByteArray valid = readAll(dataDir() + QStringLiteral("/valid-with-field-and-article.kmo"));
        QVERIFY(valid.contains("<preis>4,5</preis>") && valid.startsWith("<?xml"));
        // Just past the first line break, right after the XML declaration; withDoctype inserts its
        // line there.
        const qsizetype prolog = valid.indexOf('\n') + 1;
        auto withDoctype = [&](const QByteArray &doctype) { return QByteArray(valid).insert(prolog, doctype + '\n'); };
        // 600 KB that expand to 600 MB of text: refused before a single reference is expanded.
        const QByteArray manyReferences =
            withDoctype("<!DOCTYPE xml [<!ENTITY e \"" + QByteArray(4000, 'x') + "\">]>")
                .replace("<Prog>Kalumo</Prog>", "<Prog>Kalumo</Prog><x>" + QByteArray("&e;").repeated(150000) + "</x>");
        // All three DOCTYPE rows expect the same message, whether entities are declared and used,
        // absent, or external.
        const QString doctype = XmlDocument::doctypeMessage();
        QTest::newRow("DOCTYPE, entity used 150,000 times") << manyReferences << doctype;
        QTest::newRow("DOCTYPE without entities") << withDoctype("<!DOCTYPE xml>") << doctype;
        QTest::newRow("DOCTYPE, external entity")
            << withDoctype("<!DOCTYPE xml SYSTEM \"file:///etc/passwd\">") << doctype;
        QTest::newRow("bad price") << QByteArray(valid).replace("<preis>4,5</preis>", "<preis>NaN</preis>")
                                   << QStringLiteral("Element \"preis\": ungültiger Wert \"NaN\".");
        // The bad value is cut to its first 60 characters, followed by an ellipsis.
        QTest::newRow("long bad value is cut")
            << QByteArray(valid).replace("<preis>4,5</preis>", "<preis>" + QByteArray(5000, '9') + "x</preis>")
            << QStringLiteral("Element \"preis\": ungültiger Wert \"%1…\".").arg(QString(60, QLatin1Char('9')));
        // A number is at most 1,000 characters: this one would be 4.5, were it read.
        QTest::newRow("price of 1,001 characters")
            << QByteArray(valid).replace("<preis>4,5</preis>", "<preis>4,5" + QByteArray(998, '0') + "</preis>")
            << QStringLiteral("Element \"preis\": ungültiger Wert \"4,5%1…\".").arg(QString(57, QLatin1Char('0')));
        QTest::newRow("unknown field kind, 300,000 characters long")
            << QByteArray(valid).replace("<typ>TEinzField</typ>", "<typ>" + QByteArray(300000, 'T') + "</typ>")
            << QStringLiteral("Unbekannte Feldart \"%1…\".").arg(QString(60, QLatin1Char('T')));
        QTest::newRow("bad truth value") << QByteArray(valid).replace("<cbCryptAddr>0</cbCryptAddr>",
                                                                      "<cbCryptAddr>vielleicht</cbCryptAddr>")
                                         << QStringLiteral("Element \"cbCryptAddr\": ungültiger Wert \"vielleicht\".");
        QTest::newRow("element missing") << QByteArray(valid).replace("<Prog>Kalumo</Prog>", "")
                                         << QStringLiteral("Element \"Prog\" fehlt.");
        // refusalSaysWhy compares with startsWith, so the column number is left open.
        QTest::newRow("broken XML") << QByteArray("<?xml version=\"1.0\"?>\n<xml>\n  <FileInfo></xml>")
                                    << QStringLiteral("Die Datei ist kein gültiges XML: Zeile 3, Spalte ");
        QTest::newRow("empty file") << QByteArray() << QStringLiteral("Die Datei ist kein gültiges XML: Zeile 1,");

        // Crafted files are refused at once, without holding what follows the fault.
        QByteArray attributes;
        // 200,000 attributes, a0="" through a199999="". The expected line is the number of line
        // breaks before <Prog> plus one.
        for (int i = 0; i < 200000; ++i)
            attributes += " a" + QByteArray::number(i) + "=\"\"";
        const qsizetype prog = valid.indexOf("<Prog>");
        QTest::newRow("200,000 attributes on one element")
            << QByteArray(valid).replace("<Prog>", "<Prog" + attributes + ">")
            << QStringLiteral("Zeile %1: Ein Element hat mehr als 100 Attribute").arg(valid.left(prog).count('\n') + 1);
        // 8 << 20 repeats of the four-byte <a/> make 32 MiB. Placed in ItemList, the first <a/> is
        // read as a field without typ; placed inside one field, the element-count limit speaks
        // first.
        const QByteArray emptyElements = QByteArray("<a/>").repeated(8 << 20);
        QTest::newRow("32 MiB of empty elements in ItemList")
            << QByteArray(valid).replace("<ItemList>", "<ItemList>" + emptyElements)
            << QStringLiteral("Element \"typ\" fehlt.");
        QTest::newRow("32 MiB of empty elements in one field")
            << QByteArray(valid).replace("<typ>TEinzField</typ>", "<typ>TEinzField</typ>" + emptyElements)
            << QStringLiteral("Die Datei enthält zu viele Elemente");
        // A text longer than any may be is refused while it is read, naming its element, also
        // where the reader looks for nothing.
        // The sentences as the user reads them, not as the code under test builds them.
        const QByteArray tooLong(TextLimit::kMaxFileUnits + 1, 'x');
        // tooLong is one unit past the reader's limit. 16 is the length of "<memoEinleitung>", so
        // introStart ends right after that tag. The check confirms the tag was found, since -1 +
        // 16 would be 15.
        const qsizetype introAt = valid.indexOf("<memoEinleitung>") + 16;
        QVERIFY(introAt > 16);
        const QByteArray introStart = valid.left(introAt);
        const QString introTooLong =
            QStringLiteral("Element \"memoEinleitung\": Der Text ist länger als 10.000.000 Zeichen.");
        const QString noteTooLong = QStringLiteral("Element \"Notiz\": Der Text ist länger als 10.000.000 Zeichen.");
        QTest::newRow("text that never ends") << introStart + tooLong << introTooLong;
        QTest::newRow("CDATA that never ends") << introStart + "<![CDATA[" + tooLong << introTooLong;
        QTest::newRow("text in an element Kalumo does not read")
            << QByteArray(valid).replace("<Prog>Kalumo</Prog>", "<Prog>Kalumo</Prog><Notiz>" + tooLong + "</Notiz>")
            << noteTooLong;
        // Runs of 10,000 characters separated by <a/>. No single run is long, but kMaxFileUnits /
        // 10000 + 1 runs together exceed kMaxFileUnits.
        const QByteArray pieces = (QByteArray(10000, 'x') + "<a/>").repeated(TextLimit::kMaxFileUnits / 10000 + 1);
        QTest::newRow("text in pieces between elements")
            << QByteArray(valid).replace("<Prog>Kalumo</Prog>", "<Prog>Kalumo</Prog><Notiz>" + pieces + "</Notiz>")
            << noteTooLong;
        // A single-line text is refused at its own limit, long before the reader's.
        QTest::newRow("title one character too long")
            << QByteArray(valid).replace("<edtTitel>", "<edtTitel>" + QByteArray(TextLimit::kMaxLineLength + 1, 'x'))
            << QStringLiteral("Element \"edtTitel\": Der Text ist länger als 100.000 Zeichen.");
        QTest::newRow("field name one character too long")
            << QByteArray(valid).replace("<name>kunde</name>",
                                         "<name>" + QByteArray(TextLimit::kMaxLineLength + 1, 'x') + "</name>")
            << QStringLiteral("Element \"name\": Der Text ist länger als 100.000 Zeichen.");
        // Each euro sign is three bytes but one character, so the memo limit is reached in
        // characters, not bytes.
        const QByteArray memoOver = QByteArray("\xE2\x82\xAC").repeated(TextLimit::kMaxMemoLength + 1);
        QTest::newRow("introduction of euro signs one character too long")
            << QByteArray(valid).replace("<memoEinleitung>", "<memoEinleitung>" + memoOver) << introTooLong;
        // Kalumo writes none of these; the reader would take seconds over a huge one.
        const QString markup =
            QStringLiteral("Ein Tag, ein Kommentar oder eine Anweisung ist länger als 400.000 Bytes");
        // The file is cut off just before <Prog> and continues with an unterminated comment,
        // instruction or attribute value. The reason names the line of <Prog>.
        const QByteArray beforeProg = valid.left(prog);
        const QString progLine = QStringLiteral("Zeile %1: ").arg(beforeProg.count('\n') + 1);
        QTest::newRow("comment that never ends") << beforeProg + "<!--" + tooLong << progLine + markup;
        QTest::newRow("instruction that never ends") << beforeProg + "<?pi " + tooLong << progLine + markup;
        QTest::newRow("attribute value that never ends") << beforeProg + "<Prog a=\"" + tooLong << progLine + markup;
        // The wrong program must be reported, even though 32 MiB of elements follow it.
        QTest::newRow("wrong program, then 32 MiB")
            << QByteArray(valid).replace("<Prog>Kalumo</Prog>", "<Prog>Andere</Prog>" + emptyElements)
            << ProjectFile::notKalumoMessage();
    }
    void refusalSaysWhy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = tempFile(QStringLiteral("grund.kmo"));
        QVERIFY(writeAll(path, bytes));
        TProject project = unusualProject();
        const QByteArray before = bytesOf(project);
        // On Linux, ru_maxrss is the peak resident size in kilobytes, so 250 * 1024 allows 250 MB
        // above the peak before the load.
        struct rusage usage = {};
        getrusage(RUSAGE_SELF, &usage);
        const long peakBefore = usage.ru_maxrss;

        QVERIFY(!ProjectFile::LoadXML(path, project));
        getrusage(RUSAGE_SELF, &usage);
#ifndef __SANITIZE_ADDRESS__
        // AddressSanitizer keeps freed memory in quarantine: the peak says nothing there. A text
        // as long as the reader takes is 80 MB, and the reader holds a copy of a CDATA section.
        QVERIFY2(usage.ru_maxrss - peakBefore < 250 * 1024, "the refusal used more than 250 MB");
#endif
        // The file is named: several may be opened in one go.
        const QString shown = refusalReason(m_messages);
        // The reason follows the quoted path and a colon. startsWith lets rows leave the end out,
        // such as a column number.
        QVERIFY2(shown.startsWith(QStringLiteral("\"%1\": ").arg(path) + reason), qPrintable(shown));
        QCOMPARE(bytesOf(project), before);
    }

    void brokenFilesAreRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("says"); // part of the reason; empty: any reason
        const QDir dir(dataDir() + QStringLiteral("/broken"));
        // All files in broken/, sorted by name. At least ten are required, so a missing or empty
        // folder cannot pass with no rows.
        const QStringList names = dir.entryList(QDir::Files, QDir::Name);
        QVERIFY(names.size() >= 10);
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << dir.filePath(name) << QString();
        QTest::newRow("no such file") << tempFile(QStringLiteral("gibt-es-nicht.kmo")) << "wurde nicht gefunden.";
        QTest::newRow("a folder") << m_dir.path() << "ist ein Ordner, keine Datei.";
        // Neither may block or flood the reader.
        const QString fifo = tempFile(QStringLiteral("pipe.kmo"));
        // m_dir may still hold a file of this name from an earlier slot, so it is removed before
        // makeOddFile runs.
        QFile::remove(fifo);
        QVERIFY(makeOddFile(fifo, QStringLiteral("fifo")));
        QTest::newRow("a FIFO") << fifo << "ist keine gewöhnliche Datei";
        const QString zero = tempFile(QStringLiteral("null.kmo"));
        QFile::remove(zero);
        QVERIFY(makeOddFile(zero, QStringLiteral("zero")));
        QTest::newRow("a link to /dev/zero") << zero << "ist keine gewöhnliche Datei";
    }
    void brokenFilesAreRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, says);
        // The broken files are made from this one, which opens.
        TProject valid;
        // The base file must open, with its price 4,5 read as 4.5. A refusal below then comes from
        // the change made in each broken file.
        QVERIFY(ProjectFile::LoadXML(dataDir() + QStringLiteral("/valid-with-field-and-article.kmo"), valid));
        QCOMPARE(valid.ListField.size(), size_t(1));
        QCOMPARE(valid.ListArtikel.size(), size_t(1));
        QCOMPARE(valid.ListArtikel[0]->preis, 4.5);

        TProject project = unusualProject();
        // An extra article marks the project, so any partial load would change its bytes.
        project.ListArtikel.push_back(std::make_unique<TArtikelField>());
        project.ListArtikel.back()->name = QStringLiteral("bleibt");
        const QByteArray before = bytesOf(project);
        QVERIFY(!ProjectFile::LoadXML(file, project, {QStringLiteral("https://a/fm.php")}));
        const QString reason = refusalReason(m_messages);
        QVERIFY2(isReasonLine(reason) && reason.contains(says), qPrintable(reason));
        // The path must appear in quotes.
        QVERIFY2(reason.contains(QLatin1Char('"') + file + QLatin1Char('"')), qPrintable(reason));
        QCOMPARE(bytesOf(project), before);
    }

    void hugeFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray valid = bytesOf(TProject());
        // The rows are a 4 MiB number in a truth value, 8 MiB added to Prog, 16 MiB of text that
        // is never closed, and 100,000 nested elements. Each must be refused with a one-line
        // reason that starts with the quoted path.
        QByteArray hugeTruth = valid;
        hugeTruth.replace("<cbCryptAddr>0</cbCryptAddr>",
                          "<cbCryptAddr>" + QByteArray(4 << 20, '7') + "</cbCryptAddr>");
        QTest::newRow("huge number in a truth value") << hugeTruth;
        QByteArray hugeProg = valid;
        hugeProg.replace("<Prog>Kalumo</Prog>", "<Prog>Kalumo" + QByteArray(8 << 20, 'x') + "</Prog>");
        QTest::newRow("huge Prog") << hugeProg;
        QTest::newRow("huge text, never closed")
            << "<?xml version=\"1.0\"?><xml><FileInfo><Prog>Kalumo</Prog></FileInfo><FileContent><edtTitel>" +
                   QByteArray(16 << 20, 'a');
        QTest::newRow("deep nesting") << QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000);
    }
    void hugeFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        const QString path = tempFile(QStringLiteral("huge.kmo"));
        QVERIFY(writeAll(path, bytes));
        TProject project = unusualProject();
        const QByteArray before = bytesOf(project);
        QVERIFY(!ProjectFile::LoadXML(path, project));
        const QString reason = refusalReason(m_messages);
        QVERIFY2(isReasonLine(reason) && reason.startsWith(QStringLiteral("\"%1\": ").arg(path)), qPrintable(reason));
        QCOMPARE(bytesOf(project), before);
    }

    // One text may be as long as its edit takes: at that length it opens and saves to the same
    // bytes, one character more refuses the file, naming the element. A memo counts a line break
    // as one character, a single-line edit counts CR LF as two.
    void oneTextUpToTheLimit_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<int>("counts");
        QTest::addColumn<qsizetype>("limit");
        const auto row = [](const char *name, const char *place, const char *element, const char *piece, int counts,
                            qsizetype limit) {
            QTest::newRow(name) << QString::fromUtf8(place) << QString::fromUtf8(element) << QString::fromUtf8(piece)
                                << counts << limit;
        };
        constexpr qsizetype line = TextLimit::kMaxLineLength;
        constexpr qsizetype memo = TextLimit::kMaxMemoLength;
        // piece is repeated, and counts gives how many characters the edit counts for one piece.
        // "&ä€😀" counts five because the emoji takes two. "Zeile\r\n" counts seven in a
        // single-line edit and six in a memo.
        row("title", "edtTitel", "edtTitel", "x", 1, line);
        // 14 bytes in the file for five characters.
        row("title of &, umlaut, euro and emoji", "edtTitel", "edtTitel", "&ä€😀", 5, line);
        row("form-mailer address (combo edit)", "cboFormMailer", "cboFormMailer", "x", 1, line);
        row("error page (extended setting)", "IPErrorPage", "IPErrorPage", "x", 1, line);
        row("introduction (memo), one unbroken run", "memoEinleitung", "memoEinleitung", "x", 1, memo);
        row("mail text (memo)", "memoMailtext", "memoMailtext", "Zeile\n", 6, memo);
        row("project comment of line breaks (memo, &#xD; in the file)", "ProjectSettings_comment",
            "ProjectSettings_comment", "\r\n", 1, memo);
        row("field label", "field label", "beschriftung", "x", 1, line);
        row("multi-line field's preset (single-line edit)", "multi-line preset", "vorgabewert", "Zeile\r\n", 7, line);
        // A choice list may be as long as a memo, counted as its single-line edit counts it.
        row("radio choice list", "choice list", "felder", "Rot#", 4, memo);
        row("drop-down choice list of lines", "drop-down list", "felder", "Rot\r\n", 5, memo);
        row("selection option's entries", "selection entries", "defaultWert", "S#", 2, memo);
        row("input option's preset (single-line edit)", "input preset", "defaultWert", "x", 1, line);
        row("heading (memo)", "heading", "beschriftung", "Zeile\r\n", 6, memo);
        row("article name", "article name", "name", "x", 1, line);
        row("description of line breaks (memo, #br# in the file)", "description", "beschreibung", "\r\n", 1, memo);
        row("option label", "option label", "beschriftung", "x", 1, line);
        row("surcharge entry", "surcharge entry", "name", "x", 1, line);
    }
    void oneTextUpToTheLimit()
    {
        QFETCH(QString, place);
        QFETCH(QString, element);
        QFETCH(QString, piece);
        QFETCH(int, counts);
        QFETCH(qsizetype, limit);
        const QString path = tempFile(QStringLiteral("grenze.kmo"));

        // At the limit, the file opens without any message and saves to the same bytes.
        TProject atLimit = fullProject();
        plant(atLimit, place, textOf(limit, piece, counts));
        const QByteArray bytes = bytesOf(atLimit);
        QVERIFY(writeAll(path, bytes));
        TProject loaded;
        QVERIFY(ProjectFile::LoadXML(path, loaded));
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(bytesOf(loaded), bytes);

        // One character more must refuse the file, naming the element and the written-out limit,
        // and must leave the project unchanged.
        TProject over = fullProject();
        plant(over, place, textOf(limit + 1, piece, counts));
        QVERIFY(writeAll(path, bytesOf(over)));
        TProject project = unusualProject();
        const QByteArray before = bytesOf(project);
        QVERIFY(!ProjectFile::LoadXML(path, project));
        QCOMPARE(refusalReason(m_messages), QStringLiteral("\"%1\": ").arg(path) + tooLongSentence(element, limit));
        QCOMPARE(bytesOf(project), before);
    }

    void oversizedFileIsNotRead()
    {
        const QString path = tempFile(QStringLiteral("riesig.kmo"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write(bytesOf(TProject())));
            QVERIFY(f.resize(SafeFile::kMaxProjectSize + 1)); // sparse: no disk space used
        }
        TProject project;
        // The size alone refuses the file: the reason is the size message, not anything about the
        // content.
        QVERIFY(!ProjectFile::LoadXML(path, project));
        const QString reason = refusalReason(m_messages);
        QCOMPARE(reason, QStringLiteral("Die Datei \"%1\" ist größer als 256 MB.").arg(path));
        QFile::remove(path);
    }

    void failedSaveKeepsThePreviousFile()
    {
        const QString path = tempFile(QStringLiteral("alt.kmo"));
        QCOMPARE(ProjectFile::SaveFile(TProject(), path), QString());
        const QByteArray old = readAll(path);

        // A file size limit makes the write fail like a full disk.
        TProject bigger = unusualProject();
        // 200,000 characters push the file well past the limit set below.
        bigger.settings.setText(QStringLiteral("memoMailtext"), QString(200000, QLatin1Char('m')));
        struct rlimit saved = {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with an error instead of ending
        // the process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        // The limit is the old file's size plus 1,000 bytes.
        small.rlim_cur = rlim_t(old.size() + 1000);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const QString error = ProjectFile::SaveFile(bigger, path);
        // Limit and signal handler are restored right after the save, before any check can return
        // early.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), old);
        // Only alt.kmo itself may remain, hidden files included, so the failed save left no other
        // file whose name contains alt.kmo.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("alt.kmo")),
                 QStringList {QStringLiteral("alt.kmo")});

        // A folder that does not exist.
        QVERIFY(!ProjectFile::SaveFile(TProject(), tempFile(QStringLiteral("fehlt/neu.kmo"))).isEmpty());
    }

    void readOnlyFolderKeepsThePreviousFile()
    {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("alt.kmo"));
        QCOMPARE(ProjectFile::SaveFile(TProject(), path), QString());
        const QByteArray old = readAll(path);
        // Read and execute only: the file exists, but no new file can be made beside it.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        const QString error = ProjectFile::SaveFile(unusualProject(), path);
        // Rights are restored before the checks, so QTemporaryDir can remove the folder even if a
        // check fails.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(path), old);
    }
};

QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"
