// Pictures of every field dialog, the article dialog and the main window's mail-text tab on a
// small screen: CTest runs this program under xvfb-run with a 1024 × 600 and with an 800 × 480
// screen. Each dialog opens as the program opens it and is shot on every tab; the pictures
// (small-<screen>-<dialog>.png) stay in the build folder for a look.
#include "common/Screenshot.h"
#include "common/ScriptedMessages.h"
#include "dialogs/CheckBoxListDlg.h"
#include "dialogs/DialogSet.h"
#include "main/ScrambleHints.h"
#include "main/mainFrm.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/Memo.h"
#include "shared/tools/TarvPlatform.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

// Each dialog is opened through the program's own path, a menu action, a button or
// TDialogRunner::Exec. A queued answer then shoots every page of the dialog and rejects it, so no
// modal loop blocks the slot.
class TestShotsSmall : public QObject
{
    Q_OBJECT

    std::unique_ptr<TfrmMain> m_main;
    // Built once from the primary screen, for example "small-800x480-", so runs at both screen
    // sizes write separate pictures.
    QString m_prefix;

    // Shoots `w` once on each page of its tabs.
    void shootEveryPage(QWidget &w, const QString &name)
    {
        auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        // A dialog without PageControl1 counts as one page and is shot once.
        const int pages = tabs ? tabs->count() : 1;
        for (int i = 0; i < pages; ++i) {
            if (tabs)
                tabs->setCurrentIndex(i);
            // The first page keeps the bare name and later pages get "-2", "-3" and so on; page
            // index 1 gives name + "-2".
            const QString file = m_prefix + name + (i ? QStringLiteral("-%1").arg(i + 1) : QString());
            const QString error = Screenshot::take(&w, file);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(Screenshot::emptyCaptions(&w), QStringList());
        }
    }

    void shootOpened(const QString &name, const std::function<void()> &open)
    {
        bool shot = false;
        // Queued for the next dialog opened through TDialogRunner; it stands in for the user,
        // shooting the dialog and rejecting it, which lets open() return.
        TDialogRunner::setNextAnswer([&](QDialog &dialog) {
            shootEveryPage(dialog, name);
            shot = true;
            dialog.done(QDialog::Rejected);
        });
        open();
        // Clears any answer that was not used, so it cannot reach a later dialog; if none was
        // used, shot stays false and the check below fails with the dialog's name.
        TDialogRunner::clearAnswers();
        QVERIFY2(shot, qPrintable(name));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!Screenshot::onRealDisplay())
            QSKIP("needs a real X server (run through xvfb-run)");
        // The screen size comes from xvfb-run, so each run writes its own set of pictures.
        const QSize screen = QGuiApplication::primaryScreen()->size();
        m_prefix = QStringLiteral("small-%1x%2-").arg(screen.width()).arg(screen.height());
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        m_main = std::make_unique<TfrmMain>();
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }

    void cleanupTestCase() { m_main.reset(); }

    void dialogs()
    {
        TScriptedMessages messages;
        // The new-field menu whose actions open the field dialogs.
        auto *popup = m_main->findChild<QMenu *>(QStringLiteral("PopupNew"));
        const std::pair<const char *, const char *> fields[] = {{"field-einzfield", "EinzeiligesTextfeld1"},
                                                                {"field-passfield", "Passwordfeld"},
                                                                {"field-mehrzfield", "MehrzeiligesTextfeld1"},
                                                                {"field-listbox", "ListeDropdownFeld1"},
                                                                {"field-checkbox", "CheckBox1"},
                                                                {"field-radiobuttons", "RadioButtons1"},
                                                                {"field-fileupload", "DateiUploadFeld1"},
                                                                {"field-zwtext", "Zwischentext1"},
                                                                {"field-kalender", "mnuKalenderFeld"}};
        // Each action is triggered as a user's menu choice would be; findChild looks the action up
        // by its object name.
        for (const auto &[name, item] : fields)
            shootOpened(QString::fromLatin1(name),
                        [popup, item] { popup->findChild<QAction *>(QString::fromLatin1(item))->trigger(); });
        // The check-box group dialog has no entry in that menu, so it is placed and run as the
        // program does.
        shootOpened(QStringLiteral("checkbox-gruppe"), [this] {
            TfrmCheckBoxList &list = m_main->dialogs().frmCheckBoxList();
            list.UpdateFormPosition();
            TDialogRunner::Exec(list);
        });
        shootOpened(QStringLiteral("article"),
                    [this] { m_main->findChild<QPushButton *>(QStringLiteral("btArtikelNeu"))->click(); });
        // None of the dialogs may have raised a message.
        QVERIFY(messages.texts().isEmpty());
    }

    void mailTextTab()
    {
        auto *tabs = m_main->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        // TabSheet2 is the mail-text tab.
        tabs->setCurrentWidget(m_main->findChild<QWidget *>(QStringLiteral("TabSheet2")));
        const QString error = Screenshot::take(m_main.get(), m_prefix + QStringLiteral("mailtext"));
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // The hints about characters that arrive as "?": below the mail text, and beside the
    // addresses while they are scrambled.
    void scrambleHints()
    {
        auto *tabs = m_main->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        m_main->findChild<TMemo *>(QStringLiteral("memoMailtext"))
            ->setText(QStringLiteral("„Summe in €“ – vielen Dank für Ihre Bestellung, {#name#}!"));
        m_main->findChild<QLineEdit *>(QStringLiteral("edtEMail1"))->setText(QStringLiteral("laden@łódź.example"));
        m_main->findChild<QCheckBox *>(QStringLiteral("cbCryptAddr"))->setChecked(true);
        // The hints are refreshed after the text, the address and the check box are set, so they
        // reflect the new values.
        m_main->scrambleHints().refresh();
        const std::pair<const char *, const char *> tabsWithHints[] = {{"TabSheet2", "mailtext-hinweis"},
                                                                       {"TabSheet3", "einstellungen-hinweis"}};
        // Each hint is grabbed on its own tab: below the mail text on TabSheet2, beside the
        // addresses on TabSheet3.
        for (const auto &[tab, name] : tabsWithHints) {
            tabs->setCurrentWidget(m_main->findChild<QWidget *>(QString::fromLatin1(tab)));
            const QString error = Screenshot::take(m_main.get(), m_prefix + QString::fromLatin1(name));
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
    }
};

// QTEST_MAIN supplies main(), with the QApplication the window and dialogs need.
QTEST_MAIN(TestShotsSmall)
#include "tst_shots_small.moc"
