/*
 * Runs the insert-link dialog. LinkText builds the HTML from just the type choice and the link
 * text.
 */
#include "LinkEditDlg.h"

#include "shared/tools/FormHelper.h"
#include "shared/tools/HtmlText.h"
#include "shared/tools/UserInput.h"
#include "ui_LinkEditDlg.h"

TfrmLinkEdit::TfrmLinkEdit(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmLinkEdit>())
{
    ui->setupUi(this);
    PrepareUserInput(this);
    setObjectName(QStringLiteral("frmLinkEdit"));
    TFormHelper::setPosition(this, TFormPosition::poOwnerFormCenter);
    // No target is preselected. The type starts on entry 0, which LinkText treats as a plain link.
    ui->cboTarget->setCurrentIndex(-1);
    ui->cboType->setCurrentIndex(0);
    connect(ui->btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmLinkEdit::~TfrmLinkEdit() = default;

void TfrmLinkEdit::UpdateFormPosition()
{
    TFormHelper::UpdateFormPosition(this);
}

QString TfrmLinkEdit::LinkText() const
{
    // Type index 1 asks linkPart for the image form; any other index gives the plain form.
    return HtmlText::linkPart(ui->cboType->currentIndex() == 1, ui->edtLinkText->text());
}
