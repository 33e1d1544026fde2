/*
 * Builds the HTML editor window. The constructor fills two tool bars from a table of actions,
 * widens both rows to the wider one, and connects only the hyperlink, pop-up and exit actions.
 * SetSource drops its text, GetSource returns an empty string, and done turns every close into
 * Rejected, so no caller ever takes a text from it.
 */
#include "HtmlEditDlg.h"

#include "LinkEditDlg.h"
#include "PopUpLinkDlg.h"
#include "shared/tools/DialogRunner.h"
#include "shared/tools/UserInput.h"
#include "ui_HtmlEditDlg.h"

#include <QAction>
#include <QToolBar>

#include <algorithm>

TfrmHtmlEdit::TfrmHtmlEdit(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmHtmlEdit>())
{
    ui->setupUi(this);
    PrepareUserInput(this);
    setObjectName(QStringLiteral("frmHtmlEdit"));
    // The bars stay in place and show each command's text beside its icon.
    for (QToolBar *bar : {ui->ToolBar1, ui->ToolBar2}) {
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        bar->setMovable(false);
        bar->setFloatable(false);
    }

    // Two rows, the groups apart ("|"); commands without an effect are offered all the same.
    struct Item
    {
        const char *name;
        const char *text;
        const char *icon;
    };
    // Each entry is name, text and icon. A null text makes a separator, and the "|" name is never
    // read.
    const std::initializer_list<Item> rows[2] = {
        {{"actNew", "Neu", "document-new"},
         {"|", nullptr, nullptr},
         {"actCut", "Ausschneiden", "edit-cut"},
         {"actCopy", "Kopieren", "edit-copy"},
         {"actPaste", "Einfügen", "edit-paste"},
         {"|", nullptr, nullptr},
         {"actBold", "Fett", "format-text-bold"},
         {"actItalic", "Kursiv", "format-text-italic"},
         {"actUnderline", "Unterstrichen", "format-text-underline"},
         {"|", nullptr, nullptr},
         {"actLeft", "Linksbündig", "format-justify-left"},
         {"actCenter", "Zentriert", "format-justify-center"},
         {"actRight", "Rechtsbündig", "format-justify-right"}},
        {{"actBullet", "Aufzählung", "view-list-bullet"},
         {"actNumbering", "Nummerierung", "view-list-ordered"},
         {"|", nullptr, nullptr},
         {"actHyperlink", "Hyperlink einfügen", "insert-link"},
         {"actPopup", "PopUp-Link einfügen", "window-new"},
         {"|", nullptr, nullptr},
         {"actInsertPic", "Bild einfügen", "insert-image"},
         {"|", nullptr, nullptr},
         {"actFontUp", "Schrift größer", "zoom-in"},
         {"actFontMin", "Schrift kleiner", "zoom-out"},
         {"actFontColor", "Schriftfarbe", "format-text-color"},
         {"|", nullptr, nullptr},
         {"actExit", "Beenden", "application-exit"}},
    };
    QToolBar *bars[2] = {ui->ToolBar1, ui->ToolBar2};
    for (int r = 0; r < 2; ++r)
        for (const Item &item : rows[r]) {
            if (!item.text)
                bars[r]->addSeparator();
            else
                addAction(bars[r], item.name, QString::fromUtf8(item.text), item.icon);
        }
    // Every command in sight: neither row folds its last buttons away.
    const int width = std::max(ui->ToolBar1->sizeHint().width(), ui->ToolBar2->sizeHint().width());
    for (QToolBar *row : bars)
        row->setMinimumWidth(width);
    // The actions are found by the object names addAction gave them. If the table drops one of
    // these names, the lookup returns null and its connect fails.
    QAction *exit = findChild<QAction *>(QStringLiteral("actExit"));
    QAction *link = findChild<QAction *>(QStringLiteral("actHyperlink"));
    QAction *popup = findChild<QAction *>(QStringLiteral("actPopup"));

    // The editor has no text to put a link into: the link is built and dropped.
    connect(link, &QAction::triggered, this, [this] { actHyperlinkExecute(); });
    connect(popup, &QAction::triggered, this, [this] { actPopupExecute(); });
    connect(exit, &QAction::triggered, this, &QDialog::reject);
}

TfrmHtmlEdit::~TfrmHtmlEdit() = default;

QAction *TfrmHtmlEdit::addAction(QToolBar *bar, const char *name, const QString &text, const char *icon)
{
    // Uses the themed icon of that name, or else its "-symbolic" variant. With neither, the action
    // has no icon and shows only its text.
    const QString iconName = QString::fromLatin1(icon);
    auto *action =
        new QAction(QIcon::fromTheme(iconName, QIcon::fromTheme(iconName + QStringLiteral("-symbolic"))), text, this);
    action->setObjectName(QString::fromLatin1(name));
    bar->addAction(action);
    return action;
}

void TfrmHtmlEdit::SetSource(const QString &source)
{
    // The text is dropped; the window has nowhere to keep it.
    Q_UNUSED(source);
}

QString TfrmHtmlEdit::GetSource() const
{
    return QString();
}

QString TfrmHtmlEdit::actHyperlinkExecute()
{
    TfrmLinkEdit dialog(this);
    // The link dialog is placed through TFormHelper before it opens; actPopupExecute does not
    // place its dialog this way.
    dialog.UpdateFormPosition();
    // Cancel gives an empty string.
    return TDialogRunner::Exec(dialog) == QDialog::Accepted ? dialog.LinkText() : QString();
}

QString TfrmHtmlEdit::actPopupExecute()
{
    TfrmPopUpLink dialog(this);
    return TDialogRunner::Exec(dialog) == QDialog::Accepted ? dialog.LinkText() : QString();
}

void TfrmHtmlEdit::done(int result)
{
    Q_UNUSED(result);
    // The requested result is ignored, so even accept() ends with Rejected.
    QDialog::done(QDialog::Rejected);
}
