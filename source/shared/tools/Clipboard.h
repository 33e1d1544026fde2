#pragma once

#include <QString>

#include <functional>

// The system clipboard's plain-text entry, behind a handler a test can replace.
class TClipboard
{
public:
    TClipboard() = delete;

    static void setText(const QString &text);

    using Handler = std::function<void(const QString &text)>;
    // Replaces where texts go (a test records them); an empty handler restores the system
    // clipboard. Returns the previous handler.
    static Handler setHandler(Handler handler);
};
