/*
 * Tests how single-line edits of the field, option, article and main-window dialogs take text that
 * arrives by paste key, context menu, drop, input method, completion list or middle button. Most
 * tests build a cleared dialog with newForm, find an edit by object name, feed it text through the
 * paste, drop and input helpers, and compare the edit's text, selection and undo steps with what
 * the row expects. Refused text is checked by the message it raises, which TScriptedMessages
 * records in its shown list instead of showing a box. Tests that expect a message wait for it;
 * tests that expect none first let queued events run. The choice-list and option tests also run a
 * dialog's load, OK and save path and compare the generated page or saved value.
 */
#include "common/Controls.h"
#include "common/IncomingText.h"
#include "common/ScriptedMessages.h"
#include "dialogs/ArtikelDlg.h"
#include "dialogs/EditArtikelOptionDlg.h"
#include "dialogs/EinzFieldDlg.h"
#include "dialogs/ListBoxDlg.h"
#include "dialogs/MehrzFieldDlg.h"
#include "dialogs/RadioButtonsDlg.h"
#include "main/mainFrm.h"
#include "model/ArtikelField.h"
#include "model/ChoiceList.h"
#include "model/DropDownField.h"
#include "model/GenContext.h"
#include "model/InputOption.h"
#include "model/Project.h"
#include "model/RadioField.h"
#include "model/SelectOption.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/TextLimit.h"
#include "shared/tools/UserInput.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// Message expected when an edit already filled to its line limit is offered more text; unlike the
// other length messages, it states no room left.
const char kFull[] =
    "Der eingefügte Text ist zu lang: Dieses Feld fasst höchstens 100.000 Zeichen und ist bereits voll.";
// Message expected when incoming text breaks the name rule of a name edit, whatever the way in;
// each refused-name row of refusedPasteSaysWhy compares against it word for word.
const char kNameRule[] = "Der eingefügte Text ergibt keinen gültigen Namen. Ein Name beginnt mit einem Buchstaben oder "
                         "„_“ und darf nur Buchstaben, Ziffern und „_“ enthalten: keine Umlaute, kein „ß“, keine "
                         "Leerzeichen und keine Zeilenumbrüche.";

// A dialog as it is shown for a new entry: a field dialog by its class name, the option dialog
// for a new "Auswahlfeld" or "Eingabefeld".
std::unique_ptr<QDialog> newForm(const QString &form)
{
    // The two option kinds share one dialog class, and ClearAll takes the kind as the type code of
    // a default-built option; that code decides the preset's line-break rule and length limit, as
    // lineBreaksByEntry and choiceListsHoldAsMuchAsAMemo check.
    if (form == QLatin1String("Auswahlfeld") || form == QLatin1String("Eingabefeld")) {
        auto dialog = std::make_unique<TfrmEditArtikelOption>();
        dialog->ClearAll(form == QLatin1String("Auswahlfeld") ? TSelectOption().typ() : TInputOption().typ());
        return dialog;
    }
    // Takes the concrete unique_ptr by value so ClearAll runs on the derived dialog type, then
    // hands ownership on as a QDialog pointer.
    const auto cleared = [](auto dialog) {
        dialog->ClearAll();
        return std::unique_ptr<QDialog>(std::move(dialog));
    };
    if (form == QLatin1String("TfrmRadioButtons"))
        return cleared(std::make_unique<TfrmRadioButtons>());
    if (form == QLatin1String("TfrmListBox"))
        return cleared(std::make_unique<TfrmListBox>());
    if (form == QLatin1String("TfrmMehrzField"))
        return cleared(std::make_unique<TfrmMehrzField>());
    if (form == QLatin1String("TfrmEinzField"))
        return cleared(std::make_unique<TfrmEinzField>());
    // An unknown name aborts the whole run through qFatal rather than failing one row, so every
    // form name in the data tables must match one of the branches above.
    qFatal("no form %s", qPrintable(form));
}

QLineEdit *editOf(const QDialog &form, const QString &name)
{
    return findControl<QLineEdit>(&form, qPrintable(name));
}

// Sends a standard key as the platform binds it, so Paste, Cut, Undo, Redo and SelectAll need no
// platform-specific keys here.
void press(QWidget *target, QKeySequence::StandardKey key)
{
    QTest::keySequence(target, QKeySequence(key));
}

// What the page makes of a choice field: its row, its check and its cookie scripts.
QString pageOf(const TFormField &field)
{
    // Concatenates the field's row markup, its check script for a default generation context and
    // both cookie pieces, so two fields compare equal only when every part the page gets from them
    // matches.
    return field.GenCode(false) + field.GenScript(TGenContext()) + field.GenSetCookieValues() + field.GenSetCookie();
}

template <typename Field> std::unique_ptr<Field> choiceField(const QString &choices)
{
    // Pflicht and Cookie are set so that pageOf also covers the mandatory check and the cookie
    // scripts.
    auto field = std::make_unique<Field>();
    field->Name = QStringLiteral("versand");
    field->Beschriftung = QStringLiteral("Versand");
    field->Felder = choices;
    field->Pflicht = true;
    field->Cookie = true;
    return field;
}

template <typename Dialog, typename Field> void cutAndPasteBack()
{
    // CRLF between entries; the edit is filled from this through LoadFromObject, not by a paste,
    // so no line-break rule has touched it.
    const QString loaded = QStringLiteral("Post\r\nKurier\r\nAbholung");
    const std::unique_ptr<Field> field = choiceField<Field>(loaded);
    Dialog dialog;
    dialog.LoadFromObject(*field);
    Field saved;
    // OK is simulated without showing the dialog: done sets the result, and SaveToObject copies
    // the dialog's entries into saved, overwriting any earlier save.
    const auto ok = [&] {
        dialog.done(QDialog::Accepted);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        dialog.SaveToObject(saved);
    };
    // OK straight after loading: saved must equal the loaded text byte for byte, CRLF included, so
    // a dialog closed without a change leaves the list as it was.
    ok();
    QCOMPARE(saved.Felder, loaded);

    QLineEdit *values = editOf(dialog, QStringLiteral("edtFelder"));
    // Cut puts the whole list on the clipboard and empties the edit; the paste then brings the
    // clipboard text back through the edit's line-break rule.
    press(values, QKeySequence::SelectAll);
    press(values, QKeySequence::Cut);
    QVERIFY(values->text().isEmpty());
    press(values, QKeySequence::Paste);
    // Each line break, CRLF counted as one, has become the entry separator '#'.
    QCOMPARE(values->text(), QStringLiteral("Post#Kurier#Abholung"));
    ok();
    // saved now differs in bytes from loaded, so it is compared by its split entries and by the
    // generated page, which must equal the page of the CRLF original.
    QCOMPARE(splitChoiceList(saved.Felder), (QStringList {"Post", "Kurier", "Abholung"}));
    QCOMPARE(pageOf(saved), pageOf(*field));
}

} // namespace

// Text that comes into a single-line edit from outside: its line breaks by the edit's rule,
// where the user put it, as a step of its own to undo, within the edit's limit.
class TestPastedText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Points the application folder at the test resources before any test builds a dialog.
    void initTestCase() { TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES)); }

    // A line break stays where it shows on the page, ends an entry of a choice list, and
    // becomes a blank everywhere else; pasted, dropped or from an input method alike.
    void lineBreaksByEntry_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QString>("after");
        // Converts every column from UTF-8 so that umlauts in the incoming and expected texts
        // arrive intact.
        const auto row = [](const char *name, const char *form, const char *edit, const char *how, const char *incoming,
                            const char *after) {
            QTest::newRow(name) << QString::fromUtf8(form) << QString::fromUtf8(edit) << QString::fromUtf8(how)
                                << QString::fromUtf8(incoming) << QString::fromUtf8(after);
        };
        // Mixed LF and CRLF in one paste: each CRLF yields one separator, not two, giving three
        // entries.
        row("radio values, one per line", "TfrmRadioButtons", "edtFelder", "key", "Post\nKurier\r\nAbholung",
            "Post#Kurier#Abholung");
        // A lone CR also ends an entry of a choice list.
        row("drop-down values, dropped", "TfrmListBox", "edtFelder", "drop", "rot\r\ngrün\rblau", "rot#grün#blau");
        row("drop-down values, input method", "TfrmListBox", "edtFelder", "input", "S\nM", "S#M");
        row("selection option's entries, context menu", "Auswahlfeld", "edtVorgabe", "menu", "S\r\nM\nL", "S#M#L");
        // An input option's preset is a single value, so its break becomes a blank; a selection
        // option's preset is a list and takes '#'.
        row("input option's preset", "Eingabefeld", "edtVorgabe", "key", "Ihr\r\nText", "Ihr Text");
        row("option label", "Auswahlfeld", "edtName", "key", "Farbe\nund Form", "Farbe und Form");
        // The multi-line preset keeps every break exactly, the trailing lone CR included.
        row("multi-line preset", "TfrmMehrzField", "edtVorgabewert", "key", "Zeile 1\r\nZeile 2\nZeile 3\r",
            "Zeile 1\r\nZeile 2\nZeile 3\r");
        row("multi-line preset, dropped", "TfrmMehrzField", "edtVorgabewert", "drop", "a\nb", "a\nb");
        // Messages keep their line breaks as well, whichever way the text comes in.
        row("message of a single-line field", "TfrmEinzField", "edtMeldung", "menu", "Bitte\nausfüllen",
            "Bitte\nausfüllen");
        row("message of the mandatory frame", "TfrmRadioButtons", "edtMeldung", "input", "Bitte\r\nwählen",
            "Bitte\r\nwählen");
        row("single-line preset", "TfrmEinzField", "edtVorgabewert", "key", "Ihr\nName", "Ihr Name");
        row("label, lone CR", "TfrmRadioButtons", "edtBeschriftung", "key", "Versand\rart", "Versand art");
        // The expected value implies the cleared size edit already holds 5 and the drop lands
        // before it; the trailing CRLF becomes the one blank between the two.
        row("size, dropped before the preset", "TfrmListBox", "edtGroesse", "drop", "1\r\n", "1 5");
    }
    void lineBreaksByEntry()
    {
        QFETCH(QString, form);
        QFETCH(QString, edit);
        QFETCH(QString, how);
        QFETCH(QString, incoming);
        QFETCH(QString, after);
        const std::unique_ptr<QDialog> dialog = newForm(form);
        QLineEdit *entry = editOf(*dialog, edit);
        // how picks the way in; any value other than key, menu and drop is taken as committed
        // input-method text. pasteByMenu returns whether the context menu's paste could be used,
        // and that result is verified.
        if (how == QLatin1String("key"))
            pasteByKey(entry, incoming);
        else if (how == QLatin1String("menu"))
            QVERIFY(pasteByMenu(entry, incoming));
        else if (how == QLatin1String("drop"))
            dropText(entry, incoming);
        else
            commitInput(entry, incoming);
        QCOMPARE(entry->text(), after);
    }

    // A list loaded with a line break between its entries, cut and pasted back whole: the page
    // shows the same entries. OK without a change keeps the list as it was, byte for byte.
    void choiceListCutAndPastedBack_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("radio buttons") << QStringLiteral("TfrmRadioButtons");
        QTest::newRow("drop-down") << QStringLiteral("TfrmListBox");
    }
    void choiceListCutAndPastedBack()
    {
        QFETCH(QString, form);
        // Each row names only the dialog; the matching field type is chosen here because template
        // arguments cannot come from test data.
        if (form == QLatin1String("TfrmRadioButtons"))
            cutAndPasteBack<TfrmRadioButtons, TRadioField>();
        else
            cutAndPasteBack<TfrmListBox, TDropDownField>();
    }

    // Undo and redo give back exactly what was there, line breaks of a loaded text included.
    void undoGivesBackTheText_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("given");
        QTest::newRow("multi-line preset") << "TfrmMehrzField"
                                           << "edtVorgabewert"
                                           << "Zeile 1\r\nZeile 2\nZeile 3\r";
        QTest::newRow("label") << "TfrmRadioButtons"
                               << "edtBeschriftung"
                               << "Ihre\nAdresse:";
        QTest::newRow("choice list") << "TfrmListBox"
                                     << "edtFelder"
                                     << "rot\r\ngrün";
    }
    void undoGivesBackTheText()
    {
        QFETCH(QString, form);
        QFETCH(QString, edit);
        QFETCH(QString, given);
        const std::unique_ptr<QDialog> dialog = newForm(form);
        QLineEdit *entry = editOf(*dialog, edit);
        // setText fills the edit without an undo step and clears Qt's history, so the given text,
        // line breaks included, becomes the bottom of the undo stack.
        entry->setText(given);
        entry->end(false);
        // Two steps are built on the loaded text: a typed space, then deleting everything.
        QTest::keyClick(entry, Qt::Key_Space);
        press(entry, QKeySequence::SelectAll);
        QTest::keyClick(entry, Qt::Key_Delete);
        QVERIFY(entry->text().isEmpty());
        // Trace: undoing the delete gives given plus the space, and undoing the space gives given.
        // Two redos empty the edit again, and a last undo shows that the redo steps were kept
        // intact.
        press(entry, QKeySequence::Undo);
        QCOMPARE(entry->text(), given + QLatin1Char(' '));
        press(entry, QKeySequence::Undo);
        QCOMPARE(entry->text(), given);
        press(entry, QKeySequence::Redo);
        QCOMPARE(entry->text(), given + QLatin1Char(' '));
        press(entry, QKeySequence::Redo);
        QVERIFY(entry->text().isEmpty());
        press(entry, QKeySequence::Undo);
        QCOMPARE(entry->text(), given + QLatin1Char(' '));
    }

    // A paste is a step of its own, as in any editor, also when its line breaks are mended:
    // undo takes back the paste, then what was typed before it.
    void pasteIsAStepOfItsOwn_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::newRow("subject of an order") << "TfrmRadioButtons"
                                             << "edtBeschriftung"
                                             << " Nr.\n4711"
                                             << "Bestellung Nr. 4711";
        QTest::newRow("further entries") << "TfrmListBox"
                                         << "edtFelder"
                                         << "\r\nNr.\n4711"
                                         << "Bestellung#Nr.#4711";
        QTest::newRow("multi-line preset") << "TfrmMehrzField"
                                           << "edtVorgabewert"
                                           << "\r\nNr. 4711"
                                           << "Bestellung\r\nNr. 4711";
    }
    void pasteIsAStepOfItsOwn()
    {
        QFETCH(QString, form);
        QFETCH(QString, edit);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        const std::unique_ptr<QDialog> dialog = newForm(form);
        QLineEdit *entry = editOf(*dialog, edit);
        // Typing comes first, so the undo stack holds a typing step below the paste.
        QTest::keyClicks(entry, QStringLiteral("Bestellung"));
        pasteByKey(entry, pasted);
        // Example: Bestellung plus ' Nr.\n4711' gives 'Bestellung Nr. 4711', while the list edit
        // turns '\r\nNr.\n4711' into 'Bestellung#Nr.#4711'.
        QCOMPARE(entry->text(), after);
        // The extra x shows the paste step is closed: undoing it removes only the x.
        QTest::keyClicks(entry, QStringLiteral("x"));
        press(entry, QKeySequence::Undo);
        QCOMPARE(entry->text(), after);
        press(entry, QKeySequence::Undo);
        QCOMPARE(entry->text(), QStringLiteral("Bestellung"));
        // Characters typed in a row form one step in Qt's edit, so this single undo empties the
        // edit.
        press(entry, QKeySequence::Undo);
        QCOMPARE(entry->text(), QString());
        press(entry, QKeySequence::Redo);
        QCOMPARE(entry->text(), QStringLiteral("Bestellung"));
        press(entry, QKeySequence::Redo);
        QCOMPARE(entry->text(), after);

        // Over a selection: one step takes back the paste and gives back what was selected.
        entry->setSelection(0, 10);
        // The first ten characters, 'Bestellung', are selected and replaced, so 'Bestellung Nr.
        // 4711' becomes 'Anfrage Nr. 4711'; one undo must restore the removed selection together
        // with the text.
        pasteByKey(entry, QStringLiteral("Anfrage"));
        QCOMPARE(entry->text(), QStringLiteral("Anfrage") + after.mid(10));
        press(entry, QKeySequence::Undo);
        QCOMPARE(entry->text(), after);
    }

    // An edit the user emptied, then pasted into: each step is undone and redone exactly.
    void pasteIntoAnEmptiedEdit_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("after");
        QTest::newRow("label") << "TfrmRadioButtons"
                               << "edtBeschriftung"
                               << "Nr. 4711";
        QTest::newRow("choice list") << "TfrmListBox"
                                     << "edtFelder"
                                     << "Nr.#4711";
        QTest::newRow("multi-line preset") << "TfrmMehrzField"
                                           << "edtVorgabewert"
                                           << "Nr.\n4711";
    }
    void pasteIntoAnEmptiedEdit()
    {
        QFETCH(QString, form);
        QFETCH(QString, edit);
        QFETCH(QString, after);
        const std::unique_ptr<QDialog> dialog = newForm(form);
        QLineEdit *entry = editOf(*dialog, edit);
        // Three steps build the history: typing, deleting all, pasting.
        QTest::keyClicks(entry, QStringLiteral("Bestellung"));
        press(entry, QKeySequence::SelectAll);
        QTest::keyClick(entry, Qt::Key_Delete);
        QCOMPARE(entry->text(), QString());
        pasteByKey(entry, QStringLiteral("Nr.\n4711"));
        QCOMPARE(entry->text(), after);
        // Undo runs newest first: removing the paste gives empty, removing the deletion gives
        // Bestellung, removing the typing gives empty, and then nothing is left to undo.
        const QStringList steps {QString(), QStringLiteral("Bestellung"), QString()};
        for (const QString &step : steps) {
            press(entry, QKeySequence::Undo);
            QCOMPARE(entry->text(), step);
        }
        QVERIFY(!entry->isUndoAvailable());
        // Redo replays the steps oldest first and ends with the pasted text, leaving nothing to
        // redo.
        for (const QString &step : {QStringLiteral("Bestellung"), QString(), after}) {
            press(entry, QKeySequence::Redo);
            QCOMPARE(entry->text(), step);
        }
        QVERIFY(!entry->isRedoAvailable());
    }

    // An empty clipboard pasted over a selection removes it, as Qt's own edit does, as a step
    // to undo.
    void emptyClipboardRemovesTheSelection()
    {
        const std::unique_ptr<QDialog> dialog = newForm(QStringLiteral("TfrmRadioButtons"));
        QLineEdit *label = editOf(*dialog, QStringLiteral("edtBeschriftung"));
        label->setText(QStringLiteral("Bestellung Nr. 4711"));
        // Selects ' Nr. 4711', the nine characters after Bestellung.
        label->setSelection(10, 9);
        // An empty clipboard still counts as a paste: it removes the selection and leaves one step
        // to undo.
        pasteByKey(label, QString());
        QCOMPARE(label->text(), QStringLiteral("Bestellung"));
        press(label, QKeySequence::Undo);
        QCOMPARE(label->text(), QStringLiteral("Bestellung Nr. 4711"));
    }

    // While a drop-down's completion list is open, Qt's completer hands the keys to the edit
    // past its filters: a paste there follows the edit's rule too, in the main window's
    // drop-downs and in one any form gets.
    void completionListKeepsTheRule_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::newRow("form-mailer address") << "cboFormMailer";
        QTest::newRow("heading font") << "cboFontHeader";
        QTest::newRow("a drop-down of any form") << "";
    }
    void completionListKeepsTheRule()
    {
        QFETCH(QString, combo);
        TScriptedMessages messages;
        std::unique_ptr<QWidget> form;
        QComboBox *box = nullptr;
        TfrmMain *window = nullptr;
        // An empty combo name means a bare widget with an editable combo, given the input rule by
        // PrepareUserInput. Otherwise the named combo of a fresh main window is used, and the
        // window is kept as a raw pointer so its project can be read after ownership moves to
        // form.
        if (combo.isEmpty()) {
            form = std::make_unique<QWidget>();
            box = new QComboBox(form.get());
            box->setEditable(true);
            box->addItems({QStringLiteral("Arial"), QStringLiteral("Verdana")});
            PrepareUserInput(form.get());
        } else {
            auto main = std::make_unique<TfrmMain>();
            window = main.get();
            box = findControl<QComboBox>(window, qPrintable(combo));
            form = std::move(main);
        }
        // The completion popup needs a visible, exposed window to open.
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QLineEdit *edit = box->lineEdit();
        const QString item = box->itemText(0);
        QVERIFY(!item.isEmpty());
        // Typed, as a user opens it: the start of an item.
        const auto openList = [&] {
            // Selecting everything first makes the typed first letter replace the text, so the
            // edit holds one character when the list opens; the popup must be the active popup,
            // since the paste key goes to it.
            edit->selectAll();
            QTest::keyClicks(box, item.left(1));
            QTRY_VERIFY(box->completer()->popup()->isVisible());
            QCOMPARE(QApplication::activePopupWidget(), box->completer()->popup());
        };
        // The key is sent to the popup, not the edit, so the test covers the path where the
        // completer forwards keys to the edit past its own filters.
        const auto pasteIntoList = [](const QString &text) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_V, Qt::ControlModifier);
        };

        openList();
        // For an item Arial: A is typed, then 'rial\n?x=1' is pasted, giving 'Arial ?x=1' with the
        // break as a blank.
        pasteIntoList(item.mid(1) + QStringLiteral("\n?x=1"));
        QCOMPARE(edit->text(), item + QStringLiteral(" ?x=1"));
        // In the main window, the setting behind the combo must follow the pasted text.
        if (window)
            QCOMPARE(window->project().settings.text(combo), edit->text());
        // Lets queued events run so that a message posted for the paste would show up before the
        // check.
        QCoreApplication::processEvents();
        QVERIFY(messages.shown.isEmpty());

        openList();
        // Four characters past the line limit are refused whole: the edit keeps its single typed
        // letter, and the message counts the room left as the limit minus that letter.
        pasteIntoList(QString(TextLimit::kMaxLineLength + 4, QLatin1Char('a')));
        QCOMPARE(edit->text(), item.left(1));
        QTRY_COMPARE(messages.texts(), QStringList {QStringLiteral("Der eingefügte Text ist zu lang: Dieses Feld "
                                                                   "fasst höchstens 100.000 Zeichen, es ist noch "
                                                                   "Platz für 99.999 Zeichen.")});
        // Closes a popup that is still open so it does not take the keys of a later test.
        if (QWidget *list = QApplication::activePopupWidget())
            list->close();
    }

    // The field name keeps its own rule, behind the length bound: a name too long is refused
    // with a word (a name the rule refuses: see refusedPasteSaysWhy). Typing a character the
    // rule refuses stays silent.
    void nameTakesOnlyNamesWithinTheLimit()
    {
        TScriptedMessages messages;
        TfrmEinzField dialog;
        dialog.ClearAll();
        QLineEdit *name = editOf(dialog, QStringLiteral("edtName"));
        // One character past the limit into an empty name is refused by length first, so the
        // message is the length message with the whole limit free, not the name-rule message.
        pasteByKey(name, QString(TextLimit::kMaxLineLength + 1, QLatin1Char('a')));
        QCOMPARE(name->text(), QString());
        QTRY_COMPARE(messages.texts(), QStringList {QStringLiteral("Der eingefügte Text ist zu lang: Dieses Feld "
                                                                   "fasst höchstens 100.000 Zeichen, es ist noch "
                                                                   "Platz für 100.000 Zeichen.")});
        messages.clear();
        pasteByKey(name, QStringLiteral("kunde_1"));
        QCOMPARE(name->text(), QStringLiteral("kunde_1"));
        // Blank, dot and hyphen typed one by one are dropped without any message, unlike a refused
        // paste.
        QTest::keyClicks(name, QStringLiteral(" .-"));
        QCOMPARE(name->text(), QStringLiteral("kunde_1"));
        QCoreApplication::processEvents();
        QVERIFY(messages.shown.isEmpty());
    }

    // A paste or drop that is not taken, of any length, leaves the text and the selection as
    // they were and says why: the edit is full, or the text breaks the edit's own rule.
    void refusedPasteSaysWhy_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectLength");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("incoming");
        QTest::addColumn<QString>("message");
        // A label filled to its line limit with the cursor at its end; one more character cannot
        // fit.
        const QString full(TextLimit::kMaxLineLength, QLatin1Char('x'));
        const int end = int(full.size());
        // One row per way in; addRow puts the way into the row name.
        for (const char *how : {"key", "menu", "drop"})
            QTest::addRow("one character into a full label, %s", how)
                << "TfrmRadioButtons"
                << "edtBeschriftung" << full << end << 0 << how << "b" << kFull;
        QTest::newRow("name with a blank") << "TfrmEinzField"
                                           << "edtName"
                                           << "" << 0 << 0 << "key"
                                           << "kunden nummer" << kNameRule;
        QTest::newRow("name with a blank and a line break, menu") << "TfrmEinzField"
                                                                  << "edtName"
                                                                  << "" << 0 << 0 << "menu"
                                                                  << "kundennr \n"
                                                                  << kNameRule;
        // Replacing the whole selected name does not help: an umlaut is outside the name rule.
        QTest::newRow("umlaut over the selected name") << "TfrmListBox"
                                                       << "edtName"
                                                       << "kunde" << 0 << 5 << "key"
                                                       << "größe" << kNameRule;
        // A line break into a name is refused by the name rule instead of becoming a blank as in
        // other single-line edits.
        QTest::newRow("line break into the middle of a name") << "TfrmMehrzField"
                                                              << "edtName"
                                                              << "kundennr" << 5 << 0 << "key"
                                                              << "\r\n"
                                                              << kNameRule;
        QTest::newRow("name dropped with a digit first") << "TfrmRadioButtons"
                                                         << "edtName"
                                                         << "kundennr" << 5 << 3 << "drop"
                                                         << "1x" << kNameRule;
    }
    void refusedPasteSaysWhy()
    {
        QFETCH(QString, form);
        QFETCH(QString, edit);
        QFETCH(QString, before);
        QFETCH(int, selectFrom);
        QFETCH(int, selectLength);
        QFETCH(QString, how);
        QFETCH(QString, incoming);
        QFETCH(QString, message);
        TScriptedMessages messages;
        const std::unique_ptr<QDialog> dialog = newForm(form);
        QLineEdit *entry = editOf(*dialog, edit);
        // setText leaves no undo step, so the final undo check sees only what the refused text
        // might have added.
        entry->setText(before);
        QCOMPARE(entry->text(), before);
        // The cursor is set first, then the selection if there is one; setSelection leaves the
        // cursor at the selection's end, where the cursor check expects it.
        entry->setCursorPosition(selectFrom);
        if (selectLength > 0)
            entry->setSelection(selectFrom, selectLength);
        if (how == QLatin1String("key"))
            pasteByKey(entry, incoming);
        else if (how == QLatin1String("menu"))
            QVERIFY(pasteByMenu(entry, incoming));
        else
            dropText(entry, incoming);
        QVERIFY(entry->text() == before);
        // Qt reports -1 as the selection start when nothing is selected.
        QCOMPARE(entry->selectionStart(), selectLength > 0 ? selectFrom : -1);
        QCOMPARE(entry->selectionLength(), selectLength);
        QCOMPARE(entry->cursorPosition(), selectFrom + selectLength);
        QTRY_COMPARE(messages.texts(), QStringList {message});
        // Nothing came in, so there is nothing to take back.
        QCOMPARE(entry->isUndoAvailable(), false);
    }

    // A drag from another program that passes over an edit and goes on leaves its cursor and
    // selection as they were; Qt moves the cursor to show where the text would go.
    void dragPassingOverLeavesTheSelection()
    {
        const std::unique_ptr<QDialog> dialog = newForm(QStringLiteral("TfrmRadioButtons"));
        QLineEdit *label = editOf(*dialog, QStringLiteral("edtBeschriftung"));
        label->setText(QStringLiteral("Bestellung Nr. 4711"));
        // A negative length selects backwards from 14 to 10, so ' Nr.' is selected with the cursor
        // at its start.
        label->setSelection(14, -4);
        QMimeData data;
        data.setText(QStringLiteral("Anfrage"));
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &enter);
        QDragMoveEvent move(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &move);
        // While the drag is over the edit, Qt moves the cursor to the drop point and the selection
        // is gone.
        QCOMPARE(label->selectionLength(), 0);
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(label, &leave);
        // After the drag leaves, the text, the selection and the cursor are as before; the cursor
        // is back at 10 because the selection ran backwards.
        QCOMPARE(label->text(), QStringLiteral("Bestellung Nr. 4711"));
        QCOMPARE(label->selectedText(), QStringLiteral(" Nr."));
        QCOMPARE(label->cursorPosition(), 10);
    }

    // A choice list takes a paste up to a memo's limit; one past it is refused whole.
    void choiceListPastesUpToTheMemoLimit_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("drop-down") << QStringLiteral("TfrmListBox");
        QTest::newRow("radio buttons") << QStringLiteral("TfrmRadioButtons");
    }
    void choiceListPastesUpToTheMemoLimit()
    {
        QFETCH(QString, form);
        TScriptedMessages messages;
        const std::unique_ptr<QDialog> dialog = newForm(form);
        QLineEdit *values = editOf(*dialog, QStringLiteral("edtFelder"));
        // Set, not pasted: a paste of millions of characters takes Qt's edit seconds.
        const QString given = QString(TextLimit::kMaxMemoLength - 3, QLatin1Char('a'));
        values->setText(given);
        QVERIFY(values->text() == given);
        values->end(false);
        // Converted, this is '#1#2', four characters for three of room, so the whole paste is
        // refused rather than cut short.
        pasteByKey(values, QStringLiteral("\n1\r\n2"));
        QVERIFY(values->text() == given);
        QTRY_COMPARE(messages.texts(), QStringList {QStringLiteral("Der eingefügte Text ist zu lang: Dieses Feld "
                                                                   "fasst höchstens 10.000.000 Zeichen, es ist "
                                                                   "noch Platz für 3 Zeichen.")});
        messages.clear();
        // '1\n2' becomes '1#2', exactly three characters, which fills the edit to the memo limit.
        pasteByKey(values, QStringLiteral("1\n2"));
        QVERIFY(values->text() == given + QStringLiteral("1#2"));
        QCOMPARE(values->text().size(), TextLimit::kMaxMemoLength);
        QCoreApplication::processEvents();
        QVERIFY(messages.shown.isEmpty());
    }

    // A choice list holds as much as a memo; other entries of the same dialogs a single line's
    // worth. The option dialog's preset follows the kind of option it edits.
    void choiceListsHoldAsMuchAsAMemo()
    {
        TScriptedMessages messages;
        TfrmRadioButtons radio;
        radio.ClearAll();
        QLineEdit *values = editOf(radio, QStringLiteral("edtFelder"));
        // Each repeat has eight characters, so the list is as long as kMaxLineLength when that
        // limit divides by eight; a paste taken beyond it shows the list's limit is the memo's.
        const QString longList = QStringLiteral("Eintrag#").repeated(int(TextLimit::kMaxLineLength / 8));
        values->setText(longList);
        values->end(false);
        pasteByKey(values, QStringLiteral("noch einer"));
        QCOMPARE(values->text(), longList + QStringLiteral("noch einer"));
        QLineEdit *label = editOf(radio, QStringLiteral("edtBeschriftung"));
        // One character of room: the two-character paste is refused whole, so the length stays the
        // same and one message appears.
        label->setText(QString(TextLimit::kMaxLineLength - 1, QLatin1Char('x')));
        label->end(false);
        pasteByKey(label, QStringLiteral("yz"));
        QCOMPARE(label->text().size(), TextLimit::kMaxLineLength - 1);
        QTRY_COMPARE(messages.shown.size(), 1);
        messages.clear();

        // A selection's list takes as much; a paste that would pass a memo's limit is refused.
        // (Loaded, a list that long is shown read-only: tst_longchoicelist.)
        TfrmEditArtikelOption optionDialog;
        // Only the option's type code and a long preset are used; this option is never loaded into
        // the dialog.
        TSelectOption selection;
        selection.defaultWert = QString(TextLimit::kMaxMemoLength - 2, QLatin1Char('a'));
        optionDialog.ClearAll(selection.typ());
        QLineEdit *preset = editOf(optionDialog, QStringLiteral("edtVorgabe"));
        preset->setText(selection.defaultWert);
        QCOMPARE(preset->text().size(), selection.defaultWert.size());
        preset->end(false);
        pasteByKey(preset, QStringLiteral("abc"));
        QCOMPARE(preset->text().size(), selection.defaultWert.size());
        QTRY_COMPARE(messages.texts(), QStringList {QStringLiteral("Der eingefügte Text ist zu lang: Dieses Feld "
                                                                   "fasst höchstens 10.000.000 Zeichen, es ist "
                                                                   "noch Platz für 2 Zeichen.")});
        messages.clear();
        TInputOption input;
        input.defaultWert = QStringLiteral("Ihr Text");
        // Loading an input option sets the preset to the line limit, and ClearAll for the
        // selection kind sets it back to the memo limit.
        optionDialog.LoadFromObject(input);
        QCOMPARE(preset->text(), input.defaultWert);
        QCOMPARE(preset->maxLength(), int(TextLimit::kMaxLineLength));
        optionDialog.ClearAll(selection.typ());
        QCOMPARE(preset->maxLength(), int(TextLimit::kMaxMemoLength));
    }

    // The article dialog tells the option dialog which kind of option it edits: new from the
    // menu or one of the article's.
    void optionPresetFollowsTheKind()
    {
        TfrmEditArtikelOption optionDialog;
        // The article dialog is built on the option dialog it opens for its options; myField is
        // the article that receives them.
        TfrmArtikel articleDialog(optionDialog);
        TArtikelField article;
        articleDialog.ClearAll();
        articleDialog.myField = &article;
        // Queues the answer for the next dialog the runner executes: paste at the preset's end,
        // then OK. It must be queued before the menu item or button that opens the dialog.
        const auto pasteAndOk = [](const QString &pasted) {
            TDialogRunner::setNextAnswer([pasted](QDialog &d) {
                QLineEdit *preset = editOf(d, QStringLiteral("edtVorgabe"));
                preset->end(false);
                pasteByKey(preset, pasted);
                d.done(QDialog::Accepted);
            });
        };
        const auto menuItem = [&](const char *name) { return findControl<QAction>(articleDialog.mnuOption(), name); };
        pasteAndOk(QStringLiteral("S\nM\r\nL"));
        menuItem("Auswahlfeld")->trigger();
        pasteAndOk(QStringLiteral("Ihr\nText"));
        menuItem("Eingabefeld")->trigger();
        // The options are added to the article in the order the menu items were used.
        QCOMPARE(article.listOptionen.size(), size_t(2));
        QCOMPARE(article.listOptionen[0]->defaultWert, QStringLiteral("S#M#L"));
        QCOMPARE(article.listOptionen[1]->defaultWert, QStringLiteral("Ihr Text"));

        auto *grid = findControl<QTableWidget>(&articleDialog, "lstOptionen");
        auto *edit = findControl<QPushButton>(&articleDialog, "btEdit");
        // Editing works on the grid's current row, so each row is selected before btEdit is
        // clicked.
        grid->setCurrentCell(0, 0);
        pasteAndOk(QStringLiteral("\nXL"));
        edit->click();
        grid->setCurrentCell(1, 0);
        pasteAndOk(QStringLiteral("\nhier"));
        edit->click();
        QCOMPARE(article.listOptionen[0]->defaultWert, QStringLiteral("S#M#L#XL"));
        QCOMPARE(article.listOptionen[1]->defaultWert, QStringLiteral("Ihr Text hier"));
        // No queued answer is left, so every trigger and click did run the option dialog.
        QCOMPARE(TDialogRunner::pendingAnswers(), 0);
    }

    // The main window's settings take a line break as a blank: no hidden header in a mail.
    void mailSubjectTakesABlank()
    {
        TScriptedMessages messages;
        TfrmMain w;
        QLineEdit *subject = findControl<QLineEdit>(&w, "edtBetreff");
        subject->clear();
        // The CRLF becomes one blank, so the second part stays within the subject instead of
        // starting a line of its own.
        pasteByKey(subject, QStringLiteral("Bestellung\r\nBcc: spam@example.com"));
        QCOMPARE(subject->text(), QStringLiteral("Bestellung Bcc: spam@example.com"));
        // The project's setting takes the edited subject as it is shown.
        QCOMPARE(w.project().settings.text(QStringLiteral("edtBetreff")), subject->text());
    }

    // The middle button pastes the selection where it is pressed, by the edit's rule, and
    // never over a selection, also when Shift stretched it there. Run on a platform with a
    // selection (X11); the offscreen platform has none.
    void middleButtonPastesTheSelection_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selectLength");
        QTest::addColumn<bool>("shiftAtTheEnd");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("message");
        QTest::newRow("choice list") << "edtFelder"
                                     << "" << 0 << false << "a\nb"
                                     << "a#b"
                                     << "";
        QTest::newRow("label") << "edtBeschriftung"
                               << "" << 0 << false << "a\nb"
                               << "a b"
                               << "";
        // With Anfang selected and a Shift click near the right end, the text goes in at the
        // click, after Ende, and the selected Anfang stays.
        QTest::newRow("Shift: at the click, nothing replaced") << "edtBeschriftung"
                                                               << "Anfang Ende" << 6 << true << "X"
                                                               << "Anfang EndeX"
                                                               << "";
        const QString full(TextLimit::kMaxLineLength, QLatin1Char('x'));
        QTest::newRow("one character into a full label")
            << "edtBeschriftung" << full << 0 << false << "b" << full << kFull;
    }
    void middleButtonPastesTheSelection()
    {
        // The test is skipped, not failed, where the clipboard has no selection mode.
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no selection to paste");
        QFETCH(QString, edit);
        QFETCH(QString, before);
        QFETCH(int, selectLength);
        QFETCH(bool, shiftAtTheEnd);
        QFETCH(QString, selection);
        QFETCH(QString, after);
        QFETCH(QString, message);
        TScriptedMessages messages;
        TfrmRadioButtons radio;
        radio.ClearAll();
        radio.show();
        QVERIFY(QTest::qWaitForWindowExposed(&radio));
        QLineEdit *entry = editOf(radio, edit);
        entry->setText(before);
        entry->setSelection(0, selectLength);
        // The middle button pastes from the selection clipboard, not from the ordinary one.
        QGuiApplication::clipboard()->setText(selection, QClipboard::Selection);
        // Clicks 4 pixels in from the left edge, or from the right edge with Shift, halfway down
        // the edit.
        const QPoint at(shiftAtTheEnd ? entry->width() - 4 : 4, entry->height() / 2);
        QTest::mouseClick(entry, Qt::MiddleButton, shiftAtTheEnd ? Qt::ShiftModifier : Qt::NoModifier, at);
        QVERIFY(entry->text() == after);
        if (message.isEmpty()) {
            QCoreApplication::processEvents();
            QVERIFY(messages.shown.isEmpty());
        } else {
            QTRY_COMPARE(messages.texts(), QStringList {message});
        }
    }
};

// QTEST_MAIN supplies main, which creates the QApplication that the dialogs, clipboard and popups
// need and runs each private slot as a test.
QTEST_MAIN(TestPastedText)
#include "tst_pastedtext.moc"
