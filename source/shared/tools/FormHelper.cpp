#include "FormHelper.h"

#include "DialogBody.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>

namespace {

QPointer<QWidget> g_mainForm;
std::function<QMargins(const QWidget *)> g_frameReport;

const char *const kPosition = "position";
const char *const kHelpContext = "helpContext";
const char *const kIsFrame = "isFrame";

bool isFrame(const QObject *o)
{
    return o->property(kIsFrame).toBool();
}

// The page of a QTabWidget that `w` is, or nullptr.
QTabWidget *tabWidgetOfPage(const QWidget *w)
{
    auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
    return stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
}

// The form's own controls: widgets of its window, outside frames and child windows.
bool ownedByForm(const QWidget *w, const QWidget *form)
{
    if (w == form || w->window() != form)
        return false;
    for (const QWidget *p = w; p && p != form; p = p->parentWidget())
        if (isFrame(p))
            return false;
    return true;
}

// Reachable: shown (a hidden tab page counts as shown), enabled and able to take the focus.
bool reachable(const QWidget *w, const QWidget *form)
{
    if (w->focusPolicy() == Qt::NoFocus || !w->isEnabledTo(form))
        return false;
    for (const QWidget *p = w; p && p != form; p = p->parentWidget())
        if (p->isHidden() && !tabWidgetOfPage(p))
            return false;
    return true;
}

int helpContext(const QObject *o)
{
    return o->property(kHelpContext).toInt();
}

class TTabKeyFilter : public QObject
{
public:
    explicit TTabKeyFilter(QWidget *form) : QObject(form), m_form(form) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Tab with any modifier (Ctrl+Tab too) is our Tab: Qt's focus chain would enter
        // frames and switch tabs by its own order.
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget->window() != m_form)
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // Claim the key so no shortcut takes it; it arrives as a key press next.
            event->accept();
            return true;
        }
        QWidget *focus = QApplication::focusWidget();
        if (focus && focus->window() == m_form)
            TFormHelper::DoTabHandlingXE(m_form, m_form, TFormHelper::helpContextOf(focus, m_form));
        return true;
    }

private:
    QWidget *m_form;
};

// The window `form` is centred over, as its position says, or null.
QWidget *referenceOf(const QWidget *form)
{
    QWidget *reference = nullptr;
    switch (TFormHelper::position(form)) {
    case TFormPosition::poMainFormCenter:
        reference = TFormHelper::mainForm();
        break;
    case TFormPosition::poOwnerFormCenter:
        if (QWidget *owner = form->parentWidget())
            reference = owner->window();
        break;
    default:
        break;
    }
    return reference == form ? nullptr : reference;
}

// Puts the client area of `form` at `client`. QWidget::move() takes the frame's corner and adds
// the frame Qt knows of, which, while the window manager frames the window, is neither the
// assumed frame nor the real one.
void putClient(QWidget *form, const QRect &client)
{
    if (client == form->geometry())
        return;
    const bool resized = form->testAttribute(Qt::WA_Resized) || client.size() != form->size();
    form->setGeometry(client);
    form->setAttribute(Qt::WA_Resized, resized);
}

// The form's own reachable control with the smallest help-context number above `tabOrder`, or
// null.
QWidget *nextControl(QWidget *form, int tabOrder)
{
    const QList<QWidget *> widgets = form->findChildren<QWidget *>();
    int best = 99999;
    for (const QWidget *w : widgets) {
        const int h = helpContext(w);
        if (tabOrder < h && h < best && ownedByForm(w, form) && reachable(w, form))
            best = h;
    }
    QWidget *target = nullptr;
    for (QWidget *w : widgets)
        if (helpContext(w) == best && ownedByForm(w, form) && reachable(w, form))
            target = w; // the last one in creation order wins
    return target;
}

} // namespace

void TFormHelper::FocusControl(QWidget *form, QWidget *target, Qt::FocusReason reason)
{
    // The control's tab is shown first, so the focus is seen and typing lands in it.
    for (QWidget *p = target; p && p != form; p = p->parentWidget())
        if (QTabWidget *tabs = tabWidgetOfPage(p))
            tabs->setCurrentWidget(p);
    target->setFocus(reason);
    // Our walk bypasses Qt's, which would scroll the control into view.
    for (QWidget *p = target->parentWidget(); p && p != form; p = p->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(p))
            scroll->ensureWidgetVisible(target);
}

void TFormHelper::setPosition(QWidget *form, TFormPosition position)
{
    form->setProperty(kPosition, int(position));
}

TFormPosition TFormHelper::position(const QWidget *form)
{
    return TFormPosition(form->property(kPosition).toInt());
}

void TFormHelper::setMainForm(QWidget *form)
{
    g_mainForm = form;
}

QWidget *TFormHelper::mainForm()
{
    if (g_mainForm)
        return g_mainForm;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w))
            return w;
    return nullptr;
}

int TFormHelper::roundHalfEven(int difference)
{
    if (difference % 2 == 0)
        return difference / 2;
    const int floorHalf = difference > 0 ? difference / 2 : (difference - 1) / 2;
    return floorHalf % 2 == 0 ? floorHalf : floorHalf + 1;
}

void TFormHelper::UpdateFormPosition(QWidget *form)
{
    if (!referenceOf(form))
        return;
    // A window not sized yet is centred by the size it will be shown in; it stays free to take
    // its own size when shown.
    if (!form->testAttribute(Qt::WA_Resized)) {
        form->adjustSize();
        form->setAttribute(Qt::WA_Resized, false);
    }
    // Its least size follows the screen it is shown on; it shows its controls unscrolled where
    // that screen has the room.
    if (TDialogBody *body = TDialogBody::of(form)) {
        body->updateGeometry();
        if (QLayout *layout = form->layout())
            layout->activate();
        body->growWindow();
    }
    PlaceForm(form);
}

void TFormHelper::PlaceForm(QWidget *form)
{
    const QWidget *reference = referenceOf(form);
    if (!reference) {
        KeepInsideScreen(form, form->screen());
        return;
    }
    // Both frames as reckoned here: Qt's frame geometry of a window being framed is neither the
    // assumed frame nor the real one.
    const QRect r = reference->geometry().marginsAdded(WindowFrame(reference));
    const QMargins frame = WindowFrame(form);
    const QSize f = form->size().grownBy(frame);
    const QPoint corner(r.left() + roundHalfEven(r.width() - f.width()),
                        r.top() + roundHalfEven(r.height() - f.height()));
    putClient(form, QRect(corner + QPoint(frame.left(), frame.top()), form->size()));
    KeepInsideScreen(form, reference->screen());
}

QMargins TFormHelper::ReportedFrame(const QWidget *form)
{
    if (g_frameReport)
        return g_frameReport(form);
    const QWindow *handle = form->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void TFormHelper::setFrameReport(std::function<QMargins(const QWidget *)> report)
{
    g_frameReport = std::move(report);
}

QMargins TFormHelper::WindowFrame(const QWidget *form)
{
    // A window manager frames a window before it maps it, on X11 in steps: read in between, the
    // frame is a border without its title bar, or is measured against a frame window not sized
    // yet (sides below zero). Only the frame of a mapped window is the real one.
    const QWindow *handle = form->windowHandle();
    if (!handle || !handle->isExposed())
        return WindowPlacement::kAssumedFrame;
    const QMargins reported = ReportedFrame(form);
    const bool negative = reported.left() < 0 || reported.top() < 0 || reported.right() < 0 || reported.bottom() < 0;
    return reported.isNull() || negative ? WindowPlacement::kAssumedFrame : reported;
}

void TFormHelper::KeepInsideScreen(QWidget *form, const QScreen *screen)
{
    if (!screen)
        return;
    const QSize least = form->minimumSize().expandedTo(form->minimumSizeHint());
    putClient(form,
              WindowPlacement::keptInside(screen->availableGeometry(), WindowFrame(form), form->geometry(), least));
}

int TFormHelper::helpContextOf(const QWidget *focus, const QWidget *form)
{
    // A compound control (spin box, editable combo box) has the focus on an inner widget;
    // the number is the control's. Inside a frame the number is the frame control's own.
    for (const QWidget *w = focus; w && w != form; w = w->parentWidget()) {
        if (w->property(kHelpContext).isValid())
            return helpContext(w);
        if (isFrame(w) || w->isWindow())
            break;
    }
    return focus ? helpContext(focus) : 0;
}

void TFormHelper::DoTabHandlingXE(QWidget *form, QObject *comp, int tabOrder)
{
    Q_UNUSED(comp);
    if (QWidget *target = nextControl(form, tabOrder))
        FocusControl(form, target, Qt::TabFocusReason);
}

void TFormHelper::FocusFirstControl(QWidget *form)
{
    QWidget *target = nextControl(form, 0);
    // A form without help-context numbers keeps Qt's Tab order.
    for (QWidget *w = form->nextInFocusChain(); !target && w != form; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->window() == form && w->isVisibleTo(form) &&
            w->isEnabledTo(form))
            target = w;
    if (target)
        FocusControl(form, target, Qt::ActiveWindowFocusReason);
}

void TFormHelper::ForgetUndoHistory(QWidget *form)
{
    const auto own = [form](const QWidget *w) { return w->window() == form; };
    for (QLineEdit *edit : form->findChildren<QLineEdit *>()) {
        if (!own(edit) || (!edit->isUndoAvailable() && !edit->isRedoAvailable()))
            continue;
        // QLineEdit forgets its history only when its text is set. The same text again is no
        // change: Qt neither cuts it to the length bound, nor asks the validator, nor signals it.
        // A mask would turn the text into its display form; no edit here has one.
        if (!edit->inputMask().isEmpty() || edit->text().size() > edit->maxLength())
            continue;
        const QSignalBlocker quiet(edit);
        const int cursor = edit->cursorPosition();
        const int start = edit->selectionStart();
        const int length = edit->selectionLength();
        edit->setText(edit->text());
        if (start < 0)
            edit->setCursorPosition(cursor);
        else if (cursor == start)
            edit->setSelection(start + length, -length);
        else
            edit->setSelection(start, length);
    }
    for (QPlainTextEdit *memo : form->findChildren<QPlainTextEdit *>())
        if (own(memo))
            memo->document()->clearUndoRedoStacks();
    for (QTextEdit *memo : form->findChildren<QTextEdit *>())
        if (own(memo))
            memo->document()->clearUndoRedoStacks();
}

void TFormHelper::InstallTabHandling(QWidget *form)
{
    qApp->installEventFilter(new TTabKeyFilter(form));
}
