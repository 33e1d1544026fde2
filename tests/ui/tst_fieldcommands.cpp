/*
 * Tests the main window's field commands end to end. Each case builds a fresh window and queues
 * scripted dialog answers through TDialogRunner. It then fires a command by menu action, button,
 * pop-up item, double click or direct call, and checks the project's field list, the grid, the
 * reopened file and the generated page. TScriptedMessages gathers message texts, so a case can
 * require none or exactly one. Field states are compared through the XML the fields write, so two
 * states count as equal when their bytes are.
 */
#include "common/Controls.h"
#include "common/ScriptedMessages.h"
#include "dialogs/CalenderDlg.h"
#include "dialogs/CheckBoxDlg.h"
#include "dialogs/DialogSet.h"
#include "dialogs/EinzFieldDlg.h"
#include "dialogs/FieldDialog.h"
#include "dialogs/FileUploadDlg.h"
#include "dialogs/ListBoxDlg.h"
#include "dialogs/MehrzFieldDlg.h"
#include "dialogs/PassFieldDlg.h"
#include "dialogs/RadioButtonsDlg.h"
#include "dialogs/ZwTextDlg.h"
#include "main/FieldCommands.h"
#include "main/ListCommands.h"
#include "main/PageOutput.h"
#include "main/ProjectCommands.h"
#include "main/mainFrm.h"
#include "model/CalField.h"
#include "model/CheckBoxField.h"
#include "model/EinzField.h"
#include "model/FormField.h"
#include "model/RadioField.h"
#include "model/ZwField.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/XmlElement.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Object names of the new-field actions in the order the menu must show them; other cases pair
// index i with the i-th class name or the i-th dialog, so the order matters.
const QStringList kNewItems {"EinzeiligesTextfeld1", "Passwordfeld", "MehrzeiligesTextfeld1",
                             "ListeDropdownFeld1",   "CheckBox1",    "RadioButtons1",
                             "DateiUploadFeld1",     "Zwischentext1"};

// Lets the field write itself into a fresh "item" element, so the bytes can be compared before and
// after an edit.
QByteArray xmlOf(const TFormField &field)
{
    TXmlElement item(QStringLiteral("item"));
    field.SetXMLNode(item);
    return XmlDocument::toBytes(item);
}

// Appends each field's XML and a newline in list order, so a change or reorder of any field
// changes the result; an empty project gives empty bytes.
QByteArray xmlOf(const TProject &project)
{
    QByteArray all;
    for (const auto &field : project.ListField)
        all += xmlOf(*field) + '\n';
    return all;
}

// Shorthand for findControl; the default QWidget type is enough when only enabled state or
// position is checked.
template <typename T = QWidget> T *control(QWidget &w, const char *name)
{
    return findControl<T>(&w, name);
}

// Answers the next dialog: a name (when it has a name edit) and a label, then OK or Cancel.
void answer(const QString &name, const QString &label, bool ok = true)
{
    // The lambda captures by value because it runs later, when the next dialog opens; each control
    // is filled only if the dialog has a child of that object name, so one helper can answer the
    // dialog of every field kind.
    TDialogRunner::setNextAnswer([name, label, ok](QDialog &d) {
        if (auto *edit = d.findChild<QLineEdit *>(QStringLiteral("edtName")))
            edit->setText(name);
        if (auto *edit = d.findChild<QLineEdit *>(QStringLiteral("edtBeschriftung")))
            edit->setText(label);
        if (auto *edit = d.findChild<QLineEdit *>(QStringLiteral("edtFelder")))
            edit->setText(QStringLiteral("ja#nein"));
        if (auto *memo = d.findChild<QPlainTextEdit *>(QStringLiteral("edtZwischentext")))
            memo->setPlainText(label);
        d.done(ok ? QDialog::Accepted : QDialog::Rejected);
    });
}

} // namespace

// The field commands of the main window: new fields of every kind, edit, and what they leave
// in the grid, the project file and the page.
class TestFieldCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Showing the window lets controls report as visible and receive mouse events; the unique_ptr
    // destroys the window at the end of each case.
    static std::unique_ptr<TfrmMain> makeWindow()
    {
        auto w = std::make_unique<TfrmMain>();
        w->show();
        return w;
    }

    static QMenu *popupNew(TfrmMain &w) { return w.findChild<QMenu *>(QStringLiteral("PopupNew")); }

    // The checks that follow each call rely on the command and its dialog having finished by the
    // time trigger returns.
    static void newField(TfrmMain &w, const QString &item) { popupNew(w)->findChild<QAction *>(item)->trigger(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Redirects application-folder lookups to the test resources, so the window finds its
        // files in every case.
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
    }

    void cleanup()
    {
        // The count is read before clearing, so a leftover answer never leaks into the next case,
        // even when the comparison then fails.
        const int unused = TDialogRunner::pendingAnswers();
        TDialogRunner::clearAnswers();
        QCOMPARE(unused, 0);
    }

    // The hidden calendar item and the calendar branch of edit, each with a dialog of its own.
    void calendarFieldIsMadeAndEditedInItsOwnDialog()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        // The first attempt is cancelled, and the list must stay empty.
        answer(QStringLiteral("datum"), QStringLiteral("Lieferdatum"), false);
        newField(*w, QStringLiteral("mnuKalenderFeld"));
        QVERIFY(w->project().ListField.empty());

        // This answer asserts the dialog's class, because answer() would fill any dialog that
        // happened to open.
        TDialogRunner::setNextAnswer([](QDialog &d) {
            QVERIFY(qobject_cast<TfrmCalender *>(&d));
            d.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("datum"));
            d.done(QDialog::Accepted);
        });
        newField(*w, QStringLiteral("mnuKalenderFeld"));
        QCOMPARE(w->project().ListField.size(), size_t(1));
        QVERIFY(dynamic_cast<TCalField *>(w->project().ListField[0].get()));

        QString shownName;
        TDialogRunner::setNextAnswer([&shownName](QDialog &d) {
            QVERIFY(qobject_cast<TfrmCalender *>(&d));
            shownName = d.findChild<QLineEdit *>(QStringLiteral("edtName"))->text();
            d.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("termin"));
            d.done(QDialog::Accepted);
        });
        // The dialog must first show the stored name "datum", and OK must then rename the field at
        // index 0.
        w->fieldCommands().editField(0);
        QCOMPARE(shownName, QStringLiteral("datum"));
        QCOMPARE(w->project().ListField[0]->Name, QStringLiteral("termin"));
        QVERIFY(messages.texts().isEmpty());
    }

    // "Neu" offers the eight kinds at the mouse; the calendar stays hidden. New and edit are live.
    void commandsAreOffered()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        QMenu *menu = popupNew(*w);
        QStringList offered;
        // Only visible and enabled actions count, so the hidden calendar item drops out and the
        // list must equal kNewItems exactly.
        for (const QAction *a : menu->actions())
            if (a->isVisible() && a->isEnabled())
                offered << a->objectName();
        QCOMPARE(offered, kNewItems);
        QVERIFY(!menu->findChild<QAction *>(QStringLiteral("mnuKalenderFeld"))->isVisible());
        QVERIFY(control(*w, "sbNew")->isEnabled());
        QVERIFY(control(*w, "sbEditField")->isEnabled());
        auto *popupFelder = w->findChild<QMenu *>(QStringLiteral("PopupFelder"));
        for (int i : {0, 1, 2})
            QVERIFY(popupFelder->actions().at(i)->isEnabled());

        QTest::mouseClick(control(*w, "sbNew"), Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        // Either test passes, because the window system may move the menu away from the exact
        // cursor point.
        QVERIFY(menu->geometry().contains(QCursor::pos()) || menu->pos() == QCursor::pos());
        menu->hide();
    }

    // One field of every kind: Cancel creates nothing, OK appends the field of the item's
    // class; then save, open and compare, and the page has a row for each field.
    void newFieldsOfEveryKind()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        TProject &p = w->project();
        auto *grid = control<QTableWidget>(*w, "itemList");
        const QStringList classes {"TEinzField",     "TPassField",  "TMehrzField", "TDropDownField",
                                   "TCheckBoxField", "TRadioField", "TFileField",  "TZwField"};
        for (int i = 0; i < kNewItems.size(); ++i) {
            const QString name = QStringLiteral("feld%1").arg(i);
            // For each kind, Cancel comes first: the size must still be i, and the OK that follows
            // must add exactly one field.
            answer(name, QStringLiteral("Neu ") + name, false);
            newField(*w, kNewItems[i]);
            QCOMPARE(int(p.ListField.size()), i);

            answer(name, QStringLiteral("Feld ") + name);
            newField(*w, kNewItems[i]);
            QCOMPARE(int(p.ListField.size()), i + 1);
            const TFormField &field = *p.ListField.back();
            QCOMPARE(field.typName(), classes[i]);
            QCOMPARE(field.Beschriftung, QStringLiteral("Feld ") + name);
            QCOMPARE(grid->rowCount(), i + 1);
            // Column 1 of the new row shows the field's label.
            QCOMPARE(grid->item(i, 1)->text(), field.Beschriftung);
        }
        QVERIFY(messages.texts().isEmpty());
        // Index 4 is CheckBox1; a new check box gets "X" as its default value.
        QCOMPARE(static_cast<const TCheckBoxField &>(*p.ListField[4]).Vorgabewert, QStringLiteral("X"));

        const QString file = m_dir.filePath(QStringLiteral("felder.kmo"));
        // Save, clear, then reopen. The reopened XML must match the XML from before FileNew; it is
        // compared as strings so a failure prints readable text.
        QCOMPARE(w->commands().FileSave(file), TProjectCommands::SaveResult::Saved);
        const QByteArray before = xmlOf(p);
        w->commands().FileNew();
        QVERIFY(p.ListField.empty());
        QVERIFY(w->commands().OpenFile(file));
        QCOMPARE(QString::fromUtf8(xmlOf(p)), QString::fromUtf8(before));
        QCOMPARE(grid->rowCount(), 8);

        const QString page = TPageOutput::generatePage(p);
        // Only the first seven kinds are checked by a name attribute; the eighth, the Zwischentext
        // item, is found by its label text.
        for (int i = 0; i < 7; ++i)
            QVERIFY2(page.contains(QStringLiteral("name=\"feld%1\"").arg(i)), qPrintable(kNewItems[i]));
        QVERIFY(page.contains(QStringLiteral("Feld feld7")));
    }

    // Edit by button, pop-up item and double click: the dialog of the field's kind shows the
    // field with its index; OK writes back, Cancel leaves the field as it was.
    // A grid cell shows the start of a long text, as the grid lays out a cell's whole text
    // whenever it draws it; the field keeps its text.
    void gridShowsTheStartOfALongText()
    {
        auto w = makeWindow();
        TProject &p = w->project();
        // Lengths 1000 and 1001 straddle the cut. The 1000-character label shows whole, while the
        // 1001-character one shows its first 1000 characters plus U+2026, and the field itself
        // keeps all 1001.
        for (const qsizetype length : {1000, 1001}) {
            auto heading = std::make_unique<TZwField>();
            heading->Beschriftung = QString(length, QLatin1Char('x'));
            p.ListField.push_back(std::move(heading));
        }
        // Fields pushed straight into the list bypass the commands, so the grid has to be
        // refreshed by hand.
        w->UpDateGrid();
        auto *grid = control<QTableWidget>(*w, "itemList");
        QCOMPARE(grid->item(0, 1)->text(), QString(1000, QLatin1Char('x')));
        QCOMPARE(grid->item(1, 1)->text(), QString(1000, QLatin1Char('x')) + QChar(0x2026));
        QCOMPARE(p.ListField[1]->Beschriftung.size(), 1001);
    }

    void editField_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("ok");
        // Six rows: each of the three ways once with OK and once with Cancel.
        for (const char *way : {"button", "popup", "double click"}) {
            QTest::addRow("%s, OK", way) << QString::fromLatin1(way) << true;
            QTest::addRow("%s, Cancel", way) << QString::fromLatin1(way) << false;
        }
    }
    void editField()
    {
        QFETCH(QString, way);
        QFETCH(bool, ok);
        TScriptedMessages messages;
        auto w = makeWindow();
        TProject &p = w->project();
        // Three radio fields put the edited one in the middle, at index 1, so an edit of the first
        // or last row cannot pass.
        for (const char *name : {"kunde", "anrede", "plz"}) {
            auto f = std::make_unique<TRadioField>();
            f->Name = QString::fromLatin1(name);
            f->Felder = QStringLiteral("Herr#Frau");
            f->Cookie = true;
            p.ListField.push_back(std::move(f));
        }
        w->UpDateGrid();
        // Snapshot of the target field, which the Cancel rows compare against.
        const QByteArray before = xmlOf(*p.ListField[1]);
        auto *grid = control<QTableWidget>(*w, "itemList");
        grid->setCurrentCell(1, 0);

        // -2 differs from -1 and from every valid index, so a dialog that never opens fails the
        // index check.
        int feldNr = -2;
        QString shownName;
        TDialogRunner::setNextAnswer([&](QDialog &d) {
            feldNr = static_cast<TFieldDialog &>(d).feldNr;
            shownName = d.findChild<QLineEdit *>(QStringLiteral("edtName"))->text();
            // The name is set to the field's own current name, so only the option text differs
            // from the stored field.
            d.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("anrede"));
            d.findChild<QLineEdit *>(QStringLiteral("edtFelder"))->setText(QStringLiteral("Herr#Frau#Divers"));
            d.done(ok ? QDialog::Accepted : QDialog::Rejected);
        });
        if (way == QLatin1String("button")) {
            QTest::mouseClick(control(*w, "sbEditField"), Qt::LeftButton);
        } else if (way == QLatin1String("popup")) {
            w->findChild<QMenu *>(QStringLiteral("PopupFelder"))->actions().at(1)->trigger();
        } else {
            auto *tabs = control<QTabWidget>(*w, "PageControl1");
            // The double-click path needs the grid's tab current and the window exposed, so the
            // cell has an on-screen rectangle to click.
            tabs->setCurrentWidget(control(*w, "ts2"));
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            const QRect cell = grid->visualItemRect(grid->item(1, 0));
            // A double click arrives after the first click of the pair.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        }
        // Every way must consume the single queued answer, which means it opened exactly one
        // dialog.
        QCOMPARE(TDialogRunner::pendingAnswers(), 0);
        QCOMPARE(feldNr, 1);
        QCOMPARE(shownName, QStringLiteral("anrede"));
        QVERIFY(messages.texts().isEmpty());
        auto &field = static_cast<TRadioField &>(*p.ListField[1]);
        if (ok) {
            QCOMPARE(field.Felder, QStringLiteral("Herr#Frau#Divers"));
            // Cookie is not touched by the answer and must survive OK; the row count and current
            // row must stay as they were.
            QVERIFY(field.Cookie);
            QCOMPARE(grid->rowCount(), 3);
            QCOMPARE(grid->currentRow(), 1);
        } else {
            // On Cancel the field's bytes must equal the snapshot.
            QCOMPARE(xmlOf(field), before);
        }
        QCOMPARE(int(p.ListField.size()), 3);
    }

    // Every kind opens its own dialog for editing; Cancel leaves each field untouched even
    // though the controls were changed.
    void editEveryKindAndCancel()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        TProject &p = w->project();
        for (int i = 0; i < kNewItems.size(); ++i) {
            // Names f0 to f7 and labels "Feld 0" to "Feld 7", one field per kind in kNewItems
            // order.
            answer(QStringLiteral("f%1").arg(i), QStringLiteral("Feld %1").arg(i));
            newField(*w, kNewItems[i]);
        }
        const QByteArray before = xmlOf(p);
        auto *grid = control<QTableWidget>(*w, "itemList");
        QList<QDialog *> seen;
        for (int row = 0; row < grid->rowCount(); ++row) {
            grid->setCurrentCell(row, 0);
            TDialogRunner::setNextAnswer([&seen, row](QDialog &d) {
                seen << &d;
                // Every line edit is overwritten before Reject; any plain-text edit must still
                // show that row's label at opening.
                for (QLineEdit *e : d.findChildren<QLineEdit *>())
                    e->setText(QStringLiteral("geändert"));
                for (QPlainTextEdit *m : d.findChildren<QPlainTextEdit *>())
                    QCOMPARE(m->toPlainText(), QStringLiteral("Feld %1").arg(row));
                d.done(QDialog::Rejected);
            });
            // Edits the grid's current row, which was set just above.
            w->listCommands().sbEditFieldClick();
        }
        QCOMPARE(xmlOf(p), before);
        {
            TDialogSet &set = w->dialogs();
            // Each row's dialog must be the very object the dialog set holds for that kind, in
            // kNewItems order, so the dialogs are shared between edits.
            const QList<QDialog *> expected {&set.frmEinzField(),  &set.frmPassField(), &set.frmMehrzField(),
                                             &set.frmListBox(),    &set.frmCheckBox(),  &set.frmRadioButtons(),
                                             &set.frmFileUpload(), &set.frmZwText()};
            QCOMPARE(seen, expected);
        }
        // A row that is no longer in the list edits nothing.
        w->fieldCommands().editField(8);
        w->fieldCommands().editField(-1);
        QVERIFY(messages.texts().isEmpty());
    }

    // The dialogs are reused: what ClearAll keeps (the single-line check type) carries over,
    // and a refused OK keeps the dialog open until the user gets it right or cancels.
    void reusedDialogAndRefusedOk()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        TDialogRunner::setNextAnswer([](QDialog &d) {
            d.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("mail"));
            // The first field is given check type 1.
            d.findChild<QComboBox *>(QStringLiteral("cboCheckType"))->setCurrentIndex(1);
            d.done(QDialog::Accepted);
        });
        newField(*w, QStringLiteral("EinzeiligesTextfeld1"));
        int typeAtOpen = -1;
        TDialogRunner::setNextAnswer([&typeAtOpen](QDialog &d) {
            // The combo is read at opening; because ClearAll keeps the check type, the reused
            // dialog must still show 1.
            typeAtOpen = d.findChild<QComboBox *>(QStringLiteral("cboCheckType"))->currentIndex();
            d.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("mail"));
            // The duplicate name "mail" is refused: the dialog must stay visible, and exactly one
            // message is recorded.
            d.done(QDialog::Accepted); // refused: the name is taken
            QVERIFY(d.isVisible());
            d.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("mail2"));
            d.done(QDialog::Accepted);
        });
        newField(*w, QStringLiteral("EinzeiligesTextfeld1"));
        QCOMPARE(typeAtOpen, 1);
        QCOMPARE(messages.texts().size(), 1);
        QCOMPARE(int(w->project().ListField.size()), 2);
        // PflichtFeldTyp 1 shows that the carried-over check type is stored in the new field,
        // which is saved under the corrected name.
        QCOMPARE(static_cast<const TEinzField &>(*w->project().ListField[1]).PflichtFeldTyp, 1);
        QCOMPARE(w->project().ListField[1]->Name, QStringLiteral("mail2"));
    }
};

// QTEST_MAIN runs every private slot in turn; the moc include is needed because a Q_OBJECT class
// is defined in this .cpp file.
QTEST_MAIN(TestFieldCommands)
#include "tst_fieldcommands.moc"
