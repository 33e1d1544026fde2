// Every dialog opens with the focus on its first control: the one its Tab walk reaches first, or
// the one it names (a field's name), and with nothing to undo or redo. Most dialogs are made once
// and keep their controls between uses, so each is opened twice, the first time left with the
// focus on another control, or with something typed.
#include "common/Controls.h"
#include "common/ScriptedMessages.h"
#include "dialogs/CheckBoxListDlg.h"
#include "dialogs/DialogSet.h"
#include "main/mainFrm.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/TarvPlatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// The named control that has the focus in `dialog`: an inner part (a spin box's edit) stands for
// its control.
QString focusedControl(const QDialog &dialog)
{
    const QWidget *focus = dialog.focusWidget();
    while (focus && focus != &dialog &&
           (focus->objectName().isEmpty() || focus->objectName().startsWith(QLatin1String("qt_"))))
        focus = focus->parentWidget();
    return focus && focus != &dialog ? focus->objectName() : QString();
}

// Puts the focus on the last control Tab reaches in Qt's order, as a user who pressed a button
// at the dialog's end leaves it.
void focusAnother(QDialog &dialog)
{
    for (QWidget *w = dialog.previousInFocusChain(); w != &dialog; w = w->previousInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&dialog) && w->isEnabled() && !w->hasFocus() &&
            w->window() == &dialog) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
}

// The single-line edit named `name` of `dialog` itself, not of a dialog it holds.
QLineEdit *ownEdit(const QDialog &dialog, const QString &name)
{
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>(name))
        if (edit->window() == &dialog)
            return edit;
    qFatal("edit %s missing", qPrintable(name));
}

// The edits and memos of `dialog` itself that have a step to undo or redo, by their control's name.
QStringList withHistory(const QDialog &dialog)
{
    const auto name = [](const QWidget *w) {
        while (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            w = w->parentWidget();
        return w->objectName();
    };
    QStringList names;
    for (const QLineEdit *edit : dialog.findChildren<QLineEdit *>())
        if (edit->window() == &dialog && (edit->isUndoAvailable() || edit->isRedoAvailable()))
            names << name(edit);
    for (const QPlainTextEdit *memo : dialog.findChildren<QPlainTextEdit *>())
        if (memo->window() == &dialog && (memo->document()->isUndoAvailable() || memo->document()->isRedoAvailable()))
            names << name(memo);
    return names;
}

// Opens what `opener` names in `owner`: an action, a button, or the check-box group dialog.
void open(QWidget *owner, const QString &opener)
{
    if (opener == QLatin1String("frmCheckBoxList")) {
        TfrmCheckBoxList &list = static_cast<TfrmMain *>(owner)->dialogs().frmCheckBoxList();
        list.UpdateFormPosition();
        TDialogRunner::Exec(list);
        return;
    }
    // An entry of the surcharge list is edited: one to edit first.
    if (opener == QLatin1String("btEdit"))
        if (auto *grid = owner->findChild<QTableWidget *>(QStringLiteral("lstOptions"))) {
            findControl<QLineEdit>(owner, "edtName")->setText(QStringLiteral("Rot"));
            findControl<QLineEdit>(owner, "edtPreis")->setText(QStringLiteral("1"));
            findControl<QAbstractButton>(owner, "btAdd")->click();
            grid->setCurrentCell(0, 0);
        }
    if (auto *action = owner->findChild<QAction *>(opener))
        action->trigger();
    else
        findControl<QAbstractButton>(owner, qPrintable(opener))->click();
}

} // namespace

class TestOpeningFocus : public QObject
{
    Q_OBJECT

    TScriptedMessages m_messages;
    std::unique_ptr<TfrmMain> m_window;

private Q_SLOTS:
    void initTestCase()
    {
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        m_window = std::make_unique<TfrmMain>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase() { m_window.reset(); }

    void firstControlHasTheFocus_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("first");
        // The path: what opens the dialog, from the main window through the dialogs on the way.
        QTest::newRow("single-line field") << "EinzeiligesTextfeld1"
                                           << "edtName";
        QTest::newRow("password field") << "Passwordfeld"
                                        << "edtName";
        QTest::newRow("multi-line field") << "MehrzeiligesTextfeld1"
                                          << "edtName";
        QTest::newRow("list field") << "ListeDropdownFeld1"
                                    << "edtName";
        QTest::newRow("check box") << "CheckBox1"
                                   << "edtName";
        QTest::newRow("radio buttons") << "RadioButtons1"
                                       << "edtName";
        QTest::newRow("upload field") << "DateiUploadFeld1"
                                      << "edtName";
        QTest::newRow("heading") << "Zwischentext1"
                                 << "edtZwischentext";
        QTest::newRow("calendar field") << "mnuKalenderFeld"
                                        << "edtName";
        QTest::newRow("check-box group") << "frmCheckBoxList"
                                         << "edtName";
        QTest::newRow("check-box group entry") << "frmCheckBoxList/sbNew"
                                               << "edtName";
        QTest::newRow("article") << "btArtikelNeu"
                                 << "cboArtikelTyp";
        QTest::newRow("article option") << "btArtikelNeu/Eingabefeld"
                                        << "edtName";
        QTest::newRow("surcharge list") << "btArtikelNeu/mnuPriceOption"
                                        << "edtOptionsName";
        QTest::newRow("surcharge entry") << "btArtikelNeu/mnuPriceOption/btEdit"
                                         << "edtName";
        QTest::newRow("link") << "btArtikelNeu/btHtmlBeschreibung/actHyperlink"
                              << "edtURL";
        QTest::newRow("pop-up link") << "btArtikelNeu/btHtmlBeschreibung/actPopup"
                                     << "edtURL";
        QTest::newRow("extended settings") << "btErwEinstellungen"
                                           << "chkIP";
        QTest::newRow("project settings") << "Eigen1"
                                          << "edtTitle";
        QTest::newRow("about") << "actInfo"
                               << "OKButton";
        QTest::newRow("templates") << "actVorlagen"
                                   << "listVorlagen";
        QTest::newRow("form mailers") << "FormmailerLinksverwalten1"
                                      << "ToolButton1";
        QTest::newRow("form-mailer address") << "FormmailerLinksverwalten1/actNew"
                                             << "edtFormmailLink";
    }
    void firstControlHasTheFocus()
    {
        QFETCH(QString, path);
        QFETCH(QString, first);
        const QStringList openers = path.split(QLatin1Char('/'));
        QStringList seen;
        for (int use = 0; use < 2; ++use) {
            for (int level = 1; level < openers.size(); ++level)
                TDialogRunner::setNextAnswer([&, level](QDialog &dialog) {
                    open(&dialog, openers[level]);
                    m_messages.answer(1); // the form-mailer list asks whether to save: no
                    dialog.done(QDialog::Rejected);
                });
            TDialogRunner::setNextAnswer([&](QDialog &dialog) {
                seen << focusedControl(dialog);
                focusAnother(dialog);
                dialog.done(QDialog::Rejected);
            });
            open(m_window.get(), openers[0]);
            QCOMPARE(TDialogRunner::pendingAnswers(), 0);
        }
        m_messages.clear();
        QCOMPARE(seen, QStringList({first, first}));
    }

    // What a reused dialog was emptied or loaded with for its next use, and what was typed in
    // its last use, is no step to undo or redo there.
    void nothingToUndoOnOpening_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("typed"); // an edit's name, the text typed into it, ...
        QTest::addColumn<bool>("undone");       // the typing undone before closing
        QTest::addColumn<bool>("taken");        // closed with OK, else with "Abbrechen"
        const QStringList field {"edtName", "vorname", "edtBeschriftung", "Vorname"};
        const QStringList article {"edtName", "Hose", "edtPreis", "5"};
        const QStringList option {"edtName", "Farbe", "edtVorgabe", "rot"};
        QTest::newRow("field, OK") << "EinzeiligesTextfeld1" << field << false << true;
        QTest::newRow("field, Abbrechen") << "EinzeiligesTextfeld1" << field << false << false;
        QTest::newRow("field, undone, Abbrechen") << "EinzeiligesTextfeld1" << field << true << false;
        QTest::newRow("article, OK") << "btArtikelNeu" << article << false << true;
        QTest::newRow("article, Abbrechen") << "btArtikelNeu" << article << false << false;
        QTest::newRow("article, undone, Abbrechen") << "btArtikelNeu" << article << true << false;
        QTest::newRow("article option, OK") << "btArtikelNeu/Eingabefeld" << option << false << true;
        QTest::newRow("article option, Abbrechen") << "btArtikelNeu/Eingabefeld" << option << false << false;
        QTest::newRow("article option, undone, Abbrechen") << "btArtikelNeu/Eingabefeld" << option << true << false;
    }
    void nothingToUndoOnOpening()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, typed);
        QFETCH(bool, undone);
        QFETCH(bool, taken);
        const QStringList openers = path.split(QLatin1Char('/'));
        const auto use = [&](const TDialogRunner::Answer &answer) {
            for (int level = 1; level < openers.size(); ++level)
                TDialogRunner::setNextAnswer([&, level](QDialog &dialog) {
                    open(&dialog, openers[level]);
                    dialog.done(QDialog::Rejected);
                });
            TDialogRunner::setNextAnswer(answer);
            open(m_window.get(), openers[0]);
            QCOMPARE(TDialogRunner::pendingAnswers(), 0);
        };

        use([&](QDialog &dialog) {
            for (qsizetype i = 0; i < typed.size(); i += 2) {
                QLineEdit *edit = ownEdit(dialog, typed[i]);
                edit->setFocus(Qt::MouseFocusReason);
                QTest::keyClicks(edit, typed[i + 1]);
                QCOMPARE(edit->text(), typed[i + 1]);
                if (undone) {
                    QTest::keySequence(edit, QKeySequence::Undo);
                    QCOMPARE(edit->text(), QString());
                }
            }
            dialog.done(taken ? QDialog::Accepted : QDialog::Rejected);
            QVERIFY(!dialog.isVisible());
        });

        QStringList remembered;
        QStringList changed;
        use([&](QDialog &dialog) {
            remembered = withHistory(dialog);
            for (qsizetype i = 0; i < typed.size(); i += 2) {
                QLineEdit *edit = ownEdit(dialog, typed[i]);
                const QString opened = edit->text();
                edit->setFocus(Qt::MouseFocusReason);
                for (const auto key : {QKeySequence::Undo, QKeySequence::Redo}) {
                    QTest::keySequence(edit, key);
                    if (edit->text() != opened)
                        changed << QStringLiteral("%1 after %2: %3")
                                       .arg(typed[i], QKeySequence(key).toString(), edit->text());
                }
            }
            dialog.done(QDialog::Rejected);
        });
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1String("; "))));
        QVERIFY2(remembered.isEmpty(), qPrintable(remembered.join(QLatin1String(", "))));
        m_messages.clear();
    }
};

QTEST_MAIN(TestOpeningFocus)
#include "tst_openingfocus.moc"
