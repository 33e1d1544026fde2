#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The data files the main window prepares and reads at start-up.
namespace MainStartup {

// Creates the data folder when missing; false when it cannot be made.
bool ensureDataFolder();

// Copies `name` from the application folder into the data folder when it is missing there;
// an existing copy is never overwritten. Empty when the copy is there, else a sentence naming
// the file and the reason the copy failed.
QString copyWhenMissing(const QString &name);

// Tells the user in one message about the copies the start-up could not make (nothing when
// there are none).
void reportFailedCopies(const QStringList &failures);

// A data file that is there but cannot be used.
struct TDataFileProblem
{
    QString path;
    QString problem; // a sentence naming the file and saying what is wrong
};
using TDataFileProblems = QList<TDataFileProblem>;

// Notes `problem` (as the data-file readers give it, empty for none) of the file at `path`.
void note(TDataFileProblems *problems, const QString &path, const QString &problem);

// The form-mailer addresses of "formmailers.xml" in the data folder. A file that cannot be
// read gives none; it is noted in `problems` when given.
QStringList formMailers(TDataFileProblems *problems = nullptr);

// Tells the user in one message about the data files the start-up found unusable (nothing
// when there are none); the files are left as they are.
void reportUnusableDataFiles(const TDataFileProblems &problems);

} // namespace MainStartup
