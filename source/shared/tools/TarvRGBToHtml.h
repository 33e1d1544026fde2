#pragma once

#include <QString>
#include <QtGlobal>

// Converts between a colour value (0xAARRGGBB) and the six hex digits the page's style sheet
// uses (no "#"). Starts as opaque black.
class TTarvRGBToHTML
{
public:
    quint32 RGBColor() const { return m_rgb; }
    // Sets both; the alpha byte is ignored for the text.
    void SetRGBColor(quint32 value);

    const QString &HTMLColor() const { return m_html; }
    // Sets both when `text` is exactly six hex digits (letter case kept); otherwise nothing changes.
    void SetHTMLColor(const QString &text);

private:
    QString m_html = QStringLiteral("000000");
    quint32 m_rgb = 0xFF000000u;
};

// Six upper-case hex digits of red, green and blue.
QString RgbToHtml(quint32 color);
// Opaque colour of a six-hex-digit text; opaque black for anything else.
quint32 HtmlToRgb(const QString &text);
