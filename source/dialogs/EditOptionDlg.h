#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmEditOption;
}

// One entry of a surcharge list: its name and its price as text in the locale format.
// OK is refused while the name is empty or the price is not a number.
class TfrmEditOption : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmEditOption(QWidget *parent = nullptr);
    ~TfrmEditOption() override;

    void setEntry(const QString &name, const QString &price);
    QString name() const;
    QString price() const;

    void done(int result) override;

private:
    std::unique_ptr<Ui::TfrmEditOption> ui;
};
