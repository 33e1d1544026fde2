/*
 * Sends text to the system clipboard unless a handler set through setHandler takes it; that
 * handler is a single process-wide variable.
 */
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
TClipboard::Handler g_handler;
} // namespace

void TClipboard::setText(const QString &text)
{
    if (g_handler) {
        g_handler(text);
        return;
    }
    QGuiApplication::clipboard()->setText(text);
}

TClipboard::Handler TClipboard::setHandler(Handler handler)
{
    Handler previous = std::move(g_handler);
    g_handler = std::move(handler);
    return previous;
}
