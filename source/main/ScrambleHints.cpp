/*
 * Watches the mail text, the recipient address fields and the scramble check box, and shows beside
 * them hints that list the characters Scrambler::lostCharacters reports as lost. Text edits only
 * restart a 300 ms single-shot timer; its timeout, a toggle of the check box or a direct call runs
 * refresh, which stops the timer and recomputes both hints. The static builders make the hint
 * texts, and listed formats the characters, naming invisible ones by their code point.
 */
#include "ScrambleHints.h"

#include "model/Scrambler.h"
#include "shared/tools/Memo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace {

char32_t codeOf(QStringView character)
{
    // Two UTF-16 units are read as a surrogate pair, so D83D DE00 gives U+1F600; a single unit is
    // its own code.
    return character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
}

bool invisible(char32_t code)
{
    // These categories show as nothing, as a blank or as an unknown glyph: combining marks, spaces
    // and separators, control and format characters, surrogates, private-use and unassigned code
    // points.
    switch (QChar::category(code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return true;
    default:
        return false;
    }
}

} // namespace

TScrambleHints::TScrambleHints(TMemo *mailText, Hint mailHint, const QList<QLineEdit *> &addresses,
                               QCheckBox *scrambleAddresses, Hint addressHint, QObject *parent)
    : QObject(parent), m_mailText(mailText), m_mailHint(mailHint), m_addresses(addresses),
      m_scrambleAddresses(scrambleAddresses), m_addressHint(addressHint)
{
    for (const Hint &hint : {mailHint, addressHint}) {
        // The warning icon is scaled to the line height of the hint text's font so it matches the
        // text.
        const int size = hint.text->fontMetrics().height();
        hint.icon->setPixmap(hint.icon->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
    }
    m_pause.setSingleShot(true);
    m_pause.setInterval(300);
    connect(&m_pause, &QTimer::timeout, this, &TScrambleHints::refresh);
    // Each edit restarts the timer, so refresh runs only 300 ms after the last change.
    auto later = [this] { m_pause.start(); };
    connect(m_mailText, &QPlainTextEdit::textChanged, this, later);
    for (QLineEdit *address : m_addresses)
        connect(address, &QLineEdit::textChanged, this, later);
    // The check box changes which addresses count, so it refreshes at once without the pause.
    connect(m_scrambleAddresses, &QCheckBox::toggled, this, &TScrambleHints::refresh);
    // The hints are right from the start, before any edit.
    refresh();
}

void TScrambleHints::refresh()
{
    // A pending timer is stopped so a direct call is not followed by a second refresh when it
    // times out.
    m_pause.stop();
    show(m_mailHint, mailTextHint(m_mailText->text()));
    QStringList addresses;
    // With scrambling off the list stays empty, addressHint returns empty, and the address panel
    // is hidden.
    if (m_scrambleAddresses->isChecked())
        for (const QLineEdit *address : m_addresses)
            addresses << address->text();
    show(m_addressHint, addressHint(addresses));
}

QString TScrambleHints::mailTextHint(const QString &text)
{
    const QStringList lost = Scrambler::lostCharacters(text);
    if (lost.isEmpty())
        return {};
    return QStringLiteral("Diese Zeichen kommen im Mailtext beim Formmailer als Fragezeichen an: %1\n"
                          "Der Mailtext wird verschlüsselt übergeben und kann nur Zeichen aus ISO 8859-1 "
                          "(Latin-1) tragen, z. B. Umlaute und ß.")
        .arg(listed(lost));
}

QString TScrambleHints::addressHint(const QStringList &addresses)
{
    // All addresses are joined into one text, so they are checked in one call and share one list
    // of lost characters.
    const QStringList lost = Scrambler::lostCharacters(addresses.join(QString()));
    if (lost.isEmpty())
        return {};
    return QStringLiteral("Diese Zeichen kommen in den verschlüsselten Adressen beim Formmailer als Fragezeichen "
                          "an: %1\nVerschlüsselte Adressen können nur Zeichen aus ISO 8859-1 (Latin-1) tragen.")
        .arg(listed(lost));
}

QString TScrambleHints::listed(const QStringList &lost, int shown)
{
    QStringList items;
    // At most `shown` characters are taken; fewer when the list is shorter.
    for (const QString &character : lost.mid(0, shown)) {
        const char32_t code = codeOf(character);
        // The code is written in upper-case hex padded to four digits: 0x2009 gives "U+2009", 0xAD
        // gives "U+00AD", and a five-digit code keeps all five.
        items << (invisible(code)
                      ? QStringLiteral("U+") + QString::number(uint(code), 16).toUpper().rightJustified(4, u'0')
                      : character);
    }
    QString out = items.join(QLatin1Char(' '));
    // With 15 lost and shown at 12, items holds 12 and the text ends in the plural wording with 3;
    // exactly one more takes the singular wording.
    const qsizetype more = lost.size() - items.size();
    if (more == 1)
        out += QStringLiteral(" und ein weiteres");
    else if (more > 1)
        out += QStringLiteral(" und %1 weitere").arg(more);
    return out;
}

void TScrambleHints::show(const Hint &hint, const QString &text)
{
    hint.text->setText(text);
    // An empty text hides the whole panel, icon included.
    hint.panel->setVisible(!text.isEmpty());
}
