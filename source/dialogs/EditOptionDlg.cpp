/*
 * Edits one name and price pair, which is set by setEntry and read back through name() and price()
 * as raw text. Validation lives in done(), so every accept that reaches it is checked in the same
 * way.
 */
#include "EditOptionDlg.h"

#include "shared/tools/NumberFormat.h"
#include "shared/tools/UserInput.h"
#include "shared/tools/UserMessages.h"
#include "ui_EditOptionDlg.h"

TfrmEditOption::TfrmEditOption(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmEditOption>())
{
    ui->setupUi(this);
    PrepareUserInput(this);
    setObjectName(QStringLiteral("frmEditOption"));
    // Adds a minimise button beside the title, the system menu and the close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    connect(ui->btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmEditOption::~TfrmEditOption() = default;

void TfrmEditOption::setEntry(const QString &name, const QString &price)
{
    ui->edtName->setText(name);
    ui->edtPrice->setText(price);
}

QString TfrmEditOption::name() const
{
    return ui->edtName->text();
}

QString TfrmEditOption::price() const
{
    return ui->edtPrice->text();
}

void TfrmEditOption::done(int result)
{
    if (result == QDialog::Accepted) {
        // Both checks run even when the first fails, so both messages appear and the focus ends on
        // the price edit.
        bool ok = true;
        if (ui->edtName->text().isEmpty()) {
            UserMessages::showMessage(QStringLiteral("Bitte einen Namen eingeben."));
            ui->edtName->setFocus(Qt::OtherFocusReason);
            ok = false;
        }
        if (!NumberFormat::parse(ui->edtPrice->text())) {
            UserMessages::showMessage(QStringLiteral("Bitte einen gültigen Preis eingeben."));
            ui->edtPrice->setFocus(Qt::OtherFocusReason);
            ok = false;
        }
        if (!ok)
            return;
    }
    // A rejected dialog closes without either check.
    QDialog::done(result);
}
