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

constexpr char kNoticeName[] = "kalumoChoiceListNotice";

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

// Lives while its edit holds a list too long to show: tells the user so when the dialog is
// next shown, and again when they paste into the read-only edit (which Qt would drop without
// a word); keeps input methods out of it.
class TTooLongNotice : public QObject
{
public:
    TTooLongNotice(QLineEdit *edit, const QString &opening, const QString &pasteRefused)
        : QObject(edit), m_edit(edit), m_opening(opening), m_pasteRefused(pasteRefused)
    {
        setObjectName(QLatin1String(kNoticeName));
        QWidget *dialog = edit->window();
        if (dialog->isVisible()) {
            tellLater(dialog, m_opening);
        } else {
            m_dialog = dialog;
            dialog->installEventFilter(this);
        }
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_dialog && event->type() == QEvent::Show) {
            // Once: a restore from minimised shows the dialog again.
            m_dialog->removeEventFilter(this);
            tellLater(m_dialog, m_opening);
            m_dialog = nullptr;
            return false;
        }
        if (watched != m_edit || !m_edit->isReadOnly())
            return false;
        if (isPaste(event))
            tellLater(m_edit->window(), m_pasteRefused);
        // Qt's read-only edit still takes what an input method commits.
        return event->type() == QEvent::InputMethod;
    }

private:
    static bool isPaste(QEvent *event)
    {
        if (event->type() == QEvent::KeyPress)
            return static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste);
        return event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton &&
               QGuiApplication::clipboard()->supportsSelection();
    }

    QLineEdit *m_edit;
    QPointer<QWidget> m_dialog;
    QString m_opening;
    QString m_pasteRefused;
};

} // namespace

void load(QLineEdit *edit, const QString &list, const QString &label, const QString &newPlace)
{
    edit->setText(list);
    takesInput(edit);
    const qsizetype shown = EditReach::shownLength(edit, list);
    if (shown == list.size())
        return;
    edit->setReadOnly(true);
    // Its start, which the edit can show; at the end it would show the middle as if the end.
    edit->setCursorPosition(0);
    const QLocale german(QLocale::German);
    const QString opening =
        QStringLiteral("Die Liste unter „%1“ ist mit %2 Zeichen zu lang, um hier ganz angezeigt zu werden "
                       "(sichtbar sind etwa die ersten %3 Zeichen). Sie ist darum hier schreibgeschützt und "
                       "bleibt mit OK unverändert.\n"
                       "Zum Kürzen kopieren Sie die Liste mit Strg+A und Strg+C, kürzen sie in einem Texteditor und "
                       "fügen sie in %4 ein.")
            .arg(label, german.toString(list.size()), german.toString(shown / 1000 * 1000), newPlace);
    const QString pasteRefused =
        QStringLiteral("Der eingefügte Text wurde nicht übernommen: Die Liste unter „%1“ ist zu lang, um hier "
                       "bearbeitet zu werden.")
            .arg(label);
    new TTooLongNotice(edit, opening, pasteRefused);
}

void takesInput(QLineEdit *edit)
{
    delete edit->findChild<TTooLongNotice *>(QLatin1String(kNoticeName), Qt::FindDirectChildrenOnly);
    edit->setReadOnly(false);
}

} // namespace ChoiceListEdit
