/*
 * Runs an open or save dialog set up through public fields or, when a test has queued a name,
 * answers it without a window. Every Execute, answered or shown, copies the object into g_last and
 * counts itself in g_executions, so tests can check what was offered; a queued name is used up by
 * one call.
 */
#include "FileDialog.h"

#include "ModalWindows.h"

#include <QFileDialog>

#include <optional>

namespace {
std::optional<QString> g_nextFileName;
std::optional<TFileDialog> g_last;
int g_executions = 0;
} // namespace

void TFileDialog::setNextFileName(const QString &path)
{
    g_nextFileName = path;
}

const TFileDialog *TFileDialog::lastExecuted()
{
    return g_last ? &*g_last : nullptr;
}

int TFileDialog::executions()
{
    return g_executions;
}

QStringList TFileDialog::nameFilters() const
{
    QStringList out;
    const QStringList parts = Filter.split(QLatin1Char('|'));
    // Filter alternates description and pattern, and a trailing description without a pattern is
    // dropped. Example: "HTML Datei (*.htm)|*.htm;*.html" gives "HTML Datei (*.htm *.html)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        QString pattern = parts.at(i + 1);
        // "*.*" means every file; on this system not every file name has a dot.
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
        const qsizetype paren = description.indexOf(QLatin1Char('('));
        if (paren >= 0)
            description = description.left(paren).trimmed();
        out << QStringLiteral("%1 (%2)").arg(description, pattern.replace(QLatin1Char(';'), QLatin1Char(' ')));
    }
    return out;
}

bool TFileDialog::Execute()
{
    g_last = *this;
    ++g_executions;
    if (g_nextFileName) {
        const QString path = *g_nextFileName;
        g_nextFileName.reset();
        if (path.isEmpty())
            return false;
        FileName = path;
        return true;
    }
    // When ModalWindows refuses the window, the dialog counts as cancelled and FileName keeps its
    // proposed value.
    if (!ModalWindows::mayOpen(
            QStringLiteral("%1 dialog offering \"%2\"")
                .arg(m_kind == Kind::Save ? QStringLiteral("save") : QStringLiteral("open"), FileName)))
        return false;

    QFileDialog dialog(m_owner);
    dialog.setAcceptMode(m_kind == Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(m_kind == Kind::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QString suffix = DefaultExt;
    // Qt takes the suffix without "*.", so "*.kmo" becomes "kmo".
    if (suffix.startsWith(QLatin1String("*.")))
        suffix.remove(0, 2);
    dialog.setDefaultSuffix(suffix);
    dialog.setNameFilters(nameFilters());
    if (!InitialDir.isEmpty())
        dialog.setDirectory(InitialDir);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().constFirst();
    return true;
}
