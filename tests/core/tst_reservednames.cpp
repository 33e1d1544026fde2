/*
 * Checks which form field names count as reserved, because the generated order page sends or reads
 * them itself. Each test builds its own data. The table-driven test feeds fixed names and numbered
 * families to ReservedNames::isReserved. A second test checks that TProject::FreeFieldName never
 * makes a name longer than TextLimit::kMaxLineLength. The last test generates a whole page with
 * TGenHTML, collects every name attribute from the form onward, and requires each one to be
 * reserved unless it is in a short list of names the page never sends.
 */
#include "model/ArtikelField.h"
#include "model/EinzField.h"
#include "model/GenHTML.h"
#include "model/InputOption.h"
#include "model/PriceOptionElement.h"
#include "model/Project.h"
#include "model/ReservedNames.h"
#include "model/SelectOption.h"
#include "model/SelectPriceOption.h"
#include "shared/tools/TextLimit.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// The names a form field may not take, because the order page sends or reads them itself.
class TestReservedNames : public QObject
{
    Q_OBJECT

private slots:
    void isReserved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reserved");
        // Each fixed name is reserved exactly as spelled; "b_mwst" is here on its own, and
        // "b_mwst3" below shows it as a numbered family too.
        for (const char *name : {"formid",
                                 "settings",
                                 "tax",
                                 "redirect",
                                 "ipinfo",
                                 "subject",
                                 "cryptmail",
                                 "admin",
                                 "admin1",
                                 "admin2",
                                 "rechtool",
                                 "rechtoolmail",
                                 "mailtext",
                                 "mailformat",
                                 "anzahl",
                                 "currency",
                                 "ReturnToSender",
                                 "settings_error_iplock",
                                 "settings_error_fileerror",
                                 "settings_error_captcha",
                                 "captcha_input",
                                 "b_gesamt",
                                 "b_mwst"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
        // Families are a prefix followed by a number, or by two numbers joined by an underscore
        // for the option kind, label and choice.
        QTest::newRow("article name") << "b_name0" << true;
        QTest::newRow("article number") << "b_bestnr12" << true;
        QTest::newRow("price") << "b_preis3" << true;
        QTest::newRow("tax rate") << "b_mwst3" << true;
        QTest::newRow("option count") << "b_opt_count3" << true;
        QTest::newRow("option kind") << "b_opt_type1_2" << true;
        QTest::newRow("option label") << "b_optname0_0" << true;
        QTest::newRow("option choice") << "b_opt1_2" << true;
        QTest::newRow("quantity") << "b_anz0" << true;
        QTest::newRow("line total") << "b_ges7" << true;
        QTest::newRow("email is the form's own") << "email" << false;
        // The rows from here on show the match is exact: letter case counts, a longer name with a
        // reserved start is free, and a family needs its whole number part with nothing after it.
        QTest::newRow("letter case counts") << "Anzahl" << false;
        QTest::newRow("longer name") << "anzahl_personen" << false;
        QTest::newRow("family without number") << "b_anz" << false;
        QTest::newRow("option without option number") << "b_opt1" << false;
        QTest::newRow("number then text") << "b_anz0x" << false;
        QTest::newRow("ordinary") << "kunde" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isReserved()
    {
        QFETCH(QString, name);
        QFETCH(bool, reserved);
        QCOMPARE(ReservedNames::isReserved(name), reserved);
    }

    // Every control name the page itself puts into the form is reserved, except "email" and
    // the buttons, which are never sent.
    // A copy's name is the template's with a number: never past the length a project may hold.
    void freeNameStaysWithinTheTextLimit_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("added");
        // At one below the limit, the test expects the first number tried, 2, to bring the copy's
        // name exactly to the limit; at the limit no number fits, so an empty name is expected.
        QTest::newRow("one below the limit") << int(TextLimit::kMaxLineLength - 1) << "2";
        QTest::newRow("at the limit") << int(TextLimit::kMaxLineLength) << "";
    }
    void freeNameStaysWithinTheTextLimit()
    {
        QFETCH(int, length);
        QFETCH(QString, added);
        TProject project;
        auto field = std::make_unique<TEinzField>();
        // The template's name is `length` characters long, all 'n'.
        field->Name = QString(length, QLatin1Char('n'));
        project.ListField.push_back(std::move(field));
        const QString free = project.FreeFieldName(project.ListField[0]->Name);
        QCOMPARE(free, added.isEmpty() ? QString() : project.ListField[0]->Name + added);
    }

    void everyNameThePageUsesIsReserved()
    {
        TProject p;
        // Captcha, print button, recipient address and error pages are switched on so that their
        // controls also appear in the generated form.
        p.settings.setChecked(QStringLiteral("chkCaptcha"), true);
        p.settings.setChecked(QStringLiteral("chkPrintButton"), true);
        p.settings.setText(QStringLiteral("edtEMail"), QStringLiteral("shop@example.com"));
        p.ExtSettings.ErrorPages =
            TErrorPages {QStringLiteral("https://e.example/ip"), QStringLiteral("https://e.example/file"),
                         QStringLiteral("https://e.example/captcha")};
        auto field = std::make_unique<TEinzField>();
        field->Name = QStringLiteral("kunde");
        p.ListField.push_back(std::move(field));
        // One article for each artikelTyp 0, 1 and 2, each with an input, a select and a
        // price-select option, so the b_ families appear with several article and option numbers.
        for (int typ : {0, 1, 2}) {
            auto a = std::make_unique<TArtikelField>();
            a->name = QStringLiteral("Artikel");
            a->preis = 2.5;
            a->mwst = 19;
            a->artikelTyp = typ;
            a->listOptionen.push_back(std::make_unique<TInputOption>());
            auto select = std::make_unique<TSelectOption>();
            select->defaultWert = QStringLiteral("a#b");
            a->listOptionen.push_back(std::move(select));
            auto price = std::make_unique<TSelectPriceOption>();
            auto entry = std::make_unique<TPriceOptionElement>();
            entry->name = QStringLiteral("Rot");
            entry->preis = 1;
            price->elements.push_back(std::move(entry));
            a->listOptionen.push_back(std::move(price));
            p.ListArtikel.push_back(std::move(a));
        }
        // The export context is given fixed inputs: language keys come back unchanged and the form
        // id source always returns 42.
        TCodeExportContext ctx;
        ctx.resourceFolder = QStringLiteral(KALUMO_TEST_RESOURCES);
        ctx.languageText = [](const QString &key) { return key; };
        ctx.formIdSource = [] { return 42u; };
        ctx.scrambleKey = 0x5A;
        TGenHTML gen(p, ctx);
        const QString page = gen.GenCode();
        // Only the text from "<form " on is searched, so name attributes before the form are not
        // counted; the index must be above zero, so a missing tag fails the test.
        const qsizetype form = page.indexOf(QStringLiteral("<form "));
        QVERIFY(form > 0);

        QSet<QString> names;
        // Captures the value of every name="..." attribute; the set keeps each name once, however
        // often it appears.
        static const QRegularExpression nameAttribute(QStringLiteral("name=\"([^\"]*)\""));
        for (const QRegularExpressionMatch &m : nameAttribute.globalMatch(page.mid(form)))
            names.insert(m.captured(1));
        // TarvFORM, the print button, "email" and "kunde" (the field this test added) may stay
        // unreserved.
        const QSet<QString> notSent {QStringLiteral("TarvFORM"), QStringLiteral("print"), QStringLiteral("email"),
                                     QStringLiteral("kunde")};
        QStringList free;
        for (const QString &name : names)
            if (!notSent.contains(name) && !ReservedNames::isReserved(name))
                free << name;
        // Comparing with an empty list makes a failure print every unreserved name it found.
        QCOMPARE(free, QStringList());
        // The page really holds what the families stand for.
        for (const char *name : {"b_opt2_1", "b_opt_type0_2", "b_anz1", "b_ges2", "captcha_input", "b_gesamt",
                                 "settings_error_captcha", "ReturnToSender"})
            QVERIFY2(names.contains(QString::fromLatin1(name)), name);
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestReservedNames)
#include "tst_reservednames.moc"
