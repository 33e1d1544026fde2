#pragma once

class QWidget;

// Sets up the entry controls of a form (a dialog or the main window) so that they never change
// what the user typed or loaded:
// - single-line edits take a value of any length (Qt cuts at 32767 characters by default);
// - editable drop-downs offer their items in a pop-up list but never complete the typed text
//   inline, never add it to their list and never swap it for an item that differs in case;
// - drop-downs and number boxes change by the mouse wheel only once they have the focus; over
//   one that has not, the wheel scrolls the page around it.
// Call it once, after the form's controls are made and before values are shown in them.
void PrepareUserInput(QWidget *form);
