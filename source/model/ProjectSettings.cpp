/*
 * Holds the table of setting controls and the value kept for each of them. The table is built
 * once, in project-file order, from helpers that fill in the kind, design value and items, and the
 * constructor seeds one map entry per definition with those design values. A text may lag behind
 * its control: markPending flags it, and the next read, copy, assignment or comparison pulls it
 * from the pending source.
 */
#include "ProjectSettings.h"

#include <stdexcept>
#include <utility>

namespace {

using Kind = TSettingsValues::Kind;
using Def = TSettingsValues::Definition;

QStringList fontItems()
{
    return {QStringLiteral("Arial,Helvetica,Geneva"), QStringLiteral("Verdana,Arial,Geneva"),
            QStringLiteral("Comic Sans MS,Sans Serif,Geneva"), QStringLiteral("Times New Roman,Serif"),
            QStringLiteral("Trebuchet MS,Verdana,Geneva")};
}

QStringList borderItems()
{
    return {QStringLiteral("dotted"), QStringLiteral("dashed"), QStringLiteral("solid"), QStringLiteral("groove"),
            QStringLiteral("double"), QStringLiteral("rigde"),  QStringLiteral("inset"), QStringLiteral("outset")};
}

QStringList unitItems()
{
    return {QStringLiteral("px"), QStringLiteral("pc"), QStringLiteral("in"), QStringLiteral("cm"),
            QStringLiteral("mm"), QStringLiteral("em"), QStringLiteral("ex")};
}

// Used only for text kinds, so the checked state and index stay at false and -1; items serve as
// ComboEdit suggestions.
Def text(const char *name, Kind kind, const QString &design = QString(), const QStringList &items = {})
{
    return Def {QString::fromLatin1(name), kind, design, false, -1, items};
}

Def check(const char *name, bool design)
{
    return Def {QString::fromLatin1(name), Kind::Check, QString(), design, -1, {}};
}

// The design index picks an entry of items, or is -1 for no selection, as cboMailFormat uses.
Def list(const char *name, int design, const QStringList &items)
{
    return Def {QString::fromLatin1(name), Kind::List, QString(), false, design, items};
}

// Default for every Colour setting: six hex digits without "#", as Kind::Colour expects.
const QString kWhite = QStringLiteral("FFFFFF");

std::vector<Def> buildDefinitions()
{
    return {
        text("edtFormTitel", Kind::Edit, QStringLiteral("Bestellformular")),
        text("cboFontHeader", Kind::ComboEdit, QString(), fontItems()),
        text("edtSizeHeader", Kind::Spin, QStringLiteral("14")),
        text("cboFontForm", Kind::ComboEdit, QString(), fontItems()),
        text("edtSizeForm", Kind::Spin, QStringLiteral("10")),
        text("memoEinleitung", Kind::Memo,
             QStringLiteral("Mit diesem Formular können Sie mit uns Kontakt \naufnehmen.")),
        text("memoTextEnde", Kind::Memo),
        text("edtBGPicture", Kind::Edit),
        text("edtTabWidth", Kind::Edit, QStringLiteral("500")),
        list("cboTabAusrichtung", 0, {QStringLiteral("zentriert"), QStringLiteral("rechts"), QStringLiteral("links")}),
        text("edtHGColor", Kind::Colour, kWhite),
        text("edtHeaderColor", Kind::Colour, kWhite),
        text("edtTextColor", Kind::Colour, kWhite),
        text("edtTabColor", Kind::Colour, kWhite),
        text("edtTabKopfColor", Kind::Colour, kWhite),
        text("edtErrorColor", Kind::Colour, kWhite),
        text("edtAnzahl", Kind::Edit, QStringLiteral("Anzahl")),
        text("edtBeschreibung", Kind::Edit, QStringLiteral("Beschreibung")),
        text("edtEinzelpreis", Kind::Edit, QStringLiteral("Einzelpreis")),
        text("edtGesamtpreis", Kind::Edit, QStringLiteral("Gesamtpreis")),
        text("edtMwstLabel", Kind::Edit, QStringLiteral("enthaltene MwSt.:")),
        text("edtGesamtLabel", Kind::Edit, QStringLiteral("Gesamt:")),
        text("edtEMail", Kind::Edit, QStringLiteral("bestellung@example.com")),
        text("edtEMail1", Kind::Edit),
        text("edtEMail2", Kind::Edit),
        check("cbCryptAddr", false),
        list("cboMailFormat", -1, {QStringLiteral("html"), QStringLiteral("plain")}),
        text("edtBetreff", Kind::Edit, QStringLiteral("Kontaktformular")),
        text("edtTitel", Kind::Edit, QStringLiteral("Kontaktformular")),
        text("edtDanke", Kind::Edit, QStringLiteral("https://www.example.com/danke.html")),
        check("chkAbsender", false),
        text("edtWaehrung", Kind::Edit, QStringLiteral("€")),
        check("checkboxRechnung", false),
        text("editMailRechnung", Kind::Edit),
        text("cboTarget", Kind::ComboEdit, QString(),
             {QStringLiteral("_self"), QStringLiteral("_blank"), QStringLiteral("_top"), QStringLiteral("_parent")}),
        text("edtFtpServer", Kind::Edit),
        text("edtPort", Kind::Edit, QStringLiteral("21")),
        text("edtUsername", Kind::Edit),
        text("edtPasswort", Kind::Edit),
        text("edtFolder", Kind::Edit),
        text("edtDateiname", Kind::Edit),
        check("chkPassiv", false),
        list("cboUploadFormat", 0, {QStringLiteral("HTML"), QStringLiteral("PHP")}),
        check("chkCaptcha", false),
        text("edtCaptchaText1", Kind::Edit, QStringLiteral("Spam-Schutz")),
        text("memoMailtext", Kind::Memo),
        text("cboFormMailer", Kind::ComboEdit),
        check("cboStandardButton", true),
        text("edtHintergrundButton", Kind::Colour, kWhite),
        text("edtFarbeButton", Kind::Colour, kWhite),
        text("cboRahmenButton", Kind::ComboEdit, QString(), borderItems()),
        text("edtStaerkeButton", Kind::Spin, QStringLiteral("1")),
        text("cboStaerkeRahmen", Kind::ComboEdit, QString(), unitItems()),
        text("edtSendenButton", Kind::Edit, QStringLiteral("Absenden")),
        text("edtCancelButton", Kind::Edit, QStringLiteral("Zurücksetzen")),
        text("edtPrint", Kind::Edit, QStringLiteral("Drucken")),
        check("chkPrintButton", false),
        check("cboStandardFeld", true),
        text("edtHGFormField", Kind::Colour, kWhite),
        text("edtColorFormField", Kind::Colour, kWhite),
        text("edtRahmenFormField", Kind::ComboEdit, QString(), borderItems()),
        text("edtStaerkeFormField", Kind::Spin, QStringLiteral("1")),
        text("cboRahmenFormField", Kind::ComboEdit, QString(), unitItems()),
        text("cboFontFormField", Kind::ComboEdit, QString(), fontItems()),
        text("edtSizeFormField", Kind::Spin, QStringLiteral("12")),
        text("cboSchriftFormEinheit", Kind::ComboEdit, QString(), unitItems()),
    };
}

} // namespace

// Built on the first call and then shared, so the pointers and references handed out by
// definition() and this function stay valid for the rest of the run.
const std::vector<TSettingsValues::Definition> &TSettingsValues::definitions()
{
    static const std::vector<Definition> defs = buildDefinitions();
    return defs;
}

// A linear search by exact name; nullptr when no control has that name.
const TSettingsValues::Definition *TSettingsValues::definition(const QString &name)
{
    for (const Definition &d : definitions())
        if (d.name == name)
            return &d;
    return nullptr;
}

// Every definition gets an entry here, so at() throws only for names outside the table.
TSettingsValues::TSettingsValues()
{
    for (const Definition &d : definitions())
        m_values.emplace(d.name, Value {d.design, d.designChecked, d.designIndex});
}

// The other's pending texts are taken first so that the copy gets what was typed; m_source is not
// copied, and m_anyPending keeps its default of false, which matches the copied values because
// they are all up to date.
TSettingsValues::TSettingsValues(const TSettingsValues &other)
{
    other.takeAllPending();
    m_values = other.m_values;
}

// As with the copy, pending texts are taken before the map is moved, and the source stays with the
// other object.
TSettingsValues::TSettingsValues(TSettingsValues &&other)
{
    other.takeAllPending();
    m_values = std::move(other.m_values);
}

// Assignment replaces this object's values, pending marks included, with the other's up-to-date
// ones, so the flag is cleared; this object's own source stays set.
TSettingsValues &TSettingsValues::operator=(const TSettingsValues &other)
{
    other.takeAllPending();
    m_values = other.m_values;
    m_anyPending = false;
    return *this;
}

TSettingsValues &TSettingsValues::operator=(TSettingsValues &&other)
{
    other.takeAllPending();
    m_values = std::move(other.m_values);
    m_anyPending = false;
    return *this;
}

TSettingsValues::~TSettingsValues() = default;

// Without this take, texts marked under the old source would later be fetched from the new one,
// which may not hold them.
void TSettingsValues::setPendingSource(PendingSource source)
{
    // What was typed is taken while the source that holds it is still there.
    takeAllPending();
    m_source = std::move(source);
}

// With no source there is nowhere to fetch a newer text from, so the mark is dropped and the
// stored text stays.
void TSettingsValues::markPending(const QString &name)
{
    if (!m_source)
        return;
    at(name).pending = true;
    m_anyPending = true;
}

// Const because readers are const; it writes only the mutable text and pending fields. It is
// reached only for values marked pending, and markPending marks them only while a source is set.
void TSettingsValues::takePending(const QString &name, const Value &value) const
{
    value.text = m_source(name);
    value.pending = false;
}

// The flag skips the walk over every setting when nothing was marked, which spares that walk on
// each copy or comparison.
void TSettingsValues::takeAllPending() const
{
    if (!m_anyPending)
        return;
    for (const auto &[name, value] : m_values)
        if (value.pending)
            takePending(name, value);
    m_anyPending = false;
}

// Both sides are brought up to date first; Value comparison ignores the pending mark, so text,
// checked state and index decide.
bool TSettingsValues::operator==(const TSettingsValues &other) const
{
    takeAllPending();
    other.takeAllPending();
    return m_values == other.m_values;
}

// Both overloads throw std::out_of_range, with the name in the message, for a setting missing from
// the table.
TSettingsValues::Value &TSettingsValues::at(const QString &name)
{
    auto it = m_values.find(name);
    if (it == m_values.end())
        throw std::out_of_range("unknown setting " + name.toStdString());
    return it->second;
}

const TSettingsValues::Value &TSettingsValues::at(const QString &name) const
{
    auto it = m_values.find(name);
    if (it == m_values.end())
        throw std::out_of_range("unknown setting " + name.toStdString());
    return it->second;
}

// Only this one value is fetched; m_anyPending stays set, because other settings may still be
// pending.
QString TSettingsValues::text(const QString &name) const
{
    const Value &value = at(name);
    if (value.pending)
        takePending(name, value);
    return value.text;
}

// A direct set overrides a pending mark, so a later read does not replace this value with the
// source's text.
void TSettingsValues::setText(const QString &name, const QString &value)
{
    Value &v = at(name);
    v.text = value;
    v.pending = false;
}

bool TSettingsValues::checked(const QString &name) const
{
    return at(name).checked;
}
void TSettingsValues::setChecked(const QString &name, bool value)
{
    at(name).checked = value;
}
int TSettingsValues::index(const QString &name) const
{
    return at(name).index;
}
void TSettingsValues::setIndex(const QString &name, int value)
{
    at(name).index = value;
}

// For cboTabAusrichtung at its design index 0 this gives "zentriert"; an index of -1 or one at or
// past the end of the items gives empty text. An unknown name throws from index().
QString TSettingsValues::selectedItem(const QString &name) const
{
    const Definition *d = definition(name);
    const int i = index(name);
    if (!d || i < 0 || i >= d->items.size())
        return QString();
    return d->items.at(i);
}
