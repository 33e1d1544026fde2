/*
 * Lists and deletes the templates of one file in the data folder. FormCreate reads the file into
 * m_document once and lists its template names. btDelClick removes one child and writes the file
 * through DataFile::replace. Only after a successful write does it update the in-memory document
 * and the list, so both keep matching the file.
 */
#include "VorlagenDlg.h"

#include "files/DataFile.h"
#include "files/TemplateFile.h"
#include "shared/tools/FormHelper.h"
#include "shared/tools/LanguageUi.h"
#include "shared/tools/SafeFile.h"
#include "shared/tools/TarvMessageBox.h"
#include "shared/tools/TarvPlatform.h"
#include "shared/tools/UserInput.h"
#include "shared/tools/UserMessages.h"
#include "ui_VorlagenDlg.h"

#include <QFileInfo>
#include <QPushButton>

#include <exception>

TfrmVorlagen::TfrmVorlagen(QWidget *owner, const QString &xmlFile, const QString &xmlTag)
    : QDialog(owner), ui(std::make_unique<Ui::TfrmVorlagen>()), m_xmlFile(xmlFile), m_xmlTag(xmlTag)
{
    ui->setupUi(this);
    PrepareUserInput(this);
    TFormHelper::setPosition(this, TFormPosition::poMainFormCenter);
    SetLanguage(this);
    connect(ui->btClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btDel, &QPushButton::clicked, this, &TfrmVorlagen::btDelClick);
    FormCreate();
}

TfrmVorlagen::~TfrmVorlagen() = default;

void TfrmVorlagen::FormCreate()
{
    const QString path = TTarvPlatform::GetApplicationDataFolder(m_xmlFile);
    // Starts from an empty root, so a missing or unreadable file leaves an empty document and an
    // empty list.
    m_document = TXmlElement(QStringLiteral("xml"));
    if (!QFileInfo::exists(path))
        return;
    try {
        m_document = XmlDocument::readFile(path, SafeFile::maxSize(SafeFile::TCapped::Template));
    } catch (const TFileError &e) {
        m_loadError = e.message();
        return;
    } catch (const std::exception &e) {
        m_loadError = QStringLiteral("Die Vorlagendatei \"%1\" kann nicht gelesen werden: %2")
                          .arg(path, QString::fromStdString(e.what()));
        return;
    }
    ui->listVorlagen->addItems(TemplateFile::names(m_document, m_xmlTag));
}

void TfrmVorlagen::btDelClick()
{
    const QListWidgetItem *item = ui->listVorlagen->currentItem();
    // Needs a selected current item; a current item that is not selected does nothing.
    if (!item || !item->isSelected())
        return;
    if (TTarvMessageBox::MessageDialog(QStringLiteral("Diesen Eintrag löschen?"), TMsgDlgType::mtConfirmation,
                                       mbYes | mbNo) != mrYes)
        return;
    const int row = ui->listVorlagen->row(item);
    // Changes a copy, so if the write fails, m_document and the list still show the file as it is.
    TXmlElement changed = m_document;
    changed.removeChild(row);
    const DataFile::TWriteOutcome outcome = DataFile::replace(TTarvPlatform::GetApplicationDataFolder(m_xmlFile),
                                                              changed, SafeFile::maxSize(SafeFile::TCapped::Template));
    if (!outcome.ok()) {
        UserMessages::showMessage(outcome.error);
        return;
    }
    // A notice means the file was unusable and a backup of it was kept.
    if (!outcome.notice.isEmpty())
        UserMessages::showMessage(outcome.notice);
    m_document = std::move(changed);
    // takeItem gives up ownership, so the item is deleted here.
    delete ui->listVorlagen->takeItem(row);
}
