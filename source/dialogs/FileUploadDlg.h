/*
 * Declares the file-upload field dialog. It moves a TFileField's head, size, mandatory mark and
 * message between the field and its controls, through a ui made in the constructor.
 */
#pragma once

#include "FieldDialog.h"

#include <memory>

namespace Ui {
class TfrmFileUpload;
}
class TFileField;

// The file-upload field: its texts, size and mandatory check.
class TfrmFileUpload : public TFieldDialog
{
    Q_OBJECT
public:
    explicit TfrmFileUpload(QWidget *parent = nullptr);
    ~TfrmFileUpload() override;

    void ClearAll();
    void LoadFromObject(const TFileField &myField);
    void SaveToObject(TFileField &myField) const;

private:
    std::unique_ptr<Ui::TfrmFileUpload> ui;
};
