#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// The project's settings that the main window shows on its tabs, keyed by the control's
// objectName. Each holds the value of its control's kind; made with the design values.
class TSettingsValues
{
public:
    enum class Kind {
        Edit,     // one-line text
        Memo,     // multi-line text, lines separated by "\n"
        Spin,     // whole number shown as text
        Colour,   // six hex digits, no "#"
        ComboEdit,// editable text with suggestions
        Check,    // checked state
        List,     // drop-down list: selected item index, -1 for none
    };

    struct Definition
    {
        QString name;
        Kind kind;
        QString design;    // design text (Edit, Memo, Spin, Colour, ComboEdit)
        bool designChecked = false;
        int designIndex = -1;
        QStringList items; // List and ComboEdit suggestions
    };

    // Every setting control in project-file order.
    static const std::vector<Definition> &definitions();
    static const Definition *definition(const QString &name);

    TSettingsValues(); // design values

    // Access by name; an unknown name is a programming error (std::out_of_range).
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &value);
    bool checked(const QString &name) const;
    void setChecked(const QString &name, bool value);
    int index(const QString &name) const;
    void setIndex(const QString &name, int value);
    // Text of the selected item of a List, empty when none is selected.
    QString selectedItem(const QString &name) const;

    bool operator==(const TSettingsValues &) const = default;

private:
    struct Value
    {
        QString text;
        bool checked = false;
        int index = -1;
        bool operator==(const Value &) const = default;
    };
    Value &at(const QString &name);
    const Value &at(const QString &name) const;

    std::map<QString, Value> m_values;
};
