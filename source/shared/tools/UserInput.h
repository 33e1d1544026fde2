#pragma once

#include <QtGlobal>

class QWidget;

// Sets up the entry controls of a form (a dialog or the main window) so that they never change
// what the user typed or loaded:
// - single-line edits hold what they show: a line break that comes in with a paste, a drop or
//   an input method becomes one blank (CR LF, LF and CR alike), while a text the program sets,
//   as one read from a file, stays as it is;
// - single-line edits take up to TextLimit::kMaxLineLength characters, the most a project file
//   may hold in one such text (Qt's own limit of 32767 would cut a longer text that was loaded):
//   typing stops there, and a paste or drop that would pass it is refused whole, the user told
//   how much fits; memos (TMemo) do the same at their own limit;
// - editable drop-downs offer their items in a pop-up list but never complete the typed text
//   inline, never add it to their list and never swap it for an item that differs in case;
// - drop-downs and number boxes change by the mouse wheel only once they have the focus; over
//   one that has not, the wheel scrolls the page around it.
// Call it once, after the form's controls are made (and a validator an edit has of its own is
// set) and before values are shown in them.
void PrepareUserInput(QWidget *form);

// Tells the user, once the current event is handled, that what they pasted or dropped into
// `input` does not fit: it holds at most `limit` characters and has room for `room` more.
void ReportTooLong(QWidget *input, qsizetype limit, qsizetype room);
