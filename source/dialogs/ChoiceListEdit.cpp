#include "ChoiceListEdit.h"

#include "shared/tools/EditReach.h"
#include "shared/tools/UserMessages.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>

namespace ChoiceListEdit {

namespace {

constexpr char kWatchName[] = "kalumoChoiceListWatch";

// Shown over the dialog once the current event is handled, and only while it is on screen.
void tellLater(QWidget *dialog, const QString &text)
{
    QMetaObject::invokeMethod(
        dialog,
        [dialog, text] {
            if (dialog->isVisible())
                UserMessages::showMessage(text);
        },
        Qt::QueuedConnection);
}

// Keeps a choice list's edit from taking input while its list is too long to show: tells the
// user so when the dialog is next shown, or at once when an edit made it so, and again when
// they paste into the read-only edit (which Qt would drop without a word); keeps input methods
// out of it; lets Ctrl+Z take back the change that made it too long.
class TListWatch : public QObject
{
public:
    TListWatch(QLineEdit *edit, const QString &label, const QString &newPlace)
        : QObject(edit), m_edit(edit), m_label(label), m_newPlace(newPlace)
    {
        setObjectName(QLatin1String(kWatchName));
        edit->installEventFilter(this);
        // Only what the user changes: a text the program sets is measured by load().
        connect(edit, &QLineEdit::textEdited, this, [this] {
            if (!m_edit->isReadOnly())
                checkShown(Moment::Edited);
        });
    }

    void load(const QString &list)
    {
        m_edit->setText(list);
        takesInput();
        checkShown(Moment::Loaded);
    }

    void takesInput()
    {
        stopWaitingForTheDialog();
        m_edit->setReadOnly(false);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_dialog && event->type() == QEvent::Show) {
            // Once: a restore from minimised shows the dialog again.
            QWidget *dialog = m_dialog;
            stopWaitingForTheDialog();
            tellLater(dialog, m_opening);
            return false;
        }
        if (watched != m_edit)
            return false;
        if (!m_edit->isReadOnly()) {
            // Ctrl+Z takes back just the key that made the list too long: Qt's edit would take back
            // the whole run of keys typed before it. Pastes and drops are steps of their own.
            if (event->type() == QEvent::KeyPress && makesTooLong(static_cast<QKeyEvent *>(event)))
                startUndoStep();
            return false;
        }
        if (isPaste(event))
            tellLater(m_edit->window(), pasteRefused());
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Undo)) {
            undo();
            return true;
        }
        // Qt's read-only edit still takes what an input method commits.
        return event->type() == QEvent::InputMethod;
    }

private:
    enum class Moment { Loaded, Edited };

    // Read-only from the start of the list when the edit cannot show it whole.
    void checkShown(Moment moment)
    {
        const QString list = m_edit->text();
        const qsizetype shown = EditReach::shownLength(m_edit, list);
        if (shown == list.size())
            return;
        m_edit->setReadOnly(true);
        // Its start, which the edit can show; at the end it would show the middle as if the end.
        m_edit->setCursorPosition(0);
        const QLocale german(QLocale::German);
        const QString size = german.toString(list.size());
        const QString visible = german.toString(shown / 1000 * 1000);
        if (moment == Moment::Edited) {
            tellLater(m_edit->window(),
                      QStringLiteral("Die Liste unter „%1“ ist jetzt mit %2 Zeichen zu lang, um hier ganz angezeigt "
                                     "zu werden (sichtbar sind etwa die ersten %3 Zeichen). Sie ist darum hier "
                                     "schreibgeschützt; Strg+Z nimmt die letzte Änderung zurück.")
                          .arg(m_label, size, visible));
            return;
        }
        m_opening = QStringLiteral("Die Liste unter „%1“ ist mit %2 Zeichen zu lang, um hier ganz angezeigt zu "
                                   "werden (sichtbar sind etwa die ersten %3 Zeichen). Sie ist darum hier "
                                   "schreibgeschützt und bleibt mit OK unverändert.\n"
                                   "Zum Kürzen kopieren Sie die Liste mit Strg+A und Strg+C, kürzen sie in einem "
                                   "Texteditor und fügen sie in %4 ein.")
                        .arg(m_label, size, visible, m_newPlace);
        QWidget *dialog = m_edit->window();
        if (dialog->isVisible()) {
            tellLater(dialog, m_opening);
        } else {
            m_dialog = dialog;
            dialog->installEventFilter(this);
        }
    }

    // Whether the key types text that leaves the list too long to show.
    bool makesTooLong(const QKeyEvent *key) const
    {
        const QString typed = key->text();
        if (typed.isEmpty() || !typed.front().isPrint() || m_edit->hasSelectedText() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        QString after = m_edit->text();
        after.insert(m_edit->cursorPosition(), typed);
        return EditReach::shownLength(m_edit, after) < after.size();
    }

    // Qt's edit starts a new undo step where its cursor moved; typing over a selection already
    // is one.
    void startUndoStep()
    {
        const int at = m_edit->cursorPosition();
        m_edit->setCursorPosition(at > 0 ? at - 1 : at + 1);
        m_edit->setCursorPosition(at);
    }

    // A read-only edit has nothing to undo; the step that made the list too long is still kept.
    void undo()
    {
        m_edit->setReadOnly(false);
        if (!m_edit->isUndoAvailable()) {
            m_edit->setReadOnly(true);
            return;
        }
        m_edit->undo();
        checkShown(Moment::Edited);
    }

    void stopWaitingForTheDialog()
    {
        if (m_dialog)
            m_dialog->removeEventFilter(this);
        m_dialog = nullptr;
    }

    QString pasteRefused() const
    {
        return QStringLiteral("Der eingefügte Text wurde nicht übernommen: Die Liste unter „%1“ ist zu lang, um "
                              "hier bearbeitet zu werden.")
            .arg(m_label);
    }

    static bool isPaste(QEvent *event)
    {
        if (event->type() == QEvent::KeyPress)
            return static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste);
        return event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton &&
               QGuiApplication::clipboard()->supportsSelection();
    }

    QLineEdit *m_edit;
    QString m_label;
    QString m_newPlace;
    QPointer<QWidget> m_dialog;
    QString m_opening;
};

TListWatch *watchOf(QLineEdit *edit)
{
    auto *watch = edit->findChild<TListWatch *>(QLatin1String(kWatchName), Qt::FindDirectChildrenOnly);
    Q_ASSERT(watch);
    return watch;
}

} // namespace

void watch(QLineEdit *edit, const QString &label, const QString &newPlace)
{
    new TListWatch(edit, label, newPlace);
}

void load(QLineEdit *edit, const QString &list)
{
    watchOf(edit)->load(list);
}

void takesInput(QLineEdit *edit)
{
    watchOf(edit)->takesInput();
}

} // namespace ChoiceListEdit
