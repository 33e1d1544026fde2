#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

// The project's settings that the main window shows on its tabs, keyed by the control's
// objectName. Each holds the value of its control's kind; made with the design values.
class TSettingsValues
{
public:
    enum class Kind {
        Edit,      // one-line text
        Memo,      // multi-line text, lines separated by "\n"
        Spin,      // whole number shown as text
        Colour,    // six hex digits, no "#"
        ComboEdit, // editable text with suggestions
        Check,     // checked state
        List,      // drop-down list: selected item index, -1 for none
    };

    struct Definition
    {
        QString name;
        Kind kind;
        QString design; // design text (Edit, Memo, Spin, Colour, ComboEdit)
        bool designChecked = false;
        int designIndex = -1;
        QStringList items; // List and ComboEdit suggestions
    };

    // Every setting control in project-file order.
    static const std::vector<Definition> &definitions();
    static const Definition *definition(const QString &name);

    TSettingsValues(); // design values
    // A copy or an assigned value takes the values, never the source of pending texts, which
    // stays with the object it was given to.
    TSettingsValues(const TSettingsValues &other);
    TSettingsValues(TSettingsValues &&other);
    TSettingsValues &operator=(const TSettingsValues &other);
    TSettingsValues &operator=(TSettingsValues &&other);
    ~TSettingsValues();

    // Where the newest text of a setting can be kept while it is being typed: copying a memo's
    // whole text on every key would make typing slow in a long text. markPending(name) says the
    // text is newer there, and it is taken from `source` the first time it is read, copied or
    // compared, so every reader sees what was typed. A new source (or none) first takes what is
    // still pending from the old one, so nothing typed is lost.
    using PendingSource = std::function<QString(const QString &name)>;
    void setPendingSource(PendingSource source);
    void markPending(const QString &name);

    // Access by name; an unknown name is a programming error (std::out_of_range).
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &value);
    bool checked(const QString &name) const;
    void setChecked(const QString &name, bool value);
    int index(const QString &name) const;
    void setIndex(const QString &name, int value);
    // Text of the selected item of a List, empty when none is selected.
    QString selectedItem(const QString &name) const;

    bool operator==(const TSettingsValues &other) const;

private:
    struct Value
    {
        // Brought up to date by a read, which is const for its callers.
        mutable QString text;
        bool checked = false;
        int index = -1;
        mutable bool pending = false;
        bool operator==(const Value &other) const
        {
            return text == other.text && checked == other.checked && index == other.index;
        }
    };
    Value &at(const QString &name);
    const Value &at(const QString &name) const;
    void takePending(const QString &name, const Value &value) const;
    void takeAllPending() const;

    std::map<QString, Value> m_values;
    PendingSource m_source;
    mutable bool m_anyPending = false;
};
