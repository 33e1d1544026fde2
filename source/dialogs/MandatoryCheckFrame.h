#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TMandatoryCheck;
}

// Frame of the field dialogs: whether the field is mandatory, and its own error message
// (empty: the page's default message). The message stays editable either way.
class TMandatoryCheck : public QWidget
{
    Q_OBJECT
public:
    explicit TMandatoryCheck(QWidget *parent = nullptr);
    ~TMandatoryCheck() override;

    bool IsChecked() const;
    void setIsChecked(bool checked);
    QString Text() const;
    void setText(const QString &text);

private:
    std::unique_ptr<Ui::TMandatoryCheck> ui;
};
