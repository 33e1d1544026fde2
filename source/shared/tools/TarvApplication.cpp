#include "TarvApplication.h"

#include "ErrorAlert.h"
#include "QtMessageBackend.h"
#include "TarvPlatform.h"
#include "UserMessages.h"

#include <QDesktopServices>
#include <QLibraryInfo>
#include <QTranslator>
#include <QUrl>

TTarvApplication::TTarvApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // Qt's own texts (file and colour dialogs, the edit menus of text boxes) in German like
    // the rest of the window; without the translation files they stay English.
    auto *qtTexts = new QTranslator(this);
    if (qtTexts->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qtTexts);
}

bool TTarvApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showError(std::current_exception());
    }
    return false;
}

void TTarvApplication::showError(std::exception_ptr error)
{
    // An error while the alert is up (its own events) must not stack further alerts.
    static bool showing = false;
    const std::optional<QString> text = ErrorAlert::text(error);
    if (!text || showing)
        return;
    showing = true;
    try {
        UserMessages::backend().showAlert(*text, TAlertStyle::Critical, {});
    } catch (...) {
    }
    showing = false;
}

void TTarvApplication::installDesktopServices()
{
    static TQtMessageBackend backend;
    UserMessages::install(&backend);
    TTarvPlatform::SetOpenHandler([](const QString &target, bool isUrl) {
        // Hands the target to the desktop's default application without a shell and
        // without waiting for it.
        return QDesktopServices::openUrl(isUrl ? QUrl(target, QUrl::TolerantMode) : QUrl::fromLocalFile(target));
    });
}
