#include "common/Controls.h"
#include "common/IncomingText.h"
#include "common/ScriptedMessages.h"
#include "dialogs/EditArtikelOptionDlg.h"
#include "dialogs/ListBoxDlg.h"
#include "dialogs/RadioButtonsDlg.h"
#include "model/DropDownField.h"
#include "model/InputOption.h"
#include "model/RadioField.h"
#include "model/SelectOption.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/EditReach.h"
#include "shared/tools/TarvPlatform.h"

#include <QLineEdit>
#include <QTest>
#include <QTextLayout>

#include <functional>
#include <memory>

namespace {

// A choice list's dialog, loaded and read back as its command does.
struct ListDialog
{
    std::unique_ptr<QDialog> dialog;
    QLineEdit *edit = nullptr;
    std::function<void(const QString &)> load;
    std::function<QString()> saved;
    std::function<void()> clear;
};

template <typename Dialog, typename Field> ListDialog fieldDialog()
{
    auto dialog = std::make_unique<Dialog>();
    Dialog *d = dialog.get();
    ListDialog out;
    out.edit = findControl<QLineEdit>(d, "edtFelder");
    out.load = [d](const QString &list) {
        Field field;
        field.Name = QStringLiteral("auswahl");
        field.Felder = list;
        d->LoadFromObject(field);
    };
    out.saved = [d] {
        Field field;
        d->SaveToObject(field);
        return field.Felder;
    };
    out.clear = [d] { d->ClearAll(); };
    out.dialog = std::move(dialog);
    return out;
}

ListDialog optionDialog()
{
    auto dialog = std::make_unique<TfrmEditArtikelOption>();
    TfrmEditArtikelOption *d = dialog.get();
    ListDialog out;
    out.edit = findControl<QLineEdit>(d, "edtVorgabe");
    out.load = [d](const QString &list) {
        TSelectOption option;
        option.beschriftung = QStringLiteral("Größe");
        option.defaultWert = list;
        d->LoadFromObject(option);
    };
    out.saved = [d] {
        TSelectOption option;
        d->SaveToObject(option);
        return option.defaultWert;
    };
    out.clear = [d] { d->ClearAll(TSelectOption().typ()); };
    out.dialog = std::move(dialog);
    return out;
}

ListDialog listDialog(const QString &kind)
{
    if (kind == QLatin1String("radio"))
        return fieldDialog<TfrmRadioButtons, TRadioField>();
    if (kind == QLatin1String("drop-down"))
        return fieldDialog<TfrmListBox, TDropDownField>();
    return optionDialog();
}

// Every way a user could change the list: typing at its end and its start, deleting, cutting,
// pasting (key, menu, drop, input method) and undo.
void tryToChange(QLineEdit *edit)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QStringLiteral("neu"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    pasteByKey(edit, QStringLiteral("eingefügt"));
    pasteByMenu(edit, QStringLiteral("eingefügt"));
    dropText(edit, QStringLiteral("fallen gelassen"));
    commitInput(edit, QStringLiteral("ü"));
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 3, edit->height() / 2));
    QTest::keyClicks(edit, QStringLiteral("x"));
}

const QString kOpeningNotice = QStringLiteral("Die Liste unter „%1“ ist mit 2.000.000 Zeichen zu lang, um hier ganz "
                                              "angezeigt zu werden (sichtbar sind etwa die ersten %2 Zeichen). Sie "
                                              "ist darum hier schreibgeschützt und bleibt mit OK unverändert.\n"
                                              "Zum Kürzen kopieren Sie die Liste mit Strg+A und Strg+C, kürzen sie in "
                                              "einem Texteditor und fügen sie in %3 ein.");

} // namespace

// A choice list longer than its single-line edit can show is shown read-only, with a word on
// opening; a list it can show stays editable.
class TestLongChoiceList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // The measure never promises more than Qt lays out on the edit's one line, and for a Latin
    // list it is close to it. A large font keeps the texts short enough to lay out here.
    void shownLengthStaysWithinTheLine_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<double>("least");
        QTest::newRow("entries with blanks") << QStringLiteral("Eintrag 1#") << 0.98;
        QTest::newRow("umlauts") << QStringLiteral("Größe XL#Übergröße#") << 0.97;
        QTest::newRow("no place to break") << QStringLiteral("a") << 0.98;
        QTest::newRow("kerned pairs") << QStringLiteral("AVAWTeTo#") << 0.8;
        QTest::newRow("Arabic") << QStringLiteral("مرحبا بالعالم#") << 0.5;
        QTest::newRow("Japanese") << QStringLiteral("日本語のテキスト#") << 0.97;
        QTest::newRow("emoji, surrogate pairs") << QStringLiteral("😀👍#") << 0.97;
        QTest::newRow("tabs") << QStringLiteral("a\tb#") << 0.5;
        QTest::newRow("line breaks shown as blanks") << QStringLiteral("Post\r\nKurier\r\n") << 0.97;
    }

    void shownLengthStaysWithinTheLine()
    {
        QFETCH(QString, piece);
        QFETCH(double, least);
        QLineEdit edit;
        QFont font = edit.font();
        font.setPixelSize(400);
        edit.setFont(font);
        const QString text = piece.repeated(int(60000 / piece.size()));

        // The edit's own layout: control characters but the tab drawn as blanks, one line.
        QString shown = text;
        for (QChar &c : shown)
            if (c.unicode() < 0x20 && c != u'\t')
                c = u' ';
        QTextLayout layout(shown, font);
        QTextOption option;
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        QVERIFY2(line.textLength() < text.size(), "the text must be too long for one line");

        const qsizetype measured = EditReach::shownLength(&edit, text);
        QVERIFY2(measured <= line.textLength(),
                 qPrintable(QStringLiteral("%1 > %2").arg(measured).arg(line.textLength())));
        QVERIFY2(measured >= least * line.textLength(),
                 qPrintable(QStringLiteral("%1 of %2").arg(measured).arg(line.textLength())));
        const QString fitting = text.left(measured);
        QCOMPARE(EditReach::shownLength(&edit, fitting), fitting.size());
    }

    void tooLongListIsReadOnly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("newPlace");
        QTest::newRow("radio buttons") << "radio"
                                       << "Werte"
                                       << "ein neues Feld";
        QTest::newRow("drop-down") << "drop-down"
                                   << "Werte"
                                   << "ein neues Feld";
        QTest::newRow("selection option") << "option"
                                          << "Vorgabewert"
                                          << "eine neue Option";
    }

    void tooLongListIsReadOnly()
    {
        QFETCH(QString, kind);
        QFETCH(QString, label);
        QFETCH(QString, newPlace);
        TScriptedMessages messages;
        ListDialog d = listDialog(kind);
        // 2,000,000 characters, one entry per line as earlier releases saved them.
        const QString longList = QStringLiteral("Eintrag Nummer 1234\r\n").repeated(95238) + QStringLiteral("#x");
        QCOMPARE(longList.size(), 2000000);
        const qsizetype shown = EditReach::shownLength(d.edit, longList);
        QVERIFY(shown > 1000000 && shown < 2000000);

        d.load(longList);
        QVERIFY(d.edit->isReadOnly());
        // Nothing is said before the dialog is on screen.
        QCoreApplication::processEvents();
        QCOMPARE(messages.texts(), QStringList());
        TDialogRunner::setNextAnswer([&](QDialog &dialog) {
            QTRY_COMPARE(messages.texts(),
                         QStringList {kOpeningNotice.arg(label, QLocale(QLocale::German).toString(shown / 1000 * 1000),
                                                         newPlace)});
            messages.clear();
            tryToChange(d.edit);
            QCOMPARE(d.edit->text(), longList);
            // The refused paste says why.
            QTRY_VERIFY(!messages.shown.isEmpty());
            QVERIFY(messages.texts().first().startsWith(QStringLiteral("Der eingefügte Text wurde nicht übernommen")));
            dialog.done(QDialog::Accepted);
        });
        QCOMPARE(TDialogRunner::Exec(*d.dialog), int(QDialog::Accepted));
        QCOMPARE(d.saved(), longList);

        // Opened again with a short list, it takes input; nothing more is said.
        messages.clear();
        d.load(QStringLiteral("S#M"));
        TDialogRunner::setNextAnswer([&](QDialog &dialog) {
            QVERIFY(!d.edit->isReadOnly());
            d.edit->setFocus();
            QTest::keyClick(d.edit, Qt::Key_End);
            QTest::keyClicks(d.edit, QStringLiteral("#L"));
            dialog.done(QDialog::Accepted);
        });
        QCOMPARE(TDialogRunner::Exec(*d.dialog), int(QDialog::Accepted));
        QCOMPARE(d.saved(), QStringLiteral("S#M#L"));
        QCoreApplication::processEvents();
        QCOMPARE(messages.texts(), QStringList());

        // So does a new, empty one after a long list.
        d.load(longList);
        d.clear();
        QVERIFY(!d.edit->isReadOnly());
        d.dialog->show();
        QCoreApplication::processEvents();
        QCOMPARE(messages.texts(), QStringList());
        d.dialog->hide();
    }

    // A list that a paste, a drop or a key makes too long to show turns read-only at once, with a
    // word, from its start; Ctrl+Z takes back just that change (not the keys typed before it) and
    // the list takes input again.
    void listMadeTooLongByAnEdit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("how");
        QTest::newRow("radio, paste") << "radio"
                                      << "paste";
        QTest::newRow("drop-down, drop") << "drop-down"
                                         << "drop";
        QTest::newRow("selection option, keys") << "option"
                                                << "keys";
    }

    void listMadeTooLongByAnEdit()
    {
        QFETCH(QString, kind);
        QFETCH(QString, how);
        TScriptedMessages messages;
        ListDialog d = listDialog(kind);
        d.clear();
        const QString entries = QStringLiteral("Eintrag#").repeated(200000);
        const QString fitting = entries.left(EditReach::shownLength(d.edit, entries) - 40);
        QVERIFY(fitting.size() < entries.size());
        d.load(fitting);
        QVERIFY(!d.edit->isReadOnly());
        QString undone;
        TDialogRunner::setNextAnswer([&](QDialog &dialog) {
            d.edit->setFocus();
            QTest::keyClick(d.edit, Qt::Key_End);
            // Typed first, in the same run of keys.
            QTest::keyClicks(d.edit, QStringLiteral("ab"));
            const QString typed = fitting + QStringLiteral("ab");
            QString added = QStringLiteral("neu#").repeated(100);
            undone = typed;
            if (how == QLatin1String("keys")) {
                // Typing stops at the key that makes the list too long.
                const QString keys = QStringLiteral("Eintrag#").repeated(10);
                qsizetype tooLong = 1;
                while (EditReach::shownLength(d.edit, typed + keys.left(tooLong)) == typed.size() + tooLong)
                    ++tooLong;
                QVERIFY(tooLong > 1 && tooLong < keys.size());
                added = keys.left(tooLong);
                undone = typed + keys.left(tooLong - 1);
                QTest::keyClicks(d.edit, keys);
            } else if (how == QLatin1String("paste")) {
                pasteByKey(d.edit, added);
            } else {
                dropText(d.edit, added, QPoint(d.edit->width() - 3, d.edit->height() / 2));
            }
            QVERIFY(d.edit->isReadOnly());
            QCOMPARE(d.edit->text().size(), typed.size() + added.size());
            QCOMPARE(d.edit->cursorPosition(), 0);
            QCOMPARE(d.edit->selectedText(), QString());
            QTRY_COMPARE(messages.shown.size(), 1);
            QVERIFY2(messages.texts().first().contains(QStringLiteral(" ist jetzt mit ")),
                     qPrintable(messages.texts().first()));
            QVERIFY(messages.texts().first().contains(QStringLiteral("Strg+Z nimmt die letzte Änderung zurück")));
            QCOMPARE(d.edit->cursorPosition(), 0);
            // No key reaches the list unseen; Ctrl+Z takes the change back.
            QTest::keyClicks(d.edit, QStringLiteral("abc"));
            QCOMPARE(d.edit->text().size(), typed.size() + added.size());
            QTest::keyClick(d.edit, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(d.edit->text(), undone);
            QVERIFY(!d.edit->isReadOnly());
            QCoreApplication::processEvents();
            QCOMPARE(messages.shown.size(), 1);
            dialog.done(QDialog::Accepted);
        });
        QCOMPARE(TDialogRunner::Exec(*d.dialog), int(QDialog::Accepted));
        QCOMPARE(d.saved(), undone);
    }

    // The notice is told once per opening: a list loaded again before the dialog is shown, or
    // a short one in its place, leaves no earlier word behind.
    void noticeOncePerOpening()
    {
        TScriptedMessages messages;
        ListDialog d = listDialog(QStringLiteral("radio"));
        const QString longList = QStringLiteral("Eintrag#").repeated(250000);
        d.load(longList);
        d.load(longList);
        d.dialog->show();
        QTRY_COMPARE(messages.shown.size(), 1);
        d.dialog->hide();
        d.load(longList);
        d.load(QStringLiteral("kurz"));
        d.dialog->show();
        QCoreApplication::processEvents();
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(!d.edit->isReadOnly());
        d.dialog->hide();
    }

    // A preset of a free-text option is a single line's worth: always editable, never a notice.
    void inputOptionIsEditable()
    {
        TScriptedMessages messages;
        TfrmEditArtikelOption dialog;
        TSelectOption selection;
        selection.defaultWert = QStringLiteral("Eintrag#").repeated(250000);
        dialog.LoadFromObject(selection);
        auto *preset = findControl<QLineEdit>(&dialog, "edtVorgabe");
        QVERIFY(preset->isReadOnly());
        TInputOption input;
        input.defaultWert = QStringLiteral("Ihr Text");
        dialog.LoadFromObject(input);
        QVERIFY(!preset->isReadOnly());
        dialog.show();
        QCoreApplication::processEvents();
        QCOMPARE(messages.texts(), QStringList());
        dialog.hide();
    }
};

QTEST_MAIN(TestLongChoiceList)
#include "tst_longchoicelist.moc"
