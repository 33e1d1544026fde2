#pragma once

#include "model/PriceOptionElement.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class TfrmPriceOption;
}

// The label and the ordered entries (name, surcharge) of a selection with surcharges. Made
// for one use: the caller fills `elements` and the label before showing it and, after OK,
// takes the label and the entries back from it. Wrong input shows red labels, never a message.
class TfrmPriceOption : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPriceOption(QWidget *parent = nullptr);
    ~TfrmPriceOption() override;

    QString optionsName() const;
    void setOptionsName(const QString &name);
    void UpdateFormPosition();
    // Refills the grid from `elements`: names, and surcharges as money without a symbol.
    void UpdateGrid();

    void btAddClick();
    void btEditClick();
    void btDeleteClick();
    void btUpClick();
    void btDownClick();

    // OK is refused while the label is empty; an empty list is accepted.
    void done(int result) override;

    std::vector<std::unique_ptr<TPriceOptionElement>> elements;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The selected row when it is an entry of `elements`, else -1.
    int selectedEntry() const;
    void move(int offset);

    std::unique_ptr<Ui::TfrmPriceOption> ui;
};
