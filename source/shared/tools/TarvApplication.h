#pragma once

#include <QApplication>

#include <exception>

// The application object: an exception that reaches the event loop ends in one error alert
// with its innermost message, and the program goes on.
class TTarvApplication : public QApplication
{
    Q_OBJECT
public:
    TTarvApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Shows the error alert for `error` (nothing for an abort).
    static void showError(std::exception_ptr error);

    // Connects the program's seams to the desktop: message boxes, the opener, the clipboard.
    static void installDesktopServices();
};
