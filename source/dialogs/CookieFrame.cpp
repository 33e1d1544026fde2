/*
 * Wraps a form's check box in a widget whose two accessors read and set its checked state.
 */
#include "CookieFrame.h"

#include "ui_CookieFrame.h"

TCookie::TCookie(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TCookie>())
{
    ui->setupUi(this);
}

TCookie::~TCookie() = default;

bool TCookie::IsChecked() const
{
    return ui->chkCookie->isChecked();
}

void TCookie::setIsChecked(bool checked)
{
    ui->chkCookie->setChecked(checked);
}
