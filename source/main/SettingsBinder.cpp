/*
 * Ties each setting definition from TSettingsValues::definitions to the child widget whose
 * objectName is the setting's name, and copies values between them. The constructor binds every
 * definition, connecting the widget's change signal to store, except memos, which only mark their
 * value pending; TSettingsValues later pulls a memo's text through the source installed here,
 * which the destructor removes again. toControls writes every value into its widget with m_showing
 * set, so those writes are not stored back, then runs fromControls, so a value a widget adjusted
 * is stored as the widget shows it.
 */
#include "SettingsBinder.h"

#include "shared/tools/Memo.h"
#include "shared/tools/TarvColorText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>

#include <stdexcept>

using Kind = TSettingsValues::Kind;

TSettingsBinder::TSettingsBinder(QWidget *root, TSettingsValues *values, QObject *parent)
    : QObject(parent), m_values(values)
{
    for (const TSettingsValues::Definition &def : TSettingsValues::definitions()) {
        auto *w = root->findChild<QWidget *>(def.name);
        // A definition without its control throws, so a binder is never built with only some of
        // the settings bound.
        if (!w)
            throw std::logic_error("setting control missing: " + def.name.toStdString());
        m_bindings.push_back({&def, w});
        // bind's lambdas capture the Binding by value, so a later push_back that moves the vector
        // does not affect them.
        bind(m_bindings.back());
    }
    // The source captures this, which is why the destructor clears it.
    m_values->setPendingSource([this](const QString &name) { return memoText(name); });
}

TSettingsBinder::~TSettingsBinder()
{
    // Cleared so the values never call into a binder that is gone.
    m_values->setPendingSource({});
}

QString TSettingsBinder::memoText(const QString &name) const
{
    for (const Binding &b : m_bindings)
        if (b.def->name == name)
            return static_cast<const TMemo *>(b.widget)->text();
    // A name with no binding is a logic error and throws.
    throw std::logic_error("no memo for setting " + name.toStdString());
}

void TSettingsBinder::bind(const Binding &b)
{
    // Writes made by toControls emit the same signals; m_showing keeps them from being stored back
    // while the values are shown.
    auto changed = [this, b] {
        if (!m_showing)
            store(b);
    };
    switch (b.def->kind) {
    case Kind::Edit:
        connect(qobject_cast<QLineEdit *>(b.widget), &QLineEdit::textChanged, this, changed);
        break;
    case Kind::Colour:
        connect(qobject_cast<TTarvColorText *>(b.widget), &TTarvColorText::colorChanged, this, changed);
        break;
    case Kind::Memo:
        // Only marked: the whole text is read once the value is.
        connect(qobject_cast<TMemo *>(b.widget), &QPlainTextEdit::textChanged, this, [this, b] {
            if (!m_showing)
                m_values->markPending(b.def->name);
        });
        break;
    case Kind::Spin:
        connect(qobject_cast<QSpinBox *>(b.widget), &QSpinBox::valueChanged, this, changed);
        break;
    case Kind::ComboEdit:
        connect(qobject_cast<QComboBox *>(b.widget), &QComboBox::currentTextChanged, this, changed);
        break;
    case Kind::Check:
        connect(qobject_cast<QCheckBox *>(b.widget), &QCheckBox::toggled, this, changed);
        break;
    case Kind::List:
        // currentIndexChanged rather than a text signal, since a List value is kept as an index.
        connect(qobject_cast<QComboBox *>(b.widget), &QComboBox::currentIndexChanged, this, changed);
        break;
    }
}

void TSettingsBinder::store(const Binding &b)
{
    const QString &name = b.def->name;
    switch (b.def->kind) {
    case Kind::Edit:
        m_values->setText(name, static_cast<QLineEdit *>(b.widget)->text());
        break;
    case Kind::Colour:
        m_values->setText(name, static_cast<TTarvColorText *>(b.widget)->GetText());
        break;
    case Kind::Memo:
        m_values->setText(name, static_cast<TMemo *>(b.widget)->text());
        break;
    case Kind::Spin:
        // A spin value is kept as text, the number in decimal.
        m_values->setText(name, QString::number(static_cast<QSpinBox *>(b.widget)->value()));
        break;
    case Kind::ComboEdit:
        m_values->setText(name, static_cast<QComboBox *>(b.widget)->currentText());
        break;
    case Kind::Check:
        m_values->setChecked(name, static_cast<QCheckBox *>(b.widget)->isChecked());
        break;
    case Kind::List:
        m_values->setIndex(name, static_cast<QComboBox *>(b.widget)->currentIndex());
        break;
    }
}

void TSettingsBinder::show(const Binding &b)
{
    const QString &name = b.def->name;
    switch (b.def->kind) {
    case Kind::Edit:
        static_cast<QLineEdit *>(b.widget)->setText(m_values->text(name));
        break;
    case Kind::Colour:
        static_cast<TTarvColorText *>(b.widget)->SetText(m_values->text(name));
        break;
    case Kind::Memo:
        static_cast<TMemo *>(b.widget)->setText(m_values->text(name));
        break;
    case Kind::Spin: {
        auto *spin = static_cast<QSpinBox *>(b.widget);
        bool ok = false;
        // The text is trimmed before parsing: "  7 " shows 7, while "abc" or an empty text shows
        // 0.
        const int v = m_values->text(name).trimmed().toInt(&ok);
        spin->setValue(ok ? v : 0);
        break;
    }
    case Kind::ComboEdit: {
        auto *combo = static_cast<QComboBox *>(b.widget);
        // The current item is cleared before the edit text is set, so the combo shows the stored
        // text rather than a previously chosen item.
        combo->setCurrentIndex(-1);
        combo->setEditText(m_values->text(name));
        break;
    }
    case Kind::Check:
        static_cast<QCheckBox *>(b.widget)->setChecked(m_values->checked(name));
        break;
    case Kind::List: {
        auto *combo = static_cast<QComboBox *>(b.widget);
        const int i = m_values->index(name);
        // An index outside the list, such as 5 in a three-item list, or -1, leaves no item chosen;
        // the fromControls that follows then stores -1.
        combo->setCurrentIndex(i >= 0 && i < combo->count() ? i : -1);
        break;
    }
    }
}

void TSettingsBinder::toControls()
{
    m_showing = true;
    // If a widget throws, m_showing is reset before the exception goes on, so later edits are
    // stored again.
    try {
        for (const Binding &b : m_bindings)
            show(b);
    } catch (...) {
        m_showing = false;
        throw;
    }
    m_showing = false;
    // Reading every control back replaces values a control could not show, such as a spin text
    // that was no number, with what the control now shows.
    fromControls();
}

void TSettingsBinder::fromControls()
{
    // Memos are stored here with their whole text too, not only marked pending.
    for (const Binding &b : m_bindings)
        store(b);
}
