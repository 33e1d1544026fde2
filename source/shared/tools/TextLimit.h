#pragma once

#include <QString>
#include <QStringView>

// How long one text of a project may be. A single-line edit lays out its whole text whenever it
// is set or drawn, so a single-line text is bounded far below a memo, which lays out only the
// lines in sight. Project files with a longer text are refused and the edits take no more, so
// whatever is saved opens again.
namespace TextLimit {

// Characters (UTF-16 code units, as a single-line edit counts them) in a single-line text.
constexpr qsizetype kMaxLineLength = 100000;

// Characters in a memo's text, counted as memoLength() counts them. A choice list (the entries
// of a radio group, a drop-down or a selection option) may be as long, counted as its
// single-line edit counts it: projects hold drop-downs of thousands of entries.
constexpr qsizetype kMaxMemoLength = 10000000;

// The characters a memo shows for `text`: a line break (CR LF, LF or CR) counts as one, as
// it makes one paragraph break in the memo.
inline qsizetype memoLength(QStringView text)
{
    return text.size() - text.count(QStringView(u"\r\n"));
}

// A text within the limit takes at most four UTF-16 units in a file (a description's line
// break is "#br#"), so an element whose text is longer is refused as soon as it is read.
constexpr qsizetype kMaxFileUnits = 4 * kMaxMemoLength;

// The reason a file with a text longer than `limit` characters in `element` (empty: not known)
// is refused.
QString tooLongMessage(const QString &element, qsizetype limit);

// A line of a memo wrapped at word boundaries is laid out in time that grows with the square of
// its longest run without a place to break (Qt looks for the end of the run for every line it
// makes), so a memo whose text has a longer run than this wraps anywhere instead.
constexpr qsizetype kMaxWordWrapRun = 1000;

// Whether `text` has a run of more than kMaxWordWrapRun characters with no line-break
// opportunity, within one of its lines.
bool hasLongUnbreakableRun(QStringView text);

// A memo lays out the line typed in whole at every key, most of it shaping the glyphs (kerning,
// ligatures). A memo with a line longer than this lays out its text without the shaping a script
// can do without, and keeps the layout of a long line while it is typed in.
constexpr qsizetype kMaxShapedLine = 10000;

// Whether one of the lines of `text` (split at CR, LF and U+2029) is longer than `length`.
bool hasLineLongerThan(QStringView text, qsizetype length);

} // namespace TextLimit
