#pragma once

#include "GenContext.h"

#include <QString>

class TXmlElement;

// Base of every form field: what all kinds share, and the operations through which the
// page generator, the project file and the dialogs handle a field without knowing its kind.
// Generated text always uses CR LF line breaks.
class TFormField
{
public:
    TFormField() = default;
    virtual ~TFormField();

    // The field's row of the form table; bCSS adds class="field" to the controls.
    virtual QString GenCode(bool bCSS) const = 0;
    // The field's check block inside the page's chkFormular().
    virtual QString GenScript(const TGenContext &ctx) const = 0;
    // Script that restores the entry from its cookie (empty: nothing remembered).
    virtual QString GenSetCookieValues() const;
    // Script that stores the entry in its cookie (empty: nothing remembered).
    virtual QString GenSetCookie() const;
    // Appends the field's values to `itemNode`, `typ` first.
    virtual void SetXMLNode(TXmlElement &itemNode) const = 0;
    // Reads the field's values from the children of `itemNode`. Throws TXmlError (or
    // TXmlMissing) when a required value is missing or malformed; what was read stays.
    virtual void GetXMLNode(const TXmlElement &itemNode) = 0;
    // The class name written as `typ` ("TEinzField", ...).
    virtual QString typName() const = 0;

    QString Name;
    QString Beschriftung;
    QString BeschriftungNach;
    bool Pflicht = false;
    QString Meldung;
    bool Cookie = false;

protected:
    // The first two lines of every field row: label cell and the opening of the control cell.
    QString RowHead() const;
    // A whole row holding one <input> of the given type (text, password), its attributes always written.
    QString InputRow(const QString &type, const QString &value, const QString &size, const QString &maxLength,
                     bool bCSS, bool clearOnFocus) const;
    // The alert text, ready for a script string literal: Meldung, or key1 + " " +
    // Beschriftung + " " + key2 from lang.ini.
    QString CheckMessage(const TGenContext &ctx, const QString &key1, const QString &key2) const;
    // The not-empty check of text controls (focus and return false).
    QString EmptyCheck(const TGenContext &ctx) const;
    // Condition line "if(...)  {" followed by the common alert/focus/return tail.
    QString CheckWithTail(const QString &condition, const TGenContext &ctx) const;
    // `typ`, `name`, `beschriftung`, `beschriftungnach`: how most kinds begin their element.
    void WriteHead(TXmlElement &itemNode) const;
    // Reads `name`, `beschriftung` and the optional `beschriftungnach`.
    void ReadHead(const TXmlElement &itemNode);
    // Cookie scripts of a text control.
    QString TextCookieValues() const;
    QString TextCookie() const;
};
