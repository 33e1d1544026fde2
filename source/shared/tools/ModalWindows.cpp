/*
 * File-wide state: the refusal and a count of live TAllowed objects. mayOpen allows a window while
 * no refusal is set or that count is above zero.
 */
#include "ModalWindows.h"

#include <utility>

namespace ModalWindows {

namespace {
Refusal g_refusal;
int g_allowed = 0;
} // namespace

Refusal refuseWith(Refusal refusal)
{
    return std::exchange(g_refusal, std::move(refusal));
}

bool mayOpen(const QString &what)
{
    if (!g_refusal || g_allowed > 0)
        return true;
    g_refusal(what);
    return false;
}

TAllowed::TAllowed()
{
    ++g_allowed;
}

TAllowed::~TAllowed()
{
    --g_allowed;
}

} // namespace ModalWindows
