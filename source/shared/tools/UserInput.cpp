#include "UserInput.h"

#include "TextLimit.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QWheelEvent>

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

// Keeps a memo within TextLimit::kMaxLength characters, as maxLength keeps a single-line edit:
// typing stops at the limit, and a paste, drop or input-method text that would pass it is taken
// back whole, so nothing is cut. A text the program sets is shown as it is.
class TMemoLimit : public QObject
{
public:
    explicit TMemoLimit(QPlainTextEdit *memo) : QObject(memo), m_memo(memo)
    {
        memo->installEventFilter(this);
        connect(memo, &QPlainTextEdit::textChanged, this, &TMemoLimit::takeBackExcess);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        qsizetype typed = 0;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            typed = 1;
        else if (!key->text().isEmpty() && (key->text().front().isPrint() || key->text().front() == u'\t'))
            typed = key->text().size();
        const QTextCursor cursor = m_memo->textCursor();
        if (typed == 0 || length() - (cursor.selectionEnd() - cursor.selectionStart()) + typed <= TextLimit::kMaxLength)
            return false;
        // Typing merges into one step to undo, so it is stopped before it lands.
        event->accept();
        return true;
    }

private:
    qsizetype length() const { return m_memo->document()->characterCount() - 1; }

    void takeBackExcess()
    {
        // Every other edit is a step of its own; setting a text clears the steps.
        while (length() > TextLimit::kMaxLength && m_memo->document()->isUndoAvailable())
            m_memo->undo();
    }

    QPlainTextEdit *m_memo;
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
            edit->setMaxLength(int(TextLimit::kMaxLength));
    for (QPlainTextEdit *memo : form->findChildren<QPlainTextEdit *>())
        if (!memo->isReadOnly())
            new TMemoLimit(memo);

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
