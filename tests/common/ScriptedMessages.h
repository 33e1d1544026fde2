#pragma once

#include "shared/tools/UserMessages.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

// A message backend for tests: answers alerts from a queue and records every text shown.
// It installs itself while it lives, so no test ever waits on a modal window.
//
//   TScriptedMessages messages;
//   messages.answer(1);                 // press the second button of the next alert
//   ... code under test ...
//   QCOMPARE(messages.texts(), QStringList{"Soll ...?"});
class TScriptedMessages : public TMessageBackend
{
public:
    struct Shown
    {
        QString text;
        bool alert = false; // false: a simple message box
        TAlertStyle style = TAlertStyle::Informational;
        QStringList buttons; // captions in order (alerts only)
    };

    TScriptedMessages() : m_previous(UserMessages::install(this)) {}
    ~TScriptedMessages() override { UserMessages::install(m_previous); }
    TScriptedMessages(const TScriptedMessages &) = delete;
    TScriptedMessages &operator=(const TScriptedMessages &) = delete;

    // Position of the button to press in the next alert; -1 closes it without a button.
    // An alert with no answer queued is closed without a button.
    void answer(int position) { m_answers.enqueue(position); }

    void showMessage(const QString &text) override
    {
        shown.append(Shown {text, false, TAlertStyle::Informational, {}});
    }

    int showAlert(const QString &text, TAlertStyle style, const QStringList &buttons) override
    {
        shown.append(Shown {text, true, style, buttons});
        return m_answers.isEmpty() ? -1 : m_answers.dequeue();
    }

    // Every text shown, messages and alerts, in order.
    QStringList texts() const
    {
        QStringList out;
        for (const Shown &s : shown)
            out << s.text;
        return out;
    }
    int unusedAnswers() const { return int(m_answers.size()); }
    void clear()
    {
        shown.clear();
        m_answers.clear();
    }

    QList<Shown> shown;

private:
    TMessageBackend *m_previous = nullptr;
    QQueue<int> m_answers;
};
