/*
 * Runs a small dialog that holds one form-mailer address in a line edit. OK and Cancel close it,
 * link and setLink read and set the text, and the launch button opens the address in the browser.
 */
#include "FormMailLinkEditDlg.h"

#include "shared/tools/FormHelper.h"
#include "shared/tools/LanguageUi.h"
#include "shared/tools/UserInput.h"
#include "shared/tools/WebAddress.h"
#include "ui_FormMailLinkEditDlg.h"

#include <QStyle>

TfrmFormMailLinkEdit::TfrmFormMailLinkEdit(QWidget *owner)
    : QDialog(owner), ui(std::make_unique<Ui::TfrmFormMailLinkEdit>())
{
    ui->setupUi(this);
    PrepareUserInput(this);
    TFormHelper::setPosition(this, TFormPosition::poOwnerFormCenter);
    SetLanguage(this);
    // Uses the theme's network icon when the desktop has one, and the style's reload icon
    // otherwise.
    ui->buttonLaunchLink->setIcon(
        QIcon::fromTheme(QStringLiteral("network-transmit-receive"), style()->standardIcon(QStyle::SP_BrowserReload)));
    connect(ui->btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->buttonLaunchLink, &QToolButton::clicked, this, &TfrmFormMailLinkEdit::buttonLaunchLinkClick);
}

TfrmFormMailLinkEdit::~TfrmFormMailLinkEdit() = default;

QString TfrmFormMailLinkEdit::link() const
{
    return ui->edtFormmailLink->text();
}

void TfrmFormMailLinkEdit::setLink(const QString &link)
{
    ui->edtFormmailLink->setText(link);
}

void TfrmFormMailLinkEdit::buttonLaunchLinkClick()
{
    // The query is appended to the text as typed. For example, an address ending in "mail.php" is
    // opened ending in "mail.php?action=checkurl".
    WebAddress::open(link() + QStringLiteral("?action=checkurl"));
}
