#pragma once

#include <QString>

#include <functional>

// Whether a modal window may open and wait for the user. The program always may. A test
// program refuses them, so a question nobody answered fails its test at once instead of
// waiting for a click that never comes. The seams that open such windows (message boxes,
// file dialogs, TDialogRunner, the colour dialog) ask here first.
namespace ModalWindows {

// Told what would have opened (a dialog's title, a message's text).
using Refusal = std::function<void(const QString &what)>;

// From now on every modal window is refused and `refusal` is told; an empty one allows them
// again. Returns the refusal in place before.
Refusal refuseWith(Refusal refusal);

// True when the window may open. Otherwise the refusal has been told and the caller goes on
// as if the user had cancelled.
bool mayOpen(const QString &what);

// Lets modal windows open while it lives: a test that drives a real window from a timer.
class TAllowed
{
public:
    TAllowed();
    ~TAllowed();
    TAllowed(const TAllowed &) = delete;
    TAllowed &operator=(const TAllowed &) = delete;
};

} // namespace ModalWindows
