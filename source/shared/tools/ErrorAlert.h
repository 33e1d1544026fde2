#pragma once

#include <QString>

#include <exception>
#include <optional>

// Thrown to stop a command silently: the error alert never shows it.
class TAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "Abort"; }
};

namespace ErrorAlert {

// "." appended when the last character's code is above that of "."; an empty text stays empty.
QString withFinalDot(const QString &message);

// The text of the error alert for an exception that reached the event loop: the message of
// the innermost nested exception (the outer one's own when that is empty), with the "." rule.
// No text for TAbort.
std::optional<QString> text(std::exception_ptr error);

} // namespace ErrorAlert
