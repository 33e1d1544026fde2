#pragma once

#include <QString>
#include <QStringView>

// Text conversions in one pass over the text. QString::replace with a replacement of another
// length moves the rest of the text for every batch of matches, which takes minutes on a memo
// of millions of lines.
namespace LineBreaks {

// Every line break of `text` (CR LF, a lone LF, a lone CR) replaced by `with`.
QString replaced(QStringView text, QStringView with);

// Every occurrence of `before` (not empty) replaced by `after`, scanning left to right.
QString replacedText(QStringView text, QStringView before, QStringView after);

} // namespace LineBreaks
