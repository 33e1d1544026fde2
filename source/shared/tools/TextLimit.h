#pragma once

#include <QString>
#include <QStringView>

// How long one text of a project may be. A single-line edit lays out its whole text whenever it
// is set or drawn, and a memo wraps an unbroken line in time that grows with the square of its
// length, so a text far longer than any real one stalls the window that shows it. Project files
// with a longer text are refused and the edits take no more, so whatever is saved opens again.
namespace TextLimit {

// Characters (UTF-16 code units, as a single-line edit counts them) in one text.
constexpr qsizetype kMaxLength = 100000;

// The characters a memo shows for `text`: a line break (CR LF, LF or CR) counts as one, as
// it makes one paragraph break in the memo.
inline qsizetype memoLength(QStringView text)
{
    return text.size() - text.count(QStringView(u"\r\n"));
}

// A text within the limit takes at most four UTF-16 units in a file (a description's line
// break is "#br#"), so an element whose text is longer is refused as soon as it is read.
constexpr qsizetype kMaxFileUnits = 4 * kMaxLength;

// The reason a file with a longer text in `element` (empty: not known) is refused.
QString tooLongMessage(const QString &element);

} // namespace TextLimit
