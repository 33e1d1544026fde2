#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmArtikel;
}
class QMenu;
class TArtikelField;
class TOptionField;
class TSelectPriceOption;
class TfrmEditArtikelOption;

// One article: its type, number, name, price, tax rate, description, link and its options.
// Made once and reused. It edits `myField`, which the caller sets before each use and keeps
// owning; the article's own fields change only through SaveToObject, while the option
// commands change the article's option list at once, however the dialog is closed.
class TfrmArtikel : public QDialog
{
    Q_OBJECT
public:
    TfrmArtikel(TfrmEditArtikelOption &optionDialog, QWidget *parent = nullptr);
    ~TfrmArtikel() override;

    // Defaults for a new article; `myField` is not touched.
    void ClearAll();
    void LoadFromObject();
    // Everything but the options, which the option commands keep up to date themselves.
    void SaveToObject();
    void UpdateFormPosition();

    // OK is refused, after one message per failed check, while the price or the tax rate is
    // not a number or the name is empty.
    void done(int result) override;

    void btNewOptionClick();
    void EingabefeldClick();
    void AuswahlfeldClick();
    void mnuPriceOptionClick();
    void btEditClick();
    void btDeleteClick();
    // The hidden "..." button beside the description.
    void btHtmlBeschreibungClick();

    QMenu *mnuOption() const { return m_mnuOption; }

    TArtikelField *myField = nullptr;

private:
    void UpdateGrid();
    void setMwstText(const QString &text);
    // The selected row when it is an option of `myField`, else -1.
    int selectedOption() const;
    bool IsFieldSelected() const { return selectedOption() >= 0; }
    void newInputOrSelectOption(std::unique_ptr<TOptionField> option);
    void editPriceOption(TSelectPriceOption &option);

    std::unique_ptr<Ui::TfrmArtikel> ui;
    TfrmEditArtikelOption &m_optionDialog;
    QMenu *m_mnuOption = nullptr;
};
