/*
 * Edits the single text of a heading row. The base gets no page control and no name edit, only the
 * OK button.
 */
#include "ZwTextDlg.h"

#include "model/ZwField.h"
#include "shared/tools/Memo.h"
#include "ui_ZwTextDlg.h"

TfrmZwText::TfrmZwText(QWidget *parent) : TFieldDialog(parent), ui(std::make_unique<Ui::TfrmZwText>())
{
    ui->setupUi(this);
    FormCreate(nullptr, nullptr, ui->btOk);
}

TfrmZwText::~TfrmZwText() = default;

void TfrmZwText::ClearAll()
{
    ui->edtZwischentext->setText(QString());
}

void TfrmZwText::LoadFromObject(const TZwField &myField)
{
    ui->edtZwischentext->setText(myField.Beschriftung);
}

void TfrmZwText::SaveToObject(TZwField &myField) const
{
    myField.Beschriftung = ui->edtZwischentext->text();
}

void TfrmZwText::DialogOpens()
{
    TFieldDialog::DialogOpens();
    // Runs after the base call, so the text edit ends up with focus.
    ui->edtZwischentext->setFocus(Qt::ActiveWindowFocusReason);
}
