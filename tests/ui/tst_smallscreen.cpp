// Every field dialog, the article dialog and the main window's mail-text tab on the small screens
// shop owners have: each word-wrapped label as high as its text needs, whatever does not fit
// scrolls with a scroll bar instead of being cut or squeezed, and each window lies whole, frame
// included, within the screen's available area.
#include "common/Controls.h"
#include "common/OffscreenScreens.h"
#include "common/ScriptedMessages.h"
#include "dialogs/CheckBoxListDlg.h"
#include "dialogs/DialogSet.h"
#include "main/mainFrm.h"
#include "shared/tools/DialogBody.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/FormHelper.h"
#include "shared/tools/TarvPlatform.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Side by side on one offscreen desktop.
const QList<QRect> kScreens {{0, 0, 1024, 600}, {1024, 0, 800, 480}};

QString sizeName(const QRect &screen)
{
    return QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
}

// Where everything shown is: each shown widget's geometry and each scroll bar's range.
QList<QRect> shownLayout()
{
    QList<QRect> shown;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        shown << window->geometry();
        for (const QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisible())
                continue;
            shown << w->geometry();
            if (const auto *bar = qobject_cast<const QScrollBar *>(w))
                shown << QRect(bar->minimum(), bar->maximum(), 0, 0);
        }
    }
    return shown;
}

// Layouts and scroll areas catch up with a shown window or tab. Each step may ask for another
// (a scroll bar shown or hidden later, from a queued call, changes the width wrapped text has
// and so its height), so events are delivered until a round changes nothing, not for a fixed
// number of rounds.
void settle()
{
    QList<QRect> before;
    for (int round = 0; round < 50; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        QList<QRect> now = shownLayout();
        if (round > 0 && now == before)
            return;
        before = std::move(now);
    }
    QFAIL("the layout does not settle");
}

// Stands in for a window manager that frames a window in steps: no frame before the window is
// shown, `passing` while it is being framed, `real` once it is mapped.
class TFramingInSteps
{
public:
    TFramingInSteps(const QMargins &passing, const QMargins &real)
    {
        TFormHelper::setFrameReport([passing, real](const QWidget *w) {
            const QWindow *handle = w->windowHandle();
            if (handle && handle->isExposed())
                return real;
            return w->isVisible() ? passing : QMargins();
        });
    }
    ~TFramingInSteps() { TFormHelper::setFrameReport({}); }
    TFramingInSteps(const TFramingInSteps &) = delete;
    TFramingInSteps &operator=(const TFramingInSteps &) = delete;
};

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What is wrong with `window` as it is shown now on a screen whose available area is `area`.
QStringList faultsShown(const QWidget *window, const QRect &area)
{
    QStringList faults;
    if (!area.contains(window->frameGeometry()))
        faults << QStringLiteral("frame %1,%2 %3x%4 outside the screen")
                      .arg(window->frameGeometry().x())
                      .arg(window->frameGeometry().y())
                      .arg(window->frameGeometry().width())
                      .arg(window->frameGeometry().height());
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisible() || !label->wordWrap())
            continue;
        const int needs = label->heightForWidth(label->width());
        if (label->height() < needs)
            faults << QStringLiteral("%1 %2 px high, its text needs %3")
                          .arg(label->objectName())
                          .arg(label->height())
                          .arg(needs);
    }
    for (const QAbstractScrollArea *area : window->findChildren<QAbstractScrollArea *>()) {
        if (!area->isVisible())
            continue;
        const QString name = area->objectName();
        for (const QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            if (bar->maximum() > bar->minimum() && !bar->isVisible())
                faults << QStringLiteral("%1 cut without a scroll bar").arg(name);
        const auto *scroll = qobject_cast<const QScrollArea *>(area);
        const QWidget *contents = scroll ? scroll->widget() : nullptr;
        if (!contents || !scroll->widgetResizable())
            continue;
        const QSize least = contents->minimumSizeHint().expandedTo(contents->minimumSize());
        const int high = contents->hasHeightForWidth() ? contents->heightForWidth(contents->width()) : least.height();
        if (contents->width() < least.width() || contents->height() < std::max(high, least.height()))
            faults << QStringLiteral("%1 squeezed to %2x%3").arg(name).arg(contents->width()).arg(contents->height());
    }
    return faults;
}

// The faults of `window` with each page of its tabs shown in turn.
QStringList faultsOnEveryPage(QWidget *window, const QRect &area)
{
    settle();
    const QList<QTabWidget *> tabWidgets = window->findChildren<QTabWidget *>();
    if (tabWidgets.isEmpty())
        return faultsShown(window, area);
    QStringList faults;
    for (QTabWidget *tabs : tabWidgets) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            settle();
            for (const QString &fault : faultsShown(window, area))
                faults << tabs->tabText(i) + QStringLiteral(": ") + fault;
        }
        tabs->setCurrentIndex(0);
    }
    return faults;
}

// Opens what `opener` names in `owner`, an action or a button, as the user would.
void openFrom(QWidget *owner, const QString &opener)
{
    if (auto *action = owner->findChild<QAction *>(opener))
        action->trigger();
    else
        findControl<QAbstractButton>(owner, qPrintable(opener))->click();
}

} // namespace

class TestSmallScreen : public QObject
{
    Q_OBJECT

    TScriptedMessages m_messages;
    std::unique_ptr<TfrmMain> m_window;

    // The main window as it opens on `screen`.
    TfrmMain &windowOn(QScreen *screen)
    {
        if (!m_window || m_window->screen() != screen) {
            m_window.reset();
            m_window = std::make_unique<TfrmMain>();
            // The offscreen platform puts a new window on the screen its position lies on.
            m_window->setScreen(screen);
            m_window->move(screen->geometry().topLeft());
            m_window->show();
            if (!QTest::qWaitForWindowExposed(m_window.get()))
                qFatal("main window not shown");
        }
        return *m_window;
    }

    // Opens a dialog as the program does and returns its faults, read while it is shown.
    QStringList openedFaults(TfrmMain &window, const QString &opener)
    {
        QStringList faults;
        bool opened = false;
        const QRect area = window.screen()->availableGeometry();
        TDialogRunner::setNextAnswer([&faults, &opened, area](QDialog &dialog) {
            opened = QTest::qWaitForWindowExposed(&dialog);
            faults = faultsOnEveryPage(&dialog, area);
            dialog.done(QDialog::Rejected);
        });
        if (opener == QLatin1String("btArtikelNeu")) {
            findControl<QPushButton>(&window, "btArtikelNeu")->click();
        } else if (opener == QLatin1String("frmCheckBoxList")) {
            TfrmCheckBoxList &list = window.dialogs().frmCheckBoxList();
            list.UpdateFormPosition();
            TDialogRunner::Exec(list);
        } else {
            findControl<QMenu>(&window, "PopupNew")->findChild<QAction *>(opener)->trigger();
        }
        TDialogRunner::clearAnswers();
        if (!opened)
            faults << QStringLiteral("not shown");
        return faults;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), kScreens.size());
        TTarvPlatform::SetApplicationFolderOverride(QStringLiteral(KALUMO_TEST_RESOURCES));
    }

    void cleanupTestCase() { m_window.reset(); }

    void readableOnSmallScreens_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("opener");
        // The new-field items (the calendar's too, though hidden), the group of check boxes,
        // the article dialog, and the main window's mail-text tab.
        const QStringList openers {"EinzeiligesTextfeld1", "Passwordfeld",  "MehrzeiligesTextfeld1",
                                   "ListeDropdownFeld1",   "CheckBox1",     "RadioButtons1",
                                   "DateiUploadFeld1",     "Zwischentext1", "mnuKalenderFeld",
                                   "frmCheckBoxList",      "btArtikelNeu",  "TabSheet2"};
        for (int screen = 0; screen < kScreens.size(); ++screen)
            for (const QString &opener : openers)
                QTest::addRow("%s %s", qPrintable(sizeName(kScreens[screen])), qPrintable(opener)) << screen << opener;
    }
    void readableOnSmallScreens()
    {
        QFETCH(int, screen);
        QFETCH(QString, opener);
        QScreen *shown = QGuiApplication::screens().at(screen);
        QCOMPARE(shown->geometry(), kScreens[screen]);
        TfrmMain &window = windowOn(shown);
        QCOMPARE(window.screen(), shown);
        QStringList faults;
        if (opener.startsWith(QLatin1String("TabSheet"))) {
            auto *tabs = findControl<QTabWidget>(&window, "PageControl1");
            tabs->setCurrentWidget(findControl<QWidget>(&window, qPrintable(opener)));
            settle();
            faults = faultsShown(&window, shown->availableGeometry());
        } else {
            faults = openedFaults(window, opener);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QVERIFY(m_messages.texts().isEmpty());
    }

    // At the main window's least size on the small screen the mail-text tab scrolls, and so does
    // its description: as high as its wrapped text needs, no wider than the tab shows, and its
    // first and its last line scrolled into view in turn.
    void mailTextDescriptionScrollsIntoView()
    {
        TfrmMain &window = windowOn(QGuiApplication::screens().at(1));
        const QSize opening = window.size();
        window.resize(window.minimumSize());
        auto *tabs = findControl<QTabWidget>(&window, "PageControl1");
        auto *tab = findControl<QWidget>(&window, "TabSheet2");
        tabs->setCurrentWidget(tab);
        settle();
        QCOMPARE(window.size(), window.minimumSize());

        auto *memo = findControl<QLabel>(&window, "Memo1");
        QScrollArea *area = nullptr;
        for (QWidget *w = memo->parentWidget(); w != tab && !area; w = w->parentWidget())
            area = qobject_cast<QScrollArea *>(w);
        QVERIFY2(area, "the description lies in no scroll area of its tab");
        const QWidget *view = area->viewport();
        QScrollBar *bar = area->verticalScrollBar();
        const auto shown = [memo, view] { return QRect(memo->mapTo(view, QPoint()), memo->size()); };
        const QString where = QStringLiteral("description %1x%2, its text needs %3 px high; view %4x%5")
                                  .arg(memo->width())
                                  .arg(memo->height())
                                  .arg(memo->heightForWidth(memo->width()))
                                  .arg(view->width())
                                  .arg(view->height());
        QVERIFY2(bar->isVisible(), qPrintable(where));
        QVERIFY2(memo->height() >= memo->heightForWidth(memo->width()), qPrintable(where));
        QVERIFY2(memo->width() <= view->width(), qPrintable(where));

        area->ensureWidgetVisible(memo, 0, 0);
        QVERIFY2(view->rect().contains(shown().topLeft()) && view->rect().contains(shown().topRight()),
                 qPrintable(where));
        bar->setValue(bar->maximum());
        QVERIFY2(view->rect().contains(shown().bottomLeft()) && view->rect().contains(shown().bottomRight()),
                 qPrintable(where));

        window.resize(opening);
        tabs->setCurrentIndex(0);
        settle();
    }

    // The main window opens within the screen, frame included; where even its least size does
    // not fit, it starts at the screen's top left, so its title bar and menu stay in reach.
    void mainWindowOpensWithinTheScreen_data()
    {
        QTest::addColumn<int>("screen");
        for (int screen = 0; screen < kScreens.size(); ++screen)
            QTest::addRow("%s", qPrintable(sizeName(kScreens[screen]))) << screen;
    }
    void mainWindowOpensWithinTheScreen()
    {
        QFETCH(int, screen);
        QScreen *shown = QGuiApplication::screens().at(screen);
        m_window.reset();
        TfrmMain &window = windowOn(shown);
        settle();
        const QRect area = shown->availableGeometry();
        const QRect frame = window.frameGeometry();
        const QString where = QStringLiteral("frame %1,%2 %3x%4, least size %5x%6")
                                  .arg(frame.x())
                                  .arg(frame.y())
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(window.minimumWidth())
                                  .arg(window.minimumHeight());
        // Opened at 1280 x 680 where it fits: on these screens it is made smaller.
        QVERIFY2(window.width() < 1280 && window.height() < 680, qPrintable(where));
        if (window.minimumWidth() + frame.width() - window.width() <= area.width() &&
            window.minimumHeight() + frame.height() - window.height() <= area.height())
            QVERIFY2(area.contains(frame), qPrintable(where));
        else
            QVERIFY2(frame.topLeft() == area.topLeft(), qPrintable(where));
        if (screen == 0)
            QVERIFY2(area.contains(frame), qPrintable(where));
        m_window.reset();
    }

    // Framed in steps, a window's frame read before it is mapped is neither the assumed frame nor
    // the real one, and Qt may take the window to be where the unplaced frame is. Whatever was
    // read then, a dialog opens as it does when the real frame is known at once: whole within
    // the screen, centred on the main window, its least size within the room the real frame
    // leaves.
    void dialogFollowsTheRealFrame_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QMargins>("passing");
        QTest::addColumn<QMargins>("real");
        const QMargins light(1, 20, 1, 5);
        // Measured against a frame window not sized yet.
        const QMargins unsized(0, 0, -459, -431);
        // The border without its title bar.
        const QMargins border(1, 4, 1, 5);
        QTest::newRow("list, frame window not sized") << "ListeDropdownFeld1" << unsized << light;
        QTest::newRow("list, border only") << "ListeDropdownFeld1" << border << light;
        QTest::newRow("text field, frame window not sized") << "EinzeiligesTextfeld1" << unsized << light;
        QTest::newRow("text field, title bar taller than assumed")
            << "EinzeiligesTextfeld1" << border << QMargins(4, 50, 4, 4);
        QTest::newRow("article, frame window not sized") << "btArtikelNeu" << unsized << light;
    }
    void dialogFollowsTheRealFrame()
    {
        QFETCH(QString, opener);
        QFETCH(QMargins, passing);
        QFETCH(QMargins, real);
        TfrmMain &window = windowOn(QGuiApplication::screens().at(1));
        const QRect area = window.screen()->availableGeometry();
        struct Opened
        {
            QRect geometry;
            QSize least;
            bool framedUnseen = false;
        };
        const auto open = [&](const QMargins &framing, bool seemsAtCorner) {
            Opened opened;
            const TFramingInSteps frames(framing, real);
            TDialogRunner::setNextAnswer([&](QDialog &dialog) {
                opened.framedUnseen = !dialog.windowHandle()->isExposed();
                if (seemsAtCorner)
                    dialog.windowHandle()->setPosition(area.topLeft());
                QVERIFY(QTest::qWaitForWindowExposed(&dialog));
                settle();
                opened.geometry = dialog.geometry();
                opened.least = dialog.minimumSize();
                dialog.done(QDialog::Rejected);
            });
            if (opener == QLatin1String("btArtikelNeu"))
                findControl<QPushButton>(&window, "btArtikelNeu")->click();
            else
                findControl<QMenu>(&window, "PopupNew")->findChild<QAction *>(opener)->trigger();
            TDialogRunner::clearAnswers();
            return opened;
        };
        const Opened seen = open(passing, true);
        const Opened once = open(real, false);
        QVERIFY(seen.framedUnseen);
        const QRect frame = seen.geometry.marginsAdded(real);
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("frame ") + describe(frame)));
        QVERIFY2(seen.least.height() <= area.height() - real.top() - real.bottom(),
                 qPrintable(QStringLiteral("least height %1").arg(seen.least.height())));
        QCOMPARE(seen.geometry, once.geometry);
        QCOMPARE(seen.least, once.least);
    }

    // Minimised and restored, a dialog stays where the user moved it, on the tab and the control
    // he left it at. Under X11 the window manager unmaps a minimised window and maps it again
    // when restored, after Qt has shown it anew: that late Expose belongs to no opening.
    void restoredDialogStaysAsLeft_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("control");
        // What opens the dialog, from the main window through the dialogs on the way; the control
        // the user leaves the focus on.
        QTest::newRow("radio buttons, second tab") << "RadioButtons1"
                                                   << "chkCookie";
        QTest::newRow("heading") << "Zwischentext1"
                                 << "btOk";
        QTest::newRow("article") << "btArtikelNeu"
                                 << "edtPreis";
        QTest::newRow("article option") << "btArtikelNeu/Eingabefeld"
                                        << "edtVorgabe";
    }
    void restoredDialogStaysAsLeft()
    {
        QFETCH(QString, path);
        QFETCH(QString, control);
        TfrmMain &window = windowOn(QGuiApplication::screens().at(0));
        const QRect area = window.screen()->availableGeometry();
        const TFramingInSteps frames(QMargins(1, 4, 1, 5), QMargins(1, 20, 1, 5));
        const QStringList openers = path.split(QLatin1Char('/'));
        struct Seen
        {
            QRect geometry;
            QWidget *focus = nullptr;
            QList<int> tabs;
        };
        const auto seen = [](const QDialog &dialog) {
            Seen s {dialog.geometry(), dialog.focusWidget(), {}};
            for (const QTabWidget *tabs : dialog.findChildren<QTabWidget *>())
                s.tabs << tabs->currentIndex();
            return s;
        };
        const auto open = [&](const std::function<void(QDialog &)> &answer) {
            for (int level = 1; level < openers.size(); ++level)
                TDialogRunner::setNextAnswer([&, level](QDialog &dialog) {
                    openFrom(&dialog, openers[level]);
                    dialog.done(QDialog::Rejected);
                });
            TDialogRunner::setNextAnswer(answer);
            openFrom(&window, openers[0]);
            QCOMPARE(TDialogRunner::pendingAnswers(), 0);
        };

        Seen placed;
        Seen left;
        Seen restored;
        open([&](QDialog &dialog) {
            QWindow *handle = dialog.windowHandle();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            settle();
            placed = seen(dialog);
            dialog.move(area.topLeft() + QPoint(40, 40));
            QWidget *focus = nullptr;
            for (QWidget *w : dialog.findChildren<QWidget *>(control))
                if (w->focusPolicy() != Qt::NoFocus)
                    focus = w;
            QVERIFY(focus);
            for (QWidget *p = focus; p != &dialog; p = p->parentWidget())
                if (auto *tabs =
                        qobject_cast<QTabWidget *>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
                    tabs->setCurrentWidget(p);
            focus->setFocus(Qt::MouseFocusReason);
            settle();
            left = seen(dialog);

            dialog.showMinimized();
            // Unmapped: the offscreen platform keeps every shown window exposed.
            QWindowPrivate::get(handle)->exposed = false;
            dialog.showNormal();
            QVERIFY(!handle->isExposed());
            // Mapped again.
            QWindowSystemInterface::handleExposeEvent<QWindowSystemInterface::SynchronousDelivery>(
                handle, QRect(QPoint(), handle->size()));
            QVERIFY(handle->isExposed());
            settle();
            restored = seen(dialog);
            dialog.done(QDialog::Rejected);
        });
        QVERIFY2(left.geometry != placed.geometry, qPrintable(describe(left.geometry)));
        QVERIFY2(left.focus != placed.focus || left.tabs != placed.tabs, qPrintable(control));
        QCOMPARE(restored.geometry, left.geometry);
        QCOMPARE(restored.tabs, left.tabs);
        QCOMPARE(restored.focus, left.focus);

        // Opened again, it is placed anew.
        Seen reopened;
        open([&](QDialog &dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            settle();
            reopened = seen(dialog);
            dialog.done(QDialog::Rejected);
        });
        QCOMPARE(reopened.geometry, placed.geometry);
    }

    // The main window too is corrected by the frame it has once mapped, not by one read while
    // it was being framed.
    void mainWindowFollowsTheRealFrame()
    {
        QScreen *shown = QGuiApplication::screens().at(1);
        m_window.reset();
        const QMargins real(4, 50, 4, 4);
        std::optional<TFramingInSteps> frames;
        frames.emplace(QMargins(), real);
        auto window = std::make_unique<TfrmMain>();
        window->setScreen(shown);
        window->move(shown->geometry().topLeft());
        window->show();
        frames.emplace(QMargins(1, 4, 1, 5), real);
        QVERIFY(!window->windowHandle()->isExposed());
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        settle();
        const QRect area = shown->availableGeometry();
        const QRect frame = window->geometry().marginsAdded(real);
        const QSize least = window->minimumSize().grownBy(real);
        const QString where = QStringLiteral("frame %1, least %2x%3")
                                  .arg(describe(frame))
                                  .arg(window->minimumWidth())
                                  .arg(window->minimumHeight());
        // Each direction within the screen, or from its start where even the least size is larger.
        if (least.width() <= area.width())
            QVERIFY2(frame.left() >= area.left() && frame.right() <= area.right(), qPrintable(where));
        else
            QVERIFY2(frame.left() == area.left(), qPrintable(where));
        if (least.height() <= area.height())
            QVERIFY2(frame.top() >= area.top() && frame.bottom() <= area.bottom(), qPrintable(where));
        else
            QVERIFY2(frame.top() == area.top(), qPrintable(where));
    }

    // A dialog that shows another control while open grows with it where the screen has room,
    // and scrolls only where it has none.
    void dialogGrowsWithWhatItShows_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("1024x600") << 0 << false;
        QTest::newRow("800x480") << 1 << true;
    }
    void dialogGrowsWithWhatItShows()
    {
        QFETCH(int, screen);
        QFETCH(bool, scrolls);
        TfrmMain &window = windowOn(QGuiApplication::screens().at(screen));
        QStringList faults;
        int before = 0;
        int after = 0;
        bool scrolled = false;
        TDialogRunner::setNextAnswer([&](QDialog &dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            settle();
            before = dialog.height();
            // The check for a least length shows one more row.
            findControl<QComboBox>(&dialog, "cboCheckType")->setCurrentIndex(3);
            QVERIFY(findControl<QWidget>(&dialog, "edtMindestLaenge")->isVisible());
            faults = faultsOnEveryPage(&dialog, window.screen()->availableGeometry());
            after = dialog.height();
            scrolled = findControl<QScrollArea>(&dialog, "dialogBody")->verticalScrollBar()->isVisible();
            dialog.done(QDialog::Rejected);
        });
        findControl<QMenu>(&window, "PopupNew")
            ->findChild<QAction *>(QStringLiteral("EinzeiligesTextfeld1"))
            ->trigger();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QCOMPARE(scrolled, scrolls);
        if (!scrolls)
            QVERIFY2(after > before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
    }

    // On a small screen a control that gets the focus otherwise than by Tab (a refused check,
    // a click) comes into view: the article dialog's check box at its far right.
    void focusedControlIsScrolledIntoView()
    {
        TfrmMain &window = windowOn(QGuiApplication::screens().at(1));
        bool hiddenBefore = false;
        bool shownAfter = false;
        TDialogRunner::setNextAnswer([&](QDialog &dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            settle();
            auto *body = findControl<QScrollArea>(&dialog, "dialogBody");
            auto *box = findControl<QWidget>(&dialog, "cboNebeneinander");
            const auto shown = [body, box] {
                return body->viewport()->rect().contains(QRect(box->mapTo(body->viewport(), QPoint()), box->size()));
            };
            hiddenBefore = !shown();
            box->setFocus(Qt::OtherFocusReason);
            shownAfter = shown();
            dialog.done(QDialog::Rejected);
        });
        findControl<QPushButton>(&window, "btArtikelNeu")->click();
        QVERIFY(hiddenBefore);
        QVERIFY(shownAfter);
    }

    // Beside a scroll bar wrapped text needs more lines; a bar once shown goes as soon as the
    // text fits the body's whole width.
    void scrollBarGoesWhenTheTextFits()
    {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        auto *label = new QLabel(QStringLiteral("Bitte geben Sie hier die Werte ein, die zur Auswahl stehen sollen. "
                                                "Die Werte werden durch das Zeichen # getrennt."));
        label->setWordWrap(true);
        layout->addWidget(label);
        auto *ok = new QPushButton(QStringLiteral("OK"));
        layout->addWidget(ok);
        TDialogBody *body = TDialogBody::install(&dialog, ok);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        settle();
        const QSize around = dialog.size() - body->size();
        const int bar = body->verticalScrollBar()->sizeHint().width();
        int width = 150;
        while (width < 600 && label->heightForWidth(width - bar) == label->heightForWidth(width))
            ++width;
        QVERIFY(width < 600);

        dialog.resize(width + around.width(), dialog.minimumHeight());
        settle();
        QVERIFY(body->verticalScrollBar()->isVisible());
        dialog.resize(width + around.width(), label->heightForWidth(width) + around.height());
        settle();
        QCOMPARE(body->viewport()->width(), width);
        QVERIFY(!body->verticalScrollBar()->isVisible());
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
    }
};

// The screens are the ones the tests are about: an offscreen desktop of a 1024 × 600 and an
// 800 × 480 screen.
int main(int argc, char **argv)
{
    QTemporaryDir dir;
    useOffscreenScreens(kScreens, dir);
    QApplication app(argc, argv);
    TestSmallScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"
