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
    // Whether some entry of the visitor can pass the field's mandatory check. A choice with
    // nothing to choose cannot: its check would refuse every order, so the page and the
    // server-side fragments leave it out and the field's dialog refuses such a field.
    virtual bool MandatoryCheckCanPass() const;
    // Script that restores the entry from its cookie (empty: nothing remembered).
    virtual QString GenSetCookieValues() const;
    // Script that stores the entry in its cookie (empty: nothing remembered).
    virtual QString GenSetCookie() const;
    // Server-side family: PHP fragments of a self-checking variant of the order page. Every
    // submitted value that a row shows again is echoed through htmlspecialchars.
    // The field's row with the submitted values and its error text.
    virtual QString GenCodePHP(bool bCSS) const = 0;
    // Statements that take the submitted value into the row's variables.
    virtual QString GenFormVarPHP() const = 0;
    // The server-side check: sets the field's error text and clears $bFormOK.
    virtual QString GenFormCheckPHP(const TGenContext &ctx) const = 0;
    // Empties the error variable of a mandatory field, so the row can always echo it.
    virtual QString GenErrorVarPHP(bool bCSS) const;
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
    // RowHead() of a server-side row: the label cannot open a PHP block.
    QString PhpRowHead() const;
    // Server-side names: "$err<Name>" and the like, and $_POST["<Name>"].
    QString PhpVariable(const QString &prefix) const;
    QString PhpPost() const;
    // "<?php echo $err<Name>;?>", and the same after "<br>" for a mandatory field (else empty).
    QString PhpErrorEcho() const;
    QString PhpErrorBreak() const;
    // `indent` + the line that sets the field's error text to `message` (already escaped for
    // a PHP string) in the project's error colour.
    QString PhpErrorLine(const TGenContext &ctx, const QString &indent, const QString &message) const;
    // Meldung, or key1 + " " + Beschriftung + " " + key2 from lang.ini, escaped for a PHP string.
    QString PhpMessage(const TGenContext &ctx, const QString &key1, const QString &key2) const;
    // The check of text kinds: reports the field when no text was sent or `failsWhen` (a PHP
    // condition on PhpPost()) holds.
    QString PhpTextCheck(const QString &failsWhen, const TGenContext &ctx) const;
    // The not-empty check of text controls.
    QString PhpEmptyCheck(const TGenContext &ctx) const;
    // Takes the submitted text, or `preset` when no text was sent.
    QString PhpTextVar(const QString &preset) const;
    // A whole server-side row holding one <input> of the given type (text, password).
    QString PhpInputRow(const QString &type, const QString &size, const QString &maxLength, bool bCSS,
                        bool clearOnFocus) const;
    // Cookie scripts of a text control.
    QString TextCookieValues() const;
    QString TextCookie() const;
};
