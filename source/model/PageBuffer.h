#pragma once

#include <QString>

// Large page texts: room made once, and on Linux backed by huge pages where the kernel
// allows it on request, so that filling megabytes of text does not stall on a page fault
// for every 4 KiB.
namespace PageBuffer {

void reserve(QString &text, qsizetype chars);

// Per-article texts are alike in size: once the first few of `total` are in `text` (`done`
// of them), make room for all of them, so a large project's text is allocated once instead
// of being copied as it grows.
void reserveForAll(QString &text, int done, int total);

// Page texts of megabytes are made on every visit of the "HTML-Code" tab: their memory stays
// with the program when they are freed, so the next page is written into memory already
// touched (with glibc; elsewhere nothing changes). Called once at start-up.
void keepFreedMemory();

} // namespace PageBuffer
