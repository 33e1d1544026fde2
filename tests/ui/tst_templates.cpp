/*
 * Drives the main window's template features through its real controls: saving the selected field
 * or article as a template, inserting a template from a drop-down, deleting one in the template
 * manager, and the messages for unreadable, unwritable or unusable templates. Each slot starts
 * after init() has emptied the application data folder and the queue of scripted dialog answers. A
 * TScriptedMessages object is created before the window so that every message box text, including
 * those at start-up, is recorded and can be answered from a queue. Template files are checked by
 * reading them with XmlDocument::readFile and comparing elements as serialised bytes, so order,
 * text and line breaks all count.
 */
#include "common/Controls.h"
#include "common/ScriptedMessages.h"
#include "dialogs/VorlagenDlg.h"
#include "files/ProjectFile.h"
#include "files/TemplateFile.h"
#include "main/MainGrids.h"
#include "main/PageOutput.h"
#include "main/TemplateCommands.h"
#include "main/mainFrm.h"
#include "model/ArtikelField.h"
#include "model/DropDownField.h"
#include "model/EinzField.h"
#include "model/InputOption.h"
#include "model/PriceOptionElement.h"
#include "model/SelectOption.h"
#include "model/SelectPriceOption.h"
#include "model/ZwField.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/SafeFile.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/TextLimit.h"
#include "shared/tools/XmlElement.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// Replies handed to TScriptedMessages::answer before the action that asks a yes/no question; only
// these two are used here.
enum Answer { Yes = 0, No = 1 };

// Full path of a file in the application data folder, which initTestCase redirects and init
// empties before each slot.
QString dataPath(const QString &name)
{
    return TTarvPlatform::GetApplicationDataFolder(name);
}

// A file that cannot be opened yields an empty array, so a missing file compares equal to an empty
// one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate keeps a shorter content from leaving the old file's tail behind. A failed open records
// the failure and returns from this helper only, so the calling slot goes on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Elements are compared through their serialised bytes, so any difference in child order, text or
// attributes shows up as a mismatch.
QByteArray bytesOf(const TXmlElement &e)
{
    return XmlDocument::toBytes(e);
}

// Looks up a child of owner by its object name, the same names the window and the dialog give
// their controls.
template <typename T> T *control(QObject &owner, const char *name)
{
    return findControl<T>(&owner, name);
}

// Three templates as a user might have them, with a comment and one entry without a label.
const QByteArray kThreeTemplates = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<xml>\n"
                                   "  <!-- kept by hand -->\n"
                                   "  <feld><typ>TZwField</typ><beschriftung>Erster</beschriftung></feld>\n"
                                   "  <feld><typ>TZwField</typ></feld>\n"
                                   "  <feld><typ>TZwField</typ><beschriftung>Dritter</beschriftung></feld>\n"
                                   "</xml>";

} // namespace

// Each private slot is one test case; slots with a _data partner run once per row of that table.
class TestTemplates : public QObject
{
    Q_OBJECT
private:
    // The window is shown so that steps which wait for it to be on screen, such as the start-up
    // message in unreadableFileIsKept, take place; the unique_ptr destroys it at the end of the
    // slot.
    std::unique_ptr<TfrmMain> makeWindow()
    {
        auto w = std::make_unique<TfrmMain>();
        w->show();
        return w;
    }

    // A field and an article whose every value differs from a new one's, options included.
    static void fillProject(TProject &project)
    {
        // The first field's name is what saveAndInsertRoundTrip expects to be renamed to "kunde2";
        // its label holds markup characters and its default value a CR LF pair, so escaping and
        // line breaks must survive the round trip.
        auto field = std::make_unique<TEinzField>();
        field->Name = QStringLiteral("kunde");
        field->Beschriftung = QStringLiteral("Kunde <b>&</b>");
        field->BeschriftungNach = QStringLiteral("nach");
        field->Vorgabewert = QStringLiteral("Zeile\r\nzwei");
        field->Groesse = QStringLiteral("33");
        field->maxLaenge = QStringLiteral("44");
        field->Pflicht = true;
        field->Meldung = QStringLiteral("Bitte ausfüllen");
        field->PflichtFeldTyp = 3;
        field->MinPflichtLaenge = 4;
        field->Cookie = true;
        project.ListField.push_back(std::move(field));
        // The drop-down field sits at index 1; unreadableFileIsKept selects it and expects its
        // label "Land" as the only entry of the new file.
        auto list = std::make_unique<TDropDownField>();
        list->Name = QStringLiteral("land");
        list->Beschriftung = QStringLiteral("Land");
        list->Felder = QStringLiteral("A#B");
        project.ListField.push_back(std::move(list));

        // The article carries one option of each of two kinds, one with a nested price element, so
        // inserting it again must rebuild the option list with its types and children.
        auto article = std::make_unique<TArtikelField>();
        article->name = QStringLiteral("Tasse");
        article->artikelNummer = QStringLiteral("T-1");
        article->beschreibung = QStringLiteral("Weiß\r\nmit Henkel");
        article->preis = 12.5;
        article->mwst = 19;
        article->artikelTyp = 2;
        article->link = QStringLiteral("https://example.com/tasse");
        article->linklabel = QStringLiteral("Mehr");
        article->optionenNebeneinander = true;
        auto text = std::make_unique<TInputOption>();
        text->beschriftung = QStringLiteral("Gravur");
        article->listOptionen.push_back(std::move(text));
        auto colour = std::make_unique<TSelectPriceOption>();
        colour->beschriftung = QStringLiteral("Farbe");
        auto gold = std::make_unique<TPriceOptionElement>();
        gold->name = QStringLiteral("Gold");
        gold->preis = 1.5;
        colour->elements.push_back(std::move(gold));
        article->listOptionen.push_back(std::move(colour));
        project.ListArtikel.push_back(std::move(article));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Points the application folder at the test resources, from which the shipped templates
        // are read, and fixes the default locale so locale-dependent formatting is the same on
        // every machine.
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void init()
    {
        // Without a user data folder every slot starts as on a first start; clearing the answers
        // drops any a failed earlier slot left queued.
        QDir(TTarvPlatform::GetApplicationDataFolder()).removeRecursively();
        TDialogRunner::clearAnswers();
    }

    // The shipped templates fill the drop-downs on a first start, and each one is read and
    // written back unchanged by the project file's own element code.
    void shippedTemplatesAreInTheFileFormat_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("article");
        QTest::newRow("fields") << TemplateFile::fieldFileName() << false;
        QTest::newRow("articles") << TemplateFile::articleFileName() << true;
    }
    // For each shipped file the drop-down gets one item per element, each with a non-empty text.
    // Reading an entry with ProjectFile and writing it back with TemplateFile must give the same
    // bytes, so a value the reader drops or the writer adds fails here.
    void shippedTemplatesAreInTheFileFormat()
    {
        QFETCH(QString, file);
        QFETCH(bool, article);
        TScriptedMessages messages;
        auto w = makeWindow();
        auto *combo = control<QComboBox>(*w, article ? "cboVorlagenArtikel" : "cboVorlagen");
        // SafeFile::kMaxTemplateSize is the size limit passed to every template read and write in
        // this suite.
        const TXmlElement root = XmlDocument::readFile(dataPath(file), SafeFile::kMaxTemplateSize);
        QVERIFY(root.childCount() >= 3);
        QCOMPARE(combo->count(), root.childCount());
        for (int i = 0; i < root.childCount(); ++i) {
            const TXmlElement &entry = root.child(i);
            QVERIFY(!combo->itemText(i).isEmpty());
            const TXmlElement again = article ? TemplateFile::articleElement(*ProjectFile::GetXMLArticle(entry))
                                              : TemplateFile::fieldElement(*ProjectFile::GetXMLNode(entry));
            QCOMPARE(bytesOf(again), bytesOf(entry));
        }
        QVERIFY(messages.texts().isEmpty());
    }

    // Saving the selected field and article as templates and inserting them again gives equal
    // copies at the end of the lists (the field's under a name of its own); the earlier
    // templates stay in the file, in order.
    void saveAndInsertRoundTrip_data()
    {
        QTest::addColumn<bool>("article");
        QTest::newRow("field") << false;
        QTest::newRow("article") << true;
    }
    // Saves the first field or article, then inserts the new last drop-down entry and compares the
    // copy with the element taken before saving.
    void saveAndInsertRoundTrip()
    {
        QFETCH(bool, article);
        TScriptedMessages messages;
        auto w = makeWindow();
        fillProject(w->project());
        // UpDateGrid brings the filled project into the grids, which the selection calls below
        // rely on.
        w->UpDateGrid();
        const QString file = dataPath(article ? TemplateFile::articleFileName() : TemplateFile::fieldFileName());
        const TXmlElement before = XmlDocument::readFile(file, SafeFile::kMaxTemplateSize);
        auto *combo = control<QComboBox>(*w, article ? "cboVorlagenArtikel" : "cboVorlagen");
        const int countBefore = combo->count();

        TXmlElement original;
        if (article) {
            w->grids().selectArtikel(0);
            // The expected element is taken before the menu command, so it reflects the project as
            // saved.
            original = TemplateFile::articleElement(*w->project().ListArtikel.at(0));
            control<QAction>(*w, "mnuArtikelVorlage")->trigger();
        } else {
            w->grids().selectField(0);
            original = TemplateFile::fieldElement(*w->project().ListField.at(0));
            control<QAction>(*w, "mnuVorlage")->trigger();
        }
        // Saving a template leaves the project's own lists unchanged: two fields and one article,
        // as fillProject made them.
        QCOMPARE(w->project().ListField.size(), size_t(2));
        QCOMPARE(w->project().ListArtikel.size(), size_t(1));
        const TXmlElement after = XmlDocument::readFile(file, SafeFile::kMaxTemplateSize);
        // Exactly one element is appended and every earlier one keeps its bytes; the new one is a
        // "feld" element for articles too.
        QCOMPARE(after.childCount(), before.childCount() + 1);
        for (int i = 0; i < before.childCount(); ++i)
            QCOMPARE(bytesOf(after.child(i)), bytesOf(before.child(i)));
        QCOMPARE(after.child(before.childCount()).name(), QStringLiteral("feld"));

        QCOMPARE(combo->count(), countBefore + 1);
        // After the drop-down is refilled no entry is preselected, so the insert button needs the
        // explicit choice two lines below.
        QCOMPARE(combo->currentIndex(), -1);
        // The entry text is the field's label as it stands, markup characters included, or the
        // article's name.
        QCOMPARE(combo->itemText(countBefore), article ? QStringLiteral("Tasse") : QStringLiteral("Kunde <b>&</b>"));
        combo->setCurrentIndex(countBefore);
        control<QPushButton>(*w, article ? "sbVorlageArtikel" : "sbVorlage")->click();
        if (article) {
            QCOMPARE(w->project().ListArtikel.size(), size_t(2));
            QCOMPARE(bytesOf(TemplateFile::articleElement(*w->project().ListArtikel.back())), bytesOf(original));
            // Both options come back, in addition to the byte comparison of the whole article
            // element.
            QCOMPARE(w->project().ListArtikel.back()->listOptionen.size(), size_t(2));
            QVERIFY(messages.texts().isEmpty());
        } else {
            // The original is still there, so the copy takes a name of its own.
            QCOMPARE(w->project().ListField.size(), size_t(3));
            TFormField &copy = *w->project().ListField.back();
            QCOMPARE(copy.Name, QStringLiteral("kunde2"));
            // The single message is the rename notice tested in insertKeepsFieldNamesUnique;
            // restoring the old name then shows that nothing else differs.
            QCOMPARE(messages.texts().size(), 1);
            copy.Name = QStringLiteral("kunde");
            QCOMPARE(bytesOf(TemplateFile::fieldElement(copy)), bytesOf(original));
        }
        // The grid is refreshed with the inserted copy: two article rows, or three field rows.
        QCOMPARE(control<QTableWidget>(*w, article ? "lstArtikel" : "itemList")->rowCount(), article ? 2 : 3);
    }

    // A template holds what a project may: a heading, an article description and a selection
    // option's entries as long as a memo takes are kept and inserted again whole, also where the
    // file holds far more bytes than the text has characters.
    void templatesHoldMemosAtTheLimit_data()
    {
        QTest::addColumn<QString>("text");
        // A line break counts as one character in a memo.
        QTest::newRow("x and line breaks") << (QString(999, QLatin1Char('x')) + QStringLiteral("\r\n"))
                                                      .repeated(TextLimit::kMaxMemoLength / 1000)
                                                      .chopped(2) +
                                                  QStringLiteral("x");
        // Five characters, as an edit counts them (the emoji twice), in 9 bytes of UTF-8 and a
        // line break.
        QTest::newRow("umlaut, euro sign and emoji")
            << QStringLiteral("ä€😀\r\n").repeated(TextLimit::kMaxMemoLength / 5);
    }
    // The heading, the article description and a selection option's entries are each exactly at
    // the memo limit; both templates are saved and inserted, and all three texts must come back
    // unchanged.
    void templatesHoldMemosAtTheLimit()
    {
        QFETCH(QString, text);
        TScriptedMessages messages;
        auto w = makeWindow();
        QCOMPARE(TextLimit::memoLength(text), TextLimit::kMaxMemoLength);
        auto heading = std::make_unique<TZwField>();
        heading->Beschriftung = text;
        w->project().ListField.push_back(std::move(heading));
        auto article = std::make_unique<TArtikelField>();
        article->name = QStringLiteral("Tasse");
        article->beschreibung = text;
        auto sizes = std::make_unique<TSelectOption>();
        // "Grün#" is five characters, so kMaxMemoLength / 5 repeats fill the limit; each "ü" takes
        // two bytes of UTF-8, so the file holds more bytes than characters.
        sizes->defaultWert = QStringLiteral("Grün#").repeated(TextLimit::kMaxMemoLength / 5);
        QCOMPARE(sizes->defaultWert.size(), TextLimit::kMaxMemoLength);
        article->listOptionen.push_back(std::move(sizes));
        w->project().ListArtikel.push_back(std::move(article));
        w->UpDateGrid();

        w->grids().selectField(0);
        control<QAction>(*w, "mnuVorlage")->trigger();
        w->grids().selectArtikel(0);
        control<QAction>(*w, "mnuArtikelVorlage")->trigger();
        // The templates just saved are the last entries, so each drop-down is set to its final
        // index before inserting.
        for (const char *name : {"cboVorlagen", "cboVorlagenArtikel"}) {
            auto *combo = control<QComboBox>(*w, name);
            combo->setCurrentIndex(combo->count() - 1);
        }
        control<QPushButton>(*w, "sbVorlage")->click();
        control<QPushButton>(*w, "sbVorlageArtikel")->click();
        // No message at all: nothing was cut short, and a heading has no name that could need
        // renaming.
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(w->project().ListField.size(), size_t(2));
        QCOMPARE(w->project().ListField.back()->Beschriftung, text);
        QCOMPARE(w->project().ListArtikel.size(), size_t(2));
        QCOMPARE(w->project().ListArtikel.back()->beschreibung, text);
        // The inserted option's entries are compared with the option of the article the template
        // was made from.
        QCOMPARE(w->project().ListArtikel.back()->listOptionen.at(0)->defaultWert,
                 w->project().ListArtikel.front()->listOptionen.at(0)->defaultWert);
    }

    // An article template with a negative tax rate, which earlier releases kept, leaves the file
    // usable and is inserted as it is; the user is told about that article alone, and the page
    // names it until it is mended.
    void articleTemplateWithNegativeTaxRate()
    {
        // The template file is written by hand, since an article with a negative rate is the case
        // under test; writeFile returns an empty text when the write succeeds.
        auto article = std::make_unique<TArtikelField>();
        article->name = QStringLiteral("Rabatt");
        article->artikelNummer = QStringLiteral("R-1");
        article->mwst = -7;
        TXmlElement root(QStringLiteral("xml"));
        root.appendChild(TemplateFile::articleElement(*article));
        // init removed the data folder, so it is created before the file is written.
        QDir().mkpath(TTarvPlatform::GetApplicationDataFolder());
        QVERIFY(XmlDocument::writeFile(dataPath(TemplateFile::articleFileName()), root, SafeFile::kMaxTemplateSize)
                    .isEmpty());

        TScriptedMessages messages;
        auto w = makeWindow();
        auto *combo = control<QComboBox>(*w, "cboVorlagenArtikel");
        // Loading the file keeps the entry and says nothing; the rate is only reported once the
        // article is inserted.
        QCOMPARE(combo->count(), 1);
        QCOMPARE(combo->itemText(0), QStringLiteral("Rabatt"));
        QVERIFY(messages.texts().isEmpty());

        // An article already in the list with such a rate is not named again.
        article->name = QStringLiteral("Alt");
        // The project's own article with the same rate goes in directly, without UpDateGrid; the
        // message below names only the inserted one, counted from 1 as "Artikel 2".
        w->project().ListArtikel.push_back(std::move(article));
        combo->setCurrentIndex(0);
        control<QPushButton>(*w, "sbVorlageArtikel")->click();
        QCOMPARE(messages.texts(), QStringList {QStringLiteral(
                                       "Diese Artikel haben einen ungültigen Mwst.-Satz (erlaubt ist eine Zahl ab "
                                       "0):\nArtikel 2: \"Rabatt\" (Artikelnummer R-1), Mwst. -7\nKalumo erzeugt "
                                       "die Seite erst, wenn der Satz im Artikel korrigiert ist.")});
        QCOMPARE(w->project().ListArtikel.size(), size_t(2));
        // The inserted article equals the template byte for byte, negative rate included.
        QCOMPARE(bytesOf(TemplateFile::articleElement(*w->project().ListArtikel.back())), bytesOf(root.child(0)));
        QCOMPARE(control<QTableWidget>(*w, "lstArtikel")->rowCount(), 2);
        // Page generation refuses while an article with the negative rate is in the list.
        QVERIFY(!w->pageOutput().GenerateHTML());
    }

    // A field template whose name the form has already is inserted under the first free name
    // made from it, and one message names both; letter case counts as in the field dialogs, a
    // name the order page reserves is skipped, and headings carry no name.
    void insertKeepsFieldNamesUnique_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("heading");
        QTest::addColumn<QString>("inserted");
        const QStringList two {QStringLiteral("vorname"), QStringLiteral("nachname")};
        // Expected names as traced by the rows: a taken name gets the first free number from 2; a
        // different letter case counts as free; a name reserved by the order page (here "admin2")
        // is skipped; and where every numbered form is reserved, an underscore form is used.
        QTest::newRow("free name") << two << "strasse" << false << "strasse";
        QTest::newRow("name taken") << two << "nachname" << false << "nachname2";
        QTest::newRow("name taken by the first field") << two << "vorname" << false << "vorname2";
        QTest::newRow("a kept field inserted again")
            << QStringList {"nachname", "nachname2"} << "nachname" << false << "nachname3";
        QTest::newRow("other letter case") << two << "Nachname" << false << "Nachname";
        QTest::newRow("copy name in other letter case")
            << QStringList {"nachname", "Nachname2"} << "nachname" << false << "nachname2";
        QTest::newRow("reserved copy name skipped") << QStringList {"admin"} << "admin" << false << "admin3";
        QTest::newRow("every numbered name reserved") << QStringList {"b_anz"} << "b_anz" << false << "b_anz_2";
        QTest::newRow("second heading") << two << "" << true << "";
    }
    void insertKeepsFieldNamesUnique()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, name);
        QFETCH(bool, heading);
        QFETCH(QString, inserted);
        // Builds one template element, a heading when asked and otherwise a single field; an empty
        // name gets the label "Kopf", so every label can be checked against the name it came from.
        const auto element = [](const QString &name, bool heading) {
            std::unique_ptr<TFormField> field;
            if (heading)
                field = std::make_unique<TZwField>();
            else
                field = std::make_unique<TEinzField>();
            field->Name = name;
            field->Beschriftung = name.isEmpty() ? QStringLiteral("Kopf") : name;
            return TemplateFile::fieldElement(*field);
        };
        // A heading and the row's fields, then the row's template.
        TXmlElement root(QStringLiteral("xml"));
        // The file's order is heading, then the row's fields, then the template under test at
        // index fields.size() + 1.
        root.appendChild(element(QString(), true));
        for (const QString &field : fields)
            root.appendChild(element(field, false));
        root.appendChild(element(name, heading));

        TScriptedMessages messages;
        auto w = makeWindow();
        // The file is written after the window was built, so SetTemplates reloads the drop-down
        // from it.
        QVERIFY(XmlDocument::writeFile(dataPath(TemplateFile::fieldFileName()), root, SafeFile::kMaxTemplateSize)
                    .isEmpty());
        w->SetTemplates();
        auto *combo = control<QComboBox>(*w, "cboVorlagen");
        auto *insert = control<QPushButton>(*w, "sbVorlage");
        // The heading plus the row's fields; inserting them in order gives the form its existing
        // names without any message. For "name taken", three entries go in and index 3,
        // "nachname", comes back as "nachname2".
        const int before = int(fields.size()) + 1;
        for (int i = 0; i < before; ++i) {
            combo->setCurrentIndex(i);
            insert->click();
        }
        QCOMPARE(w->project().ListField.size(), size_t(before));
        QVERIFY(messages.texts().isEmpty());

        combo->setCurrentIndex(before);
        insert->click();
        QCOMPARE(w->project().ListField.size(), size_t(before + 1));
        const TFormField &field = *w->project().ListField.back();
        QCOMPARE(field.Name, inserted);
        // Only the name differs from the template.
        QCOMPARE(field.Beschriftung, name.isEmpty() ? QStringLiteral("Kopf") : name);
        // A message is shown only when the inserted name differs from the template's name.
        if (inserted == name)
            QVERIFY(messages.texts().isEmpty());
        else
            QCOMPARE(messages.texts(),
                     QStringList {QStringLiteral("Es gibt bereits ein Feld \"%1\". Die Vorlage wurde deshalb unter dem "
                                                 "Namen \"%2\" eingefügt.")
                                      .arg(name, inserted)});
        QCOMPARE(control<QTableWidget>(*w, "itemList")->rowCount(), before + 1);
    }

    // Nothing chosen, nothing selected: the commands do nothing. A template the factory cannot
    // read is reported and nothing is appended.
    void commandsWithoutAChoice()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        // Snapshot of the field template file, to show that none of the four commands below writes
        // it.
        const QByteArray file = readAll(dataPath(TemplateFile::fieldFileName()));
        // No drop-down entry chosen and no grid row selected: each button and menu command must
        // leave project and file unchanged and show nothing.
        control<QPushButton>(*w, "sbVorlage")->click();
        control<QPushButton>(*w, "sbVorlageArtikel")->click();
        control<QAction>(*w, "mnuVorlage")->trigger();
        control<QAction>(*w, "mnuArtikelVorlage")->trigger();
        QVERIFY(w->project().ListField.empty());
        QVERIFY(w->project().ListArtikel.empty());
        QCOMPARE(readAll(dataPath(TemplateFile::fieldFileName())), file);
        QVERIFY(messages.texts().isEmpty());

        // A field type the factory cannot read, per the slot's comment; the drop-down is reloaded
        // so the entry can be chosen.
        writeAll(dataPath(TemplateFile::fieldFileName()),
                 "<xml><feld><typ>TCalField</typ><beschriftung>Datum</beschriftung></feld></xml>");
        w->SetTemplates();
        control<QComboBox>(*w, "cboVorlagen")->setCurrentIndex(0);
        control<QPushButton>(*w, "sbVorlage")->click();
        // The failed insert appends nothing and reports once.
        QVERIFY(w->project().ListField.empty());
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts().constFirst().startsWith(QStringLiteral("Die Vorlage kann nicht eingefügt werden")));
    }

    // Row i is element i, also around a comment and an element without its label: deleting the
    // middle row removes the middle element and leaves the others as they were.
    void deleteRemovesTheChosenTemplate_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("plain") << QByteArray("<xml><feld><typ>TZwField</typ><beschriftung>A</beschriftung></feld>"
                                             "<feld><typ>TZwField</typ><beschriftung>B</beschriftung></feld>"
                                             "<feld><typ>TZwField</typ><beschriftung>C</beschriftung></feld></xml>")
                               << QStringList {"A", "B", "C"};
        QTest::newRow("comment, no label") << kThreeTemplates << QStringList {"Erster", "", "Dritter"};
        QTest::newRow("same labels")
            << QByteArray("<xml><feld><typ>TZwField</typ><beschriftung>X</beschriftung></feld>"
                          "<feld><typ>TZwField</typ><beschriftung>X</beschriftung><name>2</name></feld>"
                          "<feld><typ>TZwField</typ><beschriftung>X</beschriftung></feld></xml>")
            << QStringList {"X", "X", "X"};
    }
    // The manager dialog is opened through the menu action and driven by a queued callback;
    // afterwards file and drop-down must both show the middle template gone.
    void deleteRemovesTheChosenTemplate()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, rows);
        TScriptedMessages messages;
        auto w = makeWindow();
        const QString file = dataPath(TemplateFile::fieldFileName());
        writeAll(file, content);
        const TXmlElement before = XmlDocument::readFile(file, SafeFile::kMaxTemplateSize);

        // Runs when the dialog opens. The list shows one row per element, the comment skipped and
        // a missing label as an empty text; Yes is queued before the delete click because the
        // confirmation is answered from the queue.
        TDialogRunner::setNextAnswer([&](QDialog &d) {
            auto *list = control<QListWidget>(d, "listVorlagen");
            QStringList shown;
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
            QCOMPARE(shown, rows);
            list->setCurrentRow(1);
            messages.answer(Yes);
            control<QPushButton>(d, "btDel")->click();
            QCOMPARE(list->count(), 2);
            // The former third row moves up to row 1.
            QCOMPARE(list->item(1)->text(), rows.at(2));
            control<QPushButton>(d, "btClose")->click();
        });
        control<QAction>(*w, "actVorlagen")->trigger();
        // No answer is left over, so the dialog did open and the callback ran.
        QCOMPARE(TDialogRunner::pendingAnswers(), 0);
        QCOMPARE(messages.texts(), QStringList {QStringLiteral("Diesen Eintrag löschen?")});

        const TXmlElement after = XmlDocument::readFile(file, SafeFile::kMaxTemplateSize);
        QCOMPARE(after.childCount(), 2);
        // Elements 0 and 2 keep their bytes; in the "same labels" row the three differ only by a
        // name, so this shows removal by row position and not by label.
        QCOMPARE(bytesOf(after.child(0)), bytesOf(before.child(0)));
        QCOMPARE(bytesOf(after.child(1)), bytesOf(before.child(2)));
        auto *combo = control<QComboBox>(*w, "cboVorlagen");
        // The main window's drop-down is refilled from the changed file.
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(1), rows.at(2));
    }

    // No, or no row chosen: file and list stay as they are.
    void deleteNeedsARowAndYes()
    {
        TScriptedMessages messages;
        const QString file = dataPath(TemplateFile::articleFileName());
        QDir().mkpath(TTarvPlatform::GetApplicationDataFolder());
        writeAll(file, kThreeTemplates);
        // The dialog is built on its own, without a main window, for the article file; an empty
        // load error means the file was read.
        TfrmVorlagen dialog(nullptr, TemplateFile::articleFileName(), TemplateFile::articleShownChild());
        QVERIFY(dialog.loadError().isEmpty());
        auto *list = control<QListWidget>(dialog, "listVorlagen");
        QCOMPARE(list->count(), 3);
        // With no row chosen, deleting asks nothing and does nothing.
        dialog.btDelClick();
        QVERIFY(messages.texts().isEmpty());
        list->setCurrentRow(0);
        // Answering No to the single question leaves both the list and the file's bytes as they
        // were.
        messages.answer(No);
        dialog.btDelClick();
        QCOMPARE(messages.texts().size(), 1);
        QCOMPARE(list->count(), 3);
        QCOMPARE(readAll(file), kThreeTemplates);
    }

    // A template file that cannot be read: the drop-down stays empty at start-up and the user is
    // told once, the manager says why and does not open, and saving a template keeps the old
    // file as ".bak".
    void unreadableFileIsKept()
    {
        TScriptedMessages messages;
        const QString file = dataPath(TemplateFile::fieldFileName());
        QDir().mkpath(TTarvPlatform::GetApplicationDataFolder());
        // The XML breaks off inside an element, so the file cannot be parsed.
        const QByteArray broken = "<xml><feld><beschriftung>halb";
        writeAll(file, broken);
        auto w = makeWindow();
        QCOMPARE(control<QComboBox>(*w, "cboVorlagen")->count(), 0);
        // Told once the window is on screen.
        QTRY_COMPARE(messages.texts().size(), 1);
        // The start-up message names the file's path.
        QVERIFY(messages.texts().constFirst().contains(file));
        messages.clear();

        // No answer is queued here; the manager reports the unreadable file and the file stays
        // byte for byte the same.
        control<QAction>(*w, "actVorlagen")->trigger();
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts().constFirst().contains(QStringLiteral("kann nicht gelesen werden")));
        QCOMPARE(readAll(file), broken);

        messages.clear();
        fillProject(w->project());
        w->UpDateGrid();
        // Row 1 is the drop-down field "Land" from fillProject.
        w->grids().selectField(1);
        control<QAction>(*w, "mnuVorlage")->trigger();
        // Saving moves the broken file to a ".bak" copy, names it in one message, and starts a new
        // file holding only the saved template.
        QCOMPARE(readAll(file + QStringLiteral(".bak")), broken);
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts().constFirst().contains(QStringLiteral("vorlagen.xml.bak")));
        const TXmlElement fresh = XmlDocument::readFile(file, SafeFile::kMaxTemplateSize);
        QCOMPARE(fresh.childCount(), 1);
        QCOMPARE(control<QComboBox>(*w, "cboVorlagen")->itemText(0), QStringLiteral("Land"));
    }

    // A write that fails is reported (here the data folder has gone away meanwhile).
    void failedWriteIsReported()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        fillProject(w->project());
        w->UpDateGrid();
        // The folder disappears after the window was built, so the save of the selected article
        // cannot write.
        QVERIFY(QDir(TTarvPlatform::GetApplicationDataFolder()).removeRecursively());
        w->grids().selectArtikel(0);
        control<QAction>(*w, "mnuArtikelVorlage")->trigger();
        QCOMPARE(messages.texts().size(), 1);
        QVERIFY(messages.texts().constFirst().startsWith(QStringLiteral("Die Datei")));
        QVERIFY(messages.texts().constFirst().contains(QStringLiteral("konnte nicht gespeichert werden")));
        // The article drop-down has no entries after the failed save.
        QCOMPARE(control<QComboBox>(*w, "cboVorlagenArtikel")->count(), 0);
    }
};

// QTEST_MAIN creates the application object and runs the slots; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestTemplates)
#include "tst_templates.moc"
