#pragma once

class QWidget;

// Sets up the entry controls of a form (a dialog or the main window) so that they never change
// what the user typed or loaded:
// - single-line edits and memos take up to TextLimit::kMaxLength characters, the most a project
//   file may hold in one text (Qt's own limit of 32767 would cut a longer text that was loaded);
//   a memo takes back a paste that would pass it whole;
// - editable drop-downs offer their items in a pop-up list but never complete the typed text
//   inline, never add it to their list and never swap it for an item that differs in case;
// - drop-downs and number boxes change by the mouse wheel only once they have the focus; over
//   one that has not, the wheel scrolls the page around it.
// Call it once, after the form's controls are made and before values are shown in them.
void PrepareUserInput(QWidget *form);
