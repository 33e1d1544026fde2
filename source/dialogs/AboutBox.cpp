/*
 * Builds the program's about dialog from its designer form. The constructor fills in a drawn logo,
 * an enlarged bold product name, the version and the contact lines from build-time macros. It then
 * wires OK to accept. setContacts decides for each contact line whether to show it. showEvent runs
 * the language pass each time the dialog appears.
 */
#include "AboutBox.h"

#include "shared/tools/FormHelper.h"
#include "shared/tools/LanguageUi.h"
#include "shared/tools/WebAddress.h"
#include "ui_AboutBox.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QUrl>

#ifndef KALUMO_VERSION
// With no value from the build these macros are empty strings, so the version reads just "Version:
// ".
#define KALUMO_VERSION ""
#endif
#ifndef KALUMO_HOMEPAGE
#define KALUMO_HOMEPAGE ""
#endif
#ifndef KALUMO_CONTACT_EMAIL
#define KALUMO_CONTACT_EMAIL ""
#endif

TAboutBox::TAboutBox(QWidget *owner) : QDialog(owner), ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    TFormHelper::setPosition(this, TFormPosition::poMainFormCenter);
    ui->Image1->setPixmap(logo(96));
    QFont bold = ui->ProductName->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.6);
    ui->ProductName->setFont(bold);
    ui->Version->setText(QStringLiteral("Version: ") + QStringLiteral(KALUMO_VERSION));
    // An empty homepage has no host and an empty e-mail fails the pattern, so both lines stay
    // hidden when the build names neither.
    setContacts(QStringLiteral(KALUMO_HOMEPAGE), QStringLiteral(KALUMO_CONTACT_EMAIL));
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::setContacts(const QString &homepage, const QString &email)
{
    const QString page = homepage.trimmed();
    // The address must pass the web-address test, parse as a URL and carry a host.
    const bool showPage = WebAddress::isWebAddress(page) && QUrl(page).isValid() && !QUrl(page).host().isEmpty();
    ui->Label1->setVisible(showPage);
    if (showPage)
        ui->Label1->setText(QStringLiteral("Homepage: ") + page);

    static const QRegularExpression mail(QStringLiteral(R"(^[^@\s<>"]+@[^@\s<>"]+\.[^@\s<>".]+$)"));
    const QString address = email.trimmed();
    const bool showMail = mail.match(address).hasMatch();
    ui->Label3->setVisible(showMail);
    if (showMail)
        ui->Label3->setText(QStringLiteral("E-Mail: ") + address);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    // No component carries a tag: the texts stay as designed.
    SetLanguage(this);
    QDialog::showEvent(event);
}

// A sheet of an order form, three filled lines and a tick in a round badge.
QPixmap TAboutBox::logo(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The drawing is laid out on a 96-unit square and scaled to the requested size, e.g. 0.5 for a
    // 48-pixel logo.
    p.scale(size / 96.0, size / 96.0);

    const QColor ink(0x1F, 0x4E, 0x79);
    const QColor accent(0x2E, 0x9E, 0x5B);

    p.setPen(QPen(ink, 3));
    p.setBrush(QColor(0xF7, 0xFA, 0xFD));
    p.drawRoundedRect(QRectF(14, 6, 56, 76), 6, 6);

    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (int i = 0; i < 3; ++i) {
        p.drawRoundedRect(QRectF(22, 18 + i * 14, 8, 8), 2, 2);
        p.drawRoundedRect(QRectF(34, 20 + i * 14, 28, 4), 2, 2);
    }
    p.drawRoundedRect(QRectF(22, 62, 24, 8), 3, 3);

    p.setBrush(accent);
    p.setPen(QPen(Qt::white, 3));
    p.drawEllipse(QRectF(52, 52, 38, 38));
    QPainterPath tick;
    tick.moveTo(61, 71);
    tick.lineTo(68, 78);
    tick.lineTo(81, 63);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return pixmap;
}
