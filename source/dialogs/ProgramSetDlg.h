#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmProgramSet;
}

// The program settings (language, count of recently used files), shown from the program-wide
// settings. The program runs in German only, so neither OK nor Cancel stores anything.
class TfrmProgramSet : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmProgramSet(QWidget *owner);
    ~TfrmProgramSet() override;

    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmProgramSet> ui;
};
