// Every dialog opens with the focus on its first control: the one its Tab walk reaches first, or
// the one it names (a field's name). Most dialogs are made once and keep their controls between
// uses, so each is opened twice, the first time left with the focus on another control.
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
#include <QLineEdit>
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
};

QTEST_MAIN(TestOpeningFocus)
#include "tst_openingfocus.moc"
