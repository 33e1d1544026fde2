#pragma once

#include "CodeExportContext.h"

#include <QString>

class TProject;
struct TCalendarDesign;
struct TGenContext;

// Turns a project into the text of the order page by filling the placeholders of the page
// template in one fixed order. Each placeholder is replaced at every occurrence, case-
// sensitively; later steps see what earlier steps inserted; values go in unescaped.
class TCodeExport
{
public:
    explicit TCodeExport(const TProject &project, TCodeExportContext context = {});
    virtual ~TCodeExport();
    TCodeExport(const TCodeExport &) = delete;
    TCodeExport &operator=(const TCodeExport &) = delete;

    virtual QString GenCode() = 0;
    virtual QString GenerateCaptchaCode() = 0;
    // Reads the template from the resource folder (every line followed by CR LF) and fills
    // the settings, style, article, total and tax placeholders. Throws TFileError.
    virtual QString GenCodeFromTemplate(const QString &templateFileName);

    // The form id of the current run: empty before the first run, a new one for every run.
    QString strFormID;

    QString GenerateStyleSheet() const;
    QString GenerateJavaScriptForTextFields() const;
    QString GenerateSetCookieValues() const;
    QString GenerateSetCookies() const;
    QString GenerateFormID();
    QString CryptXOR(const QString &text) const;
    // Base64 of CryptXOR: the form of the hidden values that the form mailer unscrambles.
    QString Scrambled(const QString &text) const;
    bool CheckForSteuer() const;
    QString GenArtikelInfos() const;
    QString GenerateJavaScriptForArticle() const;
    QString GenerateAddional() const;
    QString GenerateJSGesamtKosten() const;
    QString GenerateJSSteuer() const;
    QString GenerateInsertSteuer() const;
    QString AddMwstField(QString page) const;

    // Fills "cal/cal.css" with a calendar design. Throws TFileError.
    static QString GenerateCalendarCSS(const TCalendarDesign &calDesign, const QString &resourceFolder = QString());

    quint8 scrambleKey() const { return m_key; }

protected:
    // The folder the templates are read from, with a trailing "/".
    QString resourceFolder() const;
    // Prices include the tax ("brutto" in any letter case); otherwise the tax is added to them.
    bool taxIncluded() const;
    // The flag handed to fields and articles: controls get class "field" unless the standard
    // field design is on.
    bool fieldCss() const;
    // What the field, article and option generators read: currency, numbers, texts.
    TGenContext genContext() const;

    const TProject &m_project;
    TCodeExportContext m_context;
    quint8 m_key = 0;
    // Room a subclass needs for its own inserts, reserved with the page text.
    qsizetype m_reserveHint = 0;
};
