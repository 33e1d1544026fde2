#include "UserMessages.h"

#include <QtDebug>

namespace {

class LogBackend final : public TMessageBackend
{
public:
    void showMessage(const QString &text) override { qWarning().noquote() << text; }
    int showAlert(const QString &text, TAlertStyle, const QStringList &) override
    {
        qWarning().noquote() << text;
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
