#pragma once

#include "shared/tools/XmlElement.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class TfrmVorlagen;
}

// Lists the templates of one template file of the data folder and deletes them. Row i stands
// for child element i of the file's root; every confirmed deletion is written at once.
class TfrmVorlagen : public QDialog
{
    Q_OBJECT
public:
    // `xmlFile`: the file's name in the data folder; `xmlTag`: the child naming a template.
    TfrmVorlagen(QWidget *owner, const QString &xmlFile, const QString &xmlTag);
    ~TfrmVorlagen() override;

    // Why the file could not be read (the dialog then lists nothing); empty when it was read
    // or does not exist.
    const QString &loadError() const { return m_loadError; }

    void btDelClick();

private:
    void FormCreate();

    std::unique_ptr<Ui::TfrmVorlagen> ui;
    QString m_xmlFile;
    QString m_xmlTag;
    TXmlElement m_document;
    QString m_loadError;
};
