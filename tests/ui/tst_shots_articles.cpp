// Pictures of the article dialog with its options, the option dialogs and the HTML editor with
// its link dialogs, on a real X server, for a look and to catch empty or clipped windows.
#include "common/Screenshot.h"
#include "dialogs/ArtikelDlg.h"
#include "dialogs/EditArtikelOptionDlg.h"
#include "dialogs/EditOptionDlg.h"
#include "dialogs/HtmlEditDlg.h"
#include "dialogs/LinkEditDlg.h"
#include "dialogs/PopUpLinkDlg.h"
#include "dialogs/PriceOptionDlg.h"
#include "model/ArtikelField.h"
#include "model/InputOption.h"
#include "model/SelectOption.h"
#include "model/SelectPriceOption.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <memory>
#include <utility>

namespace {

// Builds one entry of a price option list, with its name and price, as a heap object whose
// ownership moves into the list's elements.
std::unique_ptr<TPriceOptionElement> entry(const QString &name, double preis)
{
    auto e = std::make_unique<TPriceOptionElement>();
    e->name = name;
    e->preis = preis;
    return e;
}

} // namespace

class TestShotsArticles : public QObject
{
    Q_OBJECT
private:
    // Takes a picture of the widget and fails the check if Screenshot reports an error or names
    // any empty captions, joined by spaces; the widget is then hidden, so the next picture shows
    // only its own dialog.
    static void shoot(QWidget &w, const QString &name)
    {
        const QString error = Screenshot::take(&w, name);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QStringList empty = Screenshot::emptyCaptions(&w);
        QVERIFY2(empty.isEmpty(), qPrintable(empty.join(QLatin1Char(' '))));
        w.hide();
    }

private Q_SLOTS:
    // The whole test case is skipped without an X server. The German locale is set before any
    // dialog is built, so numbers are shown with a decimal comma.
    void initTestCase()
    {
        if (!Screenshot::onRealDisplay())
            QSKIP("needs a real X server (run through xvfb-run)");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void articleDialogWithOptions()
    {
        // The option dialog is declared first because the article dialog takes it by reference, so
        // it must be built before it and destroyed after it.
        TfrmEditArtikelOption optionDialog;
        TfrmArtikel dialog(optionDialog);
        TArtikelField article;
        article.artikelNummer = QStringLiteral("HL-204");
        article.name = QStringLiteral("Blütenhonig aus der Region");
        article.beschreibung = QStringLiteral("Cremig gerührt, 500 g im Glas.\n<i>Aus eigener Imkerei.</i>");
        article.preis = 7.9;
        article.mwst = 7;
        article.link = QStringLiteral("http://example.com/honig");
        article.linklabel = QStringLiteral("Weitere Informationen");
        auto input = std::make_unique<TInputOption>();
        input->beschriftung = QStringLiteral("Etikett mit Widmung");
        article.listOptionen.push_back(std::move(input));
        auto select = std::make_unique<TSelectOption>();
        select->beschriftung = QStringLiteral("Glasgröße");
        // The choices of the select option: three glass sizes joined by '#'.
        select->defaultWert = QStringLiteral("250 g#500 g#1000 g");
        article.listOptionen.push_back(std::move(select));
        auto price = std::make_unique<TSelectPriceOption>();
        price->beschriftung = QStringLiteral("Geschenkverpackung");
        article.listOptionen.push_back(std::move(price));
        // The dialog reads the article through this pointer to the local object, so it must be set
        // before LoadFromObject.
        dialog.myField = &article;
        dialog.LoadFromObject();
        shoot(dialog, QStringLiteral("article-dialog"));

        // Index 1 is the select option "Glasgröße", pushed second above.
        optionDialog.LoadFromObject(*article.listOptionen[1]);
        shoot(optionDialog, QStringLiteral("article-option-dialog"));
    }

    // An article from an earlier release whose rate is to be mended: the whole rate shows.
    void articleDialogWithInvalidRates()
    {
        TfrmEditArtikelOption optionDialog;
        TfrmArtikel dialog(optionDialog);
        TArtikelField article;
        article.artikelNummer = QStringLiteral("R-9");
        article.name = QStringLiteral("Rabatt");
        article.preis = 10;
        dialog.myField = &article;
        // The same dialog is loaded again for each rate: minus one hundred, and a fraction with
        // many digits, to check that neither is cut off.
        for (const auto &[rate, name] : {std::pair {-100.0, "article-dialog-rate-minus-100"},
                                         std::pair {-0.123456789012345, "article-dialog-rate-long"}}) {
            article.mwst = rate;
            dialog.LoadFromObject();
            shoot(dialog, QString::fromLatin1(name));
        }
    }

    void surchargeDialogs()
    {
        TfrmPriceOption list;
        list.setOptionsName(QStringLiteral("Geschenkverpackung"));
        list.elements.push_back(entry(QStringLiteral("Ohne"), 0));
        list.elements.push_back(entry(QStringLiteral("Geschenkkarton"), 2.5));
        // A four-digit price and a negative one, to test wide and signed values in the grid.
        list.elements.push_back(entry(QStringLiteral("Holzkiste mit Gravur"), 1234));
        list.elements.push_back(entry(QStringLiteral("Rabatt Selbstabholung"), -1.5));
        // Row 1 (Geschenkkarton) is selected, so a current entry is shown.
        list.findChild<QTableWidget *>(QStringLiteral("lstOptions"))->setCurrentCell(1, 0);
        shoot(list, QStringLiteral("surcharge-list-dialog-no-errors"));
        // Both red labels, as after adding an entry without a name and with a wrong price.
        list.findChild<QLineEdit *>(QStringLiteral("edtPreis"))->setText(QStringLiteral("zwei"));
        list.btAddClick();
        list.UpdateGrid();
        // Row 1 is selected again after the grid is rebuilt, so this picture matches the first one
        // apart from the error labels.
        list.findChild<QTableWidget *>(QStringLiteral("lstOptions"))->setCurrentCell(1, 0);
        shoot(list, QStringLiteral("surcharge-list-dialog"));

        TfrmEditOption entryDialog;
        // The price is passed as text in the German format set in initTestCase.
        entryDialog.setEntry(QStringLiteral("Geschenkkarton"), QStringLiteral("2,5"));
        shoot(entryDialog, QStringLiteral("surcharge-entry-dialog"));
    }

    // These three dialogs are shown as built, with no content loaded.
    void htmlEditorAndLinkDialogs()
    {
        TfrmHtmlEdit editor;
        shoot(editor, QStringLiteral("html-editor"));
        TfrmLinkEdit link;
        shoot(link, QStringLiteral("link-dialog"));
        TfrmPopUpLink popUp;
        shoot(popUp, QStringLiteral("popup-link-dialog"));
    }
};

// QTEST_MAIN creates the application and runs each private slot in order. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestShotsArticles)
#include "tst_shots_articles.moc"
