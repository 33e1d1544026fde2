/*
 * Drives the main window's article commands end to end. Buttons, grid and pop-up menu open
 * TfrmArtikel through TDialogRunner, whose queued answers fill the dialog, and TScriptedMessages
 * takes the questions. Each answer is queued with setNextAnswer before the action that opens its
 * dialog. An answer may itself queue answers for the option dialogs it opens, and cleanup demands
 * that none are left over. The tests follow a new article through saving, reopening and page
 * generation, check that Cancel on a new article keeps nothing, and check that editing changes the
 * listed article in place.
 */
#include "common/Controls.h"
#include "common/ScriptedMessages.h"
#include "dialogs/ArtikelDlg.h"
#include "dialogs/PriceOptionDlg.h"
#include "dialogs/DialogSet.h"
#include "main/PageOutput.h"
#include "main/ProjectCommands.h"
#include "main/mainFrm.h"
#include "model/ArtikelField.h"
#include "model/InputOption.h"
#include "model/SelectOption.h"
#include "model/SelectPriceOption.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/FileDialog.h"
#include "shared/tools/TarvPlatform.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Button index a scripted question is answered with: 0 picks the first button, 1 the second.
enum Answer { Yes = 0, No = 1 };

// Forwards to findControl with an object name, so the tests read as control lookups.
template <typename T> T *ctl(const QObject *parent, const char *name)
{
    return findControl<T>(parent, name);
}

QLineEdit *edit(const QObject *parent, const char *name)
{
    return ctl<QLineEdit>(parent, name);
}

// Every value of an article, its options and their entries, prices exact.
QString describe(const TArtikelField &a)
{
    // Prices and rates use 17 significant digits, so two values that differ only in their last
    // bits give different strings; 2.499 prints as 2.4990000000000001.
    QStringList parts {a.artikelNummer,
                       a.name,
                       a.beschreibung,
                       QString::number(a.preis, 'g', 17),
                       QString::number(a.mwst, 'g', 17),
                       QString::number(a.artikelTyp),
                       a.linklabel,
                       a.link,
                       a.optionenNebeneinander ? QStringLiteral("nebeneinander") : QStringLiteral("untereinander")};
    for (const auto &o : a.listOptionen) {
        // One line per option as type:label=default, with the type text from typ().
        parts << o->typ() + QLatin1Char(':') + o->beschriftung + QLatin1Char('=') + o->defaultWert;
        // Only surcharge options have entries, each listed indented by two spaces under its option
        // line.
        if (const auto *price = dynamic_cast<const TSelectPriceOption *>(o.get()))
            for (const auto &e : price->elements)
                parts << QStringLiteral("  ") + e->name + QLatin1Char('=') + QString::number(e->preis, 'g', 17);
    }
    return parts.join(QLatin1Char('\n'));
}

// Answers the input/selection option dialog.
TDialogRunner::Answer optionAnswer(const QString &name, const QString &preset)
{
    // The lambda captures name and preset by value so it still holds them when the runner calls it
    // later, inside the article dialog.
    return [name, preset](QDialog &d) {
        edit(&d, "edtName")->setText(name);
        edit(&d, "edtVorgabe")->setText(preset);
        d.done(QDialog::Accepted);
    };
}

// Answers the surcharge-list dialog with a label and entries typed in the German format.
TDialogRunner::Answer surchargeAnswer(const QString &label, const QList<std::pair<QString, QString>> &rows)
{
    return [label, rows](QDialog &d) {
        // The cast holds only when this answer reaches the surcharge list dialog, so it must be
        // queued just before the price option menu item fires.
        auto &list = static_cast<TfrmPriceOption &>(d);
        edit(&d, "edtOptionsName")->setText(label);
        for (const auto &[name, price] : rows) {
            edit(&d, "edtName")->setText(name);
            edit(&d, "edtPreis")->setText(price);
            // btAddClick is called directly for each row, so the typed German prices go through
            // the dialog's own parsing, just as a press of its add button would.
            list.btAddClick();
        }
        d.done(QDialog::Accepted);
    };
}

} // namespace

class TestArticleCommands : public QObject
{
    Q_OBJECT
private:
    // One temporary folder for the whole run; saved project files go here and are removed with it.
    QTemporaryDir m_dir;

    std::unique_ptr<TfrmMain> makeWindow()
    {
        // Shown, so that screen, frame geometry and dialog placement are real.
        auto w = std::make_unique<TfrmMain>();
        w->show();
        return w;
    }
    static QTableWidget *articleGrid(TfrmMain &w) { return ctl<QTableWidget>(&w, "lstArtikel"); }
    // Items by position: 0 opens a new article and 1 edits the current one, as the tests below use
    // them.
    static QAction *popupItem(TfrmMain &w, int index) { return ctl<QMenu>(&w, "PopupArtikel")->actions().at(index); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Application files are read from the test resources instead of the installed folder.
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        // German number format, so 4,5 reads as 4.5 and prices show with a comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    // Every queued answer must have been used; one left over means a dialog that should have
    // opened did not.
    void cleanup() { QCOMPARE(TDialogRunner::pendingAnswers(), 0); }

    void commandsAreOffered()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        for (const char *name : {"btArtikelNeu", "btArtikelBearbeiten", "btArtikelLoeschen"})
            QVERIFY2(ctl<QPushButton>(w.get(), name)->isEnabled(), name);
        for (int i : {0, 1, 2})
            QVERIFY(popupItem(*w, i)->isEnabled());
    }

    // A new article with one option of each kind survives saving and opening, and the page
    // offers its surcharges.
    void newArticleSavedOpenedAndOnThePage()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        // Runs once the button click executes TfrmArtikel. The lambda captures the window pointer
        // for the placement check.
        TDialogRunner::setNextAnswer([w = w.get()](QDialog &d) {
            auto &dialog = static_cast<TfrmArtikel &>(d);
            // A new article starts as an empty field object with no options.
            QVERIFY(dialog.myField && dialog.myField->listOptionen.empty());
            // Centred on the main window (within what the window frames take), but held within
            // the screen, which is narrower than the dialog asks for.
            const QRect area = w->screen()->availableGeometry();
            QVERIFY(area.contains(d.frameGeometry()));
            const QPoint off = d.frameGeometry().center() - w->frameGeometry().center();
            // A horizontal offset over 3 px is allowed only when the dialog wants more width than
            // the screen has, since holding it on screen then moves it off centre.
            QVERIFY2((qAbs(off.x()) <= 3 || d.sizeHint().width() > area.width()) && qAbs(off.y()) <= 3,
                     qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
            // New articles start with article number 0.
            QCOMPARE(edit(&d, "edtArtikelNummer")->text(), QStringLiteral("0"));
            edit(&d, "edtArtikelNummer")->setText(QStringLiteral("T-1"));
            edit(&d, "edtName")->setText(QStringLiteral("Tee"));
            edit(&d, "edtPreis")->setText(QStringLiteral("4,5"));
            ctl<QComboBox>(&d, "cboMwst")->setCurrentIndex(1);
            ctl<QPlainTextEdit>(&d, "memoBeschreibung")->setPlainText(QStringLiteral("Grüner Tee\n100 g"));
            edit(&d, "edtLink")->setText(QStringLiteral("http://example.com/tee"));

            // Each option answer is queued just before its menu item, which runs the option dialog
            // at once.
            TDialogRunner::setNextAnswer(optionAnswer(QStringLiteral("Widmung"), QStringLiteral("Für dich")));
            ctl<QAction>(dialog.mnuOption(), "Eingabefeld")->trigger();
            // S#M#L holds the choices separated by #; the page check below looks for M as its own
            // option.
            TDialogRunner::setNextAnswer(optionAnswer(QStringLiteral("Größe"), QStringLiteral("S#M#L")));
            ctl<QAction>(dialog.mnuOption(), "Auswahlfeld")->trigger();
            TDialogRunner::setNextAnswer(
                surchargeAnswer(QStringLiteral("Dose"), {{QStringLiteral("Blech"), QStringLiteral("2,499")},
                                                         {QStringLiteral("Ohne"), QStringLiteral("-1,25")}}));
            ctl<QAction>(dialog.mnuOption(), "mnuPriceOption")->trigger();
            d.done(QDialog::Accepted);
        });
        ctl<QPushButton>(w.get(), "btArtikelNeu")->click();
        // After the dialog closes its field pointer is null again, so it holds on to no article.
        QCOMPARE(w->dialogs().frmArtikel().myField, nullptr);
        QCOMPARE(w->project().ListArtikel.size(), size_t(1));
        QCOMPARE(articleGrid(*w)->item(0, 1)->text(), QStringLiteral("Tee"));
        // 7 is the rate at box index 1 and 0 the default article type. Weitere Informationen is
        // the default link label. The price option has no default, and 2,499 is stored unrounded.
        const QString expected = QStringLiteral("T-1\nTee\nGrüner Tee\n100 g\n4.5\n7\n0\nWeitere Informationen\n"
                                                "http://example.com/tee\nuntereinander\n"
                                                "Input:Widmung=Für dich\nSelect:Größe=S#M#L\nPrice:Dose=\n"
                                                "  Blech=2.4990000000000001\n  Ohne=-1.25");
        QCOMPARE(describe(*w->project().ListArtikel[0]), expected);

        const QString file = m_dir.filePath(QStringLiteral("tee.kmo"));
        // The save dialog is skipped by giving it the file name in advance.
        TFileDialog::setNextFileName(file);
        QCOMPARE(w->commands().actSaveAsExecute(), TProjectCommands::SaveResult::Saved);
        // Cleared, so the article counted after opening can only have come from the file.
        w->project().ListArtikel.clear();
        QVERIFY(w->commands().OpenFile(file));
        QCOMPARE(w->project().ListArtikel.size(), size_t(1));
        // The file holds the description's line break as "#br#", which reads back as CR LF.
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("Grüner Tee#br#100 g"));
        // Apart from the line break, every value comes back exactly as it was before saving.
        QCOMPARE(describe(*w->project().ListArtikel[0]),
                 QString(expected).replace(QStringLiteral("Tee\n100 g"), QStringLiteral("Tee\r\n100 g")));
        QCOMPARE(articleGrid(*w)->rowCount(), 1);

        // The page generated from the reopened project is checked for its surcharge parts.
        const QString page = TPageOutput::generatePage(w->project());
        const QString currency = w->project().settings.text(QStringLiteral("edtWaehrung"));
        // The surcharge select is b_opt0_2, option 2 of article 0. Its entries show rounded to two
        // places, e.g. 2,499 as 2,50, with the project currency. The option values and the script
        // use dot decimals (2.50, 2.5), and the total adds the surcharge to the base price 4.5
        // times the quantity.
        for (const QString &part :
             {QStringLiteral("<select name=\"b_opt0_2\""), QStringLiteral("onchange=\"preisUpdateArt();\">"),
              QStringLiteral("<option value=\"Blech#2.50\">Blech - 2,50  %1</option>").arg(currency),
              QStringLiteral("<option value=\"Ohne#-1.25\">Ohne - -1,25  %1</option>").arg(currency),
              QStringLiteral("if (document.TarvFORM.b_opt0_2.selectedIndex == 0) opt = 2.5;"),
              QStringLiteral("if (document.TarvFORM.b_opt0_2.selectedIndex == 1) opt = -1.25;"),
              QStringLiteral("option += anz * Get_b_opt0_2_Price();"), QStringLiteral("gesamt = anz * 4.5 + option;"),
              QStringLiteral("<input type=\"text\" name=\"b_opt0_0\" value=\"Für dich\""),
              QStringLiteral("<option>M</option>")})
            QVERIFY2(page.contains(part), qPrintable(part));
    }

    // Cancel on a new article keeps nothing of it, its options included.
    void cancelledNewArticle()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        TDialogRunner::setNextAnswer([](QDialog &d) {
            auto &dialog = static_cast<TfrmArtikel &>(d);
            edit(&d, "edtName")->setText(QStringLiteral("Verworfen"));
            // The option lands on the dialog's field object at once; the size check below shows it
            // was there before the dialog was rejected.
            TDialogRunner::setNextAnswer(optionAnswer(QStringLiteral("Gravur"), QString()));
            ctl<QAction>(dialog.mnuOption(), "Eingabefeld")->trigger();
            QCOMPARE(dialog.myField->listOptionen.size(), size_t(1));
            d.done(QDialog::Rejected);
        });
        // Pop-up item 0 runs the same new-article command as the button.
        popupItem(*w, 0)->trigger();
        QVERIFY(w->project().ListArtikel.empty());
        QCOMPARE(articleGrid(*w)->rowCount(), 0);
        // The dialog lets go of the discarded field object as well.
        QCOMPARE(w->dialogs().frmArtikel().myField, nullptr);
    }

    // Editing works on the article itself: its fields change on OK only, option changes stay.
    void editExistingArticle()
    {
        TScriptedMessages messages;
        auto w = makeWindow();
        // Two input options, so after deleting the first the remaining label shows which one went.
        auto article = std::make_unique<TArtikelField>();
        article->name = QStringLiteral("Honig");
        article->preis = 7.25;
        for (const char *label : {"Gravur", "Größe"}) {
            auto option = std::make_unique<TInputOption>();
            option->beschriftung = QString::fromUtf8(label);
            article->listOptionen.push_back(std::move(option));
        }
        TArtikelField *honig = article.get();
        w->project().ListArtikel.push_back(std::move(article));
        w->UpDateGrid();
        // The edit command works on the grid's current row.
        articleGrid(*w)->setCurrentCell(0, 1);

        // Cancel after deleting an option: the option stays deleted, the name stays.
        TDialogRunner::setNextAnswer([&messages](QDialog &d) {
            QCOMPARE(edit(&d, "edtName")->text(), QStringLiteral("Honig"));
            QCOMPARE(edit(&d, "edtPreis")->text(), QStringLiteral("7,25"));
            edit(&d, "edtName")->setText(QStringLiteral("Verworfen"));
            ctl<QTableWidget>(&d, "lstOptionen")->setCurrentCell(0, 0);
            // Yes is queued before the click, so the delete question btDelete asks is answered at
            // once.
            messages.answer(Yes);
            ctl<QPushButton>(&d, "btDelete")->click();
            d.done(QDialog::Rejected);
        });
        ctl<QPushButton>(w.get(), "btArtikelBearbeiten")->click();
        // Still the same object in the list, so editing did not replace it with a copy.
        QCOMPARE(w->project().ListArtikel[0].get(), honig);
        QCOMPARE(honig->name, QStringLiteral("Honig"));
        QCOMPARE(honig->listOptionen.size(), size_t(1));
        QCOMPARE(honig->listOptionen[0]->beschriftung, QStringLiteral("Größe"));

        // Shown where it last stood; OK writes into the same article and the grid follows.
        TfrmArtikel &dialog = w->dialogs().frmArtikel();
        // Moved by an uneven offset, so the next check can tell a kept position from a new
        // centring.
        const QPoint moved = dialog.pos() + QPoint(23, 17);
        dialog.move(moved);
        TDialogRunner::setNextAnswer([moved](QDialog &d) {
            QCOMPARE(d.pos(), moved);
            edit(&d, "edtName")->setText(QStringLiteral("Blütenhonig"));
            d.done(QDialog::Accepted);
        });
        // A double click on the row opens the same edit.
        emit articleGrid(*w)->cellDoubleClicked(0, 1);
        QCOMPARE(honig->name, QStringLiteral("Blütenhonig"));
        QCOMPARE(articleGrid(*w)->item(0, 1)->text(), QStringLiteral("Blütenhonig"));
        QCOMPARE(dialog.myField, nullptr);

        // The pop-up menu's item edits too; with no article selected nothing opens.
        TDialogRunner::setNextAnswer([](QDialog &d) { d.done(QDialog::Rejected); });
        popupItem(*w, 1)->trigger();
        // No answer left over shows that the pop-up item opened the dialog.
        QCOMPARE(TDialogRunner::pendingAnswers(), 0);
        // With no current row the button opens nothing and asks nothing, so the only message of
        // the whole test is the delete question.
        articleGrid(*w)->setCurrentCell(-1, -1);
        ctl<QPushButton>(w.get(), "btArtikelBearbeiten")->click();
        QVERIFY(messages.texts() == QStringList {QStringLiteral("Soll der Eintrag wirklich gelöscht werden?")});
    }
};

QTEST_MAIN(TestArticleCommands)
#include "tst_articlecommands.moc"
