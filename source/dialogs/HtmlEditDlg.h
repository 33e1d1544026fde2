#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmHtmlEdit;
}
class QAction;
class QToolBar;

// The HTML editor window: a tool bar of formatting and insert commands, without an editing
// area. It keeps no text and never closes with OK, so a caller's text stays as it was; of its
// commands only the two link commands and "Beenden" act.
class TfrmHtmlEdit : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmHtmlEdit(QWidget *parent = nullptr);
    ~TfrmHtmlEdit() override;

    void SetSource(const QString &source);
    QString GetSource() const;

    // Ask for a link or a pop-up link and return its HTML text (empty when cancelled).
    QString actHyperlinkExecute();
    QString actPopupExecute();

    // Whatever closes it, the result is Cancel.
    void done(int result) override;

private:
    QAction *addAction(QToolBar *bar, const char *name, const QString &text, const char *icon);

    std::unique_ptr<Ui::TfrmHtmlEdit> ui;
};
