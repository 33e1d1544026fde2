#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmErwEinstellungen;
}
class QCheckBox;
class QComboBox;
class QLineEdit;

// The extended form settings. It holds no settings of its own: the main window fills its
// controls before showing it and reads them back on OK.
class TfrmErwEinstellungen : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmErwEinstellungen(QWidget *owner);
    ~TfrmErwEinstellungen() override;

    QCheckBox *chkIP() const;
    QCheckBox *chkCart() const;
    QComboBox *cboEncoding() const;
    QComboBox *cboBruttoNetto() const;
    QLineEdit *edtIPSperre() const;
    QLineEdit *edtDateiUpload() const;
    QLineEdit *edtCaptcha() const;
    QLineEdit *edtMeldungCaptcha() const;

    void btGOIPClick();
    void btGOUploadClick();
    void btGOCaptchaClick();

private:
    std::unique_ptr<Ui::TfrmErwEinstellungen> ui;
};
