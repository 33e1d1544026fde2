#pragma once

#include <QDialog>
#include <QPixmap>

#include <memory>

namespace Ui {
class TAboutBox;
}

// The program's name, version and, where the build names them, its contact lines.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *owner);
    ~TAboutBox() override;

    // A contact line shows only for a real address: the homepage an http or https address,
    // the e-mail something like name@host.domain; otherwise its line is hidden.
    void setContacts(const QString &homepage, const QString &email);

    // The logo, drawn at `size` pixels square.
    static QPixmap logo(int size);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TAboutBox> ui;
};
