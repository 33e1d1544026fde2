// Pictures of every field dialog as a new field opens it, on a real X server (Xvfb, started by
// CTest through xvfb-run); dialogs with tabs also show their second tab. The pictures stay in
// the build folder for a look.
#include "common/Screenshot.h"
#include "common/ScriptedMessages.h"
#include "dialogs/CheckBoxDlg.h"
#include "dialogs/DialogSet.h"
#include "dialogs/EinzFieldDlg.h"
#include "dialogs/FileUploadDlg.h"
#include "dialogs/ListBoxDlg.h"
#include "dialogs/MehrzFieldDlg.h"
#include "dialogs/PassFieldDlg.h"
#include "dialogs/RadioButtonsDlg.h"
#include "dialogs/ZwTextDlg.h"
#include "main/mainFrm.h"
#include "model/DropDownField.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/ModalWindows.h"
#include "shared/tools/QtMessageBackend.h"
#include "shared/tools/TarvPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

// One main window, created in initTestCase, is shared by all slots. Its dialog set hands out the
// same dialogs each time, so they keep their state between uses; the slots clear or load a dialog
// before using it.
class TestShotsFields : public QObject
{
    Q_OBJECT

    std::unique_ptr<TfrmMain> m_main;

    void shoot(TFieldDialog &dialog, const QString &name)
    {
        // Places the dialog as the program would before it is shown and grabbed.
        dialog.UpdateFormPosition();
        dialog.show();
        const QString error = Screenshot::take(&dialog, name);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(Screenshot::emptyCaptions(&dialog), QStringList());
        // Only dialogs with a PageControl1 get a second picture, taken of the page at index 1 and
        // saved as name + "-2".
        if (auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("PageControl1"))) {
            tabs->setCurrentIndex(1);
            const QString second = Screenshot::take(&dialog, name + QStringLiteral("-2"));
            QVERIFY2(second.isEmpty(), qPrintable(second));
            QCOMPARE(Screenshot::emptyCaptions(&dialog), QStringList());
        }
        // Rejected, so nothing entered in the dialog is taken over before the next dialog is shot.
        dialog.done(QDialog::Rejected);
    }

    // Runs `trigger`, which makes the program show a message over an open dialog, and shoots
    // that message as `name` before answering it; `boxText` gets the message's text.
    void shootMessage(const QString &name, const std::function<void()> &trigger, QString &boxText)
    {
        // Starts as an error text, so if the poll never finds a box, the final comparison fails
        // with "no message".
        QString boxError = QStringLiteral("no message");
        QTimer poll;
        // Polled every 100 ms because the message box runs its own modal loop; the lambda runs
        // from inside that loop, while trigger() or the wait below is still running.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Stopped before anything else, so a later tick cannot handle the same box twice, and
            // so the wait below can tell that a box was seen.
            poll.stop();
            boxText = box->text();
            boxError = Screenshot::take(box, name);
            // Accepting the box ends its modal loop and lets the code that showed it go on.
            box->accept();
        });
        poll.start(100);
        trigger();
        // Waits up to 10 s for the poll to stop, which happens only once a box has been found.
        // trigger() may only queue the work that shows the box, so it can return before any box
        // appears.
        QTRY_VERIFY_WITH_TIMEOUT(!poll.isActive(), 10000);
        QCOMPARE(boxError, QString());
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!Screenshot::onRealDisplay())
            QSKIP("needs a real X server (run through xvfb-run)");
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        // Created once, shown and exposed before any slot runs, so the dialogs have a mapped main
        // window to open over.
        m_main = std::make_unique<TfrmMain>();
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }

    // Destroys the main window and its dialogs before QApplication is torn down.
    void cleanupTestCase() { m_main.reset(); }

    void newFieldDialogs()
    {
        TScriptedMessages messages;
        TDialogSet &set = m_main->dialogs();
        // Each entry pairs a picture name with a lambda that clears the dialog and returns it, so
        // each dialog is cleared just before its own picture.
        const std::pair<const char *, std::function<TFieldDialog &()>> dialogs[] = {
            {"field-einzfield",
             [&set]() -> TFieldDialog & {
                 set.frmEinzField().ClearAll();
                 return set.frmEinzField();
             }},
            {"field-passfield",
             [&set]() -> TFieldDialog & {
                 set.frmPassField().ClearAll();
                 return set.frmPassField();
             }},
            {"field-mehrzfield",
             [&set]() -> TFieldDialog & {
                 set.frmMehrzField().ClearAll();
                 return set.frmMehrzField();
             }},
            {"field-listbox",
             [&set]() -> TFieldDialog & {
                 set.frmListBox().ClearAll();
                 return set.frmListBox();
             }},
            {"field-radiobuttons",
             [&set]() -> TFieldDialog & {
                 set.frmRadioButtons().ClearAll();
                 return set.frmRadioButtons();
             }},
            {"field-checkbox",
             [&set]() -> TFieldDialog & {
                 set.frmCheckBox().ClearAll();
                 return set.frmCheckBox();
             }},
            {"field-fileupload",
             [&set]() -> TFieldDialog & {
                 set.frmFileUpload().ClearAll();
                 return set.frmFileUpload();
             }},
            {"field-zwtext",
             [&set]() -> TFieldDialog & {
                 set.frmZwText().ClearAll();
                 return set.frmZwText();
             }},
        };
        for (const auto &[name, cleared] : dialogs)
            shoot(cleared(), QString::fromLatin1(name));

        // The single-line dialog with the minimum length shown.
        set.frmEinzField().ClearAll();
        // ClearAll first undoes what the earlier picture left; only the check type is changed
        // before this shot.
        set.frmEinzField().findChild<QComboBox *>(QStringLiteral("cboCheckType"))->setCurrentIndex(3);
        shoot(set.frmEinzField(), QStringLiteral("field-einzfield-minlength"));
        // The list dialog with a size that makes a drop-down, and its hint.
        set.frmListBox().ClearAll();
        // shoot() left this dialog on the page at index 1, so the first page is selected again
        // before edtGroesse is set.
        set.frmListBox().findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(0);
        set.frmListBox().findChild<QLineEdit *>(QStringLiteral("edtGroesse"))->setText(QStringLiteral("1"));
        shoot(set.frmListBox(), QStringLiteral("field-listbox-dropdown"));
        // None of the pictures above may have raised a message.
        QVERIFY(messages.texts().isEmpty());
    }

    // A drop-down whose list is too long for its edit: the message over the dialog as it opens,
    // then the dialog with the list read-only.
    void tooLongChoiceList()
    {
        TfrmListBox &dialog = m_main->dialogs().frmListBox();
        TDropDownField field;
        field.Name = QStringLiteral("ort");
        field.Beschriftung = QStringLiteral("Ort");
        // Each piece "Ortsteil Nummer 1234#" is 21 characters, so 100000 of them make 2,100,000
        // characters, the count the message below must name.
        field.Felder = QStringLiteral("Ortsteil Nummer 1234#").repeated(100000);
        dialog.LoadFromObject(field);
        dialog.UpdateFormPosition();

        ModalWindows::TAllowed realWindows;
        TQtMessageBackend realBoxes;
        // With the Qt backend installed, messages appear as real QMessageBox windows the poll can
        // find; install returns the backend it replaces, which is put back after Exec.
        TMessageBackend *previous = UserMessages::install(&realBoxes);
        QString boxError = QStringLiteral("no message");
        QString dialogError = QStringLiteral("no dialog");
        QString boxText;
        QWidget *boxParent = nullptr;
        QTimer poll;
        // Two phases. Every box found is read, grabbed and accepted. Once the dialog itself is the
        // active modal widget and a box has already been seen, the dialog is grabbed and rejected,
        // which ends Exec.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box) {
                boxText = box->text();
                boxParent = box->parentWidget();
                boxError = Screenshot::take(box, QStringLiteral("field-listbox-too-long-message"));
                box->accept();
            } else if (QApplication::activeModalWidget() == &dialog && !boxText.isEmpty()) {
                poll.stop();
                dialogError = Screenshot::take(&dialog, QStringLiteral("field-listbox-too-long"));
                dialog.done(QDialog::Rejected);
            }
        });
        poll.start(100);
        // Blocks in the dialog's modal loop until the poll calls done(Rejected).
        TDialogRunner::Exec(dialog);
        // Restored before the checks, because a failing QCOMPARE returns at once and would
        // otherwise leave realBoxes, a local, installed for later slots.
        UserMessages::install(previous);
        QCOMPARE(boxError, QString());
        QCOMPARE(dialogError, QString());
        QVERIFY2(boxText.startsWith(QStringLiteral("Die Liste unter „Werte“ ist mit 2.100.000 Zeichen zu lang")),
                 qPrintable(boxText));
        // The box's parent is the dialog, so the program shows the message over the dialog and not
        // over the main window.
        QCOMPARE(boxParent, &dialog);
        QVERIFY(dialog.findChild<QLineEdit *>(QStringLiteral("edtFelder"))->isReadOnly());
    }

    // A pasted name the name rule refuses: the message, as the program shows it over the dialog.
    void refusedNameMessage()
    {
        ModalWindows::TAllowed realWindows;
        TQtMessageBackend realBoxes;
        TMessageBackend *previous = UserMessages::install(&realBoxes);
        TfrmEinzField &dialog = m_main->dialogs().frmEinzField();
        dialog.ClearAll();
        dialog.UpdateFormPosition();
        TDialogRunner::Open(dialog);
        dialog.show();
        // Waits until the dialog is mapped, so the key click below reaches a shown line edit.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("edtName"));
        // A name with a space, which the expected message text says is refused.
        QGuiApplication::clipboard()->setText(QStringLiteral("kunden nummer"));
        QString boxText;
        shootMessage(
            QStringLiteral("name-refused-message"), [name] { QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier); },
            boxText);
        // Restored before the checks, so a failing check cannot leave realBoxes installed.
        UserMessages::install(previous);
        QVERIFY2(boxText.contains(QStringLiteral("keine Leerzeichen")), qPrintable(boxText));
        // The refused paste leaves the name empty.
        QCOMPARE(name->text(), QString());
        dialog.done(QDialog::Rejected);
    }

    // The multi-line dialog refusing OK: a character limit that is no whole number, then a
    // preset longer than the limit, each message as the program shows it over the dialog.
    void refusedNumberMessages()
    {
        ModalWindows::TAllowed realWindows;
        TQtMessageBackend realBoxes;
        TMessageBackend *previous = UserMessages::install(&realBoxes);
        TfrmMehrzField &dialog = m_main->dialogs().frmMehrzField();
        dialog.ClearAll();
        dialog.UpdateFormPosition();
        TDialogRunner::Open(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A name is filled in so that OK is refused only for the limit or the preset under test.
        dialog.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("Gruss"));
        auto *limit = dialog.findChild<QLineEdit *>(QStringLiteral("edtMaxZeichen"));
        // First an empty preset with the limit "t5", which is no whole number. Then a preset of 28
        // characters, counting the quotes and the dash, with the limit "20", so the preset is 8
        // characters too long.
        const std::pair<const char *, const char *> cases[] = {
            {"", "field-mehrzfield-limit-message"},
            {"Für Oma's 80. – „Alles Gute“", "field-mehrzfield-preset-message"}};
        for (const auto &[preset, shot] : cases) {
            dialog.findChild<QLineEdit *>(QStringLiteral("edtVorgabewert"))->setText(QString::fromUtf8(preset));
            // *preset is nonzero only for the non-empty preset, so the first case gets "t5" and
            // the second gets "20".
            limit->setText(QString::fromUtf8(*preset ? "20" : "t5"));
            QString boxText;
            shootMessage(
                QString::fromLatin1(shot),
                [&dialog] { QTimer::singleShot(0, &dialog, [&dialog] { dialog.done(QDialog::Accepted); }); }, boxText);
            QVERIFY2(boxText.contains(*preset ? QStringLiteral("Vorgabe") : QStringLiteral("„Anzahl Zeichen“")),
                     qPrintable(boxText));
            // The dialog is still open after done(Accepted), which shows that OK was refused.
            QVERIFY(dialog.isVisible());
        }
        // The Qt backend stays installed through both cases and is put back only after the loop.
        UserMessages::install(previous);
        dialog.done(QDialog::Rejected);
    }
};

QTEST_MAIN(TestShotsFields)
#include "tst_shots_fields.moc"
