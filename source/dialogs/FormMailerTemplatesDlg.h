#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class TfrmFormMailerTemplates;
}
class TDialogSet;

// The list of form-mailer addresses of "formmailers.xml": add, change, delete. Every way of
// closing asks whether to save the list; only Yes writes the file.
class TfrmFormMailerTemplates : public QDialog
{
    Q_OBJECT
public:
    // `dialogs` holds the address dialog that New and Edit show.
    TfrmFormMailerTemplates(QWidget *owner, TDialogSet &dialogs);
    ~TfrmFormMailerTemplates() override;

    QStringList links() const;

    void actNewExecute();
    void actEditExecute();
    void actDeleteExecute();
    void actExitExecute();
    // Writes the list; false (and the reason shown) when the file could not be written.
    bool SaveToFile();

    void done(int result) override;

private:
    void FormShow();

    std::unique_ptr<Ui::TfrmFormMailerTemplates> ui;
    TDialogSet &m_dialogs;
};
