#pragma once

class QLineEdit;
class QString;

// The single-line edit of a choice list ("Werte", a selection's entries). A list may be longer
// than the edit can show (EditReach): the edit then could neither show nor reach its end, and
// what the user typed at End would go in somewhere in the middle. Such a list is shown
// read-only, and its dialog says so once it is on screen; a list that a paste or a key makes
// that long turns read-only at once, with a word, and Ctrl+Z takes the change back.
namespace ChoiceListEdit {

// Makes `edit` a choice list's edit, called once as its dialog is made. The messages name it by
// its `label` and say where a shortened copy can go (`newPlace`, "ein neues Feld").
void watch(QLineEdit *edit, const QString &label, const QString &newPlace);

// Shows `list` in the watched `edit`, read-only when the edit cannot show it to its end; then
// the dialog tells the user so right after it is shown, and a paste into it says why it is not
// taken. A list the edit shows whole takes input again.
void load(QLineEdit *edit, const QString &list);

// The watched `edit` takes input again, for a new list; what load() had to tell is no longer told.
void takesInput(QLineEdit *edit);

} // namespace ChoiceListEdit
