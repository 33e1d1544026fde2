/*
 * Shows messages and questions as modal QMessageBox windows over the most fitting parent. Each
 * window opens only after ModalWindows::mayOpen agrees, using a description that includes the
 * text. A refused message is dropped, and a refused question answers -1.
 */
#include "QtMessageBackend.h"

#include "FormHelper.h"
#include "ModalWindows.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

QWidget *TQtMessageBackend::dialogParent()
{
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    if (QWidget *w = QApplication::activeWindow())
        return w;
    QWidget *main = TFormHelper::mainForm();
    // A null parent makes the box a top-level window of its own.
    return main && main->isVisible() ? main : nullptr;
}

void TQtMessageBackend::showMessage(const QString &text)
{
    if (!ModalWindows::mayOpen(QStringLiteral("message \"%1\"").arg(text)))
        return;
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, dialogParent());
    box.exec();
}

int TQtMessageBackend::showAlert(const QString &text, TAlertStyle style, const QStringList &buttons)
{
    if (!ModalWindows::mayOpen(QStringLiteral("question \"%1\"").arg(text)))
        return -1;
    QMessageBox::Icon icon = QMessageBox::Information;
    if (style == TAlertStyle::Warning)
        icon = QMessageBox::Warning;
    else if (style == TAlertStyle::Critical)
        icon = QMessageBox::Critical;
    QMessageBox box(icon, QString(), text, QMessageBox::NoButton, dialogParent());

    // Roles only decide which button Escape presses: the last one (No or Cancel).
    QList<QAbstractButton *> added;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QMessageBox::ButtonRole role = QMessageBox::AcceptRole;
        // With "Ja", "Nein", "Abbrechen" the roles are Accept, No, Reject; with two buttons
        // Accept, Reject; a single button is Accept only.
        if (i > 0)
            role = i + 1 == buttons.size() ? QMessageBox::RejectRole : QMessageBox::NoRole;
        added << box.addButton(buttons.at(i), role);
    }
    if (added.isEmpty())
        box.setStandardButtons(QMessageBox::Ok);
    else
        box.setDefaultButton(qobject_cast<QPushButton *>(added.first()));
    box.exec();
    // The answer is an index into `buttons`, matching the order they were added.
    return int(added.indexOf(box.clickedButton()));
}
