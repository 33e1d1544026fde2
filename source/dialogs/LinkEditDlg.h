#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmLinkEdit;
}

// "Link einfügen": address, target, type and link text of a link.
class TfrmLinkEdit : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLinkEdit(QWidget *parent = nullptr);
    ~TfrmLinkEdit() override;

    void UpdateFormPosition();
    // The link text, or for the type "Bild" an image element showing it; address and target
    // are not used.
    QString LinkText() const;

private:
    std::unique_ptr<Ui::TfrmLinkEdit> ui;
};
