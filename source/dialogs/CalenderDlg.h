#pragma once

#include "FieldDialog.h"

#include <memory>

namespace Ui {
class TfrmCalender;
}
class TCalField;
struct TCalendarDesign;

// A date field with a pop-up calendar, and on its design page the calendar design that all
// date fields of the form share. The design lives in the project's extended settings, not in
// the field: the dialog shows it whenever it opens and stores it whenever OK is pressed, even
// when the closing checks then keep the dialog open. A new dialog is made for every use.
class TfrmCalender : public TFieldDialog
{
    Q_OBJECT
public:
    // Width a calendar field gets when it has none yet: a date of ten characters and a little room.
    static const QString DefaultGroesse;

    // `design` is the record the dialog reads as it opens and writes on OK; it must outlive the dialog.
    explicit TfrmCalender(TCalendarDesign &design, QWidget *parent = nullptr);
    ~TfrmCalender() override;

    void LoadFromObject(const TCalField &field);
    void SaveToObject(TCalField &field) const;

    void done(int result) override;
    // Shows the design record, besides what every field dialog does.
    void DialogOpens() override;

    // The preview template of the design in the controls, filled but not written.
    QString PreviewText() const;
    // Where the preview is written.
    static QString PreviewPath();

protected:
    bool CheckOnOk() override;

private:
    void FormShow();
    void btOkClick();
    void buttonPreviewClick();
    void ShowPreview();
    // The design in the controls.
    TCalendarDesign designFromControls() const;

    std::unique_ptr<Ui::TfrmCalender> ui;
    TCalendarDesign &m_design;
};
