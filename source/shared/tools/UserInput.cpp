#include "UserInput.h"

#include "InputRule.h"
#include "LineBreaks.h"
#include "TextLimit.h"
#include "UserMessages.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QValidator>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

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

// How an edit takes a line break that comes in.
enum class LineBreak {
    Blank,     // one blank, so no hidden line break reaches a mail subject or an attribute
    Keep,      // as it comes: the text shows its lines on the page
    Separator, // "#": it ends a choice-list entry, as a line break in the list does
};

struct EntryRule
{
    const char *form; // class of the form or frame that holds the edit
    const char *edit; // the edit's object name
    const char *kind; // what the form edits (SetInputKind); null for any
    LineBreak lineBreak;
    qsizetype limit;
};

// The single-line edits where a line break means something. Every other one turns it into a
// blank and holds a single-line text.
constexpr EntryRule kEntryRules[] = {
    // A text area's preset, and the message an alert shows.
    {"TfrmMehrzField", "edtVorgabewert", nullptr, LineBreak::Keep, TextLimit::kMaxLineLength},
    {"TfrmEinzField", "edtMeldung", nullptr, LineBreak::Keep, TextLimit::kMaxLineLength},
    {"TMandatoryCheck", "edtMeldung", nullptr, LineBreak::Keep, TextLimit::kMaxLineLength},
    // Choice lists, one entry per line in a text editor; they hold as much as a memo.
    {"TfrmRadioButtons", "edtFelder", nullptr, LineBreak::Separator, TextLimit::kMaxMemoLength},
    {"TfrmListBox", "edtFelder", nullptr, LineBreak::Separator, TextLimit::kMaxMemoLength},
    {"TfrmEditArtikelOption", "edtVorgabe", "Select", LineBreak::Separator, TextLimit::kMaxMemoLength},
};

constexpr EntryRule kSingleLine {nullptr, nullptr, nullptr, LineBreak::Blank, TextLimit::kMaxLineLength};

constexpr char kKindProperty[] = "kalumoInputKind";

const EntryRule &ruleFor(const QLineEdit *edit)
{
    const QString name = edit->objectName();
    for (const QWidget *holder = edit->parentWidget(); holder; holder = holder->parentWidget()) {
        const char *holderClass = holder->metaObject()->className();
        for (const EntryRule &rule : kEntryRules)
            if (qstrcmp(rule.form, holderClass) == 0 && name == QLatin1String(rule.edit) &&
                (!rule.kind || holder->property(kKindProperty).toString() == QLatin1String(rule.kind)))
                return rule;
    }
    return kSingleLine;
}

QString mended(const QString &text, LineBreak lineBreak)
{
    switch (lineBreak) {
    case LineBreak::Keep:
        return text;
    case LineBreak::Separator:
        return LineBreaks::replaced(text, u"#");
    case LineBreak::Blank:
        break;
    }
    return LineBreaks::replaced(text, u" ");
}

// Tells the user, once the current event is handled, why what they brought in was not taken.
void tellLater(QWidget *input, const QString &text)
{
    // Not from within the paste or drop that is being refused.
    QMetaObject::invokeMethod(
        input, [text] { UserMessages::showMessage(text); }, Qt::QueuedConnection);
}

// Whether `added` characters fit beside the `kept` ones; a paste that does not, of any length,
// is refused with a word.
bool fits(QLineEdit *edit, qsizetype limit, qsizetype kept, qsizetype added)
{
    if (kept + added <= limit)
        return true;
    ReportTooLong(edit, limit, std::max<qsizetype>(0, limit - kept));
    return false;
}

// Where a text comes in: over `length` characters from `start`, or at `start`.
struct Place
{
    int start = 0;
    int length = 0;
};

Place selectionOf(const QLineEdit *edit)
{
    if (edit->hasSelectedText())
        return {edit->selectionStart(), int(edit->selectionLength())};
    return {edit->cursorPosition(), 0};
}

// Whether the edit's own validator (a field name's rule) takes `text` at `place`. Asked before
// anything changes, so a refused text leaves the text, the selection and the steps to undo
// as they were; the user is told which characters the edit holds.
bool passesOwnRule(QLineEdit *edit, const QString &text, Place place)
{
    const QValidator *validator = edit->validator();
    if (!validator)
        return true;
    QString result = edit->text();
    result.replace(place.start, place.length, text);
    int cursor = place.start + int(text.size());
    if (validator->validate(result, cursor) != QValidator::Invalid)
        return true;
    const auto *rule = dynamic_cast<const TInputRule *>(validator);
    tellLater(edit, rule ? rule->refusal()
                         : QStringLiteral("Der eingefügte Text enthält Zeichen, die dieses Feld nicht annimmt."));
    return false;
}

// Where the cursor is and what is selected: the selection runs from the anchor to the cursor.
struct Marks
{
    int cursor = 0;
    int anchor = 0;
};

Marks marksOf(const QLineEdit *edit)
{
    const int cursor = edit->cursorPosition();
    if (!edit->hasSelectedText())
        return {cursor, cursor};
    const int start = edit->selectionStart();
    return {cursor, cursor == start ? start + int(edit->selectionLength()) : start};
}

void putBack(QLineEdit *edit, Marks marks)
{
    if (marks.anchor == marks.cursor)
        edit->setCursorPosition(marks.cursor);
    else
        edit->setSelection(marks.anchor, marks.cursor - marks.anchor);
}

// Qt begins a new step to undo with the next change once the cursor has moved, as its own
// paste does before and after the text goes in. The selection is put back.
void startUndoStep(QLineEdit *edit)
{
    if (edit->text().isEmpty()) {
        // Marks the step and changes nothing.
        edit->clear();
        return;
    }
    const Marks marks = marksOf(edit);
    edit->setCursorPosition(marks.cursor > 0 ? marks.cursor - 1 : marks.cursor + 1);
    putBack(edit, marks);
}

// Puts `incoming` at `place` by the edit's rule, as a step of its own. The length of what went
// in, or -1 when it did not fit or the edit's own validator refused it; then nothing changed.
qsizetype takeIn(QLineEdit *edit, const QString &incoming, Place place)
{
    const EntryRule &rule = ruleFor(edit);
    const QString text = mended(incoming, rule.lineBreak);
    if (!fits(edit, rule.limit, edit->text().size() - place.length, text.size()) || !passesOwnRule(edit, text, place))
        return -1;
    if (place.length == 0 && (edit->hasSelectedText() || edit->cursorPosition() != place.start))
        edit->setCursorPosition(place.start);
    startUndoStep(edit);
    edit->insert(text);
    startUndoStep(edit);
    return text.size();
}

void paste(QLineEdit *edit, QClipboard::Mode mode)
{
    const QString clip = QGuiApplication::clipboard()->text(mode);
    // As Qt's own paste: an empty clipboard removes what is selected.
    if (!clip.isEmpty() || edit->hasSelectedText())
        takeIn(edit, clip, selectionOf(edit));
}

// The paste entry of an edit's standard context menu. Qt 6.4 names none of its entries; it
// captions this one with its translated "&Paste" and the shortcut after a tab.
bool isPasteAction(const QAction *action)
{
    return action->objectName() == QLatin1String("edit-paste") ||
           action->text().section(QLatin1Char('\t'), 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste");
}

// Takes every text that comes into a single-line edit from outside before Qt does, which
// would take it in unmended and cut it silently at the limit. An editable drop-down hands key,
// input-method and context-menu events to its edit directly, past the edit's filters, so the
// drop-down is watched too; so is the list of a completer, which hands the keys it gets while
// open to the edit's own handler.
class TIncomingText : public QObject
{
public:
    using QObject::QObject;

    void watch(QLineEdit *edit)
    {
        edit->installEventFilter(this);
        if (QCompleter *completer = edit->completer()) {
            // Made here when the completer has none yet. Installed after the completer's own
            // filter, so this one sees the keys first.
            QAbstractItemView *list = completer->popup();
            m_lists.insert(list, edit);
            list->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (const auto list = m_lists.constFind(watched); list != m_lists.cend())
            return event->type() == QEvent::KeyPress && *list && !(*list)->isReadOnly() &&
                   pasteKey(*list, static_cast<QKeyEvent *>(event));
        QLineEdit *edit = qobject_cast<QLineEdit *>(watched);
        if (auto *combo = qobject_cast<QComboBox *>(watched))
            edit = combo->lineEdit();
        if (!edit || edit->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return pasteKey(edit, static_cast<QKeyEvent *>(event));
        case QEvent::ContextMenu:
            if (static_cast<QWidget *>(watched)->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            showContextMenu(edit, static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        case QEvent::MouseButtonRelease:
            if (watched != edit || static_cast<QMouseEvent *>(event)->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            // The press put the cursor where the text goes; with Shift it also stretched the
            // selection there, which a middle click never replaces.
            edit->deselect();
            paste(edit, QClipboard::Selection);
            return true;
        case QEvent::DragEnter:
            // Qt moves the cursor to where the text would go while the drag is over the edit.
            if (watched == edit && static_cast<QDropEvent *>(event)->source() != edit)
                m_beforeDrag = {edit, marksOf(edit)};
            return false;
        case QEvent::DragLeave:
            // Passed over, or refused: the edit is as it was.
            if (watched == edit && m_beforeDrag.edit == edit)
                putBack(edit, std::exchange(m_beforeDrag, {}).marks);
            return false;
        case QEvent::Drop:
            return watched == edit && drop(edit, static_cast<QDropEvent *>(event));
        case QEvent::InputMethod:
            inputMethod(edit, static_cast<QInputMethodEvent *>(event));
            return false;
        default:
            return false;
        }
    }

private:
    // True when the key was a paste, now taken in.
    static bool pasteKey(QLineEdit *edit, QKeyEvent *key)
    {
        if (!key->matches(QKeySequence::Paste))
            return false;
        // Ctrl+Shift+Insert pastes the selection where it is a binding at all (X11).
        const bool selection =
            key->key() == Qt::Key_Insert && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        paste(edit, selection ? QClipboard::Selection : QClipboard::Clipboard);
        key->accept();
        return true;
    }

    static void showContextMenu(QLineEdit *edit, const QPoint &at)
    {
        QMenu *menu = edit->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction *action : menu->actions()) {
            if (!isPasteAction(action))
                continue;
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            QObject::connect(action, &QAction::triggered, edit, [edit] { paste(edit, QClipboard::Clipboard); });
        }
        menu->popup(at);
    }

    // True when the drop was handled here.
    bool drop(QLineEdit *edit, QDropEvent *event)
    {
        const QMimeData *data = event->mimeData();
        if (!data || !data->hasText())
            return false;
        const QString text = data->text();
        if (event->source() == edit) {
            // The edit's own text, moved or copied within it; only a copy makes it longer.
            if (event->dropAction() != Qt::CopyAction ||
                fits(edit, ruleFor(edit).limit, edit->text().size(), text.size()))
                return false;
            event->ignore();
            return true;
        }
        const int at = edit->cursorPositionAt(event->position().toPoint());
        const qsizetype taken = takeIn(edit, text, Place {at, 0});
        if (taken < 0) {
            event->ignore();
        } else {
            m_beforeDrag = {};
            event->acceptProposedAction();
            // As Qt does: what was dropped is selected; unless the edit stopped taking input as
            // it came in (a choice list then too long to show), which put its cursor at the start.
            if (!edit->isReadOnly())
                edit->setSelection(at, int(taken));
        }
        // Hides the cursor that showed where the text would go, as Qt's own drop does; a
        // refused drop puts back the cursor and selection the drag moved.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(edit, &leave);
        return true;
    }

    // Mends the text an input method commits in place; Qt then takes it as it would.
    static void inputMethod(QLineEdit *edit, QInputMethodEvent *event)
    {
        const QString commit = event->commitString();
        if (commit.isEmpty())
            return;
        const EntryRule &rule = ruleFor(edit);
        const QString text = mended(commit, rule.lineBreak);
        // What is selected and what the input method replaces go first. One character is
        // typing, which stops silently at the limit.
        const qsizetype kept = edit->text().size() - edit->selectionLength() - event->replacementLength();
        if (text.size() > 1 && !fits(edit, rule.limit, kept, text.size()))
            event->setCommitString(QString());
        else if (text != commit)
            event->setCommitString(text, event->replacementStart(), event->replacementLength());
    }

    // The completion lists watched, and the edit each completes.
    QHash<QObject *, QPointer<QLineEdit>> m_lists;
    // The cursor and selection of the edit a drag from outside is over, as they were before.
    struct
    {
        QPointer<QLineEdit> edit;
        Marks marks;
    } m_beforeDrag;
};

void applyLimit(QLineEdit *edit)
{
    const int limit = int(ruleFor(edit).limit);
    // Qt sets the text again with a new limit, which would clear the steps to undo.
    if (edit->maxLength() != limit)
        edit->setMaxLength(limit);
}

// The single-line edits of a form the user types into, not those inside a number box.
QList<QLineEdit *> entryEdits(QWidget *form)
{
    QList<QLineEdit *> edits = form->findChildren<QLineEdit *>();
    edits.removeIf([](QLineEdit *edit) { return qobject_cast<QAbstractSpinBox *>(edit->parentWidget()); });
    return edits;
}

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
    auto *guard = new TWheelGuard(form);
    const auto guardWheel = [guard](QWidget *control) {
        control->setFocusPolicy(Qt::StrongFocus);
        control->installEventFilter(guard);
    };
    auto *incoming = new TIncomingText(form);
    for (QComboBox *combo : form->findChildren<QComboBox *>()) {
        if (combo->isEditable()) {
            keepTypedText(combo);
            combo->installEventFilter(incoming);
        }
        guardWheel(combo);
    }
    // A drop-down's edit among them, with its completer.
    for (QLineEdit *edit : entryEdits(form)) {
        applyLimit(edit);
        incoming->watch(edit);
    }
    for (QAbstractSpinBox *spin : form->findChildren<QAbstractSpinBox *>())
        guardWheel(spin);
}

void SetInputKind(QWidget *form, const QString &kind)
{
    form->setProperty(kKindProperty, kind);
    for (QLineEdit *edit : entryEdits(form))
        applyLimit(edit);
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
    tellLater(input, text);
}
