#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// A preconfigured open or save dialog. `Execute` shows it modally, unless a test has queued
// the answer with setNextFileName, and then `FileName` holds the chosen file.
class TFileDialog
{
public:
    enum class Kind { Open, Save };

    TFileDialog(Kind kind, QWidget *owner) : m_kind(kind), m_owner(owner) {}

    Kind kind() const { return m_kind; }
    QWidget *owner() const { return m_owner; }

    QString DefaultExt; // "*.kmo": applied as the suffix of a name typed without one
    QString Filter;     // "Beschreibung|*.x|Beschreibung|*.y"
    QString FileName;   // proposed name before, chosen path after Execute
    QString InitialDir; // empty: the dialog's own choice

    // True when the user chose a file.
    bool Execute();

    // The filter as Qt name filters: "HTML Datei (*.html)".
    QStringList nameFilters() const;

    // Test seam: the next Execute returns this path without a window; an empty path cancels.
    static void setNextFileName(const QString &path);
    // The dialog that was executed last (for tests that check what was offered).
    static const TFileDialog *lastExecuted();
    // How many dialogs were executed so far (for tests that check none was).
    static int executions();

private:
    Kind m_kind;
    QWidget *m_owner;
};
