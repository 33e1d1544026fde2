/*
 * Wraps the mandatory check box and its message edit in one widget. Each accessor passes straight
 * through to one of the two controls, so the message is kept and returned whether or not the box
 * is checked.
 */
#include "MandatoryCheckFrame.h"

#include "ui_MandatoryCheckFrame.h"

TMandatoryCheck::TMandatoryCheck(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TMandatoryCheck>())
{
    ui->setupUi(this);
}

TMandatoryCheck::~TMandatoryCheck() = default;

bool TMandatoryCheck::IsChecked() const
{
    return ui->chkPflicht->isChecked();
}

void TMandatoryCheck::setIsChecked(bool checked)
{
    ui->chkPflicht->setChecked(checked);
}

QString TMandatoryCheck::Text() const
{
    return ui->edtMeldung->text();
}

void TMandatoryCheck::setText(const QString &text)
{
    ui->edtMeldung->setText(text);
}
