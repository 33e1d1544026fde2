#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmPopUpLink;
}

// "PopUp-Link einfügen": a link that opens its address in a window of its own.
class TfrmPopUpLink : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPopUpLink(QWidget *parent = nullptr);
    ~TfrmPopUpLink() override;

    // The anchor built from the controls, taken as typed.
    QString LinkText() const;

private:
    std::unique_ptr<Ui::TfrmPopUpLink> ui;
};
