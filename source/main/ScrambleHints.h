#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;
class TMemo;

// Scrambled values reach the form mailer only with the characters of ISO 8859-1; any other
// character arrives as "?". Where such a value is entered (the mail text, the recipient
// addresses while they are scrambled) a hint beside it names the characters that will be lost.
// It never holds up typing: it follows the text a moment after the last change, and nothing
// the user typed is changed.
class TScrambleHints : public QObject
{
    Q_OBJECT
public:
    // Where a hint shows: a panel, hidden while there is nothing to say, with an icon and a text.
    struct Hint
    {
        QWidget *panel;
        QLabel *icon;
        QLabel *text;
    };
    TScrambleHints(TMemo *mailText, Hint mailHint, const QList<QLineEdit *> &addresses, QCheckBox *scrambleAddresses,
                   Hint addressHint, QObject *parent = nullptr);

    // The hints for the texts as they are now, without waiting for the typing to pause.
    void refresh();

    // The hint for a mail text; empty when every character arrives.
    static QString mailTextHint(const QString &text);
    // The hint for scrambled recipient addresses; empty when every character arrives.
    static QString addressHint(const QStringList &addresses);
    // The lost characters as the hints list them: visible ones as themselves, blanks, marks and
    // other invisible ones by their code ("U+2009"); at most `shown`, then how many more.
    static QString listed(const QStringList &lost, int shown = 12);

private:
    static void show(const Hint &hint, const QString &text);

    TMemo *m_mailText;
    Hint m_mailHint;
    QList<QLineEdit *> m_addresses;
    QCheckBox *m_scrambleAddresses;
    Hint m_addressHint;
    // A long mail text is read once the typing pauses, not at every key.
    QTimer m_pause;
};
