#include "ZwTextDlg.h"

#include "model/ZwField.h"
#include "shared/tools/MemoText.h"
#include "ui_ZwTextDlg.h"

TfrmZwText::TfrmZwText(QWidget *parent) : TFieldDialog(parent), ui(std::make_unique<Ui::TfrmZwText>())
{
    ui->setupUi(this);
    FormCreate(nullptr, nullptr, ui->btOk);
}

TfrmZwText::~TfrmZwText() = default;

void TfrmZwText::ClearAll()
{
    MemoText::set(ui->edtZwischentext, QString());
}

void TfrmZwText::LoadFromObject(const TZwField &myField)
{
    MemoText::set(ui->edtZwischentext, myField.Beschriftung);
}

void TfrmZwText::SaveToObject(TZwField &myField) const
{
    myField.Beschriftung = MemoText::text(ui->edtZwischentext);
}

void TfrmZwText::showEvent(QShowEvent *event)
{
    TFieldDialog::showEvent(event);
    ui->edtZwischentext->setFocus(Qt::ActiveWindowFocusReason);
}
