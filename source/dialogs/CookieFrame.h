#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TCookie;
}

// Frame of the field dialogs: remember the visitor's entry in a cookie.
class TCookie : public QWidget
{
    Q_OBJECT
public:
    explicit TCookie(QWidget *parent = nullptr);
    ~TCookie() override;

    bool IsChecked() const;
    void setIsChecked(bool checked);

private:
    std::unique_ptr<Ui::TCookie> ui;
};
