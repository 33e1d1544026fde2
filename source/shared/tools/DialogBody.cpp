#include "DialogBody.h"

#include "FormHelper.h"

#include <QApplication>
#include <QDialog>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

// The least size the scroll area gives its widget.
QSize leastOf(const QWidget *contents)
{
    return contents->minimumSizeHint().expandedTo(contents->minimumSize());
}

bool holds(QLayoutItem *item, const QWidget *widget)
{
    if (const QWidget *w = item->widget())
        return w == widget || w->isAncestorOf(widget);
    if (QLayout *layout = item->layout())
        for (int i = 0; i < layout->count(); ++i)
            if (holds(layout->itemAt(i), widget))
                return true;
    return false;
}

} // namespace

TDialogBody::TDialogBody(QDialog *dialog, QLayoutItem *buttons) : QScrollArea(dialog), m_buttons(buttons)
{
    setObjectName(QStringLiteral("dialogBody"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // Only the controls take the focus, and the one that has it is shown, however it got it.
    setFocusPolicy(Qt::NoFocus);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && isAncestorOf(now))
            ensureWidgetVisible(now);
    });
}

TDialogBody *TDialogBody::install(QDialog *dialog, const QWidget *buttons)
{
    auto *top = qobject_cast<QVBoxLayout *>(dialog->layout());
    Q_ASSERT(top);
    if (!top)
        return nullptr;
    QLayoutItem *footer = nullptr;
    for (int i = 0; i < top->count(); ++i)
        if (buttons && holds(top->itemAt(i), buttons))
            footer = top->itemAt(i);
    auto *body = new TDialogBody(dialog, footer);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("dialogBodyContents"));
    auto *inner = new QVBoxLayout(contents);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(top->spacing());
    // Set while empty: the scroll area asks for its widget's sizes at once, and the sizes of
    // controls whose texts are not yet translated would stick until the dialog is shown.
    body->setWidget(contents);
    for (int i = 0; i < top->count();) {
        QLayoutItem *item = top->itemAt(i);
        if (item == footer) {
            ++i;
            continue;
        }
        const int stretch = top->stretch(i);
        top->takeAt(i);
        if (QWidget *w = item->widget()) {
            inner->addWidget(w, stretch, item->alignment());
            delete item;
        } else if (QLayout *layout = item->layout()) {
            inner->addLayout(layout, stretch);
        } else {
            inner->addItem(item);
            inner->setStretch(inner->count() - 1, stretch);
        }
    }
    top->insertWidget(0, body, 1);
    return body;
}

TDialogBody *TDialogBody::of(const QWidget *window)
{
    return window->findChild<TDialogBody *>(QString(), Qt::FindDirectChildrenOnly);
}

QSize TDialogBody::unscrolled(int width) const
{
    const QWidget *contents = widget();
    const int edges = 2 * frameWidth();
    const QSize least = leastOf(contents);
    // As the scroll area lays out its widget: never below its least size, and with wrapped
    // text as high as the text needs at the width it gets.
    const int w = std::max(width - edges, least.width());
    const int h =
        contents->hasHeightForWidth() ? std::max(contents->heightForWidth(w), least.height()) : least.height();
    return {least.width() + edges, h + edges};
}

QSize TDialogBody::sizeHint() const
{
    const QWidget *contents = widget();
    if (!contents)
        return QScrollArea::sizeHint();
    // Unlike QScrollArea's, not bounded to a few dozen lines: the dialog asks for all it shows.
    const int edges = 2 * frameWidth();
    QSize hint = contents->sizeHint().expandedTo(leastOf(contents)) + QSize(edges, edges);
    if (contents->hasHeightForWidth())
        hint.setHeight(unscrolled(hint.width()).height());
    return hint;
}

QSize TDialogBody::around() const
{
    const QLayout *top = window()->layout();
    const QMargins margins = top->contentsMargins();
    QSize size(margins.left() + margins.right(), margins.top() + margins.bottom());
    if (m_buttons && !m_buttons->isEmpty())
        size.rheight() += m_buttons->sizeHint().height() + std::max(top->spacing(), 0);
    return size;
}

QSize TDialogBody::minimumSizeHint() const
{
    const QWidget *window = this->window();
    if (!widget() || !window->layout() || !window->screen())
        return QScrollArea::minimumSizeHint();
    const int edges = 2 * frameWidth();
    const QSize room =
        window->screen()->availableGeometry().size().shrunkBy(TFormHelper::WindowFrame(window)) - around();
    return (leastOf(widget()) + QSize(edges, edges)).boundedTo(room).expandedTo(QScrollArea::minimumSizeHint());
}

void TDialogBody::growWindow()
{
    QWidget *window = this->window();
    if (!widget() || !window->layout() || !window->screen())
        return;
    // From the window's size, which is current also while it is hidden and not laid out.
    const QSize around = this->around();
    QSize need = unscrolled(window->width() - around.width()) + around;
    const QSize room = window->screen()->availableGeometry().size().shrunkBy(TFormHelper::WindowFrame(window));
    // Where the controls must scroll down, room for the scroll bar beside them.
    if (need.height() > room.height())
        need.rwidth() += verticalScrollBar()->sizeHint().width();
    const QSize size = window->size().expandedTo(need.boundedTo(room));
    if (size == window->size())
        return;
    // Not the user's size: a dialog not sized yet stays free to take its own when shown.
    const bool resized = window->testAttribute(Qt::WA_Resized);
    window->resize(size);
    window->setAttribute(Qt::WA_Resized, resized);
    TFormHelper::KeepInsideScreen(window, window->screen());
}

bool TDialogBody::event(QEvent *event)
{
    switch (event->type()) {
    // Another screen has another room.
    case QEvent::ScreenChangeInternal:
        updateGeometry();
        break;
    // Restored from minimised, the window goes on with the showing it was opened for: it keeps
    // the size and place the user gave it, and once placed it is not placed again.
    case QEvent::Show:
        if (event->spontaneous())
            break;
        growWindow();
        if (QWindow *handle = window()->windowHandle()) {
            m_framing = !handle->isExposed();
            if (m_framing)
                handle->installEventFilter(this);
        }
        break;
    case QEvent::Hide:
        if (event->spontaneous())
            break;
        m_framing = false;
        if (QWindow *handle = window()->windowHandle())
            handle->removeEventFilter(this);
        break;
    default:
        break;
    }
    return QScrollArea::event(event);
}

bool TDialogBody::eventFilter(QObject *watched, QEvent *event)
{
    QWindow *handle = window()->windowHandle();
    if (watched == handle && event->type() == QEvent::Expose && handle->isExposed()) {
        handle->removeEventFilter(this);
        if (m_framing) {
            m_framing = false;
            framed();
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void TDialogBody::framed()
{
    QWidget *window = this->window();
    updateGeometry();
    if (QLayout *layout = window->layout())
        layout->activate();
    growWindow();
    TFormHelper::PlaceForm(window);
}

bool TDialogBody::viewportEvent(QEvent *event)
{
    // The controls' needs have changed.
    if (event->type() == QEvent::LayoutRequest && isVisible()) {
        updateGeometry();
        // While the window is being framed, Qt may not know where it is: a resize now would
        // send it back to a passing place.
        if (!m_framing)
            growWindow();
        showBarsAsNeeded();
    }
    return QScrollArea::viewportEvent(event);
}

void TDialogBody::resizeEvent(QResizeEvent *event)
{
    showBarsAsNeeded();
    QScrollArea::resizeEvent(event);
}

void TDialogBody::showBarsAsNeeded()
{
    if (!widget())
        return;
    // QScrollArea weighs wrapped text at the width left beside a scroll bar already shown, where
    // it needs more lines: once shown, a bar would stay although the text fits without it.
    const QSize need = unscrolled(width());
    const Qt::ScrollBarPolicy policy =
        need.width() <= width() && need.height() <= height() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}
