/*
 * Shows the program-wide language and recent-file count. showEvent refills the controls from
 * ProgramSettings on each show.
 */
#include "ProgramSetDlg.h"

#include "shared/tools/FormHelper.h"
#include "shared/tools/LanguageUi.h"
#include "shared/tools/ProgramSettings.h"
#include "shared/tools/UserInput.h"
#include "ui_ProgramSetDlg.h"

TfrmProgramSet::TfrmProgramSet(QWidget *owner) : QDialog(owner), ui(std::make_unique<Ui::TfrmProgramSet>())
{
    ui->setupUi(this);
    PrepareUserInput(this);
    TFormHelper::setPosition(this, TFormPosition::poMainFormCenter);
    SetLanguage(this);
    connect(ui->btOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmProgramSet::~TfrmProgramSet() = default;

void TfrmProgramSet::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TfrmProgramSet::FormShow()
{
    const TProgramSettings &settings = ProgramSettings();
    // Cleared first, so showing the dialog again does not append the list a second time.
    ui->CmbLanguage->clear();
    ui->CmbLanguage->addItems(settings.LanguageList());
    // A language missing from the list gives index -1, which leaves the box with no selection.
    ui->CmbLanguage->setCurrentIndex(int(settings.LanguageList().indexOf(settings.GetLanguage())));
    ui->edtNumLastUsed->setValue(settings.GetNumLastUsed());
}
