#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class TfrmFormMailLinkEdit;
}

// Edits one form-mailer address and tests it in the browser.
class TfrmFormMailLinkEdit : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmFormMailLinkEdit(QWidget *owner);
    ~TfrmFormMailLinkEdit() override;

    QString link() const;
    void setLink(const QString &link);

    // Opens the address with the form mailer's self-test query.
    void buttonLaunchLinkClick();

private:
    std::unique_ptr<Ui::TfrmFormMailLinkEdit> ui;
};
