/*
 * Qt Test cases that drive the form-field dialogs as a user would and check what happens. Each
 * case types into controls, then presses OK, Cancel, Enter, Esc or Tab, and checks the messages
 * shown, whether the dialog closed, where focus went and what SaveToObject writes. Kind and KindOf
 * put each dialog/field pair behind one interface, so tables keyed by dialog class name can run
 * one case body over every kind; makeKind builds the pair for a name. TestFieldDialogs owns one
 * TfrmMain, and kindFor points every dialog at its project, so name checks see the fields that
 * setFields stored. Fields are compared through their XML from xmlOf, and messages are caught by a
 * TScriptedMessages that must exist before the action that shows them.
 */
#include "common/Controls.h"
#include "common/ScriptedMessages.h"
#include "dialogs/CheckBoxDlg.h"
#include "dialogs/EinzFieldDlg.h"
#include "dialogs/FieldNameCheck.h"
#include "dialogs/FileUploadDlg.h"
#include "dialogs/HtmlEditDlg.h"
#include "dialogs/ListBoxDlg.h"
#include "dialogs/MehrzFieldDlg.h"
#include "dialogs/PassFieldDlg.h"
#include "dialogs/RadioButtonsDlg.h"
#include "dialogs/ZwTextDlg.h"
#include "main/mainFrm.h"
#include "model/CheckBoxField.h"
#include "model/DropDownField.h"
#include "model/EinzField.h"
#include "model/FileField.h"
#include "model/MehrzField.h"
#include "model/PassField.h"
#include "model/RadioField.h"
#include "model/ZwField.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/FormHelper.h"
#include "shared/tools/LanguageIni.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/XmlElement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Looks up a lang.ini text by a Latin-1 key, so expected messages follow the loaded translation
// instead of fixed text in the test.
QString lang(const char *key)
{
    return LanguageIni::text(QString::fromLatin1(key));
}

// Writes the field into a fresh "item" element and returns its bytes, so two fields can be
// compared by everything SetXMLNode writes for them; callers decode to QString so a failed compare
// prints readable text.
QByteArray xmlOf(const TFormField &field)
{
    // A new element on each call keeps one field's attributes out of another field's comparison.
    TXmlElement item(QStringLiteral("item"));
    field.SetXMLNode(item);
    return XmlDocument::toBytes(item);
}

// One field kind: its dialog and its field class, behind one interface, so a table of cases
// can run over all kinds.
struct Kind
{
    virtual ~Kind() = default;
    // Returns the dialog owned by the kind; each call gives the same object, so controls found
    // through it stay valid while the kind lives.
    virtual TFieldDialog &dialog() = 0;
    virtual void clearAll() = 0;
    // The field must have the kind's concrete type: KindOf casts by reference, so a field of
    // another kind throws std::bad_cast.
    virtual void load(const TFormField &field) = 0;
    virtual void save(TFormField &field) = 0;
    // A default-constructed field of the kind's type; save targets it, so only what the dialog
    // holds reaches the saved field.
    virtual std::unique_ptr<TFormField> blank() const = 0;
    // A field with a value in everything the dialog edits; `variant` flips every truth value.
    virtual std::unique_ptr<TFormField> sample(bool variant) const = 0;

    // The QWidget default lets callers that only compare focus leave out the type; name is the
    // objectName looked up under the dialog by findControl.
    template <typename T = QWidget> T *control(const char *name) { return findControl<T>(&dialog(), name); }
};

// Pairs one dialog class with its field class; sample sets the members all fields share, then the
// Fill callback sets the ones only this field type has.
template <typename Dialog, typename Field> struct KindOf : Kind
{
    using Fill = std::function<void(Field &, bool)>;
    // The callback is moved in and then called once for each sample.
    explicit KindOf(Fill fill) : m_fill(std::move(fill)) {}
    TFieldDialog &dialog() override { return m_dialog; }
    void clearAll() override { m_dialog.ClearAll(); }
    // The reference dynamic_cast makes a field of the wrong type throw rather than load.
    void load(const TFormField &field) override { m_dialog.LoadFromObject(dynamic_cast<const Field &>(field)); }
    void save(TFormField &field) override { m_dialog.SaveToObject(dynamic_cast<Field &>(field)); }
    std::unique_ptr<TFormField> blank() const override { return std::make_unique<Field>(); }
    // The two variants differ in every common member, so loading one after the other shows whether
    // each control is overwritten; a control that load skips keeps the first sample's value, and
    // the XML then differs.
    std::unique_ptr<TFormField> sample(bool variant) const override
    {
        auto field = std::make_unique<Field>();
        field->Name = variant ? QStringLiteral("feld_2") : QStringLiteral("Feld1");
        // The blanks and the tab around these texts must survive load and save, because
        // loadSaveRoundTrip compares the XML untrimmed.
        field->Beschriftung = variant ? QStringLiteral("Ihre Angabe ") : QStringLiteral("  Ihr Name  ");
        field->BeschriftungNach = variant ? QStringLiteral("\t(frei)") : QStringLiteral(" (optional) ");
        // Pflicht and Cookie follow the variant in opposite senses, so across the two samples each
        // check box is set once and cleared once.
        field->Pflicht = !variant;
        // The message is set only where Pflicht is true, so the variant also covers an empty
        // message with the flag off.
        field->Meldung = variant ? QString() : QStringLiteral(" Bitte ausfüllen! ");
        field->Cookie = variant;
        // Fill runs last, so it may overwrite common members too, as the upload and heading kinds
        // do.
        m_fill(*field, variant);
        return field;
    }

    // Built together with the KindOf, so each Kind holds one dialog for its whole life.
    Dialog m_dialog;
    // Supplies the kind-specific values for both variants; it receives the variant flag that
    // sample was given.
    Fill m_fill;
};

// Maps a dialog class name from a test table to its KindOf; each lambda gives the two samples
// different values in every member that kind's field adds.
std::unique_ptr<Kind> makeKind(const QString &name)
{
    if (name == QLatin1String("TfrmEinzField"))
        return std::make_unique<KindOf<TfrmEinzField, TEinzField>>([](TEinzField &f, bool v) {
            f.Vorgabewert = v ? QString() : QStringLiteral(" vorgabe ");
            // Groesse "20 " and maxLaenge " 80" carry blanks, so the round trip also requires that
            // number texts are not trimmed on load or save.
            f.Groesse = v ? QStringLiteral("20 ") : QStringLiteral("15");
            f.maxLaenge = v ? QString() : QStringLiteral(" 80");
            f.VorgabeLoeschen = v;
            // Check type 3 is paired with minimum length 7 and type 1 with 0; minimumLength shows
            // that only type 3 checks the minimum length on OK, and the round trip never presses
            // OK.
            f.PflichtFeldTyp = v ? 1 : 3;
            f.MinPflichtLaenge = v ? 0 : 7;
        });
    if (name == QLatin1String("TfrmPassField"))
        return std::make_unique<KindOf<TfrmPassField, TPassField>>([](TPassField &f, bool v) {
            f.Vorgabewert = v ? QStringLiteral("geheim ") : QString();
            f.Groesse = v ? QStringLiteral("12") : QStringLiteral(" 30");
            f.maxLaenge = v ? QStringLiteral("16") : QString();
            // VorgabeLoeschen is the inverse of the variant here, so across the two samples it is
            // both on and off.
            f.VorgabeLoeschen = !v;
        });
    if (name == QLatin1String("TfrmMehrzField"))
        return std::make_unique<KindOf<TfrmMehrzField, TMehrzField>>([](TMehrzField &f, bool v) {
            f.Vorgabewert = v ? QStringLiteral(" Ihre Nachricht") : QString();
            f.Hoehe = v ? QStringLiteral("8") : QStringLiteral(" 3 ");
            // Breite "abc" is no number, yet the round trip requires it to come back exactly as
            // loaded.
            f.Breite = v ? QStringLiteral("60") : QStringLiteral("abc");
            f.maxLaenge = v ? QString() : QStringLiteral("200"); // empty: no limit
            // The counter flag is on together with its text and off with the text empty.
            f.zeichenAnzeige = !v;
            f.zeichenAnzeigeText = v ? QString() : QStringLiteral(" Zeichen frei ");
            f.VorgabeLoeschen = v;
        });
    if (name == QLatin1String("TfrmListBox"))
        return std::make_unique<KindOf<TfrmListBox, TDropDownField>>([](TDropDownField &f, bool v) {
            // Entries separated by '#', with blanks and quotes around them; the variant leaves the
            // list empty.
            f.Felder = v ? QString() : QStringLiteral(" rot# grün #'blau#gelb'");
            f.Groesse = v ? QStringLiteral("1") : QStringLiteral(" 4");
        });
    if (name == QLatin1String("TfrmRadioButtons"))
        return std::make_unique<KindOf<TfrmRadioButtons, TRadioField>>([](TRadioField &f, bool v) {
            // The variant ends in a '#', and that trailing separator must survive the round trip.
            f.Felder = v ? QStringLiteral("ja#nein#") : QStringLiteral(" Herr # Frau");
            f.singleline = !v;
        });
    // " ja " with blanks against "X", the value ClearAll gives a new check box (see
    // clearAllDefaults).
    if (name == QLatin1String("TfrmCheckBox"))
        return std::make_unique<KindOf<TfrmCheckBox, TCheckBoxField>>(
            [](TCheckBoxField &f, bool v) { f.Vorgabewert = v ? QStringLiteral(" ja ") : QStringLiteral("X"); });
    if (name == QLatin1String("TfrmFileUpload"))
        return std::make_unique<KindOf<TfrmFileUpload, TFileField>>([](TFileField &f, bool v) {
            // Sizes " 15 " and "40": the blanks must come back from save unchanged.
            f.Groesse = v ? QStringLiteral("40") : QStringLiteral(" 15 ");
            f.Cookie = false; // the upload dialog has no cookie frame
        });
    if (name == QLatin1String("TfrmZwText"))
        return std::make_unique<KindOf<TfrmZwText, TZwField>>([](TZwField &f, bool v) {
            f.Name.clear();
            f.BeschriftungNach.clear();
            f.Pflicht = false;
            f.Meldung.clear();
            f.Cookie = false;
            // A caption with markup, a newline and outer blanks, compared untrimmed after the
            // round trip.
            f.Beschriftung = v ? QString() : QStringLiteral("  <b>Lieferung</b>\nZeile 2 ");
        });
    // Any other name ends the whole run at once; table rows must use one of the names above.
    qFatal("unknown kind");
}

// Every kind whose dialog has a name edit; TfrmZwText is not in the list, so nameChecks and the
// HTML-button case loop over these seven only.
const char *const kNamedKinds[] = {"TfrmEinzField",    "TfrmPassField", "TfrmMehrzField", "TfrmListBox",
                                   "TfrmRadioButtons", "TfrmCheckBox",  "TfrmFileUpload"};

// Shared data function: one row per kind, named after its dialog class, with the heading kind
// added last.
void addKindRows()
{
    // The only column, "kind", is read by each case with QFETCH.
    QTest::addColumn<QString>("kind");
    for (const char *kind : kNamedKinds)
        QTest::newRow(kind) << QString::fromLatin1(kind);
    QTest::newRow("TfrmZwText") << QStringLiteral("TfrmZwText");
}

} // namespace

// Every private slot runs once per row of its _data twin; initTestCase runs before all rows and
// cleanupTestCase after them.
class TestFieldDialogs : public QObject
{
    Q_OBJECT

    // The main window whose project the dialogs check other fields' names against.
    std::unique_ptr<TfrmMain> m_main;

    // Each dialog built for a case points at the main window's project, so name checks see
    // whatever setFields stored last; m_main exists only after initTestCase.
    std::unique_ptr<Kind> kindFor(const QString &name)
    {
        auto k = makeKind(name);
        k->dialog().setProject(&m_main->project());
        return k;
    }

    // Replaces the project's fields with one field per name: an empty name becomes a TZwField, any
    // other a TEinzField. The list order gives each field its index, which is what the dialogs'
    // feldNr is compared with.
    void setFields(const QStringList &names)
    {
        // Cleared first, so fields from an earlier row never count as duplicates in the next one.
        m_main->project().ListField.clear();
        for (const QString &name : names) {
            std::unique_ptr<TFormField> f;
            if (name.isEmpty())
                f = std::make_unique<TZwField>();
            else
                f = std::make_unique<TEinzField>();
            f->Name = name;
            m_main->project().ListField.push_back(std::move(f));
        }
    }

private Q_SLOTS:
    // The application folder is redirected to the test resources before the main window is built,
    // so lang.ini is read from there.
    void initTestCase()
    {
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        // messages exists while TfrmMain is being built, so the check below proves that creating
        // the window shows no message.
        TScriptedMessages messages;
        m_main = std::make_unique<TfrmMain>();
        QVERIFY(messages.texts().isEmpty());
    }

    // Destroys the main window and its project once every row is done; each Kind is local to its
    // case, so no dialog still points at the project.
    void cleanupTestCase() { m_main.reset(); }

    // Texts from lang.ini: a German title, and no label, button, group or tab left empty.
    void translatedTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        // Each row gives the dialog class and the window title lang.ini must give it; the same
        // text is expected in LabelFormFields.
        QTest::newRow("single line") << "TfrmEinzField"
                                     << "Einzeiliges Textfeld";
        QTest::newRow("password") << "TfrmPassField"
                                  << "Passwortfeld";
        QTest::newRow("multi-line") << "TfrmMehrzField"
                                    << "Mehrzeiliges Textfeld";
        QTest::newRow("list") << "TfrmListBox"
                              << "Liste / Dropdown";
        QTest::newRow("radio") << "TfrmRadioButtons"
                               << "Radio Buttons";
        QTest::newRow("check box") << "TfrmCheckBox"
                                   << "Checkbox";
        QTest::newRow("upload") << "TfrmFileUpload"
                                << "Datei-Upload";
        QTest::newRow("heading") << "TfrmZwText"
                                 << "Zwischentext";
    }
    void translatedTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        auto k = kindFor(kind);
        // isVisibleTo(&d) judges each control as if the dialog were shown, so controls hidden by
        // the dialog (for example on a tab page that is not current) are not checked, and the
        // dialog need not be on screen.
        QWidget &d = k->dialog();
        QCOMPARE(d.windowTitle(), title);
        QCOMPARE(k->control<QLabel>("LabelFormFields")->text(), title);
        QStringList empty;
        for (const QLabel *l : d.findChildren<QLabel *>())
            if (l->isVisibleTo(&d) && l->text().isEmpty())
                empty << l->objectName();
        // Buttons whose parent is a QTabBar, such as its scroll arrows, carry no text and are left
        // out.
        for (const QAbstractButton *b : d.findChildren<QAbstractButton *>())
            if (b->isVisibleTo(&d) && b->text().isEmpty() && !qobject_cast<QTabBar *>(b->parentWidget()))
                empty << b->objectName();
        // Group boxes are checked whether they are visible or not.
        for (const QGroupBox *g : d.findChildren<QGroupBox *>())
            if (g->title().isEmpty())
                empty << g->objectName();
        // An empty tab text is reported under its page's object name, because the tab itself has
        // no name.
        if (auto *tabs = d.findChild<QTabWidget *>())
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i).isEmpty())
                    empty << tabs->widget(i)->objectName();
        // All empty controls are reported together, so one failure lists every gap at once.
        QVERIFY2(empty.isEmpty(), qPrintable(empty.join(QLatin1Char(','))));
        // The OK button's text is compared as a literal rather than through lang.ini.
        QCOMPARE(k->control<QPushButton>("btOk")->text(), QStringLiteral("OK"));
        // The design texts are English; none may survive the translation.
        for (const QLabel *l : d.findChildren<QLabel *>())
            QVERIFY2(!l->text().startsWith(QLatin1String("Please enter the values")), qPrintable(l->objectName()));
    }

    // ClearAll resets every control to the defaults of a new field, whatever the previous use
    // left; the single-line dialog keeps its check type and minimum length.
    void clearAllDefaults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("defaults"); // objectName=text; every other edit empty
        QTest::newRow("single line") << "TfrmEinzField"
                                     << QStringList {"edtGroesse=15", "edtLaenge=100", "edtMindestLaenge=alt"};
        QTest::newRow("password") << "TfrmPassField" << QStringList {"edtGroesse=15", "edtLaenge=100"};
        QTest::newRow("multi-line") << "TfrmMehrzField"
                                    << QStringList {"edtHoehe=5", "edtBreite=40", "edtZeichenUebrig=Zeichen übrig"};
        QTest::newRow("list") << "TfrmListBox" << QStringList {"edtGroesse=5"};
        // An empty list means every line edit of the radio dialog must be empty after ClearAll.
        QTest::newRow("radio") << "TfrmRadioButtons" << QStringList {};
        QTest::newRow("check box") << "TfrmCheckBox" << QStringList {"edtVorgabewert=X"};
        QTest::newRow("upload") << "TfrmFileUpload" << QStringList {"edtGroesse=15"};
        QTest::newRow("heading") << "TfrmZwText" << QStringList {};
    }
    void clearAllDefaults()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, defaults);
        auto k = kindFor(kind);
        TFieldDialog &d = k->dialog();
        // Every edit, check box and memo is dirtied first, so a control that ClearAll skips shows
        // up as "alt" or as checked.
        for (QLineEdit *e : d.findChildren<QLineEdit *>())
            e->setText(QStringLiteral("alt"));
        for (QCheckBox *c : d.findChildren<QCheckBox *>())
            c->setChecked(true);
        for (QPlainTextEdit *m : d.findChildren<QPlainTextEdit *>())
            m->setPlainText(QStringLiteral("alt"));
        // Only the single-line dialog has cboCheckType; index 2 is not the index 0 that a fresh
        // dialog shows, so a reset by ClearAll would be seen.
        if (auto *type = d.findChild<QComboBox *>(QStringLiteral("cboCheckType")))
            type->setCurrentIndex(2);
        // feldNr is set to 4 so that a reset to -1 by ClearAll can be seen.
        d.feldNr = 4;

        k->clearAll();

        QMap<QString, QString> expected;
        // Each entry is split at its first '=': "edtGroesse=15" gives the key edtGroesse and the
        // value 15; section(…, 1) keeps any later '=' in the value.
        for (const QString &entry : defaults)
            expected.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        // An edit missing from the map expects expected.value(), an empty QString, so every edit
        // not listed must be empty.
        for (const QLineEdit *e : d.findChildren<QLineEdit *>())
            QVERIFY2(e->text() == expected.value(e->objectName()), qPrintable(e->objectName() + ": " + e->text()));
        for (const QCheckBox *c : d.findChildren<QCheckBox *>())
            QVERIFY2(!c->isChecked(), qPrintable(c->objectName()));
        for (const QPlainTextEdit *m : d.findChildren<QPlainTextEdit *>())
            QCOMPARE(m->toPlainText(), QString());
        // The check type must still be the 2 set above.
        if (auto *type = d.findChild<QComboBox *>(QStringLiteral("cboCheckType")))
            QCOMPARE(type->currentIndex(), 2);
        // The heading dialog is the only one not required to reset feldNr to -1.
        if (kind != QLatin1String("TfrmZwText"))
            QCOMPARE(d.feldNr, -1);
    }

    // LoadFromObject then SaveToObject gives back the same field, texts untrimmed; loading
    // overwrites every control the previous field had set.
    void loadSaveRoundTrip_data() { addKindRows(); }
    void loadSaveRoundTrip()
    {
        QFETCH(QString, kind);
        auto k = kindFor(kind);
        // Each pass first loads the opposite sample and then the one under test, so both
        // directions of every value change are covered.
        for (bool variant : {false, true}) {
            k->clearAll();
            k->load(*k->sample(!variant));
            const auto original = k->sample(variant);
            k->load(*original);
            // Saving into a blank field means that only what the dialog holds reaches the compared
            // XML.
            auto saved = k->blank();
            k->save(*saved);
            QCOMPARE(QString::fromUtf8(xmlOf(*saved)), QString::fromUtf8(xmlOf(*original)));
        }
    }

    // The name checks on OK, in every dialog that names a field. A refused OK keeps the dialog
    // open on its first tab, the input as typed and the focus in the name edit.
    void nameChecks_data()
    {
        QTest::addColumn<QStringList>("fields"); // "" is a heading
        QTest::addColumn<int>("feldNr");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("messages"); // lang.ini keys, or "reserved"
        const QStringList none;
        // Example: with no project fields, a new field (feldNr -1) with an empty name gives the
        // single message txtCalender0.
        QTest::newRow("empty") << none << -1 << "" << QStringList {"txtCalender0"};
        // A project holding a heading, whose name is empty, is added to the empty-name case; both
        // the empty-name message and the duplicate-row message are expected, in that order.
        QTest::newRow("empty, a heading has no name")
            << QStringList {"kunde", ""} << -1 << "" << QStringList {"txtCalender0", "txtCalender1"};
        QTest::newRow("duplicate") << QStringList {"kunde"} << -1 << "kunde" << QStringList {"txtCalender1"};
        // The comparison is case-sensitive: Kunde next to kunde passes.
        QTest::newRow("other letter case") << QStringList {"kunde"} << -1 << "Kunde" << none;
        // feldNr 1 is plz itself, so keeping its own name is no duplicate.
        QTest::newRow("own name kept") << QStringList {"kunde", "plz"} << 1 << "plz" << none;
        QTest::newRow("renamed to another's")
            << QStringList {"kunde", "plz"} << 1 << "kunde" << QStringList {"txtCalender1"};
        // Of two fields both named plz, editing index 0 is refused and editing index 1 passes; the
        // row below covers index 1.
        QTest::newRow("shared name, earlier field")
            << QStringList {"plz", "plz"} << 0 << "plz" << QStringList {"txtCalender1"};
        QTest::newRow("shared name, later field") << QStringList {"plz", "plz"} << 1 << "plz" << none;
        // Both the plain name anzahl and b_opt1_2 get the reserved-name text built for that very
        // name.
        QTest::newRow("reserved") << none << -1 << "anzahl" << QStringList {"reserved"};
        QTest::newRow("reserved family") << none << -1 << "b_opt1_2" << QStringList {"reserved"};
        QTest::newRow("email stays allowed") << none << -1 << "email" << none;
        // A name that is both reserved and already taken yields only the duplicate message, never
        // two.
        QTest::newRow("reserved and taken: one message")
            << QStringList {"anzahl"} << -1 << "anzahl" << QStringList {"txtCalender1"};
    }
    void nameChecks()
    {
        QFETCH(QStringList, fields);
        QFETCH(int, feldNr);
        QFETCH(QString, name);
        QFETCH(QStringList, messages);
        setFields(fields);
        QStringList expected;
        // The reserved text depends on the name, so it is built from FieldNameCheck for the row's
        // name; other keys come from lang.ini.
        for (const QString &key : messages)
            expected << (key == QLatin1String("reserved") ? FieldNameCheck::reservedMessage(name)
                                                          : LanguageIni::text(key));
        // The same row runs through each named kind; the heading has no name edit and is not in
        // kNamedKinds.
        for (const char *kindName : kNamedKinds) {
            auto k = kindFor(QString::fromLatin1(kindName));
            TFieldDialog &d = k->dialog();
            k->clearAll();
            d.feldNr = feldNr;
            d.show();
            // The second tab is shown first, so the case can check that a refused OK brings back
            // tab 0.
            if (auto *tabs = d.findChild<QTabWidget *>())
                tabs->setCurrentIndex(1);
            k->control<QLineEdit>("edtName")->setText(name);
            // A caption with blanks shows that a refused OK leaves the other edits as typed too.
            k->control<QLineEdit>("edtBeschriftung")->setText(QStringLiteral(" Text "));
            // shown is created just before done(), so it holds only what this OK displayed.
            TScriptedMessages shown;
            // done(Accepted) is the path on which the OK checks run here; enterAndEscape shows
            // that Enter and the OK button take the same checks.
            d.done(QDialog::Accepted);
            QVERIFY2(shown.texts() == expected, kindName);
            const bool accepted = messages.isEmpty();
            // Still visible after done means refused, which must agree with whether any message
            // was expected.
            QVERIFY2(d.isVisible() != accepted, kindName);
            if (accepted) {
                QCOMPARE(d.result(), int(QDialog::Accepted));
                continue;
            }
            if (auto *tabs = d.findChild<QTabWidget *>())
                QCOMPARE(tabs->currentIndex(), 0);
            QCOMPARE(d.focusWidget(), k->control("edtName"));
            QCOMPARE(k->control<QLineEdit>("edtName")->text(), name);
            QCOMPARE(k->control<QLineEdit>("edtBeschriftung")->text(), QStringLiteral(" Text "));
            // Cancel afterwards closes without a word.
            shown.clear();
            // Rejected is passed to done directly, the same path the Cancel button takes in
            // enterAndEscape.
            d.done(QDialog::Rejected);
            QVERIFY(!d.isVisible());
            QVERIFY(shown.texts().isEmpty());
        }
        // For reserved rows the reserved text must mention Bestelldaten; this runs once, after
        // every kind has been checked.
        QVERIFY(!messages.contains(QStringLiteral("reserved")) ||
                FieldNameCheck::reservedMessage(name).contains(QStringLiteral("Bestelldaten")));
    }

    // A mandatory radio group or list whose entries leave the visitor nothing to choose is
    // refused on OK with a message that names what is missing; the dialog stays open on its
    // first tab with the input as typed. The name is checked first, one message at a time.
    void choiceEntriesChecks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<QString>("felder");
        QTest::addColumn<QString>("groesse");
        QTest::addColumn<QString>("message"); // lang.ini key; empty: accepted
        const QString radio = QStringLiteral("TfrmRadioButtons");
        const QString list = QStringLiteral("TfrmListBox");
        // For a radio group, an empty list, a lone '#' and only blanks all count as nothing to
        // choose and give txtRadioButtons1.
        QTest::newRow("radio, no entry") << radio << "wahl" << true << ""
                                         << ""
                                         << "txtRadioButtons1";
        QTest::newRow("radio, only #") << radio << "wahl" << true << "#"
                                       << ""
                                       << "txtRadioButtons1";
        QTest::newRow("radio, only blanks") << radio << "wahl" << true << "   "
                                            << ""
                                            << "txtRadioButtons1";
        QTest::newRow("radio, one entry") << radio << "wahl" << true << "ja"
                                          << ""
                                          << "";
        // Without the mandatory mark an empty radio list passes.
        QTest::newRow("radio, not mandatory") << radio << "wahl" << false << ""
                                              << ""
                                              << "";
        QTest::newRow("radio, empty name first") << radio << "" << true << ""
                                                 << ""
                                                 << "txtCalender0";
        // Example: size 1 with the single entry "Bitte wählen" is refused with txtDropDown2, while
        // the next row's second entry "A" lets it pass.
        QTest::newRow("drop-down 1, one entry") << list << "wahl" << true << "Bitte wählen"
                                                << "1"
                                                << "txtDropDown2";
        QTest::newRow("drop-down 1, two entries") << list << "wahl" << true << "Bitte wählen#A"
                                                  << "1"
                                                  << "";
        // Size 0 with no entry also gets the drop-down message txtDropDown2.
        QTest::newRow("drop-down 0, no entry") << list << "wahl" << true << ""
                                               << "0"
                                               << "txtDropDown2";
        QTest::newRow("drop-down 1, not mandatory") << list << "wahl" << false << "A"
                                                    << "1"
                                                    << "";
        // The size as the browser reads it: empty, " 1" or "01" show a drop-down, " 12" a list box.
        // ("k4a4" and "4a" read so too, but typed they are no whole number: see wholeNumbers.)
        QTest::newRow("empty size, no entry") << list << "wahl" << true << ""
                                              << ""
                                              << "txtDropDown2";
        QTest::newRow("empty size, only \"Bitte wählen\"") << list << "wahl" << true << "Bitte wählen"
                                                           << ""
                                                           << "txtDropDown2";
        QTest::newRow("size \" 1\", one entry") << list << "wahl" << true << "Bitte wählen"
                                                << " 1"
                                                << "txtDropDown2";
        QTest::newRow("size 01, one entry") << list << "wahl" << true << "Bitte wählen"
                                            << "01"
                                            << "txtDropDown2";
        QTest::newRow("size \" 12\", one entry") << list << "wahl" << true << "A"
                                                 << " 12"
                                                 << "";
        // Apostrophes inside entries are not read as quotes: "'90er#Rock'n'Roll" holds two
        // entries, so the mandatory drop-down passes.
        QTest::newRow("drop-down, '90er and Rock'n'Roll") << list << "wahl" << true << "'90er#Rock'n'Roll"
                                                          << "1"
                                                          << "";
        // As a list box of size 5, separators and blanks alone get txtDropDown1, a key different
        // from the drop-down's.
        QTest::newRow("list box 5, separators only") << list << "wahl" << true << "# #"
                                                     << "5"
                                                     << "txtDropDown1";
        QTest::newRow("list box 5, one entry") << list << "wahl" << true << "A"
                                               << "5"
                                               << "";
    }
    void choiceEntriesChecks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, mandatory);
        QFETCH(QString, felder);
        QFETCH(QString, groesse);
        QFETCH(QString, message);
        // No project fields, so the name wahl can only fail for reasons the row sets up.
        setFields({});
        auto k = kindFor(kind);
        TFieldDialog &d = k->dialog();
        k->clearAll();
        d.show();
        // The entries edit is kept, because focus and text are checked on it after a refusal.
        auto *entries = k->control<QLineEdit>("edtFelder");
        k->control<QLineEdit>("edtName")->setText(name);
        entries->setText(felder);
        // Only the list dialog has a size edit; the radio rows leave groesse empty.
        if (kind == QLatin1String("TfrmListBox"))
            k->control<QLineEdit>("edtGroesse")->setText(groesse);
        k->control<QCheckBox>("chkPflicht")->setChecked(mandatory);
        // Starting on the second tab shows that a refusal returns to tab 0.
        k->control<QTabWidget>("PageControl1")->setCurrentIndex(1);
        TScriptedMessages shown;
        d.done(QDialog::Accepted);
        if (message.isEmpty()) {
            QVERIFY(shown.texts().isEmpty());
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result(), int(QDialog::Accepted));
            auto field = k->blank();
            // On acceptance the saved mandatory flag must match the check box as set.
            k->save(*field);
            QCOMPARE(field->Pflicht, mandatory);
            return;
        }
        // Exactly one message, looked up by its lang.ini key.
        QCOMPARE(shown.texts(), QStringList {lang(message.toLatin1().constData())});
        // The text must not be empty, so the comparison above cannot pass on two empty strings.
        QVERIFY(!shown.texts().constFirst().isEmpty());
        QVERIFY(d.isVisible());
        QCOMPARE(k->control<QTabWidget>("PageControl1")->currentIndex(), 0);
        // Focus goes to the edit at fault: the name edit when the name was empty, the entries edit
        // otherwise.
        QCOMPARE(d.focusWidget(), name.isEmpty() ? k->control("edtName") : entries);
        QCOMPARE(entries->text(), felder);
        // The mandatory mark stays checked; rows that reach this point all set it.
        QVERIFY(k->control<QCheckBox>("chkPflicht")->isChecked());
        // Cancel and Esc close without running the check.
        shown.clear();
        d.done(QDialog::Rejected);
        QVERIFY(!d.isVisible());
        // The dialog is shown again so that Esc, sent to the entries edit, can close it the same
        // way; shown stays empty through both.
        d.show();
        QTest::keyClick(entries, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QVERIFY(shown.texts().isEmpty());
    }

    // The check box dialog: the default-value warning, and its list-entry mode.
    void checkBoxChecks_data()
    {
        QTest::addColumn<bool>("listEntry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("messages"); // lang.ini keys, "warning" or "reserved"
        QTest::addColumn<bool>("accepted");
        // An empty value gives the DefaultValueWarning text once, and the dialog still closes.
        QTest::newRow("empty value warns once and closes") << false << "agb"
                                                           << "" << QStringList {"warning"} << true;
        // With an empty name only the name message comes; the value warning is not reached.
        QTest::newRow("empty name: no value warning") << false << ""
                                                      << "" << QStringList {"txtCalender0"} << false;
        QTest::newRow("duplicate") << false << "kunde"
                                   << "X" << QStringList {"txtCalender1"} << false;
        // In list-entry mode a name already in the project (kunde) passes without a message.
        QTest::newRow("entry mode leaves duplicates to the group") << true << "kunde"
                                                                   << "X" << QStringList {} << true;
        QTest::newRow("entry mode: empty name") << true << ""
                                                << "X" << QStringList {"txtCalender0"} << false;
        // List-entry mode still refuses a reserved name such as subject.
        QTest::newRow("entry mode: reserved name") << true << "subject"
                                                   << "X" << QStringList {"reserved"} << false;
    }
    void checkBoxChecks()
    {
        QFETCH(bool, listEntry);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QStringList, messages);
        QFETCH(bool, accepted);
        // kunde is put into the project so the duplicate rows have something to collide with.
        setFields({QStringLiteral("kunde")});
        TfrmCheckBox d;
        d.setProject(&m_main->project());
        d.ClearAll();
        // The mode is set after ClearAll, because checkBoxListEntryMode shows that ClearAll turns
        // it off.
        d.setCallFromCheckboxList(listEntry);
        d.show();
        d.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(name);
        d.findChild<QLineEdit *>(QStringLiteral("edtVorgabewert"))->setText(value);
        TScriptedMessages shown;
        d.done(QDialog::Accepted);
        QStringList expected;
        for (const QString &key : messages)
            expected << (key == QLatin1String("warning")    ? TfrmCheckBox::DefaultValueWarning
                         : key == QLatin1String("reserved") ? FieldNameCheck::reservedMessage(name)
                                                            : LanguageIni::text(key));
        QCOMPARE(shown.texts(), expected);
        QCOMPARE(!d.isVisible(), accepted);
        if (accepted) {
            TCheckBoxField field;
            d.SaveToObject(field);
            // The value is saved as typed: the empty value stays empty and is not replaced by X.
            QCOMPARE(field.Vorgabewert, value);
        }
    }

    // List-entry mode hides the after-text edit and its label; ClearAll turns the mode off and
    // shows both again.
    void checkBoxListEntryMode()
    {
        TfrmCheckBox d;
        d.setProject(&m_main->project());
        d.ClearAll();
        // Shown first, because isVisible is true only for widgets on a shown window.
        d.show();
        auto *after = d.findChild<QLineEdit *>(QStringLiteral("edtTextNach"));
        auto *label = d.findChild<QLabel *>(QStringLiteral("LabelTextAfterField"));
        QVERIFY(after->isVisible() && label->isVisible());
        d.setCallFromCheckboxList(true);
        QVERIFY(d.callFromCheckboxList());
        QVERIFY(!after->isVisible() && !label->isVisible());
        d.ClearAll();
        QVERIFY(!d.callFromCheckboxList());
        QVERIFY(after->isVisible() && label->isVisible());
        TCheckBoxField field;
        d.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("agb"));
        d.SaveToObject(field);
        // ClearAll fills the value edit with X, and SaveToObject writes it unchanged.
        QCOMPARE(field.Vorgabewert, QStringLiteral("X")); // a new check box sends "X"
    }

    // The minimum length is checked on OK only with check type 3; otherwise text that is no
    // whole number is saved as 0, so saving can never fail.
    void minimumLength_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("saved");
        // Type 3 takes a whole number from 0 up, with blanks around allowed: " 12 " saves 12,
        // while "-1", "5,5" and 99999999999, which is larger than any int, are refused.
        QTest::newRow("3: number") << 3 << "7" << true << 7;
        QTest::newRow("3: blanks around") << 3 << " 12 " << true << 12;
        QTest::newRow("3: zero") << 3 << "0" << true << 0;
        QTest::newRow("3: empty") << 3 << "" << false << 0;
        QTest::newRow("3: letters") << 3 << "zehn" << false << 0;
        QTest::newRow("3: negative") << 3 << "-1" << false << 0;
        QTest::newRow("3: decimal") << 3 << "5,5" << false << 0;
        QTest::newRow("3: too large") << 3 << "99999999999" << false << 0;
        // Other types never refuse: letters or an empty text are saved as 0, and type 1 keeps -2
        // as a number.
        QTest::newRow("0: letters saved as 0") << 0 << "zehn" << true << 0;
        QTest::newRow("0: empty saved as 0") << 0 << "" << true << 0;
        QTest::newRow("1: a number is kept") << 1 << "-2" << true << -2;
    }
    void minimumLength()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(int, saved);
        // No project fields, so the name personen cannot be the cause of a message.
        setFields({});
        TfrmEinzField d;
        d.ClearAll();
        d.show();
        d.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("personen"));
        // The combo index becomes the saved PflichtFeldTyp, as the last compare shows.
        d.findChild<QComboBox *>(QStringLiteral("cboCheckType"))->setCurrentIndex(type);
        auto *min = d.findChild<QLineEdit *>(QStringLiteral("edtMindestLaenge"));
        min->setText(text);
        TScriptedMessages shown;
        d.done(QDialog::Accepted);
        QCOMPARE(!d.isVisible(), accepted);
        if (!accepted) {
            // A refusal shows txtMinLength0 alone.
            QCOMPARE(shown.texts(), QStringList {lang("txtMinLength0")});
            QVERIFY(!shown.texts().constFirst().isEmpty());
            // Focus lands on the minimum-length edit, whose text stays as typed.
            QCOMPARE(d.focusWidget(), min);
            QCOMPARE(min->text(), text);
            return;
        }
        QVERIFY(shown.texts().isEmpty());
        TEinzField field;
        d.SaveToObject(field);
        QCOMPARE(field.MinPflichtLaenge, saved);
        QCOMPARE(field.PflichtFeldTyp, type);
    }

    // Where the page writes a number (size, length, rows, columns, the counter's limit), OK takes
    // nothing or a whole number from 0 up as typed, and refuses anything else the user typed
    // with a message naming the field; the dialog stays open on the edit's tab, the text as typed.
    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field"); // the name the message gives; empty: accepted
        // The message names the field with these labels, which txtWholeNumber0 receives through
        // arg.
        const QString groesse = QStringLiteral("Größe");
        const QString laenge = QStringLiteral("max. Länge");
        QTest::newRow("single-line, size t6") << "TfrmEinzField"
                                              << "edtGroesse"
                                              << "t6" << groesse;
        QTest::newRow("single-line, length t7") << "TfrmEinzField"
                                                << "edtLaenge"
                                                << "t7" << laenge;
        QTest::newRow("single-line, size empty") << "TfrmEinzField"
                                                 << "edtGroesse"
                                                 << ""
                                                 << "";
        QTest::newRow("single-line, length empty") << "TfrmEinzField"
                                                   << "edtLaenge"
                                                   << ""
                                                   << "";
        QTest::newRow("single-line, blanks around") << "TfrmEinzField"
                                                    << "edtGroesse"
                                                    << " 30 "
                                                    << "";
        QTest::newRow("single-line, zero") << "TfrmEinzField"
                                           << "edtLaenge"
                                           << "0"
                                           << "";
        // 2147483647 is the largest int and passes; the next row's 2147483648 is one more and is
        // refused.
        QTest::newRow("single-line, largest") << "TfrmEinzField"
                                              << "edtLaenge"
                                              << "2147483647"
                                              << "";
        QTest::newRow("single-line, too large") << "TfrmEinzField"
                                                << "edtLaenge"
                                                << "2147483648" << laenge;
        QTest::newRow("single-line, negative") << "TfrmEinzField"
                                               << "edtLaenge"
                                               << "-1" << laenge;
        // A plus sign is refused, even though the text would read as 5.
        QTest::newRow("single-line, plus sign") << "TfrmEinzField"
                                                << "edtLaenge"
                                                << "+5" << laenge;
        QTest::newRow("single-line, decimal") << "TfrmEinzField"
                                              << "edtGroesse"
                                              << "2,5" << groesse;
        // Blanks only are refused, while the empty text above passes.
        QTest::newRow("single-line, blanks only") << "TfrmEinzField"
                                                  << "edtGroesse"
                                                  << "  " << groesse;
        QTest::newRow("single-line, blank inside") << "TfrmEinzField"
                                                   << "edtGroesse"
                                                   << "1 5" << groesse;
        QTest::newRow("single-line, inch mark") << "TfrmEinzField"
                                                << "edtGroesse"
                                                << "5\"" << groesse;
        // The row named "other digits" types a character outside ASCII and expects a refusal.
        QTest::newRow("single-line, other digits") << "TfrmEinzField"
                                                   << "edtGroesse"
                                                   << "\u0663" << groesse;
        QTest::newRow("password, size") << "TfrmPassField"
                                        << "edtGroesse"
                                        << "t6" << groesse;
        QTest::newRow("password, length") << "TfrmPassField"
                                          << "edtLaenge"
                                          << "zehn" << laenge;
        QTest::newRow("password, length 16") << "TfrmPassField"
                                             << "edtLaenge"
                                             << "16"
                                             << "";
        QTest::newRow("multi-line, height") << "TfrmMehrzField"
                                            << "edtHoehe"
                                            << "t5"
                                            << "Höhe";
        QTest::newRow("multi-line, width") << "TfrmMehrzField"
                                           << "edtBreite"
                                           << "40px"
                                           << "Breite";
        // The counter's limit edit, edtMaxZeichen, is labelled Anzahl Zeichen in the message.
        QTest::newRow("multi-line, characters") << "TfrmMehrzField"
                                                << "edtMaxZeichen"
                                                << "t5"
                                                << "Anzahl Zeichen";
        QTest::newRow("multi-line, characters 200") << "TfrmMehrzField"
                                                    << "edtMaxZeichen"
                                                    << "200"
                                                    << "";
        // k4a4 is refused when typed, even though the hint case reads it as a drop-down.
        QTest::newRow("drop-down, size") << "TfrmListBox"
                                         << "edtGroesse"
                                         << "k4a4" << groesse;
        QTest::newRow("drop-down, size 1") << "TfrmListBox"
                                           << "edtGroesse"
                                           << "1"
                                           << "";
        QTest::newRow("upload, size") << "TfrmFileUpload"
                                      << "edtGroesse"
                                      << "groß" << groesse;
    }
    void wholeNumbers()
    {
        QFETCH(QString, kind);
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, field);
        setFields({});
        auto k = kindFor(kind);
        TFieldDialog &d = k->dialog();
        k->clearAll();
        d.show();
        // A valid name, so only the number edit can be the cause of a refusal.
        k->control<QLineEdit>("edtName")->setText(QStringLiteral("feld"));
        // The number edit is looked up by the object name the row gives.
        auto *number = k->control<QLineEdit>(edit.toLatin1().constData());
        number->setText(typed);
        TScriptedMessages shown;
        d.done(QDialog::Accepted);
        if (field.isEmpty()) {
            QVERIFY(shown.texts().isEmpty());
            QVERIFY(!d.isVisible());
            return;
        }
        // The single message is txtWholeNumber0 with the row's field label filled in by arg.
        QCOMPARE(shown.texts(), QStringList {lang("txtWholeNumber0").arg(field)});
        QVERIFY(d.isVisible());
        // Focus goes to the number edit, even when it sits on a tab other than the first.
        QCOMPARE(d.focusWidget(), number);
        QVERIFY(number->isVisible()); // its tab is shown
        QCOMPARE(number->text(), typed);
    }

    // A value that came from the file passes untouched, so OK changes nothing; once the user
    // changes it, it is checked, and a new field never takes over what the last one was given.
    void wholeNumbersFromTheFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("edit");
        QTest::newRow("single-line") << "TfrmEinzField"
                                     << "edtLaenge";
        QTest::newRow("password") << "TfrmPassField"
                                  << "edtGroesse";
        QTest::newRow("multi-line") << "TfrmMehrzField"
                                    << "edtMaxZeichen";
        QTest::newRow("drop-down") << "TfrmListBox"
                                   << "edtGroesse";
        QTest::newRow("upload") << "TfrmFileUpload"
                                << "edtGroesse";
    }
    void wholeNumbersFromTheFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, edit);
        setFields({});
        auto k = kindFor(kind);
        TFieldDialog &d = k->dialog();
        auto *number = k->control<QLineEdit>(edit.toLatin1().constData());
        // The mandatory flag is turned off so that no mandatory check can add a message.
        auto field = k->sample(true);
        field->Pflicht = false;
        k->load(*field);
        // t6 is written straight into the number edit and saved, so the field now holds a value
        // that OK would refuse if it were typed.
        number->setText(QStringLiteral("t6"));
        auto fromFile = k->blank();
        k->save(*fromFile);
        // Loading that field back makes t6 the file's value, which OK must let through unchanged.
        k->load(*fromFile);
        d.show();
        TScriptedMessages shown;
        d.done(QDialog::Accepted);
        QVERIFY(shown.texts().isEmpty());
        QVERIFY(!d.isVisible());
        auto saved = k->blank();
        k->save(*saved);
        // OK must change nothing: the field saved after OK equals the one loaded.
        QCOMPARE(QString::fromUtf8(xmlOf(*saved)), QString::fromUtf8(xmlOf(*fromFile)));

        // Changed, then changed back to what the file holds.
        d.show();
        // t7 differs from the file's value, so it is checked and refused, giving the first
        // message.
        number->setText(QStringLiteral("t7"));
        d.done(QDialog::Accepted);
        QCOMPARE(shown.texts().size(), 1);
        QVERIFY(d.isVisible());
        // Typed back to the file's t6, OK passes and no second message appears.
        number->setText(QStringLiteral("t6"));
        d.done(QDialog::Accepted);
        QCOMPARE(shown.texts().size(), 1);
        QVERIFY(!d.isVisible());

        // A new field: the text the last field was given is typed now.
        k->clearAll();
        d.show();
        k->control<QLineEdit>("edtName")->setText(QStringLiteral("neu"));
        // After ClearAll the same t6 counts as typed for a new field and is refused, giving the
        // second message.
        number->setText(QStringLiteral("t6"));
        d.done(QDialog::Accepted);
        QCOMPARE(shown.texts().size(), 2);
        QVERIFY(d.isVisible());
        d.done(QDialog::Rejected);
    }

    // The page's counter would cut a preset longer than "Anzahl Zeichen" at the visitor's first
    // key: OK refuses it, unless the preset is cleared as the visitor enters the field or the
    // file already held it so and neither was changed.
    void presetLongerThanTheLimit_data()
    {
        const QString gruss = QStringLiteral("Für Oma's 80. – „Alles Gute“"); // 28 characters
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<bool>("clearedOnEntry");
        QTest::addColumn<bool>("accepted");
        // 28 characters against limit 20 are refused; gruss.left(20) is exactly 20 characters and
        // passes.
        QTest::newRow("new, 28 at 20") << false << gruss << "20" << false << false;
        QTest::newRow("new, 20 at 20") << false << gruss.left(20) << "20" << false << true;
        // The limit is read trimmed: " 20 " still limits the preset to 20.
        QTest::newRow("new, limit with blanks") << false << gruss << " 20 " << false << false;
        QTest::newRow("new, no limit") << false << gruss << "" << false << true;
        QTest::newRow("new, cleared on entry") << false << gruss << "20" << true << true;
        QTest::newRow("new, no number as limit") << false << gruss << "t5" << false << false; // its own message
        // Loaded from the file and left as loaded, the 28-character preset passes despite limit
        // 20.
        QTest::newRow("file, untouched") << true << gruss << "20" << false << true;
        // Lowering the limit to 19 makes a 20-character preset too long.
        QTest::newRow("file, limit lowered") << true << gruss.left(20) << "19" << false << false;
        // left(19) plus "!!" gives 21 characters against 20, so the changed preset is refused.
        QTest::newRow("file, preset longer") << true << gruss.left(19) + "!!"
                                             << "20" << false << false;
    }
    void presetLongerThanTheLimit()
    {
        QFETCH(bool, fromFile);
        QFETCH(QString, preset);
        QFETCH(QString, limit);
        QFETCH(bool, clearedOnEntry);
        QFETCH(bool, accepted);
        setFields({});
        TfrmMehrzField d;
        auto *presetEdit = d.findChild<QLineEdit *>(QStringLiteral("edtVorgabewert"));
        auto *limitEdit = d.findChild<QLineEdit *>(QStringLiteral("edtMaxZeichen"));
        // The file's field holds the same 28-character text and limit 20 as gruss.
        if (fromFile) {
            TMehrzField field;
            field.Name = QStringLiteral("gruss");
            field.Vorgabewert = QStringLiteral("Für Oma's 80. – „Alles Gute“");
            field.maxLaenge = QStringLiteral("20");
            d.LoadFromObject(field);
        } else {
            d.ClearAll();
            d.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("gruss"));
        }
        d.show();
        // Setting the loaded texts again does not count as a change: the untouched file row still
        // passes.
        presetEdit->setText(preset);
        limitEdit->setText(limit);
        d.findChild<QCheckBox *>(QStringLiteral("chkVorgabeLoeschen"))->setChecked(clearedOnEntry);
        TScriptedMessages shown;
        d.done(QDialog::Accepted);
        QCOMPARE(!d.isVisible(), accepted);
        if (accepted) {
            QVERIFY(shown.texts().isEmpty());
            return;
        }
        QCOMPARE(shown.texts().size(), 1);
        // A limit that is no number gets the whole-number message and focus on the limit edit,
        // before the length is compared.
        if (limit == QLatin1String("t5")) {
            QCOMPARE(d.focusWidget(), limitEdit);
            return;
        }
        // Example: 28 characters against " 20 " give txtMultiline1 filled with 28, "Anzahl
        // Zeichen" and 20, the limit read trimmed.
        QCOMPARE(shown.texts().constFirst(), lang("txtMultiline1")
                                                 .arg(QString::number(preset.size()), QStringLiteral("Anzahl Zeichen"),
                                                      QString::number(limit.trimmed().toInt())));
        // Focus goes to the preset edit, whose text stays as typed.
        QCOMPARE(d.focusWidget(), presetEdit);
        QCOMPARE(presetEdit->text(), preset);
    }

    // The minimum-length edit is shown exactly for check type 3; hiding keeps its text.
    void minimumLengthVisibility()
    {
        TfrmEinzField d;
        d.ClearAll();
        d.show();
        auto *type = d.findChild<QComboBox *>(QStringLiteral("cboCheckType"));
        auto *min = d.findChild<QLineEdit *>(QStringLiteral("edtMindestLaenge"));
        auto *label = d.findChild<QLabel *>(QStringLiteral("lblMindestLaenge"));
        // ClearAll starts at index 0 with minimum length 0, and the edit and its label hidden.
        QCOMPARE(type->currentIndex(), 0);
        QVERIFY(!min->isVisible() && !label->isVisible());
        QCOMPARE(min->text(), QStringLiteral("0"));
        type->setCurrentIndex(3);
        QVERIFY(min->isVisible() && label->isVisible());
        min->setText(QStringLiteral("4"));
        // Switching to type 1 hides the edit but keeps the typed 4, which SaveToObject still
        // writes.
        type->setCurrentIndex(1);
        QVERIFY(!min->isVisible() && !label->isVisible());
        TEinzField field;
        d.SaveToObject(field);
        QCOMPARE(field.MinPflichtLaenge, 4);

        // LoadFromObject sets the visibility from the field's check type: 3 shows the edit, 2
        // hides it.
        field.PflichtFeldTyp = 3;
        d.LoadFromObject(field);
        QVERIFY(min->isVisible());
        field.PflichtFeldTyp = 2;
        d.LoadFromObject(field);
        QVERIFY(!min->isVisible());
        // A check type the list does not have acts as "Eingabe".
        field.PflichtFeldTyp = 9;
        d.LoadFromObject(field);
        QCOMPARE(type->currentIndex(), 0);
    }

    // Tab follows the help-context numbers: never into the name edit or the frames, skips
    // hidden controls, and stops at the last one.
    void tabWalk_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("focus");  // after show, then after each Tab
        QTest::addColumn<QString>("afterFrame"); // Tab from the mandatory frame's message edit
        // A name repeated at the end means Tab on the last control leaves focus where it is.
        QTest::newRow("single line")
            << "TfrmEinzField"
            << QStringList {"edtName",    "edtBeschriftung", "edtTextNach", "edtVorgabewert", "chkVorgabeLoeschen",
                            "edtGroesse", "edtLaenge",       "chkPflicht",  "cboCheckType",   "edtMeldung",
                            "btOk",       "buttonCancel",    "buttonCancel"}
            << "";
        // The cancel button is called buttonCancel in the single-line dialog and Button1 in the
        // others.
        QTest::newRow("password")
            << "TfrmPassField"
            << QStringList {"edtName",    "edtBeschriftung", "edtTextNach", "edtVorgabewert", "chkVorgabeLoeschen",
                            "edtGroesse", "edtLaenge",       "btOk",        "Button1",        "Button1"}
            << "btOk";
        QTest::newRow("multi-line")
            << "TfrmMehrzField"
            << QStringList {"edtName",  "edtBeschriftung", "edtTextNach", "edtVorgabewert", "chkVorgabeLoeschen",
                            "edtHoehe", "edtBreite",       "btOk",        "Button1"}
            << "btOk";
        QTest::newRow("list") << "TfrmListBox"
                              << QStringList {"edtName", "edtBeschriftung", "edtTextNach", "edtGroesse", "edtFelder",
                                              "btOk",    "Button1"}
                              << "btOk";
        QTest::newRow("radio") << "TfrmRadioButtons"
                               << QStringList {"edtName", "edtBeschriftung", "edtTextNach", "edtFelder",
                                               "btOk",    "Button1"}
                               << "btOk";
        QTest::newRow("check box") << "TfrmCheckBox"
                                   << QStringList {"edtName", "edtBeschriftung", "edtTextNach", "edtVorgabewert",
                                                   "btOk",    "Button1"}
                                   << "edtMeldung";
        QTest::newRow("upload") << "TfrmFileUpload"
                                << QStringList {"edtName", "edtBeschriftung", "edtTextNach", "edtGroesse",
                                                "btOk",    "Button1"}
                                << "btOk";
        // In the heading dialog the memo keeps focus: Tab does not leave it and, as the end of the
        // case checks, types no tab character.
        QTest::newRow("heading") << "TfrmZwText" << QStringList {"edtZwischentext", "edtZwischentext"} << "";
    }
    void tabWalk()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, focus);
        auto k = kindFor(kind);
        TFieldDialog &d = k->dialog();
        k->clearAll();
        // The dialog is opened through TDialogRunner and shown, and the case waits until it is the
        // active window, since focusWidget only tracks real focus then.
        TDialogRunner::Open(d);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        // The first entry is where focus lands when the dialog opens, before any Tab.
        QStringList walked {QApplication::focusWidget()->objectName()};
        for (int i = 1; i < focus.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked, focus);
        // The frame's controls are the frame's: Tab goes on from the frame's own number.
        QFETCH(QString, afterFrame);
        if (!afterFrame.isEmpty()) {
            // The edit is looked up under the MandatoryCheck frame, so it is the frame's own
            // message edit that gets focus.
            auto *message = d.findChild<QWidget *>(QStringLiteral("MandatoryCheck"))
                                ->findChild<QLineEdit *>(QStringLiteral("edtMeldung"));
            message->setFocus();
            QTest::keyClick(message, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), afterFrame);
        }
        // Each memo must still be empty, so no Tab was typed into it as text.
        for (const QPlainTextEdit *memo : d.findChildren<QPlainTextEdit *>())
            QCOMPARE(memo->toPlainText(), QString()); // no Tab character typed
    }

    // Tab with a modifier walks like Tab: Qt's own chain would switch to the second tab and
    // into the cookie frame.
    // A mandatory list that earlier releases let through (any size but "0" and "1" was a list
    // box) still closes with OK while its size, entries and mark stay as loaded; a change is
    // held to the size as the browser reads it.
    void loadedListKeepsPassing_data()
    {
        QTest::addColumn<QString>("groesse");
        QTest::addColumn<QString>("felder");
        QTest::addColumn<QString>("typedSize"); // typed over the loaded size; empty: left alone
        QTest::addColumn<QString>("message");   // lang.ini key; empty: accepted
        // An empty size with one entry, loaded and left alone, passes, although the same input as
        // a new field is refused below.
        QTest::newRow("empty size, one entry, untouched") << ""
                                                          << "Bitte wählen"
                                                          << ""
                                                          << "";
        // k4a4 with one quoted entry passes too while untouched.
        QTest::newRow("k4a4, one entry, untouched") << "k4a4"
                                                    << "'s Lädle"
                                                    << ""
                                                    << "";
        // Typing " 1" over the loaded size brings the rule back, and the list is refused.
        QTest::newRow("empty size, one entry, size typed") << ""
                                                           << "Bitte wählen"
                                                           << " 1"
                                                           << "txtDropDown2";
        // Size "1" falls outside the rule stated above, so this list is refused even untouched.
        QTest::newRow("size 1, one entry, untouched") << "1"
                                                      << "Bitte wählen"
                                                      << ""
                                                      << "txtDropDown2";
        // Entries of only blanks and '#' are refused even untouched.
        QTest::newRow("empty size, no entry, untouched") << ""
                                                         << " # "
                                                         << ""
                                                         << "txtDropDown2";
    }
    void loadedListKeepsPassing()
    {
        QFETCH(QString, groesse);
        QFETCH(QString, felder);
        QFETCH(QString, typedSize);
        QFETCH(QString, message);
        setFields({});
        auto k = kindFor(QStringLiteral("TfrmListBox"));
        TDropDownField loaded;
        loaded.Name = QStringLiteral("wahl");
        loaded.Pflicht = true;
        loaded.Groesse = groesse;
        loaded.Felder = felder;
        // Loaded through the kind, so these values are the file's values from the dialog's point
        // of view.
        k->load(loaded);
        TFieldDialog &d = k->dialog();
        d.show();
        if (!typedSize.isEmpty()) {
            auto *size = k->control<QLineEdit>("edtGroesse");
            // The size is replaced by key presses after selecting all, so the edit gets a user
            // change rather than a setText.
            size->selectAll();
            QTest::keyClicks(size, typedSize);
        }
        TScriptedMessages shown;
        d.done(QDialog::Accepted);
        if (message.isEmpty()) {
            QVERIFY(shown.texts().isEmpty());
            QVERIFY(!d.isVisible());
            TDropDownField saved;
            k->save(saved);
            // Accepted untouched, the saved XML equals the loaded field's.
            QCOMPARE(xmlOf(saved), xmlOf(loaded));
        } else {
            QCOMPARE(shown.texts(), QStringList {lang(message.toLatin1().constData())});
            QVERIFY(d.isVisible());
            d.done(QDialog::Rejected);
        }
        // A new field is held to the rule whatever was loaded before.
        k->clearAll();
        // For a new field the same texts are set directly, with the mandatory mark, and then
        // checked.
        k->control<QLineEdit>("edtName")->setText(QStringLiteral("wahl"));
        k->control<QLineEdit>("edtGroesse")->setText(groesse);
        k->control<QLineEdit>("edtFelder")->setText(felder);
        k->control<QCheckBox>("chkPflicht")->setChecked(true);
        d.show();
        shown.clear();
        d.done(QDialog::Accepted);
        // Typed, a size that is no whole number is refused before the list is looked at.
        const QString expected = TFieldDialog::isWholeNumberOrEmpty(groesse)
                                     ? lang("txtDropDown2")
                                     : lang("txtWholeNumber0").arg(QStringLiteral("Größe"));
        QCOMPARE(shown.texts(), QStringList {expected});
        d.done(QDialog::Rejected);
    }

    // The hint under the values says what the size as typed makes of the list, as the browser
    // reads it, whether the size is typed, cleared or loaded.
    void listHintFollowsTheSize()
    {
        auto k = kindFor(QStringLiteral("TfrmListBox"));
        k->clearAll();
        auto *hint = k->control<QLabel>("LabelFirstEntry");
        auto *size = k->control<QLineEdit>("edtGroesse");
        // txtDropDown3 is the drop-down hint, txtDropDown4 the list-box one; the two checks below
        // require them to be set and different.
        const QString dropDown = lang("txtDropDown3");
        const QString listBox = lang("txtDropDown4");
        QVERIFY(dropDown.contains(QStringLiteral("„Bitte\u00a0wählen“")));
        QVERIFY(!listBox.isEmpty() && listBox != dropDown);
        // A new list starts at size 5 and shows the list-box hint.
        QCOMPARE(size->text(), QStringLiteral("5"));
        QCOMPARE(hint->text(), listBox);
        // Pairs of typed size and whether the drop-down hint is expected: "", "1", " 1", "k4a4"
        // and "01" give the drop-down hint; "4a", " 12" and "2" give the list-box hint.
        const std::pair<const char *, bool> typed[] = {{"", true},   {"1", true},   {" 1", true},   {"k4a4", true},
                                                       {"01", true}, {"4a", false}, {" 12", false}, {"2", false}};
        for (const auto &[text, isDropDown] : typed) {
            // Select-all plus Backspace empties the edit by key, and each size is then typed, so
            // the hint has to follow edits made by the user.
            size->selectAll();
            QTest::keyClick(size, Qt::Key_Backspace);
            QTest::keyClicks(size, QString::fromLatin1(text));
            QCOMPARE(size->text(), QString::fromLatin1(text));
            QVERIFY2(hint->text() == (isDropDown ? dropDown : listBox), text);
        }
        TDropDownField field;
        // A loaded empty size shows the drop-down hint, and ClearAll's 5 brings the list-box hint
        // back.
        field.Groesse = QString();
        k->load(field);
        QCOMPARE(hint->text(), dropDown);
        k->clearAll();
        QCOMPARE(hint->text(), listBox);
    }

    void tabWithModifiersWalksLikeTab_data()
    {
        QTest::addColumn<int>("modifiers");
        // Each row is a modifier mask, passed as int because QFETCH needs a registered type.
        QTest::newRow("Ctrl") << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Shift") << int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Shift") << int(Qt::ShiftModifier);
        QTest::newRow("Alt") << int(Qt::AltModifier);
    }
    // From the entries edit, Tab held with Ctrl, Alt or Shift must reach btOk and then Button1,
    // and the first tab must stay current throughout.
    void tabWithModifiersWalksLikeTab()
    {
        QFETCH(int, modifiers);
        auto k = kindFor(QStringLiteral("TfrmListBox"));
        TFieldDialog &d = k->dialog();
        k->clearAll();
        TDialogRunner::Open(d);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        k->control("edtFelder")->setFocus();
        // With Shift the key sent is Backtab, the key Qt reports for Shift+Tab; focus must still
        // move forward.
        const Qt::Key key = modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab;
        QTest::keyClick(QApplication::focusWidget(), key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btOk"));
        QCOMPARE(k->control<QTabWidget>("PageControl1")->currentIndex(), 0);
        QTest::keyClick(QApplication::focusWidget(), key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
    }

    // The hidden "..." buttons open the HTML editor on their edit, whose text stays.
    void hiddenHtmlButtonsOpenTheEditor_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : kNamedKinds)
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void hiddenHtmlButtonsOpenTheEditor()
    {
        QFETCH(QString, kind);
        auto k = kindFor(kind);
        TFieldDialog &d = k->dialog();
        k->clearAll();
        // Each hidden button, paired with the edit it opens the HTML editor on.
        const std::pair<const char *, const char *> buttons[] = {{"btOpenBeschriftung", "edtBeschriftung"},
                                                                 {"btHtmlTextNachFeld", "edtTextNach"}};
        for (const auto &[buttonName, editName] : buttons) {
            auto *button = k->control<QPushButton>(buttonName);
            auto *edit = k->control<QLineEdit>(editName);
            // The button is hidden, yet click() still runs its handler, which this case depends
            // on.
            QVERIFY2(!button->isVisibleTo(&d), buttonName);
            edit->setText(QStringLiteral("<b>Ihr</b> Name"));
            bool opened = false;
            // The next dialog opened through TDialogRunner gets this callback, which records
            // whether it is a TfrmHtmlEdit and accepts it.
            TDialogRunner::setNextAnswer([&opened](QDialog &editor) {
                opened = qobject_cast<TfrmHtmlEdit *>(&editor) != nullptr;
                editor.done(QDialog::Accepted);
            });
            button->click();
            QVERIFY2(opened, buttonName);
            // Accepting the editor unchanged leaves the edit's text as it was.
            QCOMPARE(edit->text(), QStringLiteral("<b>Ihr</b> Name"));
        }
        // No answer may be left queued, so every answer set up was used by a click.
        QCOMPARE(TDialogRunner::pendingAnswers(), 0);
    }

    // Enter presses OK through its checks and no other button; Esc cancels without a check.
    void enterAndEscape_data() { addKindRows(); }
    void enterAndEscape()
    {
        QFETCH(QString, kind);
        setFields({});
        auto k = kindFor(kind);
        TFieldDialog &d = k->dialog();
        // No push button may be autoDefault and only btOk is the default, so Enter reaches OK
        // whichever button has focus.
        for (QPushButton *b : d.findChildren<QPushButton *>()) {
            QVERIFY2(!b->autoDefault(), qPrintable(b->objectName()));
            QCOMPARE(b->isDefault(), b->objectName() == QLatin1String("btOk"));
        }
        const bool named = kind != QLatin1String("TfrmZwText");
        // The heading dialog has no caption edit; its memo receives the keys instead.
        QWidget *edit = named ? k->control("edtBeschriftung") : k->control("edtZwischentext");

        k->clearAll();
        TDialogRunner::Open(d);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        TScriptedMessages shown;
        // Return in a line edit triggers the default button, btOk.
        QTest::keyClick(edit, Qt::Key_Return);
        if (named) {
            // The empty name is refused: Enter ran OK's checks.
            QCOMPARE(shown.texts(), QStringList {lang("txtCalender0")});
            QVERIFY(d.isVisible());
            // Once a name is given, the same Return passes the checks and closes the dialog as
            // accepted.
            k->control<QLineEdit>("edtName")->setText(QStringLiteral("feld"));
            QTest::keyClick(edit, Qt::Key_Return);
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result(), int(QDialog::Accepted));
        } else {
            // In the heading's memo Enter starts a new line.
            QVERIFY(d.isVisible());
            // The memo holds exactly one newline, so Return went into the text and not to OK.
            QCOMPARE(k->control<QPlainTextEdit>("edtZwischentext")->toPlainText(), QStringLiteral("\n"));
            // Any text closes it, without a message.
            d.done(QDialog::Accepted);
            QVERIFY(!d.isVisible());
            QVERIFY(shown.texts().isEmpty());
        }

        k->clearAll();
        TDialogRunner::Open(d);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        shown.clear();
        // Esc closes the dialog as rejected, and shown stays empty.
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // The two buttons: OK through the checks, Cancel without them.
        d.show();
        // OK by mouse: the named dialogs refuse the name ClearAll emptied and stay open, while the
        // heading dialog closes.
        QTest::mouseClick(k->control<QPushButton>("btOk"), Qt::LeftButton);
        QCOMPARE(d.isVisible(), named);
        d.show();
        // The cancel button is buttonCancel in the single-line dialog and Button1 in every other
        // dialog.
        QTest::mouseClick(
            k->control<QPushButton>(named && kind == QLatin1String("TfrmEinzField") ? "buttonCancel" : "Button1"),
            Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // Across Esc, OK and Cancel only OK's empty-name message appears, and only in the named
        // dialogs.
        QCOMPARE(shown.texts(), named ? QStringList {lang("txtCalender0")} : QStringList());
    }

    // The name edit takes only what a field name may hold, typed or pasted.
    void nameKeyFilter()
    {
        TfrmEinzField d;
        d.ClearAll();
        auto *name = d.findChild<QLineEdit *>(QStringLiteral("edtName"));
        // Example: typing "1a-b _2" keeps "ab_2": the leading digit, the '-' and the blank are
        // dropped, while the digit after the underscore stays.
        QTest::keyClicks(name, QStringLiteral("1a-b _2"));
        QCOMPARE(name->text(), QStringLiteral("ab_2"));
        name->clear();
        // The inserted "9leben" is not filtered piece by piece: none of it is kept, and the edit
        // stays empty.
        name->insert(QStringLiteral("9leben"));
        QCOMPARE(name->text(), QString());
    }

    // Opened again, a reused dialog opens on its first tab.
    void opensOnFirstTab()
    {
        TfrmMehrzField d;
        d.ClearAll();
        TDialogRunner::Open(d);
        d.show();
        auto *tabs = d.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        // The second tab is selected before the dialog is closed, so reopening has something to
        // reset.
        tabs->setCurrentIndex(1);
        d.done(QDialog::Rejected);
        TDialogRunner::Open(d);
        d.show();
        // After a second Open and show, the first tab is current again.
        QCOMPARE(tabs->currentIndex(), 0);
    }
};

// QTEST_MAIN creates the QApplication that the widgets need and runs every private slot; the moc
// include supplies the Q_OBJECT code for this class, which is defined in a .cpp file.
QTEST_MAIN(TestFieldDialogs)
#include "tst_fielddialogs.moc"
