#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The data files the main window prepares and reads at start-up.
namespace MainStartup {

// Creates the data folder when missing; false when it cannot be made.
bool ensureDataFolder();

// Copies `name` from the application folder into the data folder when it is missing there;
// an existing copy is never overwritten. False when a needed copy failed.
bool copyWhenMissing(const QString &name);

// The form-mailer addresses of "formmailers.xml" in the data folder. A file that cannot be
// read gives none.
QStringList formMailers();

struct TDataFileProblem
{
    QString path;
    QString problem; // a sentence naming the file and saying what is wrong
};

// The template files and the form-mailer list in the data folder that are there but cannot be
// used; a missing file is none of them.
QList<TDataFileProblem> dataFileProblems();

// Tells the user once about unusable data files (nothing when there are none); the files are
// left as they are.
void reportUnusableDataFiles();

} // namespace MainStartup
