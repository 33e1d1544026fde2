#pragma once

#include "GenContext.h"

#include <QString>
#include <QStringList>

#include <memory>

class TArtikelField;
class TXmlElement;

// An option of an article: a free text, a selection, or a selection with surcharges.
// ⟦i⟧ = fieldNo (article index), ⟦j⟧ = optNo (option index); the control is "b_opt⟦i⟧_⟦j⟧".
class TOptionField
{
public:
    TOptionField() = default;
    virtual ~TOptionField();

    // Label and control as they stand inside the article's description cell.
    virtual QString generateHTML(bool css, int fieldNo, int optNo, const TArtikelField &artikel,
                                 const TGenContext &ctx) const = 0;
    // Server-side variant of generateHTML: the control shows the submitted value again.
    virtual QString generatePHP(bool css, int fieldNo, int optNo, const TArtikelField &artikel,
                                const TGenContext &ctx) const = 0;
    // Server-side statements that take the submitted value into the control's variables.
    virtual QString generatePHPVar(int fieldNo, int optNo, const TGenContext &ctx) const = 0;
    // Page script function of a surcharge option ("Get_b_opt⟦i⟧_⟦j⟧_Price"); empty for others.
    // It adds each surcharge rounded to the currency's decimals, as the entry shows and sends it.
    virtual QString generateAdditionalPHPFunctions(int fieldNo, int optNo, const TGenContext &ctx) const;
    // Appends `beschriftung`, `defaultWert`, `typ` (and the kind's own children) to `node`.
    virtual void saveToXMLNode(TXmlElement &node) const;
    // Reads the option from the children of `node` (`typ` is not read). Throws TXmlError
    // when a value is missing or malformed; what was read stays.
    virtual void loadFromXMLNode(const TXmlElement &node);
    // "Input", "Select" or "Price".
    virtual QString typ() const = 0;

    // A new option of the kind named by `typ`, or nullptr for an unknown kind.
    static std::unique_ptr<TOptionField> createFromTyp(const QString &typ);

    QString beschriftung;
    QString defaultWert;

protected:
    // The label before and the line end after the control, by the article's layout.
    QString Frame(const TArtikelField &artikel, const QString &control) const;
    // Frame() of a server-side control: the label cannot open a PHP block.
    QString PhpFrame(const TArtikelField &artikel, const QString &control) const;
    static QString ControlName(int fieldNo, int optNo);
    // "<option <?php echo $b_opt⟦i⟧_⟦j⟧_⟦k⟧;?>": the start of server-side entry ⟦k⟧.
    static QString PhpOptionStart(int fieldNo, int optNo, qsizetype k);
    // Marks the entry among `values` that was submitted as "selected", the others as empty.
    static QString PhpSelectedVars(int fieldNo, int optNo, const QStringList &values);
};
