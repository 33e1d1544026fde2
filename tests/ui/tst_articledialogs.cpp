/*
 * Exercises the article dialog TfrmArtikel and the dialogs it uses, outside the main window: the
 * option editor, the surcharge list TfrmPriceOption with its entry dialog, the HTML editor and the
 * link dialogs. Before each test init builds a new TfrmEditArtikelOption and a TfrmArtikel on top
 * of it, and cleanup destroys them in the opposite order. Dialogs run through TDialogRunner with
 * queued answers, and TScriptedMessages records the messages and answers the questions. The tests
 * type into controls found by object name, press OK or Cancel, and compare model fields and grid
 * rows. The default locale is German unless a data row sets another.
 */
#include "common/Controls.h"
#include "common/ScriptedMessages.h"
#include "dialogs/ArtikelDlg.h"
#include "dialogs/EditArtikelOptionDlg.h"
#include "dialogs/EditOptionDlg.h"
#include "dialogs/HtmlEditDlg.h"
#include "dialogs/HtmlTools.h"
#include "dialogs/LinkEditDlg.h"
#include "dialogs/PopUpLinkDlg.h"
#include "dialogs/PriceOptionDlg.h"
#include "model/ArtikelField.h"
#include "model/InputOption.h"
#include "model/SelectOption.h"
#include "model/SelectPriceOption.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/TarvPlatform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// The question btDelete asks before removing an option, compared word for word.
const QString kDeleteQuestion = QStringLiteral("Soll der Eintrag wirklich gelöscht werden?");
enum Answer { Yes = 0, No = 1 };

template <typename T> T *ctl(const QObject *parent, const char *name)
{
    return findControl<T>(parent, name);
}

QLineEdit *edit(const QObject *parent, const char *name)
{
    return ctl<QLineEdit>(parent, name);
}

// Each row as column0|column1; every row must have items in both columns.
QStringList gridRows(const QTableWidget *grid)
{
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        rows << grid->item(r, 0)->text() + QLatin1Char('|') + grid->item(r, 1)->text();
    return rows;
}

std::unique_ptr<TPriceOptionElement> entry(const QString &name, double preis)
{
    auto e = std::make_unique<TPriceOptionElement>();
    e->name = name;
    e->preis = preis;
    return e;
}

// 17 significant digits show the stored double exactly, e.g. 2.499 as 2.4990000000000001, so any
// rounding on the way in or out shows up.
QString entries(const TSelectPriceOption &option)
{
    QStringList out;
    for (const auto &e : option.elements)
        out << e->name + QLatin1Char('=') + QString::number(e->preis, 'g', 17);
    return out.join(QLatin1Char(' '));
}

// An article that holds something in every field and one option of each kind.
std::unique_ptr<TArtikelField> fullArticle()
{
    auto a = std::make_unique<TArtikelField>();
    a->artikelNummer = QStringLiteral("A-17");
    a->name = QStringLiteral("Honig");
    // A line break and markup in the description, to see both pass through unchanged.
    a->beschreibung = QStringLiteral("Waldhonig\n<b>500 g</b>");
    a->preis = 7.25;
    a->mwst = 7;
    a->artikelTyp = 2;
    a->linklabel = QStringLiteral("Imkerei");
    a->link = QStringLiteral("http://example.com/honig");
    a->optionenNebeneinander = true;
    auto input = std::make_unique<TInputOption>();
    input->beschriftung = QStringLiteral("Gravur");
    a->listOptionen.push_back(std::move(input));
    auto select = std::make_unique<TSelectOption>();
    select->beschriftung = QStringLiteral("Größe");
    select->defaultWert = QStringLiteral("S#M#L");
    a->listOptionen.push_back(std::move(select));
    auto price = std::make_unique<TSelectPriceOption>();
    price->beschriftung = QStringLiteral("Farbe");
    // 2.499 does not fit in two decimals, so a grid showing 2,50 next to a stored 2.499 tells
    // display rounding from storage; -1.5 covers a negative surcharge.
    price->elements.push_back(entry(QStringLiteral("Rot"), 2.499));
    price->elements.push_back(entry(QStringLiteral("Blau"), -1.5));
    a->listOptionen.push_back(std::move(price));
    return a;
}

} // namespace

class TestArticleDialogs : public QObject
{
    Q_OBJECT
private:
    // Declared first, so it is also destroyed last, after the article dialog built on it.
    std::unique_ptr<TfrmEditArtikelOption> m_optionDialog;
    std::unique_ptr<TfrmArtikel> m_dialog;

    TfrmArtikel &dialog() { return *m_dialog; }
    QTableWidget *optionGrid() { return ctl<QTableWidget>(m_dialog.get(), "lstOptionen"); }
    QAction *menuItem(const char *name) { return ctl<QAction>(m_dialog->mnuOption(), name); }

    // Presses OK on the article dialog; true when it closed.
    bool pressOk()
    {
        // The answer presses OK. When the dialog's checks refuse, it does not close as Accepted,
        // so false means a check failed.
        TDialogRunner::setNextAnswer([](QDialog &d) { d.done(QDialog::Accepted); });
        return TDialogRunner::Exec(dialog()) == QDialog::Accepted;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The Yes and No captions of the delete question come from lang.ini.
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
    }

    void init()
    {
        // Set before every test because some data rows switch the default locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Answers left over from a failed test must not reach the next one.
        TDialogRunner::clearAnswers();
        m_optionDialog = std::make_unique<TfrmEditArtikelOption>();
        m_dialog = std::make_unique<TfrmArtikel>(*m_optionDialog);
    }

    void cleanup()
    {
        QCOMPARE(TDialogRunner::pendingAnswers(), 0);
        // The article dialog goes first, since it was built on the option dialog.
        m_dialog.reset();
        m_optionDialog.reset();
    }

    void captionsAndMenu()
    {
        QCOMPARE(dialog().windowTitle(), QStringLiteral("Artikel"));
        QCOMPARE(ctl<QComboBox>(m_dialog.get(), "cboArtikelTyp")->count(), 3);
        const QStringList kinds {"Eingabefeld", "Auswahlfeld", "Auswahlfeld mit Preis"};
        QStringList texts;
        for (QAction *a : dialog().mnuOption()->actions()) {
            texts << a->text();
            QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
        }
        QCOMPARE(texts, kinds);
        // The description's HTML button stays hidden in this dialog.
        QVERIFY(!ctl<QPushButton>(m_dialog.get(), "btHtmlBeschreibung")->isVisibleTo(m_dialog.get()));
        // Help context numbers run from 101 to 114 in the order the controls come in the dialog.
        const std::pair<const char *, int> numbers[] = {
            {"cboArtikelTyp", 101},
            {"edtArtikelNummer", 102},
            {"edtName", 103},
            {"edtPreis", 104},
            {"cboMwst", 105},
            {"memoBeschreibung", 106},
            {"edtLink", 107},
            {"edtLinkLabel", 108},
            {"btNewOption", 109},
            {"btEdit", 110},
            {"btDelete", 111},
            {"cboNebeneinander", 112},
            {"OK", 113},
            {"Abbrechen", 114},
        };
        for (const auto &[name, number] : numbers)
            QCOMPARE(ctl<QWidget>(m_dialog.get(), name)->property("helpContext").toInt(), number);
    }

    // Tab goes by the controls' numbers, past the options grid, and never into the memo.
    void tabWalksByNumbers()
    {
        dialog().ClearAll();
        dialog().show();
        // Key events need an active window.
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
        auto *memo = ctl<QPlainTextEdit>(m_dialog.get(), "memoBeschreibung");
        memo->setFocus();
        // Tab in the memo moves focus on to edtLink (106 to 107) instead of typing a tab into the
        // memo.
        QTest::keyClick(memo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), edit(m_dialog.get(), "edtLink"));
        QVERIFY(memo->toPlainText().isEmpty());
        edit(m_dialog.get(), "edtLinkLabel")->setFocus();
        // From edtLinkLabel (108) focus passes over the options grid to btNewOption (109).
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ctl<QWidget>(m_dialog.get(), "btNewOption"));
        dialog().hide();
    }

    // A new article starts from the defaults, whatever the article before held.
    void clearAllDefaults()
    {
        auto previous = fullArticle();
        dialog().myField = previous.get();
        dialog().LoadFromObject();
        // Three rows show that the previous article really was loaded.
        QCOMPARE(optionGrid()->rowCount(), 3);
        // A tax rate typed over the default item.
        auto *mwst = ctl<QComboBox>(m_dialog.get(), "cboMwst");
        // The text of item 2 is typed over, so the check below proves ClearAll brings back the
        // item's text, not only its index.
        mwst->setCurrentIndex(2);
        mwst->setEditText(QStringLiteral("16"));
        dialog().ClearAll();
        // ClearAll resets the controls only; myField still points at the previous article.
        QCOMPARE(dialog().myField, previous.get());
        QCOMPARE(edit(m_dialog.get(), "edtArtikelNummer")->text(), QStringLiteral("0"));
        for (const char *name : {"edtName", "edtPreis", "edtLink"})
            QVERIFY2(edit(m_dialog.get(), name)->text().isEmpty(), name);
        QCOMPARE(edit(m_dialog.get(), "edtLinkLabel")->text(), QStringLiteral("Weitere Informationen"));
        // 19 at index 2 is the default rate.
        QCOMPARE(mwst->currentText(), QStringLiteral("19"));
        QCOMPARE(mwst->currentIndex(), 2);
        QCOMPARE(ctl<QComboBox>(m_dialog.get(), "cboArtikelTyp")->currentText(), QStringLiteral("Normaler Artikel"));
        QVERIFY(ctl<QPlainTextEdit>(m_dialog.get(), "memoBeschreibung")->toPlainText().isEmpty());
        QVERIFY(!ctl<QCheckBox>(m_dialog.get(), "cboNebeneinander")->isChecked());
        QCOMPARE(optionGrid()->rowCount(), 0);
    }

    // A rate typed and confirmed with Enter is the article's, not a new item of the box.
    void taxRateBoxKeepsItsItems()
    {
        TScriptedMessages messages;
        dialog().ClearAll();
        auto *mwst = ctl<QComboBox>(m_dialog.get(), "cboMwst");
        for (const QString &rate : {QStringLiteral("12,5"), QStringLiteral("16")}) {
            // Typed over the whole text and confirmed with Return, which on a plain editable
            // QComboBox would insert the text as a new item.
            mwst->lineEdit()->selectAll();
            QTest::keyClicks(mwst->lineEdit(), rate);
            QTest::keyClick(mwst->lineEdit(), Qt::Key_Return);
            QCOMPARE(mwst->currentText(), rate);
        }
        QStringList items;
        for (int i = 0; i < mwst->count(); ++i)
            items << mwst->itemText(i);
        // Still only the three preset rates, none of the typed ones.
        QCOMPARE(items, (QStringList {"0", "7", "19"}));
    }

    // The rate a user is sent to mend shows whole, however long, in the reused dialog: the edit
    // is not scrolled to its end.
    void taxRateShowsWhole_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("pointSize"); // 0: the application's
        QTest::newRow("-100") << -100.0 << "-100" << 0;
        QTest::newRow("-100, large font") << -100.0 << "-100" << 24;
        // -0.000001 is shown in exponent form, -1E-6.
        QTest::newRow("-0.000001") << -0.000001 << "-1E-6" << 0;
        QTest::newRow("-0.000001, large font") << -0.000001 << "-1E-6" << 24;
        // Fifteen significant digits with a German decimal comma.
        QTest::newRow("15 digits") << -0.123456789012345 << "-0,123456789012345" << 0;
        QTest::newRow("19") << 19.0 << "19" << 0;
    }
    void taxRateShowsWhole()
    {
        QFETCH(double, rate);
        QFETCH(QString, shown);
        QFETCH(int, pointSize);
        // A 24-point font makes the same text take more room in the edit.
        if (pointSize) {
            QFont font = dialog().font();
            font.setPointSize(pointSize);
            dialog().setFont(font);
        }
        auto *mwst = ctl<QComboBox>(m_dialog.get(), "cboMwst");
        TArtikelField article;
        // Opened before for an article with a short rate, as the reused dialog is.
        for (const double before : {19.0, rate}) {
            dialog().hide();
            article.mwst = before;
            dialog().myField = &article;
            dialog().LoadFromObject();
            dialog().show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog()));
        }
        QLineEdit *edit = mwst->lineEdit();
        QCOMPARE(edit->text(), shown);
        // The cursor sits after the last character.
        QCOMPARE(edit->cursorPosition(), shown.size());
        // Drawn, an edit too narrow scrolls its text so that the end shows and the start does not.
        edit->repaint();
        // The cursor is where the text ends. Unscrolled, it lies at least the text's full advance
        // from the left. If the edit had scrolled to keep the end in view, the cursor would sit
        // left of that advance: 60 px of text in a 50 px edit puts it near 50. It must also lie
        // inside the contents, so both ends show.
        const int end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        const int text = edit->fontMetrics().horizontalAdvance(shown);
        QVERIFY2(end >= text && end < edit->contentsRect().right(),
                 qPrintable(QStringLiteral("%1 px of text end at %2 in an edit of %3 px")
                                .arg(text)
                                .arg(end)
                                .arg(edit->contentsRect().width())));
        dialog().hide();
        // Cleared so the dialog does not keep pointing at the local article.
        dialog().myField = nullptr;
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<double>("preis");
        QTest::addColumn<double>("mwst");
        QTest::addColumn<QString>("preisText");
        QTest::addColumn<QString>("mwstText");
        QTest::newRow("quantity box") << 0 << 12.5 << 19.0 << "12,5"
                                      << "19";
        QTest::newRow("fixed charge") << 1 << 1234.5678 << 7.0 << "1234,5678"
                                      << "7";
        QTest::newRow("check box, own tax rate") << 2 << 0.1 << 16.0 << "0,1"
                                                 << "16";
    }
    void roundTrip()
    {
        QFETCH(int, typ);
        QFETCH(double, preis);
        QFETCH(double, mwst);
        QFETCH(QString, preisText);
        QFETCH(QString, mwstText);
        // Type, price and rate vary by row; everything else comes from fullArticle.
        auto original = fullArticle();
        original->artikelTyp = typ;
        original->preis = preis;
        original->mwst = mwst;
        dialog().myField = original.get();
        dialog().LoadFromObject();
        // Prices show in German format without padding: 12.5 as 12,5, and 1234.5678 in full.
        QCOMPARE(edit(m_dialog.get(), "edtPreis")->text(), preisText);
        QCOMPARE(ctl<QComboBox>(m_dialog.get(), "cboMwst")->currentText(), mwstText);
        // The second column shows each option's kind.
        QCOMPARE(gridRows(optionGrid()),
                 (QStringList {"Gravur|Eingabefeld", "Größe|Auswahlfeld", "Farbe|Auswahl/Preis"}));

        // Saving into an empty article shows exactly which fields SaveToObject writes.
        TArtikelField copy;
        dialog().myField = &copy;
        dialog().SaveToObject();
        QCOMPARE(copy.artikelNummer, original->artikelNummer);
        QCOMPARE(copy.name, original->name);
        QCOMPARE(copy.beschreibung, original->beschreibung);
        QCOMPARE(copy.preis, preis);
        QCOMPARE(copy.mwst, mwst);
        QCOMPARE(copy.artikelTyp, typ);
        QCOMPARE(copy.linklabel, original->linklabel);
        QCOMPARE(copy.link, original->link);
        QCOMPARE(copy.optionenNebeneinander, true);
        QVERIFY(copy.listOptionen.empty()); // the options are not the save's business
    }

    void okChecks_data()
    {
        QTest::addColumn<QString>("preis");
        QTest::addColumn<QString>("mwst");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("messages");
        const QString price = QStringLiteral("Bitte geben Sie einen korrekten Preis ein.");
        const QString tax = QStringLiteral("Bitte geben Sie eine korrekte Mwst. ein.");
        const QString name = QStringLiteral("Bitte geben Sie einen Produktnamen ein.");
        // One message per failed check, always in the order price, tax, name.
        QTest::newRow("all three wrong") << "abc"
                                         << "x"
                                         << "" << QStringList {price, tax, name};
        // inf and nan are not finite, so both are refused.
        QTest::newRow("infinity and not a number") << "inf"
                                                   << "nan"
                                                   << "Tee" << QStringList {price, tax};
        // 1e400 does not fit in a double.
        QTest::newRow("too large to be finite") << "1e400"
                                                << "19"
                                                << "Tee" << QStringList {price};
        // A price with a group separator is refused.
        QTest::newRow("grouped price") << "1.234,50"
                                       << "19"
                                       << "Tee" << QStringList {price};
        QTest::newRow("empty price and tax") << ""
                                             << ""
                                             << "Tee" << QStringList {price, tax};
        // A single blank counts as a name, so only an empty name is refused.
        QTest::newRow("blank name counts") << "1"
                                           << "7"
                                           << " " << QStringList {};
        // Blanks around the numbers are accepted.
        QTest::newRow("blanks around numbers") << " 12,50 "
                                               << " 16 "
                                               << "Tee" << QStringList {};
        // A discount is a negative price; a tax rate is never negative, and -100 would divide by zero.
        QTest::newRow("negative price, large tax rate") << "-3"
                                                        << "250"
                                                        << "Tee" << QStringList {};
        QTest::newRow("tax rate -100") << "1"
                                       << "-100"
                                       << "Tee" << QStringList {tax};
        QTest::newRow("tax rate -7") << "1"
                                     << "-7"
                                     << "Tee" << QStringList {tax};
        // Any rate below zero is refused, however small; 0 is accepted.
        QTest::newRow("tax rate -0,01") << "1"
                                        << "-0,01"
                                        << "Tee" << QStringList {tax};
        QTest::newRow("tax rate 0") << "1"
                                    << "0"
                                    << "Tee" << QStringList {};
        QTest::newRow("tax rate 7") << "1"
                                    << "7"
                                    << "Tee" << QStringList {};
        QTest::newRow("tax rate 19") << "1"
                                     << "19"
                                     << "Tee" << QStringList {};
    }
    void okChecks()
    {
        QFETCH(QString, preis);
        QFETCH(QString, mwst);
        QFETCH(QString, name);
        QFETCH(QStringList, messages);
        TScriptedMessages shown;
        TArtikelField article;
        dialog().ClearAll();
        dialog().myField = &article;
        // Typed straight into the controls, as a user would, with no LoadFromObject.
        edit(m_dialog.get(), "edtPreis")->setText(preis);
        ctl<QComboBox>(m_dialog.get(), "cboMwst")->setEditText(mwst);
        edit(m_dialog.get(), "edtName")->setText(name);
        // OK closes only when no message appeared.
        QCOMPARE(pressOk(), messages.isEmpty());
        QCOMPARE(shown.texts(), messages);
        // The input stays as typed.
        QCOMPARE(edit(m_dialog.get(), "edtPreis")->text(), preis);

        // Cancel runs no check.
        shown.clear();
        TDialogRunner::setNextAnswer([](QDialog &d) { d.done(QDialog::Rejected); });
        // Cancel always closes with Rejected.
        QCOMPARE(TDialogRunner::Exec(dialog()), int(QDialog::Rejected));
        QVERIFY(shown.texts().isEmpty());
    }

    void germanPriceStoredAndShown()
    {
        TArtikelField article;
        dialog().ClearAll();
        dialog().myField = &article;
        edit(m_dialog.get(), "edtPreis")->setText(QStringLiteral("12,50"));
        dialog().SaveToObject();
        // 12,50 read in the German locale is 12.5, and the untouched rate box gives ClearAll's 19.
        QCOMPARE(article.preis, 12.5);
        QCOMPARE(article.mwst, 19.0);
        dialog().LoadFromObject();
        // Shown back without the trailing zero.
        QCOMPARE(edit(m_dialog.get(), "edtPreis")->text(), QStringLiteral("12,5"));
    }

    // New, edit and delete of input and selection options work on the article at once.
    void inputAndSelectOptions()
    {
        TScriptedMessages shown;
        TArtikelField article;
        dialog().ClearAll();
        dialog().myField = &article;

        m_optionDialog->LoadFromObject(*fullArticle()->listOptionen[1]); // left over from before
        // The new option dialog must open empty, with focus on edtName, although it last held the
        // selection option loaded above.
        TDialogRunner::setNextAnswer([](QDialog &d) {
            QVERIFY(edit(&d, "edtName")->text().isEmpty() && edit(&d, "edtVorgabe")->text().isEmpty());
            QCOMPARE(d.focusWidget(), edit(&d, "edtName"));
            edit(&d, "edtName")->setText(QStringLiteral("Gravur"));
            edit(&d, "edtVorgabe")->setText(QStringLiteral("Ihr Text"));
            d.done(QDialog::Accepted);
        });
        menuItem("Eingabefeld")->trigger();
        TDialogRunner::setNextAnswer([](QDialog &d) {
            edit(&d, "edtName")->setText(QStringLiteral("Größe"));
            edit(&d, "edtVorgabe")->setText(QStringLiteral("S#M"));
            d.done(QDialog::Accepted);
        });
        menuItem("Auswahlfeld")->trigger();
        // A cancelled new option adds nothing.
        TDialogRunner::setNextAnswer([](QDialog &d) { d.done(QDialog::Rejected); });
        menuItem("Auswahlfeld")->trigger();

        QCOMPARE(article.listOptionen.size(), size_t(2));
        // The menu item decides the option's class: Eingabefeld gives TInputOption and Auswahlfeld
        // gives TSelectOption.
        QVERIFY(dynamic_cast<TInputOption *>(article.listOptionen[0].get()));
        QVERIFY(dynamic_cast<TSelectOption *>(article.listOptionen[1].get()));
        QCOMPARE(article.listOptionen[0]->defaultWert, QStringLiteral("Ihr Text"));
        QCOMPARE(gridRows(optionGrid()), (QStringList {"Gravur|Eingabefeld", "Größe|Auswahlfeld"}));

        // Nothing selected: edit and delete do nothing.
        optionGrid()->setCurrentCell(-1, -1);
        ctl<QPushButton>(m_dialog.get(), "btEdit")->click();
        ctl<QPushButton>(m_dialog.get(), "btDelete")->click();
        QVERIFY(shown.texts().isEmpty());

        // Edit loads the option; Cancel keeps it, OK writes it.
        optionGrid()->setCurrentCell(1, 0);
        TDialogRunner::setNextAnswer([](QDialog &d) {
            QCOMPARE(edit(&d, "edtVorgabe")->text(), QStringLiteral("S#M"));
            // Text typed before Cancel must not reach the option.
            edit(&d, "edtVorgabe")->setText(QStringLiteral("verworfen"));
            d.done(QDialog::Rejected);
        });
        ctl<QPushButton>(m_dialog.get(), "btEdit")->click();
        QCOMPARE(article.listOptionen[1]->defaultWert, QStringLiteral("S#M"));
        TDialogRunner::setNextAnswer([](QDialog &d) {
            edit(&d, "edtName")->setText(QStringLiteral("Größe neu"));
            edit(&d, "edtVorgabe")->clear(); // accepted as it is
            d.done(QDialog::Accepted);
        });
        ctl<QPushButton>(m_dialog.get(), "btEdit")->click();
        QCOMPARE(article.listOptionen[1]->defaultWert, QString());
        // Editing keeps the option's class.
        QVERIFY(dynamic_cast<TSelectOption *>(article.listOptionen[1].get()));
        QCOMPARE(gridRows(optionGrid()), (QStringList {"Gravur|Eingabefeld", "Größe neu|Auswahlfeld"}));

        // Delete asks; No keeps, Yes removes.
        optionGrid()->setCurrentCell(0, 0);
        // No is queued for the first question and Yes for the second, so the first delete keeps
        // the option and the second removes it.
        shown.answer(No);
        ctl<QPushButton>(m_dialog.get(), "btDelete")->click();
        QCOMPARE(article.listOptionen.size(), size_t(2));
        shown.answer(Yes);
        ctl<QPushButton>(m_dialog.get(), "btDelete")->click();
        QCOMPARE(shown.texts(), (QStringList {kDeleteQuestion, kDeleteQuestion}));
        QCOMPARE(shown.shown.at(0).buttons, (QStringList {"Ja", "Nein"}));
        QCOMPARE(gridRows(optionGrid()), (QStringList {"Größe neu|Auswahlfeld"}));
    }

    // The dialog is reused: an option row chosen for one article is not chosen for the next.
    void optionSelectionDoesNotCarryOver()
    {
        auto first = fullArticle();
        auto second = fullArticle();
        dialog().myField = first.get();
        dialog().LoadFromObject();
        optionGrid()->setCurrentCell(1, 0);
        dialog().myField = second.get();
        dialog().LoadFromObject();
        // Loading another article leaves no row current, so edit and delete cannot act on a row
        // chosen for the article before.
        QCOMPARE(optionGrid()->currentRow(), -1);
        QCOMPARE(optionGrid()->rowCount(), int(second->listOptionen.size()));
    }

    // Surcharges come back from the list dialog exactly as entered, also negative ones in a
    // locale that writes negative money in parentheses.
    void surchargesSurviveTheListDialog_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("rot");
        QTest::addColumn<QString>("blau");
        QTest::addColumn<QStringList>("grid");
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "2,499"
                               << "-1,5" << QStringList {"Rot|2,50", "Blau|-1,50"};
        // en_US shows a negative amount in parentheses, but -1.5 typed in must still be stored as
        // -1.5.
        QTest::newRow("en_US, parentheses") << QLocale(QLocale::English, QLocale::UnitedStates) << "2.499"
                                            << "-1.5" << QStringList {"Rot|2.50", "Blau|(1.50)"};
    }
    void surchargesSurviveTheListDialog()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, rot);
        QFETCH(QString, blau);
        QFETCH(QStringList, grid);
        // Only for this row; init sets German back before the next test.
        QLocale::setDefault(locale);
        TArtikelField article;
        dialog().ClearAll();
        dialog().myField = &article;

        // Captures the row's values by reference, which is sound because the answer runs inside
        // the trigger call below.
        TDialogRunner::setNextAnswer([&](QDialog &d) {
            auto &list = static_cast<TfrmPriceOption &>(d);
            edit(&d, "edtOptionsName")->setText(QStringLiteral("Farbe"));
            for (const auto &[name, price] :
                 {std::pair {QStringLiteral("Rot"), rot}, std::pair {QStringLiteral("Blau"), blau}}) {
                edit(&d, "edtName")->setText(name);
                edit(&d, "edtPreis")->setText(price);
                list.btAddClick();
            }
            // The list grid shows money with two places, so 2,499 appears as 2,50.
            QCOMPARE(gridRows(ctl<QTableWidget>(&d, "lstOptions")), grid);
            d.done(QDialog::Accepted);
        });
        menuItem("mnuPriceOption")->trigger();
        QCOMPARE(article.listOptionen.size(), size_t(1));
        auto *option = dynamic_cast<TSelectPriceOption *>(article.listOptionen[0].get());
        QVERIFY(option);
        QCOMPARE(option->beschriftung, QStringLiteral("Farbe"));
        // Stored exactly as typed: 2.499 unrounded, and -1.5 with its sign.
        QCOMPARE(entries(*option), QStringLiteral("Rot=2.4990000000000001 Blau=-1.5"));

        // Confirming it again unchanged keeps every price.
        optionGrid()->setCurrentCell(0, 0);
        // The reloaded list shows the same grid, and accepting it unchanged must leave both prices
        // as stored, the negative one included.
        TDialogRunner::setNextAnswer([&](QDialog &d) {
            QCOMPARE(edit(&d, "edtOptionsName")->text(), QStringLiteral("Farbe"));
            QCOMPARE(gridRows(ctl<QTableWidget>(&d, "lstOptions")), grid);
            d.done(QDialog::Accepted);
        });
        ctl<QPushButton>(m_dialog.get(), "btEdit")->click();
        QCOMPARE(entries(*option), QStringLiteral("Rot=2.4990000000000001 Blau=-1.5"));
        // The article grid shows the option's kind as Auswahl/Preis.
        QCOMPARE(gridRows(optionGrid()), QStringList {"Farbe|Auswahl/Preis"});
    }

    // Editing a surcharge option: Cancel keeps it; OK takes the label even with every entry gone.
    void editSurchargeOption()
    {
        auto article = fullArticle();
        auto *option = static_cast<TSelectPriceOption *>(article->listOptionen[2].get());
        dialog().myField = article.get();
        dialog().LoadFromObject();
        optionGrid()->setCurrentCell(2, 0);
        // Builds an answer that sets the label, deletes at row 0 twice and closes with result. The
        // list becomes empty only if the selection stays on row 0 after the first delete.
        const auto emptyIt = [](const QString &label, int result) {
            return [label, result](QDialog &d) {
                auto &list = static_cast<TfrmPriceOption &>(d);
                edit(&d, "edtOptionsName")->setText(label);
                ctl<QTableWidget>(&d, "lstOptions")->setCurrentCell(0, 0);
                list.btDeleteClick();
                list.btDeleteClick();
                QVERIFY(list.elements.empty());
                d.done(result);
            };
        };
        TDialogRunner::setNextAnswer(emptyIt(QStringLiteral("verworfen"), QDialog::Rejected));
        ctl<QPushButton>(m_dialog.get(), "btEdit")->click();
        // Rejected leaves both the label and the two entries on the article's option.
        QCOMPARE(option->beschriftung, QStringLiteral("Farbe"));
        QCOMPARE(option->elements.size(), size_t(2));

        TDialogRunner::setNextAnswer(emptyIt(QStringLiteral("Farbe neu"), QDialog::Accepted));
        ctl<QPushButton>(m_dialog.get(), "btEdit")->click();
        // Accepted with no entries is allowed. The label and the empty list reach both the option
        // and the grid row.
        QCOMPARE(option->beschriftung, QStringLiteral("Farbe neu"));
        QVERIFY(option->elements.empty());
        QCOMPARE(optionGrid()->item(2, 0)->text(), QStringLiteral("Farbe neu"));
    }

    void surchargeListAdd()
    {
        TfrmPriceOption list;
        auto *name = edit(&list, "edtName");
        auto *price = edit(&list, "edtPreis");
        auto *grid = ctl<QTableWidget>(&list, "lstOptions");
        auto *nameError = ctl<QLabel>(&list, "LabelErrorName");
        auto *priceError = ctl<QLabel>(&list, "LabelErrorPrice");
        QCOMPARE(priceError->text(), QStringLiteral("Fehler, keine gültige Zahl"));

        // Empty name and no number: both error labels show, and focus goes to the price edit.
        price->setText(QStringLiteral("abc"));
        list.btAddClick();
        QVERIFY(nameError->isVisibleTo(&list) && priceError->isVisibleTo(&list));
        QCOMPARE(list.focusWidget(), price);
        QVERIFY(list.elements.empty());

        // Only finite numbers count; a label stays until an entry is added.
        name->setText(QStringLiteral("Rot"));
        price->setText(QStringLiteral("-inf"));
        list.btAddClick();
        QVERIFY(list.elements.empty());
        // The name error still shows although a name is now typed.
        QVERIFY(nameError->isVisibleTo(&list));

        // A valid entry shows with two places. Both edits are cleared and both labels hidden, and
        // focus returns to the name for the next entry.
        price->setText(QStringLiteral("2,5"));
        list.btAddClick();
        QCOMPARE(gridRows(grid), QStringList {"Rot|2,50"});
        QVERIFY(name->text().isEmpty() && price->text().isEmpty());
        QVERIFY(!nameError->isVisibleTo(&list) && !priceError->isVisibleTo(&list));
        QCOMPARE(list.focusWidget(), name);
    }

    // The red labels appear and vanish beside the edits without moving or shrinking them.
    void surchargeListEditsStayPut()
    {
        TfrmPriceOption list;
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const char *edits[] = {"edtOptionsName", "edtName", "edtPreis"};
        const auto geometries = [&list, &edits] {
            // Posted layout requests are handled first, so the geometries include any relayout the
            // labels caused.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QList<QRect> g;
            for (const char *name : edits)
                g << edit(&list, name)->geometry();
            return g;
        };
        const QList<QRect> before = geometries();
        const QSize size = list.size();
        // Add with empty edits shows the name and price labels, and OK without an options name
        // then shows LabelError.
        list.btAddClick();
        TDialogRunner::setNextAnswer([](QDialog &d) { d.done(QDialog::Accepted); });
        TDialogRunner::Exec(list);
        // Shown again after Exec returned, so visibility can be checked.
        list.show();
        for (const char *name : {"LabelError", "LabelErrorName", "LabelErrorPrice"}) {
            auto *label = ctl<QLabel>(&list, name);
            QVERIFY2(label->isVisible(), name);
            // The label is drawn whole where it stands.
            QVERIFY2(label->width() >= label->sizeHint().width(), name);
        }
        QCOMPARE(geometries(), before);
        // Neither the edits nor the dialog moved or changed size.
        QCOMPARE(list.size(), size);
        edit(&list, "edtName")->setText(QStringLiteral("Rot"));
        edit(&list, "edtPreis")->setText(QStringLiteral("1"));
        // A valid entry hides the price label again, and the edits still do not move.
        list.btAddClick();
        QVERIFY(!ctl<QLabel>(&list, "LabelErrorPrice")->isVisible());
        QCOMPARE(geometries(), before);
    }

    void surchargeMoneyColumn_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("preis");
        QTest::addColumn<QString>("shown");
        const QLocale de(QLocale::German, QLocale::Germany);
        // The money column groups thousands and rounds to two places in the locale's format.
        QTest::newRow("grouped") << de << 1234.0 << "1.234,00";
        QTest::newRow("rounded") << de << 2.499 << "2,50";
        QTest::newRow("negative") << de << -0.5 << "-0,50";
        QTest::newRow("parentheses") << QLocale(QLocale::English, QLocale::UnitedStates) << -1234.5 << "(1,234.50)";
    }
    void surchargeMoneyColumn()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, preis);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        TfrmPriceOption list;
        list.elements.push_back(entry(QStringLiteral("x"), preis));
        // UpdateGrid rebuilds the grid from elements, which were filled directly.
        list.UpdateGrid();
        QCOMPARE(ctl<QTableWidget>(&list, "lstOptions")->item(0, 1)->text(), shown);
    }

    void surchargeListMoves()
    {
        TfrmPriceOption list;
        for (const char *name : {"A", "B", "C"})
            list.elements.push_back(entry(QString::fromLatin1(name), 1));
        list.UpdateGrid();
        auto *grid = ctl<QTableWidget>(&list, "lstOptions");
        const auto order = [&list] {
            QString s;
            for (const auto &e : list.elements)
                s += e->name;
            return s;
        };

        // Without a selection nothing moves or goes.
        grid->setCurrentCell(-1, -1);
        list.btUpClick();
        list.btDownClick();
        list.btDeleteClick();
        // Edit is tried too, with no answer queued, since nothing should open.
        list.btEditClick();
        QCOMPARE(order(), QStringLiteral("ABC"));

        grid->setCurrentCell(0, 0);
        // Up on the first row and down on the last change nothing. A move keeps the moved entry
        // selected: A at row 0 moved down is then at row 1.
        list.btUpClick();
        QCOMPARE(order(), QStringLiteral("ABC"));
        list.btDownClick();
        QCOMPARE(order(), QStringLiteral("BAC"));
        QCOMPARE(grid->currentRow(), 1);
        list.btDownClick();
        QCOMPARE(order(), QStringLiteral("BCA"));
        list.btDownClick();
        QCOMPARE(order(), QStringLiteral("BCA"));
        list.btUpClick();
        QCOMPARE(order(), QStringLiteral("BAC"));
        QCOMPARE(grid->currentRow(), 1);
        // A price of 1 shows as 1,00.
        QCOMPARE(gridRows(grid).join(QLatin1Char(' ')), QStringLiteral("B|1,00 A|1,00 C|1,00"));
        // Deletes the selected row 1, which holds A.
        list.btDeleteClick();
        QCOMPARE(order(), QStringLiteral("BC"));
    }

    void surchargeListOk()
    {
        TfrmPriceOption list;
        TDialogRunner::setNextAnswer([](QDialog &d) { d.done(QDialog::Accepted); });
        // OK without an options name is refused: Exec reports Rejected and LabelError shows its
        // text.
        QCOMPARE(TDialogRunner::Exec(list), int(QDialog::Rejected));
        QVERIFY(ctl<QLabel>(&list, "LabelError")->isVisibleTo(&list));
        QCOMPARE(ctl<QLabel>(&list, "LabelError")->text(), QStringLiteral("Fehlt"));

        // setOptionsName fills the label, so the same OK now goes through.
        list.setOptionsName(QStringLiteral("Farbe"));
        TDialogRunner::setNextAnswer([](QDialog &d) { d.done(QDialog::Accepted); });
        QCOMPARE(TDialogRunner::Exec(list), int(QDialog::Accepted));
    }

    // The entry dialog shows the entry in the general number format, checks name and price.
    void surchargeEntryDialog()
    {
        TScriptedMessages shown;
        TfrmPriceOption list;
        list.elements.push_back(entry(QStringLiteral("Rot"), 2.499));
        list.elements.push_back(entry(QStringLiteral("Blau"), 1));
        list.UpdateGrid();
        ctl<QTableWidget>(&list, "lstOptions")->setCurrentCell(0, 0);

        // The answer makes several OK attempts in one run. done(Accepted) with bad input leaves
        // the dialog visible and shows one message per failed check.
        TDialogRunner::setNextAnswer([&shown](QDialog &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Option bearbeiten"));
            QCOMPARE(edit(&d, "edtName")->text(), QStringLiteral("Rot"));
            // The entry dialog shows 2.499 in full, not rounded as in the grid.
            QCOMPARE(edit(&d, "edtPrice")->text(), QStringLiteral("2,499"));
            edit(&d, "edtName")->clear();
            edit(&d, "edtPrice")->setText(QStringLiteral("x"));
            d.done(QDialog::Accepted);
            QVERIFY(d.isVisible());
            QCOMPARE(shown.texts(), (QStringList {QStringLiteral("Bitte einen Namen eingeben."),
                                                  QStringLiteral("Bitte einen gültigen Preis eingeben.")}));
            // Focus goes to the wrong price, which keeps its text.
            QCOMPARE(d.focusWidget(), edit(&d, "edtPrice"));
            QCOMPARE(edit(&d, "edtPrice")->text(), QStringLiteral("x"));

            shown.clear();
            edit(&d, "edtName")->setText(QStringLiteral("Dunkelrot"));
            // inf is refused even with a valid name.
            edit(&d, "edtPrice")->setText(QStringLiteral("inf"));
            d.done(QDialog::Accepted);
            QCOMPARE(shown.texts(), QStringList {QStringLiteral("Bitte einen gültigen Preis eingeben.")});
            edit(&d, "edtPrice")->setText(QStringLiteral("3,125"));
            d.done(QDialog::Accepted);
        });
        list.btEditClick();
        QCOMPARE(list.elements[0]->name, QStringLiteral("Dunkelrot"));
        QCOMPARE(list.elements[0]->preis, 3.125);
        // The grid rounds 3.125 to 3,13, while the entry keeps 3.125.
        QCOMPARE(ctl<QTableWidget>(&list, "lstOptions")->item(0, 1)->text(), QStringLiteral("3,13"));

        // Cancel changes nothing.
        TDialogRunner::setNextAnswer([](QDialog &d) {
            edit(&d, "edtName")->setText(QStringLiteral("weg"));
            d.done(QDialog::Rejected);
        });
        list.btEditClick();
        QCOMPARE(list.elements[0]->name, QStringLiteral("Dunkelrot"));
        // No entry dialog is left behind as a child of the list.
        QVERIFY(list.findChildren<TfrmEditOption *>().isEmpty());
    }

    // The editor keeps no text: whatever closes it, the caller's text stays.
    void htmlEditorLeavesTheTextAlone_data()
    {
        QTest::addColumn<int>("how");
        // 0 uses the Beenden action, 1 presses OK and 2 closes the window.
        QTest::newRow("Beenden") << 0;
        QTest::newRow("closed with OK") << 1;
        QTest::newRow("closed") << 2;
    }
    void htmlEditorLeavesTheTextAlone()
    {
        QFETCH(int, how);
        QLineEdit edit;
        edit.setText(QStringLiteral("<b>Name</b>"));
        TDialogRunner::setNextAnswer([how](QDialog &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("HTML-Editor"));
            if (how == 0)
                ctl<QAction>(&d, "actExit")->trigger();
            else if (how == 1)
                d.done(QDialog::Accepted);
            else
                d.close();
        });
        // Whichever way the editor ends, the line edit keeps its markup, and StripHTML reduces it
        // to the plain word.
        HtmlTools::OpenHtmlEditor(&edit);
        QCOMPARE(edit.text(), QStringLiteral("<b>Name</b>"));
        QCOMPARE(HtmlTools::StripHTML(edit.text()), QStringLiteral("Name"));
    }

    void htmlEditorActions()
    {
        TfrmHtmlEdit editor;
        const QStringList expected {"Neu",
                                    "Ausschneiden",
                                    "Kopieren",
                                    "Einfügen",
                                    "Fett",
                                    "Kursiv",
                                    "Unterstrichen",
                                    "Linksbündig",
                                    "Zentriert",
                                    "Rechtsbündig",
                                    "Aufzählung",
                                    "Nummerierung",
                                    "Hyperlink einfügen",
                                    "PopUp-Link einfügen",
                                    "Bild einfügen",
                                    "Schrift größer",
                                    "Schrift kleiner",
                                    "Schriftfarbe",
                                    "Beenden"};
        QStringList texts;
        // Actions of ToolBar1 and then ToolBar2 in order, separators skipped.
        for (const char *bar : {"ToolBar1", "ToolBar2"})
            for (QAction *a : ctl<QWidget>(&editor, bar)->actions())
                if (!a->isSeparator())
                    texts << a->text();
        QCOMPARE(texts, expected);

        // The link dialog: the link text, or an image of it; Cancel gives nothing.
        TDialogRunner::setNextAnswer([](QDialog &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Link einfügen"));
            QCOMPARE(edit(&d, "edtURL")->text(), QStringLiteral("http://"));
            QCOMPARE(ctl<QComboBox>(&d, "cboTarget")->currentIndex(), -1);
            // Type index 1 turns the link text into the src of an img tag.
            ctl<QComboBox>(&d, "cboType")->setCurrentIndex(1);
            edit(&d, "edtLinkText")->setText(QStringLiteral("logo.png"));
            d.done(QDialog::Accepted);
        });
        QCOMPARE(editor.actHyperlinkExecute(), QStringLiteral("<img src=\"logo.png\" border=\"0\">"));
        TDialogRunner::setNextAnswer([](QDialog &d) {
            edit(&d, "edtLinkText")->setText(QStringLiteral("Text"));
            d.done(QDialog::Rejected);
        });
        // Cancel gives an empty string.
        QCOMPARE(editor.actHyperlinkExecute(), QString());
    }

    // Each control of the pop-up link dialog reaches its own part of the link.
    void popUpLinkControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("features");
        // Each row names one check box and a part of the window features it should change. The
        // defaults row expects a 500 by 400 window with every feature off.
        QTest::newRow("defaults") << ""
                                  << "width=500,height=400,hotkeys=0,menubar=0,locationbar=0,resizeable=0,status=0";
        QTest::newRow("keyboard") << "chkTastaturBefehle"
                                  << "hotkeys=1,menubar=0,";
        QTest::newRow("menu bar") << "chkShowMenuBar"
                                  << "hotkeys=0,menubar=1,";
        QTest::newRow("address bar") << "chkAdresszeile"
                                     << "locationbar=1,";
        QTest::newRow("resizable") << "chkFenstergroesse"
                                   << "resizeable=1,";
        QTest::newRow("status bar") << "chkStatusBar"
                                    << "status=1')";
        // Position adds left and top of 100 after the status feature.
        QTest::newRow("position") << "chkSetPosition"
                                  << "status=0,left=100,top=100')";
    }
    void popUpLinkControls()
    {
        QFETCH(QString, control);
        QFETCH(QString, features);
        TfrmPopUpLink dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("PopUp-Link einfügen"));
        edit(&dialog, "edtLinkText")->setText(QStringLiteral("Info"));
        // Only the named box is checked, so the expected part reflects that one control with all
        // others at their defaults.
        if (!control.isEmpty())
            ctl<QCheckBox>(&dialog, control.toLatin1().constData())->setChecked(true);
        const QString link = dialog.LinkText();
        QVERIFY2(link.contains(features), qPrintable(link));
        QVERIFY(link.startsWith(QStringLiteral("<a href=\"#\" onclick=\"javascript:window.open('http://','POPUP','")));
        QVERIFY(link.endsWith(QStringLiteral("');return false;\">Info</a>")));
    }
};

QTEST_MAIN(TestArticleDialogs)
#include "tst_articledialogs.moc"
