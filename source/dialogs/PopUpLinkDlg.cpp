/*
 * Builds the HTML of a pop-up link from the dialog's controls. OK and Cancel only close the
 * dialog; the caller then reads LinkText, which passes every control's value to
 * HtmlText::popUpLink unchecked.
 */
#include "PopUpLinkDlg.h"

#include "shared/tools/HtmlText.h"
#include "shared/tools/UserInput.h"
#include "ui_PopUpLinkDlg.h"

TfrmPopUpLink::TfrmPopUpLink(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmPopUpLink>())
{
    ui->setupUi(this);
    PrepareUserInput(this);
    setObjectName(QStringLiteral("frmPopUpLink"));
    // Index 0 is the text link, so a fresh dialog makes a text link until the image entry is
    // chosen.
    ui->cboType->setCurrentIndex(0);
    connect(ui->btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmPopUpLink::~TfrmPopUpLink() = default;

QString TfrmPopUpLink::LinkText() const
{
    HtmlText::TPopUpLink link;
    link.url = ui->edtURL->text();
    link.width = ui->edtBreite->text();
    link.height = ui->edtHoehe->text();
    link.hotkeys = ui->chkTastaturBefehle->isChecked();
    link.menubar = ui->chkShowMenuBar->isChecked();
    link.locationbar = ui->chkAdresszeile->isChecked();
    link.resizeable = ui->chkFenstergroesse->isChecked();
    link.status = ui->chkStatusBar->isChecked();
    link.setPosition = ui->chkSetPosition->isChecked();
    link.left = ui->edtLeft->text();
    link.top = ui->edtTop->text();
    link.image = ui->cboType->currentIndex() == 1;
    link.linkText = ui->edtLinkText->text();
    return HtmlText::popUpLink(link);
}
