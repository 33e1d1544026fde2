#pragma once

#include "UserMessages.h"

// The message backend of the running program: modal QMessageBox windows.
class TQtMessageBackend : public TMessageBackend
{
public:
    void showMessage(const QString &text) override;
    int showAlert(const QString &text, TAlertStyle style, const QStringList &buttons) override;
};
