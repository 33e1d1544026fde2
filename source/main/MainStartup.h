#pragma once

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

} // namespace MainStartup
