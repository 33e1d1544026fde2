/*
 * Data-driven Qt Test checks for the shared helper functions. For each slot X, QtTest first runs
 * X_data, whose addColumn calls set the column names and types and whose newRow calls add rows. It
 * then runs X once per row, and QFETCH reads that row's values. String literals streamed into a
 * QString column are converted from UTF-8, so rows can hold ä, ß or ö as single characters.
 */
#include "shared/tools/ErrorAlert.h"
#include "shared/tools/GlobalFunctions.h"
#include "shared/tools/LineBreaks.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/TarvRGBToHtml.h"
#include "shared/tools/TextLimit.h"

#include <QTest>

#include <stdexcept>

class TestHelpers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rgbToHtml_data()
    {
        QTest::addColumn<quint32>("rgb");
        QTest::addColumn<QString>("html");
        // The top byte is alpha and RgbToHtml drops it, so 0x80FF8000 keeps only FF8000.
        QTest::newRow("alpha ignored") << 0x80FF8000u << "FF8000";
        QTest::newRow("black") << 0xFF000000u << "000000";
        QTest::newRow("no alpha") << 0x00000A0Bu << "000A0B";
        QTest::newRow("white") << 0xFFFFFFFFu << "FFFFFF";
    }
    void rgbToHtml()
    {
        QFETCH(quint32, rgb);
        QFETCH(QString, html);
        QCOMPARE(RgbToHtml(rgb), html);
    }

    void htmlToRgb_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<quint32>("rgb");
        // A successful parse sets alpha to FF: ff8000 gives 0xFFFF8000, and lower-case digits read
        // like upper-case ones.
        QTest::newRow("lower case") << "ff8000" << 0xFFFF8000u;
        QTest::newRow("upper case") << "00A0FF" << 0xFF00A0FFu;
        // Each malformed text falls back to opaque black, 0xFF000000, the same result that 000000
        // gives. That includes a wrong length, a '#', an inner blank, a 0x prefix and a sign.
        QTest::newRow("too short") << "FF80" << 0xFF000000u;
        QTest::newRow("not hex") << "GG8000" << 0xFF000000u;
        QTest::newRow("with #") << "#FF800" << 0xFF000000u;
        QTest::newRow("too long") << "#FF8000" << 0xFF000000u;
        QTest::newRow("blank inside") << "FF 800" << 0xFF000000u;
        QTest::newRow("0x prefix") << "0xFF00" << 0xFF000000u;
        QTest::newRow("sign") << "+F8000" << 0xFF000000u;
        QTest::newRow("empty") << "" << 0xFF000000u;
    }
    void htmlToRgb()
    {
        QFETCH(QString, html);
        QFETCH(quint32, rgb);
        QCOMPARE(HtmlToRgb(html), rgb);
    }

    // A default converter holds opaque black. A valid hex text updates the number and is kept in
    // its own letter case, while an invalid one leaves both forms as they were.
    void converterKeepsValidColour()
    {
        TTarvRGBToHTML c;
        QCOMPARE(c.RGBColor(), 0xFF000000u);
        QCOMPARE(c.HTMLColor(), QStringLiteral("000000"));
        c.SetHTMLColor(QStringLiteral("00ff00"));
        QCOMPARE(c.HTMLColor(), QStringLiteral("00ff00")); // letter case kept
        QCOMPARE(c.RGBColor(), 0xFF00FF00u);
        c.SetHTMLColor(QStringLiteral("00FFZZ"));
        QCOMPARE(c.HTMLColor(), QStringLiteral("00ff00"));
        QCOMPARE(c.RGBColor(), 0xFF00FF00u);
        // SetRGBColor keeps the alpha byte 0x12 in RGBColor, but HTMLColor shows only the low 24
        // bits.
        c.SetRGBColor(0x12345678u);
        QCOMPARE(c.RGBColor(), 0x12345678u);
        QCOMPARE(c.HTMLColor(), QStringLiteral("345678"));
    }

    void countPos_data()
    {
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        // Matches don't overlap: after aa is found in aaaa the search resumes past it, so aaaa
        // gives 2 and aaa gives 1.
        QTest::newRow("aa in aaaa") << "aa"
                                    << "aaaa" << 2;
        QTest::newRow("aa in aaa") << "aa"
                                   << "aaa" << 1;
        QTest::newRow("empty text") << "a"
                                    << "" << 0;
        // An empty pattern counts 0 rather than a match at every position, and matching is
        // case-sensitive.
        QTest::newRow("empty sub") << ""
                                   << "aaa" << 0;
        QTest::newRow("case") << "A"
                              << "aaa" << 0;
        QTest::newRow("placeholder") << "<!-- X -->"
                                     << "a<!-- X -->b<!-- X -->" << 2;
    }
    void countPos()
    {
        QFETCH(QString, sub);
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(CountPos(sub, text), count);
    }

    void convertPrice_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("script");
        // Commas become dots but a grouping dot is not removed, so 1.234,50 turns into 1.234.50.
        // The blanks at both ends go, and an apostrophe separator is dropped.
        QTest::newRow("german grouped") << " 1.234,50 "
                                        << "1.234.50";
        QTest::newRow("swiss") << "1'234.50"
                               << "1234.50";
        QTest::newRow("comma") << "12,5"
                               << "12.5";
        // Tab and CR LF at the ends are trimmed like blanks, but an inner blank stays.
        QTest::newRow("control chars") << "\t12,50\r\n"
                                       << "12.50";
        QTest::newRow("inner blank stays") << "1 234,50"
                                           << "1 234.50";
        QTest::newRow("empty") << ""
                               << "";
    }
    void convertPrice()
    {
        QFETCH(QString, price);
        QFETCH(QString, script);
        QCOMPARE(ConvertPriceToScriptString(price), script);
    }

    // NameKeyDown takes the text typed so far and the new key. It returns that key to accept it,
    // or QChar(0) to reject it.
    void nameKeyDown_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("passes");
        // For the first character, ASCII letters and the underscore pass, while a digit, minus,
        // blank or ä is refused.
        QTest::newRow("empty: 1") << ""
                                  << "1" << false;
        QTest::newRow("empty: minus") << ""
                                      << "-" << false;
        QTest::newRow("empty: blank") << ""
                                      << " " << false;
        QTest::newRow("empty: umlaut") << ""
                                       << "ä" << false;
        QTest::newRow("empty: a") << ""
                                  << "a" << true;
        QTest::newRow("empty: Z") << ""
                                  << "Z" << true;
        QTest::newRow("empty: underscore") << ""
                                           << "_" << true;
        QTest::newRow("empty: backspace") << ""
                                          << "\b" << true;
        // Once text exists, digits pass as well, while blank, dot and ß are still refused.
        QTest::newRow("feld: 1") << "feld"
                                 << "1" << true;
        QTest::newRow("feld: 9") << "feld"
                                 << "9" << true;
        QTest::newRow("feld: blank") << "feld"
                                     << " " << false;
        QTest::newRow("feld: dot") << "feld"
                                   << "." << false;
        QTest::newRow("feld: sharp s") << "feld"
                                       << "ß" << false;
    }
    void nameKeyDown()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(bool, passes);
        // The expected result is the typed character when it passes and QChar(0) otherwise.
        QCOMPARE(NameKeyDown(before, typed.at(0)), passes ? typed.at(0) : QChar(0));
    }

    // The rows expect the typing rule for a whole name: an ASCII letter or underscore first, then
    // digits too. An empty name is invalid.
    void validFieldName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("letters digits") << "feld1" << true;
        QTest::newRow("underscore first") << "_x" << true;
        QTest::newRow("digit first") << "1" << false;
        QTest::newRow("umlaut") << "größe" << false;
        QTest::newRow("blank") << "a b" << false;
        QTest::newRow("empty") << "" << false;
    }
    void validFieldName()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(IsValidFieldName(name), valid);
    }

    // withFinalDot appends a dot unless the text already ends in a dot, exclamation mark, comma or
    // double quote. A trailing digit, slash or ä still gets one, and an empty message stays empty.
    void alertText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter gets dot") << "Fehler"
                                         << "Fehler.";
        QTest::newRow("dot kept") << "Fehler."
                                  << "Fehler.";
        QTest::newRow("exclamation kept") << "Fehler!"
                                          << "Fehler!";
        QTest::newRow("comma kept") << "a,"
                                    << "a,";
        QTest::newRow("digit gets dot") << "Zeile 3"
                                        << "Zeile 3.";
        QTest::newRow("slash gets dot") << "/tmp/"
                                        << "/tmp/.";
        QTest::newRow("quote kept") << "\"x\""
                                    << "\"x\"";
        QTest::newRow("umlaut gets dot") << "Datei ä"
                                         << "Datei ä.";
        QTest::newRow("empty stays") << ""
                                     << "";
    }
    void alertText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorAlert::withFinalDot(message), shown);
        // toStdString yields UTF-8, so for the ä row text() must decode what() as UTF-8 to match
        // withFinalDot.
        const auto text = ErrorAlert::text(std::make_exception_ptr(std::runtime_error(message.toStdString())));
        QVERIFY(text.has_value());
        QCOMPARE(*text, shown);
    }

    // With nested exceptions, text() reports the innermost message with the final dot. Two
    // wrappers around TFileError still give Datei fehlt.
    void alertTextInnermost()
    {
        std::exception_ptr error;
        try {
            try {
                try {
                    throw TFileError(QStringLiteral("Datei fehlt"));
                } catch (...) {
                    std::throw_with_nested(std::runtime_error("Laden fehlgeschlagen"));
                }
            } catch (...) {
                std::throw_with_nested(std::runtime_error("Befehl"));
            }
        } catch (...) {
            error = std::current_exception();
        }
        QCOMPARE(*ErrorAlert::text(error), QStringLiteral("Datei fehlt."));

        // An empty innermost message: the exception's own message.
        try {
            try {
                throw std::runtime_error("");
            } catch (...) {
                std::throw_with_nested(std::runtime_error("Außen"));
            }
        } catch (...) {
            error = std::current_exception();
        }
        QCOMPARE(*ErrorAlert::text(error), QStringLiteral("Außen."));

        // TAbort gives an empty optional, meaning no alert text at all.
        QVERIFY(!ErrorAlert::text(std::make_exception_ptr(TAbort())).has_value());
        // A thrown int, outside the std::exception hierarchy, gives the fixed text Unbekannter
        // Fehler.
        QCOMPARE(*ErrorAlert::text(std::make_exception_ptr(42)), QStringLiteral("Unbekannter Fehler."));
    }

    // Each break counts once, whatever its form: CR LF is one break, LF CR two.
    void lineBreaks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("breaks");
        QTest::addColumn<QString>("crlfOnly");
        QTest::newRow("none") << "abc"
                              << "abc"
                              << "abc";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        // replaced turns each break form into the marker. replacedText swaps only the exact given
        // string, so here CR LF becomes LF while the lone LF and CR stay.
        QTest::newRow("mixed") << "a\r\nb\nc\rd"
                               << "a#br#b#br#c#br#d"
                               << "a\nb\nc\rd";
        QTest::newRow("LF CR is two") << "a\n\rb"
                                      << "a#br##br#b"
                                      << "a\n\rb";
        // The lone CR is one break and CR LF another, giving two markers. replacedText changes
        // just the CR LF to LF, which leaves CR LF.
        QTest::newRow("CR CR LF") << "\r\r\n"
                                  << "#br##br#"
                                  << "\r\n";
        QTest::newRow("only breaks at the ends") << "\nx\r"
                                                 << "#br#x#br#"
                                                 << "\nx\r";
    }
    // The third check turns the markers back into CR LF and expects the same as converting every
    // break to CR LF directly, so no break is lost or doubled.
    void lineBreaks()
    {
        QFETCH(QString, text);
        QFETCH(QString, breaks);
        QFETCH(QString, crlfOnly);
        QCOMPARE(LineBreaks::replaced(text, u"#br#"), breaks);
        QCOMPARE(LineBreaks::replacedText(text, u"\r\n", u"\n"), crlfOnly);
        // Read back the way descriptions are.
        QCOMPARE(LineBreaks::replacedText(breaks, u"#br#", u"\r\n"), LineBreaks::replaced(text, u"\r\n"));
    }

    // Where a memo must wrap anywhere: a run with no place to break longer than Qt can wrap at
    // word boundaries in good time, within one line.
    void longUnbreakableRun_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        // The bound is inclusive: a run of exactly this many x passes, and one letter more is
        // flagged.
        constexpr qsizetype most = TextLimit::kMaxWordWrapRun;
        const QString run(most, QLatin1Char('x'));
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("a run at the bound") << run << false;
        QTest::newRow("one letter more") << run + QLatin1Char('x') << true;
        QTest::newRow("after ordinary words")
            << QStringLiteral("Ein Text ").repeated(500) + run + QStringLiteral("xy") << true;
        // 10000 short words make one 90000-character line that passes, since only a run without
        // break places counts.
        QTest::newRow("words of a long line") << QStringLiteral("Ein Text ").repeated(10000) << false;
        // LF, CR LF and the paragraph separator each end a run, so four runs at the bound joined
        // by them are not flagged.
        QTest::newRow("runs apart by line breaks")
            << run + QStringLiteral("\n") + run + QStringLiteral("\r\n") + run + QChar(QChar::ParagraphSeparator) + run
            << false;
        QTest::newRow("base64 with slashes") << QStringLiteral("QUJD/0RFR+Zn").repeated(1000) << false;
        // A no-break space is no place to break.
        QTest::newRow("words joined by no-break spaces") << QStringLiteral("Wort\u00a0").repeated(201) << true;
    }
    void longUnbreakableRun()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(TextLimit::hasLongUnbreakableRun(text), expected);
    }
};

QTEST_GUILESS_MAIN(TestHelpers)
#include "tst_helpers.moc"
