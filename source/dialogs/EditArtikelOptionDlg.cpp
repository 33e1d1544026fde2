/*
 * Edits one article option's label and its preset value. The preset edit is handed to
 * ChoiceListEdit so that a selection list too long to show is made read-only. ClearAll or
 * LoadFromObject must run before each use: both set the input kind and either release or reload
 * the watched edit. SaveToObject copies both texts back as they stand.
 */
#include "EditArtikelOptionDlg.h"

#include "ChoiceListEdit.h"
#include "model/OptionField.h"
#include "shared/tools/FormHelper.h"
#include "shared/tools/UserInput.h"
#include "ui_EditArtikelOptionDlg.h"

TfrmEditArtikelOption::TfrmEditArtikelOption(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmEditArtikelOption>())
{
    ui->setupUi(this);
    // Must come before ClearAll or LoadFromObject, because their load and takesInput calls look up
    // the watch made here.
    ChoiceListEdit::watch(ui->edtVorgabe, QStringLiteral("Vorgabewert"), QStringLiteral("eine neue Option"));
    PrepareUserInput(this);
    setObjectName(QStringLiteral("frmEditArtikelOption"));
    TFormHelper::setPosition(this, TFormPosition::poOwnerFormCenter);
    TFormHelper::InstallTabHandling(this);
    connect(ui->btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmEditArtikelOption::~TfrmEditArtikelOption() = default;

void TfrmEditArtikelOption::ClearAll(const QString &typ)
{
    SetInputKind(this, typ);
    ui->edtName->clear();
    ui->edtVorgabe->clear();
    ChoiceListEdit::takesInput(ui->edtVorgabe);
}

void TfrmEditArtikelOption::LoadFromObject(const TOptionField &option)
{
    SetInputKind(this, option.typ());
    ui->edtName->setText(option.beschriftung);
    // Only a selection's list can be too long to show; a preset holds a single line's worth.
    if (option.typ() == QLatin1String("Select")) {
        ChoiceListEdit::load(ui->edtVorgabe, option.defaultWert);
    } else {
        ui->edtVorgabe->setText(option.defaultWert);
        // Without this, a preset that follows a selection's over-long list would stay read-only
        // from that previous use.
        ChoiceListEdit::takesInput(ui->edtVorgabe);
    }
}

void TfrmEditArtikelOption::SaveToObject(TOptionField &option) const
{
    option.beschriftung = ui->edtName->text();
    option.defaultWert = ui->edtVorgabe->text();
}

void TfrmEditArtikelOption::UpdateFormPosition()
{
    TFormHelper::UpdateFormPosition(this);
}

void TfrmEditArtikelOption::DialogOpens()
{
    ui->edtName->setFocus(Qt::OtherFocusReason);
}
