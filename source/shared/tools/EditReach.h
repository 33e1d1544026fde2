#pragma once

#include <QtGlobal>

class QLineEdit;
class QString;

// How much of its text a single-line edit can show. Qt lays the text of a QLineEdit on one line
// of at most kMaxLineWidth pixels and leaves the rest off it: past that point the text is not
// drawn, End stops short of it, a click at the right edge puts the cursor in the middle of the
// text and what is typed there goes in where the user cannot see it.
namespace EditReach {

// The widest line Qt lays out (INT_MAX / 256: its fixed-point widths keep room to multiply).
constexpr qreal kMaxLineWidth = 8388607;

// How many characters from the start of `text` the edit shows in its own font (all of them
// when it shows the whole text). Measured character by character as the edit draws them,
// without kerning and with a tab as wide as a whole tab stop, and a hundredth of the line kept
// free for the shaping a script may add, so it does not promise more than the edit shows.
// Cheap on millions of characters: it stops where the line ends.
qsizetype shownLength(const QLineEdit *edit, const QString &text);

} // namespace EditReach
