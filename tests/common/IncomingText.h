#pragma once

// Text that comes into an entry from outside, brought as the user brings it: the paste key,
// the context menu, a drop from another program, an input method. `target` is the widget that
// gets the event: an editable drop-down for keys, the context menu and input methods, its
// edit for a drop.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

inline void pasteByKey(QWidget *target, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

// "Einfügen" of the context menu; false when the menu has no such entry.
inline bool pasteByMenu(QWidget *target, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(target, &open);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    QAction *paste = nullptr;
    for (QAction *action : menu->actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste"))
            paste = action;
    if (paste)
        paste->trigger();
    menu->close();
    return paste;
}

// Drags `text` from another program onto `target` and drops it there.
inline void dropText(QWidget *target, const QString &text, QPoint at = QPoint(2, 2))
{
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

// An input method commits `text`, in place of `replaceLength` characters from `replaceFrom`
// (relative to the cursor) when it replaces what it had taken before.
inline void commitInput(QWidget *target, const QString &text, int replaceFrom = 0, int replaceLength = 0)
{
    QInputMethodEvent commit;
    commit.setCommitString(text, replaceFrom, replaceLength);
    QCoreApplication::sendEvent(target, &commit);
}
