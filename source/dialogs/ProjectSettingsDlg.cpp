/*
 * Edits a TProjectSettings record held by reference, which must outlive the dialog. FormCreate
 * copies the record into the edits when the dialog is made, and done copies the edits back only on
 * acceptance.
 */
#include "ProjectSettingsDlg.h"

#include "model/ExtSettings.h"
#include "shared/tools/FormHelper.h"
#include "shared/tools/Memo.h"
#include "shared/tools/UserInput.h"
#include "shared/tools/WebAddress.h"
#include "ui_ProjectSettingsDlg.h"

#include <QStyle>

TfrmProjectSettings::TfrmProjectSettings(QWidget *owner, TProjectSettings &settings)
    : QDialog(owner), ui(std::make_unique<Ui::TfrmProjectSettings>()), m_settings(settings)
{
    ui->setupUi(this);
    PrepareUserInput(this);
    TFormHelper::setPosition(this, TFormPosition::poOwnerFormCenter);
    ui->btGOIP->setIcon(
        QIcon::fromTheme(QStringLiteral("internet-web-browser"), style()->standardIcon(QStyle::SP_DirLinkIcon)));
    connect(ui->btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btGOIP, &QToolButton::clicked, this, &TfrmProjectSettings::btGOIPClick);
    // Called last, after setupUi, so the edits exist when they are filled.
    FormCreate();
}

TfrmProjectSettings::~TfrmProjectSettings() = default;

// The comment keeps CR LF line ends in the project.
void TfrmProjectSettings::FormCreate()
{
    ui->edtTitle->setText(m_settings.title);
    ui->edtAuthor->setText(m_settings.author);
    ui->edtURL->setText(m_settings.url);
    ui->edtCompany->setText(m_settings.company);
    ui->edtComment->setText(m_settings.comment, QStringLiteral("\r\n"));
}

void TfrmProjectSettings::btOKClick()
{
    m_settings.title = ui->edtTitle->text();
    m_settings.author = ui->edtAuthor->text();
    m_settings.url = ui->edtURL->text();
    m_settings.company = ui->edtCompany->text();
    m_settings.comment = ui->edtComment->text();
}

void TfrmProjectSettings::done(int result)
{
    // Going through done covers OK as well as any other accept, while reject leaves the record
    // untouched.
    if (result == QDialog::Accepted)
        btOKClick();
    QDialog::done(result);
}

void TfrmProjectSettings::btGOIPClick()
{
    // Opens the address as currently typed, even before OK has saved it.
    WebAddress::open(ui->edtURL->text());
}
