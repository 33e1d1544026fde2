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

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>

TFieldDialog::TFieldDialog(QWidget *parent) : QDialog(parent) {}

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
    return !m_nameEdit || FieldNameCheck::check(m_nameEdit, feldNr, m_project);
}

bool TFieldDialog::CheckChoiceCanPass(const TFormField &field, const QString &messageKey, QWidget *entries)
{
    if (!field.Pflicht || field.MandatoryCheckCanPass())
        return true;
    UserMessages::showMessage(LanguageIni::text(messageKey));
    entries->setFocus(Qt::OtherFocusReason);
    return false;
}

void TFieldDialog::done(int result)
{
    if (result == QDialog::Accepted && !CheckOnOk())
        return;
    QDialog::done(result);
}
