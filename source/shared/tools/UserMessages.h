#pragma once

#include <QString>
#include <QStringList>

// The seam between the program and its modal message windows. The widget layer installs a
// backend built on QMessageBox; tests install one that answers from a queue and records what
// was shown, so no test ever blocks on a modal window. Without a backend, texts go to the log.
enum class TAlertStyle { Warning, Critical, Informational };

class TMessageBackend
{
public:
    virtual ~TMessageBackend() = default;
    // A simple message box with one OK button.
    virtual void showMessage(const QString &text) = 0;
    // A native alert with buttons in this order (none: the system's single OK button).
    // Returns the 0-based position of the pressed button, or -1 when closed otherwise.
    virtual int showAlert(const QString &text, TAlertStyle style, const QStringList &buttons) = 0;
};

namespace UserMessages {
// Installs a backend (not owned); nullptr restores the logging fallback. Returns the previous one.
TMessageBackend *install(TMessageBackend *backend);
TMessageBackend &backend();
void showMessage(const QString &text);
} // namespace UserMessages

// While it lives, simple messages are kept back instead of shown; questions still go to the
// user, whose answer is needed at once. take() hands the kept messages over, to be shown once
// there is a window to show them over.
class THeldMessages final : public TMessageBackend
{
public:
    THeldMessages();
    ~THeldMessages() override;
    THeldMessages(const THeldMessages &) = delete;
    THeldMessages &operator=(const THeldMessages &) = delete;

    void showMessage(const QString &text) override;
    int showAlert(const QString &text, TAlertStyle style, const QStringList &buttons) override;
    QStringList take();

private:
    TMessageBackend *m_previous = nullptr;
    QStringList m_held;
};
