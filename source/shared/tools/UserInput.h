#pragma once

#include <QtGlobal>

class QString;
class QWidget;

// Sets up the entry controls of a form (a dialog or the main window) so that they never change
// what the user typed or loaded:
// - what comes into a single-line edit from outside (a paste by key, context menu or middle
//   button, also while a drop-down's completion list is open, a drop, an input method) is taken
//   in by the edit's rule where the user put it, as a step of its own to undo: a line break becomes one blank (CR LF,
//   LF and CR alike), except in the few edits where it means something (see the table in UserInput.cpp); a text the
//   program sets, as one read from a file, stays as it is, and undo and redo give back exactly what was there;
// - single-line edits take up to TextLimit::kMaxLineLength characters, the most a project file
//   may hold in one such text (a choice list as many as a memo): typing stops there, and a paste,
//   drop or input that would pass it is refused whole, the user told how much fits; memos (TMemo)
//   do the same at their own limit;
// - a paste or drop that an edit's own validator refuses (a field name) leaves the edit as it
//   was and tells the user which characters it holds (TInputRule); a typed character the
//   validator refuses is dropped silently, as Qt does;
// - editable drop-downs offer their items in a pop-up list but never complete the typed text
//   inline, never add it to their list and never swap it for an item that differs in case;
// - drop-downs and number boxes change by the mouse wheel only once they have the focus; over
//   one that has not, the wheel scrolls the page around it.
// Call it once, after the form's controls are made (and a validator an edit has of its own is
// set) and before values are shown in them.
void PrepareUserInput(QWidget *form);

// For a form whose edits follow what it edits (the option dialog edits a free text or a
// choice list): names that kind as the table names it (an option's typ()) and applies the
// rules again. Call it before the form's texts are set, as a shorter limit cuts a longer text.
void SetInputKind(QWidget *form, const QString &kind);

// Tells the user, once the current event is handled, that what they pasted or dropped into
// `input` does not fit: it holds at most `limit` characters and has room for `room` more.
void ReportTooLong(QWidget *input, qsizetype limit, qsizetype room);
