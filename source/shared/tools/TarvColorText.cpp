#include "TarvColorText.h"

#include "ColorButton.h"
#include "TarvRGBToHtml.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// The width a line edit needs to show six hex digits of its font, as Qt's own hint counts it
// (a margin of 2 on each side and the cursor).
int sixDigitWidth(const QLineEdit *edit)
{
    const QFontMetrics fm = edit->fontMetrics();
    int digit = 0;
    for (const QChar c : QStringLiteral("0123456789ABCDEF"))
        digit = std::max(digit, fm.horizontalAdvance(c));
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QSize text(6 * digit + 2 * 2 + 1, fm.height());
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width();
}

} // namespace

TTarvColorText::TTarvColorText(QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_box(new TColorButton(this))
{
    // A frame: the form's Tab walk does not enter it.
    setProperty("isFrame", true);
    m_edit->setObjectName(QStringLiteral("ColorText"));
    m_box->setObjectName(QStringLiteral("ComboBox"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // A colour code is never cut, however tight the form gets.
    m_edit->setMinimumWidth(sixDigitWidth(m_edit));
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_box);
    setFocusProxy(m_edit);

    connect(m_edit, &QLineEdit::editingFinished, this, &TTarvColorText::ColorTextChange);
    connect(m_box, &TColorButton::colorChanged, this, &TTarvColorText::ComboBoxChange);
}

TTarvColorText::~TTarvColorText()
{
    // Destroying the focused edit ends its editing; the slot must not run on a half-destroyed
    // frame.
    disconnect(m_edit, nullptr, this, nullptr);
    disconnect(m_box, nullptr, this, nullptr);
}

QString TTarvColorText::GetText() const
{
    return m_edit->text();
}

void TTarvColorText::SetText(const QString &text)
{
    m_edit->setText(text);
    ColorTextChange();
}

void TTarvColorText::ColorTextChange()
{
    // "#12ab34", as colours are written on the web, means the colour of its six digits.
    QString text = m_edit->text();
    if (text.size() == 7 && text.startsWith(QLatin1Char('#')))
        text.remove(0, 1);
    m_box->setColor(QColor::fromRgb(HtmlToRgb(text)));
}

void TTarvColorText::ComboBoxChange()
{
    const QString text = RgbToHtml(m_box->color().rgb());
    if (m_edit->text() != text)
        m_edit->setText(text);
    if (text != m_committed) {
        m_committed = text;
        Q_EMIT colorChanged(text);
    }
}
