#include "common/IncomingText.h"
#include "common/ScriptedMessages.h"
#include "shared/tools/Clipboard.h"
#include "shared/tools/ColorButton.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/Memo.h"
#include "shared/tools/ModalWindows.h"
#include "shared/tools/NameValidator.h"
#include "shared/tools/OpenSaveDialogHelper.h"
#include "shared/tools/OpeningPlacement.h"
#include "shared/tools/QtMessageBackend.h"
#include "shared/tools/SourceView.h"
#include "shared/tools/TarvApplication.h"
#include "shared/tools/TarvColorText.h"
#include "shared/tools/TextLimit.h"
#include "shared/tools/UserInput.h"

#include "shared/tools/TarvPlatform.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <private/qtextengine_p.h>

#include <functional>
#include <malloc.h>
#include <stdexcept>

namespace {
// A widget whose every mouse press fails, like a command that throws.
class TThrowingWidget : public QWidget
{
protected:
    void mousePressEvent(QMouseEvent *) override
    {
        try {
            throw std::runtime_error("Die Datei fehlt");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("Laden abgebrochen"));
        }
    }
};

// The heap the program holds, what the allocator keeps for reuse left out.
size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Closes every modal window that opens while it lives, and says which did: a test of the
// refusal that would otherwise wait in a window's own event loop until its time runs out.
class TModalWatchdog
{
public:
    TModalWatchdog()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            m_closed << modal->windowTitle() + QLatin1Char(' ') + QLatin1String(modal->metaObject()->className());
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->close();
        });
        m_timer.start(200);
    }
    QStringList closed() const { return m_closed; }

private:
    QTimer m_timer;
    QStringList m_closed;
};

// A memo holding a line of 3,000,000 characters with the cursor in it, beside a single-line
// edit, in a shown and active window; its cursor blinks every 50 ms. `engine` lays out the long
// line.
struct TLongLineMemo
{
    struct CountedMemo : TMemo
    {
        int paints = 0;
        void paintEvent(QPaintEvent *event) override
        {
            ++paints;
            TMemo::paintEvent(event);
        }
    };

    QWidget window;
    CountedMemo *memo = new CountedMemo;
    QLineEdit *other = new QLineEdit;
    const QString line = QStringLiteral("iVBO/Rw0KGgo").repeated(250000);
    QTextEngine *engine = nullptr;
    int flashTime = QGuiApplication::styleHints()->cursorFlashTime();

    TLongLineMemo()
    {
        QGuiApplication::styleHints()->setCursorFlashTime(100);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(memo);
        layout->addWidget(other);
        window.resize(400, 300);
    }
    ~TLongLineMemo() { QGuiApplication::styleHints()->setCursorFlashTime(flashTime); }

    // Shown with the focus in the memo, the long line between two short ones and the cursor in it.
    bool show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        memo->setFocus();
        memo->setText(QStringLiteral("Anfang\n") + line + QStringLiteral("\nEnde"));
        memo->moveCursor(QTextCursor::Down);
        const QTextBlock block = memo->textCursor().block();
        engine = block.layout()->engine();
        return memo->hasFocus() && block.length() == line.size() + 1;
    }

    bool laidOut() const { return engine->layoutData && engine->layoutData->haveCharAttributes; }

    // Whether the line's character properties, worked out once, stay while the cursor blinks:
    // marked in the last character, they lose the mark when worked out again.
    bool keptWhileBlinking()
    {
        // Shown, scrolled to the cursor and blinked: laid out at its final width.
        memo->paints = 0;
        if (!QTest::qWaitFor([this] { return memo->paints >= 4; }) || !laidOut())
            return false;
        auto *properties = const_cast<QCharAttributes *>(engine->attributes());
        properties[line.size() - 1].sentenceBoundary = !properties[line.size() - 1].sentenceBoundary;
        marked = properties[line.size() - 1].sentenceBoundary;
        return markStaysWhileBlinking();
    }

    // Whether the mark set by keptWhileBlinking() is still there after some blinks.
    bool markStaysWhileBlinking()
    {
        // Blinks on and off, each drawing the cursor's line.
        memo->paints = 0;
        if (!QTest::qWaitFor([this] { return memo->paints >= 6; }, 10000))
            return false;
        return memo->hasFocus() && laidOut() && engine->attributes()[line.size() - 1].sentenceBoundary == marked;
    }

private:
    bool marked = false;
};

} // namespace

class TestUiTools : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    // Stands in for the desktop's default application.
    void openUrl(const QUrl &url) { m_opened << url; }

private:
    QList<QUrl> m_opened;

private Q_SLOTS:
    void desktopOpenerHandsOverUrls()
    {
        TTarvApplication::installDesktopServices();
        UserMessages::install(nullptr);
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("mit Blank & so.htm"));
        QFile f(page);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(TTarvPlatform::Open(page));
        QVERIFY(TTarvPlatform::Open(QStringLiteral("https://example.com/f.php?action=checkurl&a=b c")));
        QString error;
        QVERIFY(!TTarvPlatform::Open(QStringLiteral("file://") + page, &error));
        QCOMPARE(m_opened.size(), 2);
        QCOMPARE(m_opened.at(0), QUrl::fromLocalFile(page));
        QCOMPARE(m_opened.at(1).scheme(), QStringLiteral("https"));
        QCOMPARE(m_opened.at(1).query(QUrl::FullyDecoded), QStringLiteral("action=checkurl&a=b c"));
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void fileDialogs_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QStringList>("filters");
        const QStringList kmo = {"Kalumo Datei (*.kmo)", "Alle Dateien (*)"};
        const QStringList html = {"HTML Datei (*.html)"};
        QTest::newRow("save kmo with file") << "save"
                                            << "/Users/user1/Projekte/shop.kmo" << true << "*.kmo"
                                            << "shop.kmo"
                                            << "/Users/user1/Projekte/" << kmo;
        QTest::newRow("save kmo without file") << "save"
                                               << "" << true << "*.kmo"
                                               << "formular.kmo"
                                               << "" << kmo;
        QTest::newRow("open kmo") << "open"
                                  << "" << false << "*.kmo"
                                  << "formular.kmo"
                                  << "" << kmo;
        QTest::newRow("open kmo with file") << "open"
                                            << "/a b/c.kmo" << false << "*.kmo"
                                            << "c.kmo"
                                            << "/a b/" << kmo;
        QTest::newRow("export") << "export"
                                << "" << true << "*.html"
                                << "formular.html"
                                << "" << html;
        QTest::newRow("export with file") << "export"
                                          << "/x/seite.html" << true << "*.html"
                                          << "seite.html"
                                          << "/x/" << html;
    }
    void fileDialogs()
    {
        QFETCH(QString, which);
        QFETCH(QString, initial);
        QFETCH(bool, save);
        QFETCH(QString, ext);
        QFETCH(QString, name);
        QFETCH(QString, dir);
        QFETCH(QStringList, filters);
        std::unique_ptr<TFileDialog> d;
        if (which == QLatin1String("save"))
            d = TOpenSaveDialogHelper::SaveDialogKMF(nullptr, initial);
        else if (which == QLatin1String("open"))
            d = TOpenSaveDialogHelper::OpenDialogKMF(nullptr, initial);
        else
            d = TOpenSaveDialogHelper::ExportHTML(nullptr, initial);
        QCOMPARE(d->kind() == TFileDialog::Kind::Save, save);
        QCOMPARE(d->DefaultExt, ext);
        QCOMPARE(d->FileName, name);
        QCOMPARE(d->InitialDir, dir);
        QCOMPARE(d->nameFilters(), filters);
    }

    void fileDialogSeam()
    {
        auto d = TOpenSaveDialogHelper::SaveDialogKMF(nullptr, QStringLiteral("/p/alt.kmo"));
        TFileDialog::setNextFileName(QStringLiteral("/p/neu.kmo"));
        QVERIFY(d->Execute());
        QCOMPARE(d->FileName, QStringLiteral("/p/neu.kmo"));
        QCOMPARE(TFileDialog::lastExecuted()->FileName, QStringLiteral("alt.kmo")); // what was offered
        TFileDialog::setNextFileName(QString());
        QVERIFY(!TOpenSaveDialogHelper::OpenDialogKMF(nullptr)->Execute());
        QCOMPARE(TOpenSaveDialogHelper::GetFileName(QStringLiteral("/a/b/c.kmo")), QStringLiteral("c.kmo"));
        QCOMPARE(TOpenSaveDialogHelper::GetFileName(QStringLiteral("c.kmo")), QStringLiteral("c.kmo"));
        QCOMPARE(TOpenSaveDialogHelper::GetFileName(QStringLiteral("/a/")), QString());
    }

    // Every test program refuses a modal window that no test answered, at once and saying which:
    // a missing answer fails its test instead of waiting for a click until the time runs out.
    void unansweredModalWindowsAreRefused()
    {
        QStringList refused;
        const ModalWindows::Refusal programs = ModalWindows::refuseWith([&](const QString &what) { refused << what; });
        QVERIFY2(programs, "this test program does not refuse modal windows");
        const TModalWatchdog watchdog;
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("frmArtikel"));
        dialog.setWindowTitle(QStringLiteral("Artikel"));
        QCOMPARE(TDialogRunner::Exec(dialog), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QVERIFY(!TOpenSaveDialogHelper::ExportHTML(nullptr)->Execute());
        TQtMessageBackend boxes;
        boxes.showMessage(QStringLiteral("Hallo"));
        QCOMPARE(boxes.showAlert(QStringLiteral("Speichern?"), TAlertStyle::Warning,
                                 {QStringLiteral("Ja"), QStringLiteral("Nein")}),
                 -1);
        TColorButton colour;
        colour.setColor(Qt::red);
        colour.click();
        QCOMPARE(colour.color(), QColor(Qt::red));
        ModalWindows::refuseWith(programs);
        QVERIFY2(watchdog.closed().isEmpty(), qPrintable(QStringLiteral("modal windows opened and waited: ") +
                                                         watchdog.closed().join(QStringLiteral(", "))));
        QCOMPARE(refused, (QStringList {QStringLiteral("dialog \"Artikel\" (frmArtikel)"),
                                        QStringLiteral("save dialog offering \"formular.html\""),
                                        QStringLiteral("message \"Hallo\""), QStringLiteral("question \"Speichern?\""),
                                        QStringLiteral("colour dialog")}));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void clipboardSeam()
    {
        QStringList recorded;
        auto previous = TClipboard::setHandler([&](const QString &t) { recorded << t; });
        TClipboard::setText(QStringLiteral("<html>\r\n"));
        QCOMPARE(recorded, QStringList {QStringLiteral("<html>\r\n")});
        TClipboard::setHandler(previous);
    }

    // The page view: lines split at CR LF, CR and LF; what is selected is copied with the
    // line breaks of the text.
    void sourceView()
    {
        QStringList recorded;
        auto previous = TClipboard::setHandler([&](const QString &t) { recorded << t; });
        TSourceView view;
        view.resize(400, 200);
        view.show();
        const QString text = QStringLiteral("<p>\r\n\tEins\rZwei\n\r\nDrei");
        view.setPlainText(text);
        QCOMPARE(view.lineCount(), 5);
        QCOMPARE(view.line(1), QStringLiteral("\tEins"));
        QCOMPARE(view.line(3), QString());
        QCOMPARE(view.line(4), QStringLiteral("Drei"));

        QTest::keyClick(view.viewport(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(recorded.isEmpty()); // nothing selected
        QTest::keyClick(view.viewport(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(view.viewport(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(recorded, QStringList {text});

        // From the start of the second line to the end of the first character of the third.
        const QFontMetrics fm(view.font());
        const int h = fm.lineSpacing();
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(1, h + h / 2));
        QMouseEvent move(QEvent::MouseMove, QPointF(4 + fm.horizontalAdvance(QStringLiteral("Z")), 2 * h + h / 2),
                         view.viewport()->mapToGlobal(QPointF(0, 0)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
        QCOMPARE(view.selectedText(), QStringLiteral("\tEins\rZ"));

        view.setPlainText(QString());
        QCOMPARE(view.lineCount(), 1);
        QCOMPARE(view.selectedText(), QString());
        TClipboard::setHandler(previous);
    }

    void colorText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("lower case") << "ff8000"
                                    << "FF8000" << qRgb(0xFF, 0x80, 0x00);
        QTest::newRow("empty") << ""
                               << "000000" << qRgb(0, 0, 0);
        QTest::newRow("invalid") << "GG8000"
                                 << "000000" << qRgb(0, 0, 0);
        // "#" before six digits, as colours are written on the web; anything else stays no colour.
        QTest::newRow("with #") << "#FF8000"
                                << "FF8000" << qRgb(0xFF, 0x80, 0x00);
        QTest::newRow("with #, lower case") << "#12ab34"
                                            << "12AB34" << qRgb(0x12, 0xAB, 0x34);
        QTest::newRow("# and too few digits") << "#FF800"
                                              << "000000" << qRgb(0, 0, 0);
        QTest::newRow("two #") << "##FF8000"
                               << "000000" << qRgb(0, 0, 0);
        QTest::newRow("# after the digits") << "FF8000#"
                                            << "000000" << qRgb(0, 0, 0);
    }
    void colorText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QRgb, colour);
        TTarvColorText frame;
        frame.SetText(QStringLiteral("123456"));
        QSignalSpy changed(&frame, &TTarvColorText::colorChanged);
        frame.SetText(text);
        QCOMPARE(frame.GetText(), shown);
        QCOMPARE(frame.ColorText()->text(), shown);
        QCOMPARE(frame.ComboBox()->color().rgb(), colour);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(frame.property("Text").toString(), shown);
    }

    // A memo gives back the characters it was given; an edit keeps them and the line break.
    void memoKeepsItsText_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("lineBreak");
        QTest::addColumn<QString>("afterNewLine");
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("\n") << QStringLiteral("a\r\nb\r\nx");
        QTest::newRow("LF, last line empty")
            << QStringLiteral("a\n") << QStringLiteral("\r\n") << QStringLiteral("a\n\nx");
        QTest::newRow("lone CR") << QStringLiteral("a\rb") << QStringLiteral("\n") << QStringLiteral("a\rb\rx");
        QTest::newRow("no-break space, line separator")
            << QStringLiteral("500\u00a0g\u2028zwei") << QStringLiteral("\n")
            << QStringLiteral("500\u00a0g\u2028zwei\nx");
        QTest::newRow("empty, CR LF for new lines") << QString() << QStringLiteral("\r\n") << QStringLiteral("\r\nx");
    }
    void memoKeepsItsText()
    {
        QFETCH(QString, given);
        QFETCH(QString, lineBreak);
        QFETCH(QString, afterNewLine);
        TMemo memo;
        memo.setText(given, lineBreak);
        QCOMPARE(memo.text(), given);

        QTextCursor cursor(memo.document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("x"));
        QCOMPARE(memo.text(), afterNewLine);
        // Typed back to what it was: the text given, in its own form.
        cursor.deletePreviousChar();
        cursor.deletePreviousChar();
        QCOMPARE(memo.text(), given);

        // The next text set replaces the kept one.
        memo.setText(QStringLiteral("neu"));
        QCOMPARE(memo.text(), QStringLiteral("neu"));
    }

    // Every entry takes the longest text a project file may hold there, and no more: typing
    // stops at the limit, a paste or drop that would pass it is refused whole and the user is
    // told how much fits, so nothing is ever cut. Typing over a selection at the limit works.
    void entriesTakeUpToTheTextLimit()
    {
        TScriptedMessages messages;
        QWidget form;
        auto *edit = new QLineEdit(&form);
        auto *combo = new QComboBox(&form);
        combo->setEditable(true);
        auto *colour = new TTarvColorText(&form);
        auto *memo = new TMemo(&form);
        PrepareUserInput(&form);
        const auto told = [&messages](const char *limit, const char *room) {
            QTRY_COMPARE(messages.texts(),
                         QStringList {QStringLiteral("Der eingefügte Text ist zu lang: Dieses Feld fasst höchstens %1 "
                                                     "Zeichen, es ist noch Platz für %2 Zeichen.")
                                          .arg(QLatin1String(limit), QLatin1String(room))});
            messages.clear();
        };
        const auto paste = [](QWidget *into, const QString &text) {
            if (auto *memo = qobject_cast<TMemo *>(into)) {
                QGuiApplication::clipboard()->setText(text);
                memo->paste();
            } else {
                pasteByKey(into, text);
            }
        };

        constexpr qsizetype line = TextLimit::kMaxLineLength;
        // The widget that gets the keys, and its edit.
        const std::pair<QWidget *, QLineEdit *> entries[] = {
            {edit, edit}, {combo, combo->lineEdit()}, {colour->ColorText(), colour->ColorText()}};
        for (const auto &[target, entry] : entries) {
            const QString given = QString(line - 2, QLatin1Char('a'));
            entry->setText(given);
            entry->end(false);
            QTest::keyClicks(entry, QStringLiteral("xyz"));
            QCOMPARE(entry->text(), given + QStringLiteral("xy"));
            entry->setSelection(int(line - 2), 2);
            paste(target, QStringLiteral("123"));
            QCOMPARE(entry->text(), given + QStringLiteral("xy"));
            told("100.000", "2");
            commitInput(target, QStringLiteral("123"));
            QCOMPARE(entry->text(), given + QStringLiteral("xy"));
            told("100.000", "2");
            paste(target, QStringLiteral("12"));
            QCOMPARE(entry->text(), given + QStringLiteral("12"));
            QVERIFY(messages.shown.isEmpty());
            // Full: a paste or drop is refused with a word, as the last character typed is not.
            entry->end(false);
            paste(target, QStringLiteral("bbb"));
            QTest::keyClicks(entry, QStringLiteral("b"));
            QCOMPARE(entry->text(), given + QStringLiteral("12"));
            QTRY_COMPARE(messages.texts(),
                         QStringList {QStringLiteral("Der eingefügte Text ist zu lang: Dieses Feld fasst höchstens "
                                                     "100.000 Zeichen und ist bereits voll.")});
            messages.clear();
            dropText(entry, QStringLiteral("bb"));
            QCOMPARE(entry->text(), given + QStringLiteral("12"));
            QTRY_COMPARE(messages.shown.size(), 1);
            messages.clear();
            // An input method that replaces what it put in before needs no more room.
            entry->end(false);
            commitInput(target, QStringLiteral("34"), -2, 2);
            QCOMPARE(entry->text(), given + QStringLiteral("34"));
            commitInput(target, QStringLiteral("567"), -2, 2);
            QCOMPARE(entry->text(), given + QStringLiteral("34"));
            told("100.000", "2");
        }

        // Long lines, so the memo is quick to fill.
        constexpr qsizetype most = TextLimit::kMaxMemoLength;
        const QString given = (QString(999, QLatin1Char('a')) + QLatin1Char('\n')).repeated(most / 1000).chopped(2);
        memo->setText(given);
        QCOMPARE(memo->length(), most - 2);
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, QStringLiteral("xyz"));
        QCOMPARE(memo->text(), given + QStringLiteral("xy"));
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(memo->text(), given + QStringLiteral("xy"));
        // At the limit, what is selected is typed over.
        memo->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        QTest::keyClicks(memo, QStringLiteral("z"));
        QCOMPARE(memo->text(), given + QStringLiteral("xz"));

        // Over "xz": three characters do not fit, two do; a line break counts as one.
        const auto selectLastTwo = [memo] {
            memo->moveCursor(QTextCursor::End);
            memo->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
            memo->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        };
        selectLastTwo();
        paste(memo, QStringLiteral("1\r\n2"));
        QCOMPARE(memo->text(), given + QStringLiteral("xz"));
        told("10.000.000", "2");
        selectLastTwo();
        paste(memo, QStringLiteral("1\r\n"));
        QCOMPARE(memo->text(), given + QStringLiteral("1\n"));
        QCOMPARE(memo->length(), most);
        QVERIFY(messages.shown.isEmpty());

        // A full memo says so; a drop is refused like a paste.
        dropText(memo->viewport(), QStringLiteral("mehr"));
        QCOMPARE(memo->length(), most);
        QTRY_COMPARE(messages.texts(),
                     QStringList {QStringLiteral("Der eingefügte Text ist zu lang: Dieses Feld fasst höchstens "
                                                 "10.000.000 Zeichen und ist bereits voll.")});
    }

    // A single-line entry holds what it shows: a line break the user pastes, drops or enters
    // by an input method becomes one blank, so no hidden line break reaches the page (a mail
    // subject "…\nBcc: …"). What comes in lands where the cursor is; a text the program sets,
    // as one read from a file, stays as it is, also when typed into.
    void lineEntriesTakeNoLineBreaks_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectLength");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursor");
        QTest::newRow("LF") << "" << 0 << 0 << "Bestellung\nBcc: spam@example.com"
                            << "Bestellung Bcc: spam@example.com" << 32;
        QTest::newRow("CR LF as one blank") << "" << 0 << 0 << "a\r\nb"
                                            << "a b" << 3;
        QTest::newRow("lone CR") << "" << 0 << 0 << "a\rb"
                                 << "a b" << 3;
        QTest::newRow("lone CR, trailing LF") << "" << 0 << 0 << "a\rb\n"
                                              << "a b " << 4;
        QTest::newRow("into the middle") << "Anfang Ende" << 7 << 0 << "x\r\ny "
                                         << "Anfang x y Ende" << 11;
        QTest::newRow("over a selection") << "Anfang Mitte Ende" << 7 << 5 << "\n\n"
                                          << "Anfang    Ende" << 9;
        QTest::newRow("loaded line breaks stay") << "a\nb" << 3 << 0 << "c\nd"
                                                 << "a\nbc d" << 6;
        QTest::newRow("at the cursor, beside a loaded line break") << "A\nB" << 1 << 0 << "\nC"
                                                                   << "A C\nB" << 3;
    }
    void lineEntriesTakeNoLineBreaks()
    {
        QFETCH(QString, before);
        QFETCH(int, selectFrom);
        QFETCH(int, selectLength);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(int, cursor);
        QWidget form;
        auto *edit = new QLineEdit(&form);
        auto *combo = new QComboBox(&form);
        combo->setEditable(true);
        PrepareUserInput(&form);
        const std::pair<QWidget *, QLineEdit *> entries[] = {{edit, edit}, {combo, combo->lineEdit()}};
        const auto bringIn = [&](QLineEdit *entry, const std::function<void()> &how) {
            entry->setText(before);
            QCOMPARE(entry->text(), before);
            entry->setSelection(selectFrom, selectLength);
            if (selectLength == 0)
                entry->setCursorPosition(selectFrom);
            how();
            QCOMPARE(entry->text(), after);
            QCOMPARE(entry->cursorPosition(), cursor);
        };
        for (const auto &[target, entry] : entries) {
            bringIn(entry, [&] { pasteByKey(target, pasted); });
            bringIn(entry, [&] { QVERIFY(pasteByMenu(target, pasted)); });
            bringIn(entry, [&] { commitInput(target, pasted); });
            // A drop lands where it is dropped, and stays selected.
            if (!before.isEmpty())
                continue;
            entry->clear();
            dropText(entry, pasted);
            QCOMPARE(entry->text(), after);
            QCOMPARE(entry->selectedText(), after);
        }
    }

    // A memo whose text has a run too long to wrap at word boundaries in good time wraps
    // anywhere; also when such a run is pasted. Ordinary text wraps at word boundaries.
    void memoWrapsLongRunsAnywhere()
    {
        TMemo memo;
        const QString run(TextLimit::kMaxWordWrapRun + 1, QLatin1Char('x'));
        memo.setText(QStringLiteral("Zeile mit Text\n").repeated(100));
        QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        memo.setText(QStringLiteral("Anfang\n") + run + QStringLiteral("\nEnde"));
        QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAnywhere);
        QCOMPARE(memo.text(), QStringLiteral("Anfang\n") + run + QStringLiteral("\nEnde"));
        memo.setText(QStringLiteral("Zeile mit Text"));
        QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

        memo.moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(run);
        memo.paste();
        QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAnywhere);
        QCOMPARE(memo.text(), QStringLiteral("Zeile mit Text") + run);
    }

    // An edit that makes a run too long to wrap at word boundaries switches the memo to wrapping
    // anywhere, wherever in the lines it changed the run lies; what was typed stays as it is.
    void memoEditsThatMakeALongRunWrapAnywhere_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("edit"); // "paste:<text>", "type:<text>", "commit:<text>" or "delete"
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("anywhere");
        const qsizetype most = TextLimit::kMaxWordWrapRun;
        const QString image = QStringLiteral("iVBORw0KGgoAAAANSUhEUgAA").repeated(most / 24 + 1);
        const QString pasted =
            QStringLiteral("Bild:\r\n<img src=\"data:image/png;base64,") + image + QStringLiteral("\">");
        QTest::newRow("pasted: a line, then a base64 image")
            << QStringLiteral("Text") << 4 << QStringLiteral("paste:") + pasted
            << QStringLiteral("Text") + QString(pasted).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << true;
        QTest::newRow("pasted: base64 lines that wrap")
            << QStringLiteral("Text") << 4 << QStringLiteral("paste:\n") + QStringLiteral("iVBO/Rw0K").repeated(500)
            << QStringLiteral("Text\n") + QStringLiteral("iVBO/Rw0K").repeated(500) << false;
        // Line breaking counts a blank with the run before it.
        const QString run(most, QLatin1Char('x'));
        const QString shorter(most - 1, QLatin1Char('x'));
        QTest::newRow("typed onto a run") << QStringLiteral("Wort ") + run << int(most + 5) << QStringLiteral("type:y")
                                          << QStringLiteral("Wort ") + run + QLatin1Char('y') << true;
        QTest::newRow("committed by an input method onto a run")
            << QStringLiteral("Wort ") + run << int(most + 5) << QStringLiteral("commit:ÿ")
            << QStringLiteral("Wort ") + run + QStringLiteral("ÿ") << true;
        QTest::newRow("typed: a blank ends the run")
            << QStringLiteral("Wort ") + shorter << int(most + 4) << QStringLiteral("type: y")
            << QStringLiteral("Wort ") + shorter + QStringLiteral(" y") << false;
        const QString half(most / 2 + 1, QLatin1Char('a'));
        QTest::newRow("a deleted blank joins two runs")
            << half + QLatin1Char(' ') + half << int(half.size()) << QStringLiteral("delete") << half + half << true;
        // Far into a line longer than the reach of one run.
        const QString words = QStringLiteral("Wort ").repeated(4000);
        QTest::newRow("typed onto a run in the middle of a long line")
            << words + shorter + QStringLiteral(" Ende ") + words << int(words.size() + most - 1)
            << QStringLiteral("type:y") << words + shorter + QStringLiteral("y Ende ") + words << true;
        QTest::newRow("typed in the middle of a long line of words")
            << words + words << int(words.size()) << QStringLiteral("type:Neu ")
            << words + QStringLiteral("Neu ") + words << false;
    }
    void memoEditsThatMakeALongRunWrapAnywhere()
    {
        QFETCH(QString, given);
        QFETCH(int, at);
        QFETCH(QString, edit);
        QFETCH(QString, after);
        QFETCH(bool, anywhere);
        TMemo memo;
        memo.resize(300, 200);
        memo.show();
        memo.setText(given);
        QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(at);
        memo.setTextCursor(cursor);
        if (edit.startsWith(QLatin1String("paste:"))) {
            QGuiApplication::clipboard()->setText(edit.mid(6));
            memo.paste();
        } else if (edit.startsWith(QLatin1String("type:"))) {
            QTest::keyClicks(&memo, edit.mid(5));
        } else if (edit.startsWith(QLatin1String("commit:"))) {
            QInputMethodEvent event;
            event.setCommitString(edit.mid(7));
            QCoreApplication::sendEvent(&memo, &event);
        } else {
            QTest::keyClick(&memo, Qt::Key_Delete);
        }
        QCOMPARE(memo.wordWrapMode(), anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
        QCOMPARE(memo.text(), after);
    }

    // A memo that gets a very long line draws it quicker, with the font of its window still:
    // it follows the window's font before, while and after it holds such a line.
    void memoWithALongLineKeepsItsWindowsFont()
    {
        QWidget window;
        QFont large = window.font();
        large.setPointSize(17);
        window.setFont(large);
        auto *memo = new TMemo(&window);
        window.show();
        memo->setText(QStringLiteral("Text"));
        const QString line = QStringLiteral("iVBO/Rw0KGgo").repeated(int(TextLimit::kMaxShapedLine) / 12 + 1);
        memo->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(QStringLiteral("\n") + line);
        memo->paste();
        QCOMPARE(memo->text(), QStringLiteral("Text\n") + line);
        QVERIFY(memo->font().styleStrategy() & QFont::PreferNoShaping);
        QCOMPARE(memo->font().pointSize(), 17);
        QTest::keyClicks(memo, QStringLiteral("xy"));
        QCOMPARE(memo->text(), QStringLiteral("Text\n") + line + QStringLiteral("xy"));
        large.setPointSize(13);
        window.setFont(large);
        QCOMPARE(memo->font().pointSize(), 13);
        memo->setText(QStringLiteral("kurz"));
        QVERIFY(!(memo->font().styleStrategy() & QFont::PreferNoShaping));
        large.setPointSize(11);
        window.setFont(large);
        QCOMPARE(memo->font().pointSize(), 11);
    }

    // A memo given a line too long to shape in good time draws its whole text without the
    // optional shaping, wherever that line is; a text without such a line is shaped.
    void memoLoadedWithALongLineDrawsUnshaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shaped");
        const QString longest(int(TextLimit::kMaxShapedLine), QLatin1Char('x'));
        const QString over = longest + QLatin1Char('x');
        QTest::newRow("only line") << over << false;
        QTest::newRow("first line") << over + QStringLiteral("\nkurz") << false;
        QTest::newRow("middle line") << QStringLiteral("kurz\r\n") + over + QStringLiteral("\r\nkurz") << false;
        QTest::newRow("last line, LF") << QStringLiteral("kurz\n") + over << false;
        QTest::newRow("last line, CR LF") << QStringLiteral("kurz\r\n") + over << false;
        QTest::newRow("last line, CR") << QStringLiteral("kurz\r") + over << false;
        QTest::newRow("last line, after an empty one") << QStringLiteral("kurz\n\n") + over << false;
        QTest::newRow("lines at the bound") << longest + QLatin1Char('\n') + longest << true;
        QTest::newRow("many short lines") << QStringLiteral("Zeile\n").repeated(5000) << true;
    }

    void memoLoadedWithALongLineDrawsUnshaped()
    {
        QFETCH(QString, text);
        QFETCH(bool, shaped);
        TMemo memo;
        memo.resize(300, 200);
        memo.show();
        memo.setText(text);
        QCOMPARE(memo.text(), text);
        // The document's font is the one its lines are laid out and drawn with.
        QCOMPARE(!(memo.document()->defaultFont().styleStrategy() & QFont::PreferNoShaping), shaped);
        QCOMPARE(!(memo.font().styleStrategy() & QFont::PreferNoShaping), shaped);
    }

    // The cursor blinking in a line of millions of characters does not lay the line out again:
    // the line's character properties, worked out once, stay while the cursor blinks. A memo left
    // for another field gives them back; back with Tab, without a move of the cursor, it keeps
    // them again.
    void memoKeepsTheLayoutOfALongLineWhileTheCursorBlinks()
    {
        TLongLineMemo m;
        QVERIFY(m.show());
        QVERIFY(m.keptWhileBlinking());

        m.other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!m.engine->layoutData);
        QTest::keyClick(m.other, Qt::Key_Backtab);
        QVERIFY(m.memo->hasFocus());
        QVERIFY(m.keptWhileBlinking());
    }

    // Where the focus goes decides: a switch to another window or a menu keeps the line's layout
    // for the return; another field lets go of it once the memo is drawn again; a hidden window
    // or a new text lets go of it at once, as nothing will be drawn.
    void memoLongLineLayoutWhenTheFocusLeaves_data()
    {
        QTest::addColumn<QString>("away");
        QTest::newRow("another window, kept") << "window";
        QTest::newRow("a context menu, kept") << "menu";
        QTest::newRow("another field") << "field";
        QTest::newRow("window hidden") << "hide";
        QTest::newRow("window hidden after a click elsewhere") << "click and hide";
        QTest::newRow("a new text") << "text";
    }

    void memoLongLineLayoutWhenTheFocusLeaves()
    {
        QFETCH(QString, away);
        TLongLineMemo m;
        QVERIFY(m.show());
        QVERIFY(m.keptWhileBlinking());

        if (away == QLatin1String("window")) {
            QWidget elsewhere;
            elsewhere.resize(200, 100);
            elsewhere.show();
            QApplication::setActiveWindow(&elsewhere);
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            QVERIFY(!m.memo->hasFocus());
            // Drawn while away, as when uncovered, and a while away.
            m.memo->viewport()->repaint();
            QTest::qWait(300);
            QApplication::setActiveWindow(&m.window);
            QVERIFY(QTest::qWaitForWindowActive(&m.window));
        } else if (away == QLatin1String("menu")) {
            QMenu menu;
            menu.addAction(QStringLiteral("Ausschneiden"));
            menu.popup(m.memo->mapToGlobal(QPoint(10, 10)));
            QTRY_VERIFY(QApplication::activePopupWidget() == &menu);
            m.memo->viewport()->repaint();
            QTest::qWait(300);
            menu.close();
        } else if (away == QLatin1String("field")) {
            m.other->setFocus(Qt::MouseFocusReason);
            // Let go of when the memo is next drawn, which follows at once.
            QTRY_VERIFY(!m.engine->layoutData);
            return;
        } else if (away.endsWith(QLatin1String("hide"))) {
            if (away.startsWith(QLatin1String("click")))
                m.other->setFocus(Qt::MouseFocusReason);
            // Closed as a dialog is, with nothing drawn after the click.
            QVERIFY(m.engine->layoutData);
            m.window.hide();
            QVERIFY(!m.engine->layoutData);
            QTest::qWait(300);
            QVERIFY(!m.engine->layoutData);
            return;
        } else {
            // Away in another window, the line kept; a new text comes in, as when a reused dialog
            // is loaded anew: neither the old line's layout nor the new one's is held.
            QWidget elsewhere;
            elsewhere.show();
            QApplication::setActiveWindow(&elsewhere);
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            m.memo->viewport()->repaint();
            QVERIFY(m.laidOut());
            const size_t before = heapInUse();
            m.memo->setText(m.line);
            m.memo->viewport()->repaint();
            const QTextLayout *newLine = m.memo->document()->firstBlock().layout();
            QVERIFY(!newLine->cacheEnabled());
            QVERIFY(!newLine->engine()->layoutData);
            // The old line's layout took some 35 bytes a character.
            QVERIFY2(heapInUse() + 50 * 1024 * 1024 < before,
                     qPrintable(QStringLiteral("%1 MB before, %2 MB after").arg(before >> 20).arg(heapInUse() >> 20)));
            return;
        }
        QTRY_VERIFY(m.memo->hasFocus());
        QVERIFY(m.markStaysWhileBlinking());
    }

    // Text an input method commits is held to the limit like typed text: a commit that does not
    // fit is taken back whole, and what was typed before it stays.
    void memoInputMethodCommitKeepsTheLimit()
    {
        TMemo memo;
        const QString given =
            (QString(999, QLatin1Char('a')) + QLatin1Char('\n')).repeated(TextLimit::kMaxMemoLength / 1000).chopped(3);
        memo.setText(given);
        memo.moveCursor(QTextCursor::End);
        const auto commit = [&memo](const QString &text) {
            QInputMethodEvent event;
            event.setCommitString(text);
            QCoreApplication::sendEvent(&memo, &event);
        };
        QTest::keyClicks(&memo, QStringLiteral("x"));
        commit(QStringLiteral("äöü"));
        QCOMPARE(memo.text(), given + QStringLiteral("x"));
        commit(QStringLiteral("ä"));
        QCOMPARE(memo.text(), given + QStringLiteral("xä"));
        // Over a selection: only what then passes the limit counts.
        memo.moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        commit(QStringLiteral("öü"));
        QCOMPARE(memo.text(), given + QStringLiteral("xöü"));
        commit(QStringLiteral("!"));
        QCOMPARE(memo.text(), given + QStringLiteral("xöü"));
        QCOMPARE(memo.length(), TextLimit::kMaxMemoLength);
    }

    void colorTextCommitsWhenEditingFinishes()
    {
        TTarvColorText frame;
        frame.SetText(QStringLiteral("FFFFFF"));
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QSignalSpy changed(&frame, &TTarvColorText::colorChanged);
        frame.ColorText()->selectAll();
        QTest::keyClicks(frame.ColorText(), QStringLiteral("ff80"));
        // Half typed: nothing is taken yet.
        QCOMPARE(frame.GetText(), QStringLiteral("ff80"));
        QCOMPARE(frame.ComboBox()->color().rgb(), qRgb(0xFF, 0xFF, 0xFF));
        QTest::keyClicks(frame.ColorText(), QStringLiteral("00"));
        QTest::keyClick(frame.ColorText(), Qt::Key_Return);
        QCOMPARE(frame.GetText(), QStringLiteral("FF8000"));
        QCOMPARE(frame.ComboBox()->color().rgb(), qRgb(0xFF, 0x80, 0x00));
        QCOMPARE(changed.size(), 1);

        // A colour picked on the button shows in the edit.
        frame.ComboBox()->setColor(QColor(0x12, 0x34, 0x56));
        QCOMPARE(frame.GetText(), QStringLiteral("123456"));
        QCOMPARE(changed.size(), 2);

        // Typed as colours are written on the web.
        frame.ColorText()->selectAll();
        QTest::keyClicks(frame.ColorText(), QStringLiteral("#12ab34"));
        QTest::keyClick(frame.ColorText(), Qt::Key_Return);
        QCOMPARE(frame.GetText(), QStringLiteral("12AB34"));
        QCOMPARE(frame.ComboBox()->color().rgb(), qRgb(0x12, 0xAB, 0x34));
        QCOMPARE(changed.size(), 3);
    }

    void nameValidator_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("digit first dropped") << ""
                                             << "1"
                                             << "";
        QTest::newRow("minus, blank dropped") << ""
                                              << "- "
                                              << "";
        QTest::newRow("dot dropped") << "ab"
                                     << "."
                                     << "ab";
        QTest::newRow("letters pass") << ""
                                      << "aZ_"
                                      << "aZ_";
        QTest::newRow("digit after text") << "feld"
                                          << "1"
                                          << "feld1";
    }
    void nameValidator()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QLineEdit edit;
        edit.setValidator(new TNameValidator(&edit));
        edit.setText(before);
        edit.end(false);
        QTest::keyClicks(&edit, typed);
        QCOMPARE(edit.text(), after);
    }

    void nameValidatorKeepsNameUsable()
    {
        // Replacing the whole name by a digit would give a name the page's scripts cannot use.
        QLineEdit edit;
        edit.setValidator(new TNameValidator(&edit));
        edit.setText(QStringLiteral("feld"));
        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("1"));
        QCOMPARE(edit.text(), QStringLiteral("feld"));
        // Pasted text follows the same rule.
        QString umlaut = QStringLiteral("größe");
        int pos = 0;
        QCOMPARE(TNameValidator().validate(umlaut, pos), QValidator::Invalid);
        edit.clear();
        edit.insert(QStringLiteral("1abc"));
        QCOMPARE(edit.text(), QString());
    }

    void exceptionInEventShowsOneAlertAndGoesOn()
    {
        TScriptedMessages messages;
        TThrowingWidget widget;
        widget.resize(50, 50);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTest::mouseClick(&widget, Qt::LeftButton);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.constFirst().text, QStringLiteral("Die Datei fehlt."));
        QCOMPARE(messages.shown.constFirst().style, TAlertStyle::Critical);
        QVERIFY(messages.shown.constFirst().buttons.isEmpty());
        // The program goes on: the next event is handled, and fails again on its own.
        QTest::mouseClick(&widget, Qt::LeftButton);
        QCOMPARE(messages.shown.size(), 2);
    }

    // Qt's own dialogs and menus speak German too.
    void dialogRunnerAnswersInOrder()
    {
        // A dialog whose OK check refuses stays open; the runner then counts it as cancelled.
        struct Refusing : QDialog
        {
            bool allow = false;
            void done(int r) override
            {
                if (r == Accepted && !allow)
                    return;
                QDialog::done(r);
            }
        };
        Refusing outer, inner;
        QStringList seen;
        TDialogRunner::setNextAnswer([&](QDialog &d) {
            seen << QStringLiteral("outer");
            QVERIFY(d.isVisible());
            QCOMPARE(TDialogRunner::Exec(inner), int(QDialog::Rejected)); // answered by the next in line
            outer.allow = true;
            d.done(QDialog::Accepted);
        });
        TDialogRunner::setNextAnswer([&](QDialog &d) {
            seen << QStringLiteral("inner");
            d.done(QDialog::Accepted); // refused
        });
        QCOMPARE(TDialogRunner::Exec(outer), int(QDialog::Accepted));
        QCOMPARE(seen, (QStringList {QStringLiteral("outer"), QStringLiteral("inner")}));
        QVERIFY(!inner.isVisible());
        QCOMPARE(TDialogRunner::pendingAnswers(), 0);
    }

    // A window too large for the screen opens as large as the screen allows, frame included; after
    // that its place is the user's, also partly off the screen.
    void openingPlacementFitsTheScreenOnce()
    {
        QWidget window;
        window.setMinimumSize(300, 200);
        window.resize(4000, 3000);
        TOpeningPlacement::install(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(!window.windowHandle()->frameMargins().isNull(), "the test platform frames its windows");
        const QRect available = window.screen()->availableGeometry();
        QCOMPARE(window.frameGeometry(), available);

        const QPoint away = available.bottomRight() - QPoint(100, 100);
        window.move(away);
        window.resize(500, 400);
        QCoreApplication::processEvents();
        QCOMPARE(window.frameGeometry().topLeft(), away);
        QCOMPARE(window.size(), QSize(500, 400));
    }

    void qtTextsAreGerman()
    {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("&Kopieren"));
    }

    void qtBackendReportsPressedPosition()
    {
        // The real window, closed from a timer.
        ModalWindows::TAllowed realWindows;
        TQtMessageBackend backend;
        QString title;
        QStringList captions;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            icon = box->icon();
            for (QAbstractButton *b : box->buttons())
                captions << b->text();
            for (QAbstractButton *b : box->buttons())
                if (b->text() == QLatin1String("Nein"))
                    b->click();
        });
        const int pressed =
            backend.showAlert(QStringLiteral("Speichern?"), TAlertStyle::Warning,
                              {QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen")});
        QCOMPARE(pressed, 1);
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(title.isEmpty());
        captions.sort();
        QCOMPARE(captions, (QStringList {"Abbrechen", "Ja", "Nein"}));

        // Escape presses the last button.
        QTimer::singleShot(0, this, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
        QCOMPARE(backend.showAlert(QStringLiteral("?"), TAlertStyle::Critical,
                                   {QStringLiteral("Ja"), QStringLiteral("Nein")}),
                 1);
    }
};

int main(int argc, char **argv)
{
    TTarvApplication app(argc, argv);
    TestUiTools test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_uitools.moc"
