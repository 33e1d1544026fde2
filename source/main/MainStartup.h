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

// The texts shown for the templates of a template file in the data folder: the text of each
// root child's `shownChild`, in file order. A file that cannot be read gives no entries.
QStringList templateNames(const QString &fileName, const QString &shownChild);

// The form-mailer addresses of "formmailers.xml" in the data folder. A file that cannot be
// read (or is read only in part) gives the addresses found until then.
QStringList formMailers();

} // namespace MainStartup
