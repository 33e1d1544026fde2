#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmProjectSettings;
}
struct TProjectSettings;

// The project's properties: title, author, company, address and comment. Shows the record
// when made and writes it back on OK; Cancel leaves it as it was.
class TfrmProjectSettings : public QDialog
{
    Q_OBJECT
public:
    TfrmProjectSettings(QWidget *owner, TProjectSettings &settings);
    ~TfrmProjectSettings() override;

    void btGOIPClick();
    void done(int result) override;

private:
    void FormCreate();
    void btOKClick();

    std::unique_ptr<Ui::TfrmProjectSettings> ui;
    TProjectSettings &m_settings;
};
