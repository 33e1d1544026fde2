#include "UserInput.h"

#include "LineBreaks.h"
#include "TextLimit.h"
#include "UserMessages.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QValidator>
#include <QWheelEvent>

#include <algorithm>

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

// What the user adds to a single-line edit: line breaks become blanks, and a change that would
// pass the limit is refused whole. Qt validates every change before it lays out the text, so a
// huge paste costs nothing; an edit's own rule (`inner`), if any, decides after this one.
class TLineRule : public QValidator
{
public:
    TLineRule(QLineEdit *edit, const QValidator *inner) : QValidator(edit), m_edit(edit), m_inner(inner)
    {
        // Two more than may be held: a paste the edit cuts still shows as too long, and as more
        // than one typed character. (Qt takes a paste in time that grows with the square of
        // what it takes, so the edit's own bound is kept close.)
        edit->setMaxLength(int(TextLimit::kMaxLineLength + 2));
        m_known = edit->text();
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_known = text; });
    }

    State validate(QString &input, int &pos) const override
    {
        // A text the program sets comes with an empty undo history: it stays as it is. What the
        // user changes always leaves a step to undo.
        if (input != m_known && m_edit->isUndoAvailable() && !mend(input, pos))
            return Invalid;
        return m_inner ? m_inner->validate(input, pos) : Acceptable;
    }

private:
    // False when the change is too long to take.
    bool mend(QString &input, int &pos) const
    {
        const qsizetype shortest = std::min(m_known.size(), input.size());
        qsizetype head = 0;
        while (head < shortest && input[head] == m_known[head])
            ++head;
        qsizetype tail = 0;
        while (tail < shortest - head && input[input.size() - 1 - tail] == m_known[m_known.size() - 1 - tail])
            ++tail;
        const qsizetype kept = head + tail;
        if (input.size() > TextLimit::kMaxLineLength) {
            const qsizetype inserted = input.size() - kept;
            // A single character is typing, which stops at the limit as it always has.
            if (inserted > 1)
                ReportTooLong(m_edit, TextLimit::kMaxLineLength, TextLimit::kMaxLineLength - kept);
            return false;
        }
        const QStringView added = QStringView(input).sliced(head, input.size() - kept);
        if (!added.contains(u'\r') && !added.contains(u'\n'))
            return true;
        const QString mended = LineBreaks::replaced(added, u" ");
        // The cursor stays where it was in the text around.
        if (pos >= input.size() - tail)
            pos -= int(added.size() - mended.size());
        else if (pos > head)
            pos = int(head + LineBreaks::replaced(added.first(pos - head), u" ").size());
        input = input.first(head) + mended + input.last(tail);
        return true;
    }

    QLineEdit *m_edit;
    const QValidator *m_inner;
    QString m_known;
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
            edit->setValidator(new TLineRule(edit, edit->validator()));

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

void ReportTooLong(QWidget *input, qsizetype limit, qsizetype room)
{
    const QLocale german(QLocale::German);
    const QString text =
        room > 0 ? QStringLiteral("Der eingefügte Text ist zu lang: Dieses Feld fasst höchstens %1 Zeichen, "
                                  "es ist noch Platz für %2 Zeichen.")
                       .arg(german.toString(limit), german.toString(room))
                 : QStringLiteral("Der eingefügte Text ist zu lang: Dieses Feld fasst höchstens %1 Zeichen "
                                  "und ist bereits voll.")
                       .arg(german.toString(limit));
    // Not from within the paste or drop that is being refused.
    QMetaObject::invokeMethod(
        input, [text] { UserMessages::showMessage(text); }, Qt::QueuedConnection);
}
