#pragma once

#include "UserMessages.h"

class QWidget;

// The message backend of the running program: modal QMessageBox windows.
class TQtMessageBackend : public TMessageBackend
{
public:
    void showMessage(const QString &text) override;
    int showAlert(const QString &text, TAlertStyle style, const QStringList &buttons) override;

    // The window a message box shows over: an open dialog, else the active window, else the
    // main window once it is on screen (at start-up no window is active yet).
    static QWidget *dialogParent();
};
