/*
 * Lays out the extended settings and exposes its controls to the caller, which fills them and
 * reads them back. Each of the three tool buttons opens the address typed in its matching edit
 * through WebAddress::open. OK and Cancel close the dialog with the matching result.
 */
#include "ErwEinstellungenDlg.h"

#include "shared/tools/FormHelper.h"
#include "shared/tools/UserInput.h"
#include "shared/tools/WebAddress.h"
#include "ui_ErwEinstellungenDlg.h"

#include <QStyle>

TfrmErwEinstellungen::TfrmErwEinstellungen(QWidget *owner)
    : QDialog(owner), ui(std::make_unique<Ui::TfrmErwEinstellungen>())
{
    ui->setupUi(this);
    PrepareUserInput(this);
    TFormHelper::setPosition(this, TFormPosition::poOwnerFormCenter);
    TFormHelper::InstallTabHandling(this);
    // Uses the theme's browser icon where the platform theme has one, and the style's link icon
    // otherwise.
    const QIcon go =
        QIcon::fromTheme(QStringLiteral("internet-web-browser"), style()->standardIcon(QStyle::SP_DirLinkIcon));
    for (QToolButton *button : {ui->btGOIP, ui->btGOUpload, ui->btGOCaptcha})
        button->setIcon(go);
    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btGOIP, &QToolButton::clicked, this, &TfrmErwEinstellungen::btGOIPClick);
    connect(ui->btGOUpload, &QToolButton::clicked, this, &TfrmErwEinstellungen::btGOUploadClick);
    connect(ui->btGOCaptcha, &QToolButton::clicked, this, &TfrmErwEinstellungen::btGOCaptchaClick);
}

TfrmErwEinstellungen::~TfrmErwEinstellungen() = default;

// These accessors return the dialog's own widgets, so whatever the caller sets through them shows
// in the dialog itself; the widgets live as long as the dialog does.
QCheckBox *TfrmErwEinstellungen::chkIP() const
{
    return ui->chkIP;
}
QCheckBox *TfrmErwEinstellungen::chkCart() const
{
    return ui->chkCart;
}
QComboBox *TfrmErwEinstellungen::cboEncoding() const
{
    return ui->cboEncoding;
}
QComboBox *TfrmErwEinstellungen::cboBruttoNetto() const
{
    return ui->cboBruttoNetto;
}
QLineEdit *TfrmErwEinstellungen::edtIPSperre() const
{
    return ui->edtIPSperre;
}
QLineEdit *TfrmErwEinstellungen::edtDateiUpload() const
{
    return ui->edtDateiUpload;
}
QLineEdit *TfrmErwEinstellungen::edtCaptcha() const
{
    return ui->edtCaptcha;
}
QLineEdit *TfrmErwEinstellungen::edtMeldungCaptcha() const
{
    return ui->edtMeldungCaptcha;
}

void TfrmErwEinstellungen::btGOIPClick()
{
    // Opens whatever text the edit holds at the moment of the click, with no check made here.
    WebAddress::open(ui->edtIPSperre->text());
}

void TfrmErwEinstellungen::btGOUploadClick()
{
    WebAddress::open(ui->edtDateiUpload->text());
}

void TfrmErwEinstellungen::btGOCaptchaClick()
{
    WebAddress::open(ui->edtCaptcha->text());
}
