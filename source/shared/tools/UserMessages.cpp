/*
 * Routes messages to the installed backend, or to a logging fallback when none is installed.
 * THeldMessages installs itself on construction and restores the previous backend on destruction,
 * so nested instances must end in reverse order.
 */
#include "UserMessages.h"

#include <QtDebug>

#include <utility>

namespace {

class LogBackend final : public TMessageBackend
{
public:
    void showMessage(const QString &text) override { qWarning().noquote() << text; }
    int showAlert(const QString &text, TAlertStyle, const QStringList &) override
    {
        qWarning().noquote() << text;
        // No one can answer in the log, so this reads as a window closed without a button.
        return -1;
    }
};

LogBackend g_log;
TMessageBackend *g_backend = nullptr;

} // namespace

namespace UserMessages {

TMessageBackend *install(TMessageBackend *backend)
{
    TMessageBackend *previous = g_backend;
    g_backend = backend;
    return previous;
}

TMessageBackend &backend()
{
    return g_backend ? *g_backend : static_cast<TMessageBackend &>(g_log);
}

void showMessage(const QString &text)
{
    backend().showMessage(text);
}

} // namespace UserMessages

THeldMessages::THeldMessages() : m_previous(UserMessages::install(this)) {}

THeldMessages::~THeldMessages()
{
    UserMessages::install(m_previous);
}

void THeldMessages::showMessage(const QString &text)
{
    m_held.append(text);
}

int THeldMessages::showAlert(const QString &text, TAlertStyle style, const QStringList &buttons)
{
    // Alerts bypass the holding and go to the backend installed before, or to the log.
    TMessageBackend &next = m_previous ? *m_previous : static_cast<TMessageBackend &>(g_log);
    return next.showAlert(text, style, buttons);
}

QStringList THeldMessages::take()
{
    // Leaves the list empty, so each held message is handed over once.
    return std::exchange(m_held, {});
}
