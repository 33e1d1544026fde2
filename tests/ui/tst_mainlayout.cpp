// The main window as it opens on a 1366 × 768 screen: every settings tab whole, and no control
// narrower than its content, also with every optional control shown.
#include "common/Controls.h"
#include "common/OffscreenScreens.h"
#include "common/ScriptedMessages.h"
#include "main/mainFrm.h"
#include "shared/tools/TarvColorText.h"
#include "shared/tools/TarvPlatform.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QSize kScreen(1366, 768);
// Room left for a desktop's panel.
const int kPanel = 40;

// The width an edit needs to show `text` whole: the text, Qt's margin of 2 on each side, the frame.
int widthFor(const QLineEdit *edit, const QString &text)
{
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    const QMargins m = edit->textMargins();
    return edit->fontMetrics().horizontalAdvance(text) + 2 * 2 + 2 * frame + m.left() + m.right();
}

// Layouts and scroll areas catch up with a changed tab or size.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

} // namespace

class TestMainLayout : public QObject
{
    Q_OBJECT

    TScriptedMessages m_messages;
    std::unique_ptr<TfrmMain> m_window;
    QTabWidget *m_tabs = nullptr;

    // The settings tabs: those that scroll when the window is small.
    QList<QScrollArea *> settingsTabs() const
    {
        QList<QScrollArea *> areas;
        for (int i = 0; i < m_tabs->count(); ++i)
            if (auto *area = m_tabs->widget(i)->findChild<QScrollArea *>())
                areas << area;
        return areas;
    }

    // The drop-downs, number boxes and filled edits of the current tab whose width is less
    // than their content needs.
    QStringList squeezedControls(QWidget *page) const
    {
        QStringList squeezed;
        const auto report = [&squeezed](const QWidget *w, int has, int needs) {
            if (has < needs)
                squeezed << QStringLiteral("%1 %2 < %3").arg(w->objectName()).arg(has).arg(needs);
        };
        for (QComboBox *box : page->findChildren<QComboBox *>())
            if (box->isVisible())
                report(box, box->width(), box->sizeHint().width());
        for (QAbstractSpinBox *spin : page->findChildren<QAbstractSpinBox *>())
            if (spin->isVisible())
                report(spin, spin->width(), spin->sizeHint().width());
        for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
            if (!edit->isVisible() || edit->text().isEmpty())
                continue;
            QWidget *owner = edit->parentWidget();
            if (qobject_cast<QComboBox *>(owner) || qobject_cast<QAbstractSpinBox *>(owner))
                continue;
            if (qobject_cast<TTarvColorText *>(owner))
                report(edit, edit->width(), widthFor(edit, edit->text()));
            else
                report(edit, edit->width(), edit->sizeHint().width());
        }
        return squeezed;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->size(), kScreen);
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
        m_window = std::make_unique<TfrmMain>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Every optional control shown, once the start-up project is in the controls.
        findControl<QCheckBox>(m_window.get(), "chkPrintButton")->setChecked(true);
        findControl<QCheckBox>(m_window.get(), "cboStandardButton")->setChecked(false);
        findControl<QCheckBox>(m_window.get(), "cboStandardFeld")->setChecked(false);
        findControl<QLineEdit>(m_window.get(), "edtPrint")->setText(QStringLiteral("Drucken"));
        for (const char *name : {"pButtonDesign", "pCSSFormularfeld", "edtPrint"})
            QVERIFY2(!findControl<QWidget>(m_window.get(), name)->isHidden(), name);
        m_tabs = findControl<QTabWidget>(m_window.get(), "PageControl1");
        QVERIFY(settingsTabs().size() >= 4);
        QVERIFY(m_messages.texts().isEmpty());
    }

    void cleanupTestCase() { m_window.reset(); }

    // The window fits the screen beside a panel, and shows each settings tab without scrolling.
    void wholeSettingsTabAtOpeningSize()
    {
        const QSize frame = m_window->frameGeometry().size();
        QVERIFY2(frame.width() <= kScreen.width() && frame.height() <= kScreen.height() - kPanel,
                 qPrintable(QStringLiteral("%1 x %2").arg(frame.width()).arg(frame.height())));
        for (QScrollArea *area : settingsTabs()) {
            m_tabs->setCurrentWidget(m_tabs->widget(m_tabs->indexOf(area->parentWidget())));
            settle();
            QVERIFY2(!area->verticalScrollBar()->isVisible(), qPrintable(area->objectName()));
            QVERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(area->objectName()));
        }
    }

    // At the opening size and at a small one, where the tabs scroll.
    void noControlNarrowerThanItsContent_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("opening size") << QSize();
        QTest::newRow("small") << QSize(640, 420);
    }
    void noControlNarrowerThanItsContent()
    {
        QFETCH(QSize, size);
        const QSize opening = m_window->size();
        if (size.isValid())
            m_window->resize(size);
        for (int i = 0; i < m_tabs->count(); ++i) {
            m_tabs->setCurrentIndex(i);
            settle();
            const QStringList squeezed = squeezedControls(m_tabs->widget(i));
            QVERIFY2(squeezed.isEmpty(), qPrintable(m_tabs->tabText(i) + QStringLiteral(": ") + squeezed.join(", ")));
        }
        m_window->resize(opening);
    }

    // A colour entry squeezed to the least its layout allows still shows six digits.
    void colourCodeShowsSixDigitsAtItsLeast()
    {
        QWidget form;
        auto *layout = new QHBoxLayout(&form);
        auto *colour = new TTarvColorText(&form);
        layout->addWidget(colour);
        colour->SetText(QStringLiteral("DDDDDD"));
        form.resize(form.minimumSizeHint());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.resize(1, 1);
        settle();
        QLineEdit *edit = colour->ColorText();
        QCOMPARE(edit->text(), QStringLiteral("DDDDDD"));
        QVERIFY2(edit->width() >= widthFor(edit, edit->text()), qPrintable(QString::number(edit->width())));
    }

    // Tab to a control on another tab shows that tab and scrolls the control into view.
    void tabIntoAnotherTabShowsTheControl()
    {
        m_window->resize(640, 420);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        auto *design = findControl<QScrollArea>(m_window.get(), "scrollts1");
        m_tabs->setCurrentWidget(design->parentWidget());
        design->verticalScrollBar()->setValue(design->verticalScrollBar()->maximum());
        QVERIFY(design->verticalScrollBar()->value() > 0);

        auto *memo = findControl<QWidget>(m_window.get(), "memoTextEnde");
        m_tabs->setCurrentWidget(findControl<QWidget>(m_window.get(), "TabSheet4"));
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Tab);
        auto *font = findControl<QComboBox>(m_window.get(), "cboFontHeader");
        QVERIFY(font->isAncestorOf(QApplication::focusWidget()) || font->hasFocus());
        QCOMPARE(m_tabs->currentWidget(), design->parentWidget());
        const QRect shown(font->mapTo(design->viewport(), QPoint(0, 0)), font->size());
        QVERIFY(design->viewport()->rect().contains(shown));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Tahoma"));
        QCOMPARE(font->currentText(), QStringLiteral("Tahoma"));
    }
};

// The tests see the screen size they are about: a 1366 × 768 offscreen screen.
int main(int argc, char **argv)
{
    QTemporaryDir dir;
    useOffscreenScreens({QRect(QPoint(0, 0), kScreen)}, dir);
    QApplication app(argc, argv);
    TestMainLayout test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainlayout.moc"
