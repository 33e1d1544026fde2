/*
 * Fills the page template with the parts built from the project: field rows, the chkFormular
 * script and article rows, optionally the captcha row, then the form-mailer address and hidden
 * error-page fields. GenCodeFromTemplate builds its three main parts first and records their
 * combined size in m_reserveHint. It then lets TCodeExport produce the template text and replaces
 * each marker in it. GenCode does the same with template.htm.
 */
#include "GenHTML.h"

#include "ArtikelField.h"
#include "FormField.h"
#include "GenContext.h"
#include "GenText.h"
#include "PageBuffer.h"
#include "Project.h"
#include "Scrambler.h"
#include "shared/tools/WebAddress.h"

using GenText::CRLF;

QString TGenHTML::GenCode()
{
    return GenCodeFromTemplate(QStringLiteral("template.htm"));
}

QString TGenHTML::GenCodeFromTemplate(const QString &templateFileName)
{
    const bool css = fieldCss();
    const TGenContext ctx = genContext();

    // Built before the inherited steps so that the page text is reserved once for everything.
    QString fields;
    // The function ends by returning true, so a page without mandatory fields passes every order
    // to the mailer.
    QString script = QStringLiteral("<script type=\"text/javascript\">") + CRLF + QStringLiteral("<!--") + CRLF +
                     QStringLiteral("function chkFormular()") + CRLF + QStringLiteral("{") + CRLF;
    for (const auto &f : m_project.ListField) {
        fields += f->GenCode(css) + CRLF;
        // A mandatory choice with nothing to choose gets no check: it would refuse every order.
        if (f->Pflicht && f->MandatoryCheckCanPass())
            script += f->GenScript(ctx) + CRLF;
    }
    script += QStringLiteral(" return(true); }//--></script>") + CRLF;
    QString rows;
    // The loop index i is passed on as the article's number.
    for (int i = 0; i < int(m_project.ListArtikel.size()); ++i) {
        m_project.ListArtikel[i]->appendHTMLField(rows, css, i, ctx);
        PageBuffer::reserveForAll(rows, i + 1, int(m_project.ListArtikel.size()));
    }
    // Set before the inherited step runs, so that step can use the size.
    m_reserveHint = fields.size() + script.size() + rows.size();

    QString text = TCodeExport::GenCodeFromTemplate(templateFileName);
    text.replace(QStringLiteral("<!-- FIELDS -->"), fields);
    text.replace(QStringLiteral("<!-- JSCRIPT -->"), script);
    text.replace(QStringLiteral("<!-- BESTELLFELDER -->"), rows);
    // Without chkCaptcha the captcha marker stays in the text.
    if (m_project.settings.checked(QStringLiteral("chkCaptcha")))
        text.replace(QStringLiteral("<!-- CAPTCHA -->"), GenerateCaptchaCode());
    // Only the double quotes of the form-mailer address are escaped.
    text.replace(QStringLiteral("<!-- FORMMAIL -->"),
                 GenText::htmlAttr(m_project.settings.text(QStringLiteral("cboFormMailer"))));
    text.replace(QStringLiteral("<!-- ERRORPAGES -->"), GenerateErrorPages());
    return text;
}

QString TGenHTML::GenerateCaptchaCode()
{
    const QString css = GenText::fieldClass(fieldCss());
    // The captcha image comes from the form mailer itself, asked with action=captcha and this
    // form's id.
    const QString image = GenText::htmlAttr(m_project.settings.text(QStringLiteral("cboFormMailer"))) +
                          QStringLiteral("?action=captcha&id=") + strFormID;
    // The edtCaptchaText1 text goes in without escaping, so it may hold markup; the input takes at
    // most 5 characters.
    const QString lines[] = {
        QStringLiteral("<tr>"),
        QStringLiteral("  <td class=\"my\" align=\"right\" valign=\"middle\"><p class=\"my\">") +
            m_project.settings.text(QStringLiteral("edtCaptchaText1")) + QStringLiteral("</p></td>"),
        QStringLiteral("  <td class=\"my\" valign=\"middle\">"),
        QStringLiteral(" <table width=\"100%\"  border=\"0\" cellspacing=\"0\" cellpadding=\"00\">"),
        QStringLiteral("<tr valign=\"middle\">"),
        QStringLiteral(" <td width=\"20%\"><input type=\"text\" name=\"captcha_input\" size=\"10\" maxlength=\"5\"") +
            css + QStringLiteral("></td>"),
        QStringLiteral(" <td width=\"80%\">&nbsp;<img src=\"") + image +
            QStringLiteral("\" border=\"1\" alt=\"captcha\"></td>"),
        QStringLiteral("</tr>"),
        QStringLiteral("</table>"),
        QStringLiteral("</td>"),
        QStringLiteral("</tr>"),
    };
    QString out;
    for (const QString &l : lines)
        out += l + CRLF;
    return out;
}

QString TGenHTML::GenerateErrorPages() const
{
    const TErrorPages &e = m_project.ExtSettings.ErrorPages;
    // Each non-empty address becomes one hidden input named after its key, in this order; empty
    // ones are left out.
    const std::pair<const char *, const QString *> pages[] = {
        {"settings_error_iplock", &e.IPErrorPage},
        {"settings_error_fileerror", &e.FileErrorPage},
        {"settings_error_captcha", &e.CaptchaErrorPage},
    };
    // As ASCII URIs, the form mailer redirects to the address typed on any page and server.
    QString out;
    for (const auto &[name, address] : pages)
        if (!address->isEmpty())
            out += QStringLiteral("  <input type=\"hidden\" name=\"") + QLatin1String(name) +
                   QStringLiteral("\" value=\"") + Scrambler::Base64(WebAddress::asciiUri(*address)) +
                   QStringLiteral("\">") + CRLF;
    return out;
}
