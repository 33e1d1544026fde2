#pragma once

#include <QString>

// Large page texts: room made once, and on Linux backed by huge pages where the kernel
// allows it on request, so that filling megabytes of text does not stall on a page fault
// for every 4 KiB.
namespace PageBuffer {

void reserve(QString &text, qsizetype chars);

} // namespace PageBuffer
