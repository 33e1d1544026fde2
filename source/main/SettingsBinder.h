#pragma once

#include "model/ProjectSettings.h"

#include <QObject>

#include <vector>

class QWidget;

// Keeps the main window's setting controls and the project's settings one state: an edit in a
// control is written to the value at once (a memo's text when the value is next read, so a key
// costs the same in any length of text), and after a new project or a load the values are
// shown in the controls. Each control is found by its objectName, the setting's key.
class TSettingsBinder : public QObject
{
    Q_OBJECT
public:
    // `root` holds every setting control; `values` must outlive the binder.
    TSettingsBinder(QWidget *root, TSettingsValues *values, QObject *parent = nullptr);
    ~TSettingsBinder() override;

    // value -> control for every setting; a value the control cannot show (a spin box text that
    // is no number, a list index out of range) is replaced by what the control shows.
    void toControls();
    // control -> value for every setting.
    void fromControls();

private:
    struct Binding
    {
        const TSettingsValues::Definition *def;
        QWidget *widget;
    };
    void bind(const Binding &b);
    void store(const Binding &b);
    void show(const Binding &b);
    QString memoText(const QString &name) const;

    TSettingsValues *m_values;
    std::vector<Binding> m_bindings;
    bool m_showing = false;
};
