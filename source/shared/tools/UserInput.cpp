#include "UserInput.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QWheelEvent>

#include <limits>

namespace {

bool hasFocusWithin(const QWidget *control)
{
    const QWidget *focus = control->window()->focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

// Hands the wheel of a control the user has not clicked into to the page it lies on.
class TWheelGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto *control = qobject_cast<QWidget *>(watched);
        if (!control || hasFocusWithin(control))
            return false;
        auto *wheel = static_cast<QWheelEvent *>(event);
        for (QWidget *p = control->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
            auto *area = qobject_cast<QAbstractScrollArea *>(p);
            if (!area)
                continue;
            QWidget *viewport = area->viewport();
            QWheelEvent page(viewport->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                             wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                             wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
            QCoreApplication::sendEvent(viewport, &page);
            break;
        }
        // Taken here, so Qt does not hand it on to the page a second time.
        event->accept();
        return true;
    }
};

void keepTypedText(QComboBox *combo)
{
    combo->setInsertPolicy(QComboBox::NoInsert);
    if (QCompleter *completer = combo->completer()) {
        completer->setCompletionMode(QCompleter::PopupCompletion);
        // A case-blind match would replace "ABC" by the item "abc" when editing ends.
        completer->setCaseSensitivity(Qt::CaseSensitive);
    }
}

} // namespace

void PrepareUserInput(QWidget *form)
{
    for (QLineEdit *edit : form->findChildren<QLineEdit *>())
        if (!qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            edit->setMaxLength(std::numeric_limits<int>::max());

    auto *guard = new TWheelGuard(form);
    const auto guardWheel = [guard](QWidget *control) {
        control->setFocusPolicy(Qt::StrongFocus);
        control->installEventFilter(guard);
    };
    for (QComboBox *combo : form->findChildren<QComboBox *>()) {
        if (combo->isEditable())
            keepTypedText(combo);
        guardWheel(combo);
    }
    for (QAbstractSpinBox *spin : form->findChildren<QAbstractSpinBox *>())
        guardWheel(spin);
}
