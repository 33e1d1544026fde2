#pragma once

#include <QString>

class QPlainTextEdit;

// The text of a memo as the user gave it. QPlainTextEdit::toPlainText() turns no-break spaces
// into spaces and line separators or a lone CR into "\n"; these functions keep every character.
namespace MemoText {

// Shows `text` in `memo` and keeps it: while the memo is not edited, `text()` gives it back as
// it was. `lineBreak` is written between the lines of an edited text that had no line break.
void set(QPlainTextEdit *memo, const QString &text, const QString &lineBreak = QStringLiteral("\n"));

// The memo's text: the one set while unchanged; after an edit, its characters with the lines
// joined by the line break the set text used.
QString text(const QPlainTextEdit *memo);

} // namespace MemoText
