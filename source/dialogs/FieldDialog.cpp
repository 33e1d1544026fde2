/*
 * Base class of the field dialogs. A subclass builds its ui, calls FormCreate, then setHeadEdits
 * and requireWholeNumber. It uses ClearHead, LoadHead and SaveHead for the name and the two label
 * texts. OK goes through done() into CheckOnOk, which checks the name with feldNr and the project,
 * then the registered whole-number edits. A number edit is checked only when its text differs from
 * what KeepGivenTexts last recorded, so a value loaded from a field passes even if it is
 * malformed.
 */
#include "FieldDialog.h"

#include "FieldNameCheck.h"
#include "HtmlTools.h"
#include "model/FormField.h"
#include "shared/tools/DialogBody.h"
#include "shared/tools/FormHelper.h"
#include "shared/tools/LanguageIni.h"
#include "shared/tools/LanguageUi.h"
#include "shared/tools/NameValidator.h"
#include "shared/tools/UserInput.h"
#include "shared/tools/UserMessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <limits>

TFieldDialog::TFieldDialog(QWidget *parent) : QDialog(parent) {}

// nameEdit, okButton and cancelButton may be null; when no cancel button is given, one is looked
// up by three known object names.
void TFieldDialog::FormCreate(QTabWidget *pages, QLineEdit *nameEdit, QPushButton *okButton, QPushButton *cancelButton)
{
    // Before the entries are set up, which keep this rule.
    if (nameEdit)
        nameEdit->setValidator(new TNameValidator(nameEdit));
    PrepareUserInput(this);
    TDialogBody::install(this, okButton);
    m_pages = pages;
    m_nameEdit = nameEdit;
    // Enter in an edit means OK, through its checks; no other button is pressed by surprise.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    if (okButton) {
        okButton->setDefault(true);
        connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    }
    // The first name found wins, because the lookup is skipped once cancelButton is set.
    for (const char *name : {"buttonCancel", "Button1", "btCancel"})
        if (!cancelButton)
            cancelButton = findChild<QPushButton *>(QString::fromLatin1(name));
    if (cancelButton)
        connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    TFormHelper::setPosition(this, TFormPosition::poMainFormCenter);
    TFormHelper::InstallTabHandling(this);
    SelectFirstTab();
    SetLanguage(this);
    // Room for the German texts from the start; the layouts set the least size.
    adjustSize();
    // A dialog narrower than 460 pixels is widened to 460, and the height stays as adjustSize left
    // it.
    resize(std::max(width(), 460), height());
}

void TFieldDialog::setHeadEdits(QLineEdit *label, QLineEdit *after)
{
    m_labelEdit = label;
    m_afterEdit = after;
    connectHtmlButton("btOpenBeschriftung", label);
    connectHtmlButton("btHtmlTextNachFeld", after);
}

void TFieldDialog::connectHtmlButton(const char *buttonName, QLineEdit *edit)
{
    if (auto *button = findChild<QPushButton *>(QString::fromLatin1(buttonName)))
        connect(button, &QPushButton::clicked, edit, [edit] { HtmlTools::OpenHtmlEditor(edit); });
}

void TFieldDialog::ClearHead()
{
    // ClearHead, LoadHead and SaveHead need the name edit from FormCreate and both edits from
    // setHeadEdits to be set.
    for (QLineEdit *edit : {m_nameEdit, m_labelEdit, m_afterEdit})
        edit->clear();
    feldNr = -1;
}

void TFieldDialog::LoadHead(const TFormField &field)
{
    m_nameEdit->setText(field.Name);
    m_labelEdit->setText(field.Beschriftung);
    m_afterEdit->setText(field.BeschriftungNach);
}

void TFieldDialog::SaveHead(TFormField &field) const
{
    field.Name = m_nameEdit->text();
    field.Beschriftung = m_labelEdit->text();
    field.BeschriftungNach = m_afterEdit->text();
}

void TFieldDialog::UpdateFormPosition()
{
    TFormHelper::UpdateFormPosition(this);
}

void TFieldDialog::DoTabHandlingXE(QObject *comp, int tabOrder)
{
    TFormHelper::DoTabHandlingXE(this, comp, tabOrder);
}

void TFieldDialog::SelectFirstTab()
{
    if (m_pages)
        m_pages->setCurrentIndex(0);
}

void TFieldDialog::DialogOpens()
{
    SelectFirstTab();
    if (m_nameEdit)
        m_nameEdit->setFocus(Qt::ActiveWindowFocusReason);
}

bool TFieldDialog::CheckOnOk()
{
    SelectFirstTab();
    // A dialog without a name edit skips the name check; the whole numbers are checked only after
    // the name has passed.
    return (!m_nameEdit || FieldNameCheck::check(m_nameEdit, feldNr, m_project)) && CheckWholeNumbers();
}

void TFieldDialog::requireWholeNumber(QLineEdit *edit, QLabel *label)
{
    m_numberEdits.push_back({edit, label});
    watchGivenText(edit);
}

void TFieldDialog::watchGivenText(QLineEdit *edit)
{
    // Records the edit's current text as given; KeepGivenTexts refreshes it after each clear or
    // load.
    m_given.insert(edit, edit->text());
}

void TFieldDialog::KeepGivenTexts()
{
    for (auto it = m_given.begin(); it != m_given.end(); ++it)
        it.value() = it.key()->text();
}

bool TFieldDialog::typedIn(const QLineEdit *edit) const
{
    const auto given = m_given.constFind(edit);
    // An edit that was never registered always counts as typed in.
    return given == m_given.constEnd() || edit->text() != *given;
}

bool TFieldDialog::isWholeNumberOrEmpty(const QString &text)
{
    if (text.isEmpty())
        return true;
    qsizetype from = 0;
    qsizetype to = text.size();
    // Only plain spaces are trimmed, not tabs; for example " 42 " leaves the digits 4 and 2 to
    // check.
    while (from < to && text.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' '))
        --to;
    // Blanks alone are no number: the page would write them where its script needs one.
    if (from == to)
        return false;
    qint64 value = 0;
    for (qsizetype i = from; i < to; ++i) {
        const QChar c = text.at(i);
        // A sign is not a digit, so "-5" and "+5" are refused.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - '0');
        // Stops as soon as the value passes int's maximum, so 2147483648 is refused; one extra
        // digit cannot overflow qint64.
        if (value > std::numeric_limits<int>::max())
            return false;
    }
    return true;
}

bool TFieldDialog::CheckWholeNumbers()
{
    for (const NumberEdit &n : m_numberEdits) {
        if (!typedIn(n.edit) || isWholeNumberOrEmpty(n.edit->text()))
            continue;
        // The label text names the edit in the message: "&Größe:" becomes "Größe". Only the first
        // bad edit is reported.
        UserMessages::showMessage(LanguageIni::text(QStringLiteral("txtWholeNumber0")).arg(labelName(n.label)));
        TFormHelper::FocusControl(this, n.edit, Qt::OtherFocusReason);
        return false;
    }
    return true;
}

QString TFieldDialog::labelName(const QLabel *label)
{
    QString name = label->text();
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

bool TFieldDialog::CheckChoiceCanPass(const TFormField &field, const QString &messageKey, QWidget *entries)
{
    // Passes when the field is optional or its mandatory check can be met; otherwise the entries
    // widget gets the focus.
    if (!field.Pflicht || field.MandatoryCheckCanPass())
        return true;
    UserMessages::showMessage(LanguageIni::text(messageKey));
    entries->setFocus(Qt::OtherFocusReason);
    return false;
}

void TFieldDialog::done(int result)
{
    // A failed check keeps the dialog open; a rejection is never checked.
    if (result == QDialog::Accepted && !CheckOnOk())
        return;
    QDialog::done(result);
}
