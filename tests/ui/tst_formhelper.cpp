#include "shared/tools/FormHelper.h"
#include "shared/tools/Memo.h"
#include "shared/tools/TarvColorText.h"
#include "shared/tools/WindowPlacement.h"

#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QValidator>
#include <QWindow>

#include <memory>
#include <vector>

namespace {
template <typename T> T *control(QWidget *parent, const char *name, int helpContext)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    if (helpContext)
        w->setProperty("helpContext", helpContext);
    if (parent->layout())
        parent->layout()->addWidget(w);
    return w;
}
// A rule that would write every text it is asked about in capitals.
class TCapitals : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};
} // namespace

class TestFormHelper : public QObject
{
    Q_OBJECT

    // A form with numbered controls, a tab widget, a frame, a memo and a few traps.
    struct Form
    {
        QDialog dialog;
        QLineEdit *edtName, *edtLabel, *hidden, *disabled, *dupFirst, *dupSecond, *unnumbered;
        QPlainTextEdit *memo;
        QSpinBox *spin;
        QTabWidget *tabs;
        QLineEdit *onPage2;
        QWidget *frame;
        QLineEdit *inFrame;

        Form()
        {
            dialog.setLayout(new QVBoxLayout);
            edtName = control<QLineEdit>(&dialog, "edtName", 1);
            edtLabel = control<QLineEdit>(&dialog, "edtLabel", 2);
            memo = control<QPlainTextEdit>(&dialog, "memo", 3);
            hidden = control<QLineEdit>(&dialog, "hidden", 4);
            hidden->hide();
            disabled = control<QLineEdit>(&dialog, "disabled", 5);
            disabled->setEnabled(false);
            spin = control<QSpinBox>(&dialog, "spin", 6);
            tabs = control<QTabWidget>(&dialog, "tabs", 0);
            auto *page1 = new QWidget;
            auto *page2 = new QWidget;
            page2->setLayout(new QVBoxLayout);
            tabs->addTab(page1, QStringLiteral("1"));
            tabs->addTab(page2, QStringLiteral("2"));
            onPage2 = control<QLineEdit>(page2, "onPage2", 7);
            dupFirst = control<QLineEdit>(&dialog, "dupFirst", 8);
            dupSecond = control<QLineEdit>(&dialog, "dupSecond", 8);
            unnumbered = control<QLineEdit>(&dialog, "unnumbered", 0);
            frame = control<QWidget>(&dialog, "frame", 0);
            frame->setProperty("isFrame", true);
            frame->setLayout(new QVBoxLayout);
            inFrame = control<QLineEdit>(frame, "inFrame", 2);
            TFormHelper::InstallTabHandling(&dialog);
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                qWarning("form not exposed");
            dialog.activateWindow();
        }

        QWidget *focusAfterTab(QWidget *from, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
        {
            from->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            return QApplication::focusWidget();
        }
    };

private Q_SLOTS:
    void roundHalfEven_data()
    {
        QTest::addColumn<int>("difference");
        QTest::addColumn<int>("half");
        QTest::newRow("5") << 5 << 2;
        QTest::newRow("7") << 7 << 4;
        QTest::newRow("-5") << -5 << -2;
        QTest::newRow("-7") << -7 << -4;
        QTest::newRow("401") << 401 << 200;
        QTest::newRow("403") << 403 << 202;
        QTest::newRow("-1") << -1 << 0;
        QTest::newRow("even") << 10 << 5;
        QTest::newRow("zero") << 0 << 0;
    }
    void roundHalfEven()
    {
        QFETCH(int, difference);
        QFETCH(int, half);
        QCOMPARE(TFormHelper::roundHalfEven(difference), half);
    }

    void updateFormPosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("dialogWidth");
        QTest::addColumn<QPoint>("expected");
        QTest::addColumn<int>("shownWidth");
        const QPoint unmoved(7, 9);
        QTest::newRow("main form, 801 over 400")
            << int(TFormPosition::poMainFormCenter) << 400 << QPoint(100 + 200, 50 + 100) << 400;
        QTest::newRow("main form, 403 difference")
            << int(TFormPosition::poMainFormCenter) << 398 << QPoint(100 + 202, 50 + 100) << 398;
        // The 800 px screen, less the frame assumed before the first show; that frame starts at
        // the screen's left edge.
        QTest::newRow("wider than the screen")
            << int(TFormPosition::poMainFormCenter) << 1006 << QPoint(8, 50 + 100) << 800 - 2 * 8;
        QTest::newRow("owner") << int(TFormPosition::poOwnerFormCenter) << 400 << QPoint(300 + 50, 50 + 0) << 400;
        QTest::newRow("screen centre untouched") << int(TFormPosition::poScreenCenter) << 400 << unmoved << 400;
        QTest::newRow("designed untouched") << int(TFormPosition::poDesigned) << 400 << unmoved << 400;
    }
    void updateFormPosition()
    {
        QFETCH(int, position);
        QFETCH(int, dialogWidth);
        QFETCH(QPoint, expected);
        QFETCH(int, shownWidth);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
        QMainWindow main;
        main.setGeometry(100, 50, 801, 500);
        TFormHelper::setMainForm(&main);
        QWidget owner;
        owner.setGeometry(300, 50, 500, 300);
        QDialog dialog(&owner);
        dialog.setGeometry(7, 9, dialogWidth, 300);
        TFormHelper::setPosition(&dialog, TFormPosition(position));
        TFormHelper::UpdateFormPosition(&dialog);
        // Where its client area goes; the frames are the assumed ones, as none of these windows
        // is shown.
        QCOMPARE(dialog.geometry().topLeft(), expected);
        QCOMPARE(dialog.size(), QSize(shownWidth, 300));
        TFormHelper::setMainForm(nullptr);
    }

    // A dialog made for one use has no size before it is shown: it is centred by its layout's.
    void unsizedDialogIsCentredByItsLayoutSize()
    {
        QWidget owner;
        owner.setGeometry(300, 10, 500, 300);
        QDialog dialog(&owner);
        auto *layout = new QVBoxLayout(&dialog);
        auto *content = new QWidget(&dialog);
        content->setMinimumSize(240, 120);
        layout->addWidget(content);
        TFormHelper::setPosition(&dialog, TFormPosition::poOwnerFormCenter);
        TFormHelper::UpdateFormPosition(&dialog);
        const QRect f = dialog.frameGeometry();
        QVERIFY(f.width() >= 240 && f.height() >= 120);
        QVERIFY(qAbs(f.center().x() - owner.frameGeometry().center().x()) <= 1);
        QVERIFY(qAbs(f.center().y() - owner.frameGeometry().center().y()) <= 1);
    }

    void ownerCentreWithoutOwnerDoesNothing()
    {
        QDialog dialog;
        dialog.setGeometry(7, 9, 100, 100);
        TFormHelper::setPosition(&dialog, TFormPosition::poOwnerFormCenter);
        TFormHelper::UpdateFormPosition(&dialog);
        QCOMPARE(dialog.pos(), QPoint(7, 9));
    }

    // The frame the platform reports is the window manager's own only once the window is mapped
    // and every side of it is known; before, and for a frame measured against a frame window
    // not sized yet, the assumed frame stands.
    void windowFrame_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QMargins>("reported");
        QTest::addColumn<QMargins>("frame");
        const QMargins assumed = WindowPlacement::kAssumedFrame;
        const QMargins real(4, 50, 4, 4);
        QTest::newRow("never shown") << "new" << real << assumed;
        QTest::newRow("created, hidden") << "created" << real << assumed;
        // Read between the steps of framing: the border without its title bar.
        QTest::newRow("being framed") << "shown" << QMargins(1, 4, 1, 5) << assumed;
        QTest::newRow("mapped") << "mapped" << real << real;
        // A side without a border is a frame too.
        QTest::newRow("mapped, title bar only") << "mapped" << QMargins(0, 24, 0, 0) << QMargins(0, 24, 0, 0);
        QTest::newRow("mapped, none reported") << "mapped" << QMargins() << assumed;
        QTest::newRow("mapped, left below zero") << "mapped" << QMargins(-1, 20, 1, 1) << assumed;
        QTest::newRow("mapped, top below zero") << "mapped" << QMargins(1, -20, 1, 1) << assumed;
        QTest::newRow("mapped, frame window not sized") << "mapped" << QMargins(0, 0, -459, -431) << assumed;
        QTest::newRow("mapped, bottom below zero") << "mapped" << QMargins(1, 20, 1, -1) << assumed;
    }
    void windowFrame()
    {
        QFETCH(QString, state);
        QFETCH(QMargins, reported);
        QFETCH(QMargins, frame);
        struct Report
        {
            explicit Report(const QMargins &m)
            {
                TFormHelper::setFrameReport([m](const QWidget *) { return m; });
            }
            ~Report() { TFormHelper::setFrameReport({}); }
        } report(reported);
        QDialog dialog;
        dialog.resize(200, 100);
        if (state == QLatin1String("created"))
            dialog.winId();
        if (state == QLatin1String("shown") || state == QLatin1String("mapped"))
            dialog.show();
        if (state == QLatin1String("shown"))
            QVERIFY(!dialog.windowHandle()->isExposed());
        if (state == QLatin1String("mapped"))
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(TFormHelper::ReportedFrame(&dialog), reported);
        QCOMPARE(TFormHelper::WindowFrame(&dialog), frame);
    }

    void tabWalk()
    {
        Form f;
        QCOMPARE(f.focusAfterTab(f.edtName), f.edtLabel);
        // Shift+Tab moves forward too.
        QCOMPARE(f.focusAfterTab(f.edtName, Qt::ShiftModifier), f.edtLabel);
        // Hidden (4) and disabled (5) controls are skipped.
        QCOMPARE(f.focusAfterTab(f.memo), f.spin);
        // The spin box's inner edit has the focus; its number is the spin box's.
        QCOMPARE(f.focusAfterTab(f.spin), f.onPage2);
        QCOMPARE(f.tabs->currentIndex(), 1);
        // Two controls with one number: only the later one is reached.
        QCOMPARE(f.focusAfterTab(f.onPage2), f.dupSecond);
        // The highest number: the focus stays, no wrap-around.
        QCOMPARE(f.focusAfterTab(f.dupSecond), f.dupSecond);
        // A control without a number counts as 0: to the first number.
        QCOMPARE(f.focusAfterTab(f.unnumbered), f.edtName);
        // From inside a frame: the next number above the frame control's own (2), never into the frame.
        QCOMPARE(f.focusAfterTab(f.inFrame), f.memo);
        QCOMPARE(f.focusAfterTab(f.edtName), f.edtLabel);
    }

    void memoNeverGetsTab()
    {
        Form f;
        f.memo->setFocus();
        QTest::keyClicks(f.memo, QStringLiteral("ab"));
        QTest::keyClick(f.memo, Qt::Key_Tab);
        QCOMPARE(f.memo->toPlainText(), QStringLiteral("ab"));
        QCOMPARE(QApplication::focusWidget(), f.spin);
        f.memo->setFocus();
        QTest::keyClick(f.memo, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(f.memo->toPlainText(), QStringLiteral("ab"));
    }

    void frameIsNeverEntered()
    {
        QDialog dialog;
        dialog.setLayout(new QVBoxLayout);
        auto *first = control<QLineEdit>(&dialog, "first", 1);
        auto *colour = new TTarvColorText(&dialog);
        dialog.layout()->addWidget(colour);
        colour->ColorText()->setProperty("helpContext", 2);
        auto *last = control<QLineEdit>(&dialog, "last", 3);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        TFormHelper::DoTabHandlingXE(&dialog, &dialog, 1);
        QCOMPARE(QApplication::focusWidget(), last);
        Q_UNUSED(first);
    }

    // Forgetting the steps to undo and redo leaves everything else as it was: the text, also one
    // the edit's validator would not take as it is and one as long as its bound, the cursor and the
    // selection; no change is signalled. A dialog the form holds keeps its own steps.
    void forgottenHistoryChangesNothingElse()
    {
        QDialog form;
        form.setLayout(new QVBoxLayout);
        auto *edit = control<QLineEdit>(&form, "edit", 0);
        auto *combo = control<QComboBox>(&form, "combo", 0);
        auto *spin = control<QSpinBox>(&form, "spin", 0);
        auto *memo = control<TMemo>(&form, "memo", 0);
        QDialog held(&form);
        auto *heldEdit = new QLineEdit(&held);
        combo->setEditable(true);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        edit->setMaxLength(6);
        QTest::keyClicks(edit, QStringLiteral("abcdefgh"));
        edit->setValidator(new TCapitals(edit));
        edit->setCursorPosition(4);
        edit->cursorBackward(true, 2); // "cd", the cursor at its start
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("Arial"));
        QTest::keySequence(combo->lineEdit(), QKeySequence::Undo); // to redo
        spin->selectAll();
        QTest::keyClicks(spin, QStringLiteral("7"));
        QTest::keyClicks(memo, QStringLiteral("Zeile"));
        QTest::keyClicks(heldEdit, QStringLiteral("x"));
        QVERIFY(edit->isUndoAvailable() && combo->lineEdit()->isRedoAvailable() &&
                spin->findChild<QLineEdit *>()->isUndoAvailable() && memo->document()->isUndoAvailable());

        // Every signal of the form's controls and texts, but those that tell whether there is a
        // step to undo.
        std::vector<std::pair<const QObject *, std::unique_ptr<QSignalSpy>>> spies;
        for (const QObject *o : form.findChildren<QObject *>())
            for (int i = QObject::staticMetaObject.methodCount(); i < o->metaObject()->methodCount(); ++i) {
                const QMetaMethod signal = o->metaObject()->method(i);
                if ((o->isWidgetType() || qobject_cast<const QTextDocument *>(o)) &&
                    signal.methodType() == QMetaMethod::Signal && !signal.name().contains("ndo") &&
                    !signal.name().contains("edo"))
                    spies.emplace_back(o, std::make_unique<QSignalSpy>(o, signal));
            }

        TFormHelper::ForgetUndoHistory(&form);

        QCOMPARE(edit->text(), QStringLiteral("abcdef"));
        QCOMPARE(edit->selectedText(), QStringLiteral("cd"));
        QCOMPARE(edit->cursorPosition(), 2);
        QCOMPARE(combo->currentText(), QString());
        QCOMPARE(spin->value(), 7);
        QCOMPARE(memo->text(), QStringLiteral("Zeile"));
        for (const QLineEdit *e : form.findChildren<QLineEdit *>())
            if (e != heldEdit)
                QVERIFY2(!e->isUndoAvailable() && !e->isRedoAvailable(), qPrintable(e->parentWidget()->objectName()));
        QVERIFY(!memo->document()->isUndoAvailable() && !memo->document()->isRedoAvailable());
        QVERIFY(heldEdit->isUndoAvailable());
        for (const auto &[sender, spy] : spies)
            QVERIFY2(spy->isEmpty(),
                     qPrintable(QString::fromLatin1(sender->metaObject()->className()) + QLatin1Char(' ') +
                                sender->objectName() + QLatin1Char(' ') + QString::fromLatin1(spy->signal())));
    }
};

QTEST_MAIN(TestFormHelper)
#include "tst_formhelper.moc"
