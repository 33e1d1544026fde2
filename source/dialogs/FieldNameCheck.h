#pragma once

#include <QFlags>
#include <QString>

class QLineEdit;
class TProject;

// The checks a field name goes through when a field dialog closes with OK. Every dialog that
// names a field (or an entry of a check-box group) uses them.
namespace FieldNameCheck {

enum Check {
    Empty = 0x1,     // "txtCalender0": the name is empty
    Duplicate = 0x2, // "txtCalender1": another field of the project carries the name
    Reserved = 0x4,  // the order page sends or reads a control of that name itself
};
Q_DECLARE_FLAGS(Checks, Check)
Q_DECLARE_OPERATORS_FOR_FLAGS(Checks)

// Runs the chosen checks on the text of `nameEdit` in the order above. Each failed check shows
// its message in a simple message box and puts the focus on `nameEdit`. The duplicate check
// asks the project's GetFieldNr (exact letter case; no project, no duplicate): a name whose
// last holder is the field at `feldNr` is the field's own. The reserved check runs only when no earlier one failed, so
// a name is refused with one message at most beyond the empty-name one. True when all passed.
bool check(QLineEdit *nameEdit, int feldNr, const TProject *project,
           Checks checks = Checks(Empty | Duplicate | Reserved));

// The message for a name the order page reserves for itself.
QString reservedMessage(const QString &name);

} // namespace FieldNameCheck
