/*
 * Builds the error alert's text from an exception: collect walks the nested chain from the
 * outermost exception inwards, noting a TAbort instead of a message, and text takes the innermost
 * message, or the outermost when that one is empty.
 */
#include "ErrorAlert.h"

#include <QStringList>

namespace {

// Messages from the outermost exception inwards.
void collect(const std::exception_ptr &error, QStringList &messages, bool &abort)
{
    try {
        std::rethrow_exception(error);
    } catch (const TAbort &) {
        abort = true;
    } catch (const std::exception &e) {
        messages << QString::fromUtf8(e.what());
        try {
            std::rethrow_if_nested(e);
        } catch (...) {
            collect(std::current_exception(), messages, abort);
        }
    } catch (...) {
        messages << QStringLiteral("Unbekannter Fehler");
    }
}

} // namespace

namespace ErrorAlert {

QString withFinalDot(const QString &message)
{
    if (!message.isEmpty() && message.back().unicode() > QLatin1Char('.').unicode())
        return message + QLatin1Char('.');
    return message;
}

std::optional<QString> text(std::exception_ptr error)
{
    if (!error)
        return std::nullopt;
    QStringList messages;
    bool abort = false;
    collect(error, messages, abort);
    // Only an abort with no message at all silences the alert: a TAbort nested inside a
    // std::exception still shows the outer message.
    if (abort && messages.isEmpty())
        return std::nullopt;
    QString message = messages.isEmpty() ? QString() : messages.back();
    if (message.isEmpty() && !messages.isEmpty())
        message = messages.front();
    return withFinalDot(message);
}

} // namespace ErrorAlert
