#include "PageBuffer.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace PageBuffer {

void reserve(QString &text, qsizetype chars)
{
    if (text.capacity() >= chars)
        return;
    text.reserve(chars);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr quintptr huge = quintptr(2) << 20;
    const quintptr bytes = quintptr(text.capacity()) * sizeof(QChar);
    if (bytes < 2 * huge)
        return;
    // Only whole huge pages inside the buffer; the advice is a hint and may be ignored.
    const auto begin = reinterpret_cast<quintptr>(text.data());
    const quintptr from = (begin + huge - 1) & ~(huge - 1);
    const quintptr to = (begin + bytes) & ~(huge - 1);
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#endif
}

void reserveForAll(QString &text, int done, int total)
{
    if (done > 0 && done == std::min(total, 8) && total > done)
        reserve(text, text.size() / done * total * 5 / 4 + 1024);
}

void keepFreedMemory()
{
#if defined(__GLIBC__)
    // Blocks up to this size come from the heap instead of fresh mappings, and freed memory is
    // given back to the system only beyond it. Older glibc caps the threshold at 32 MiB.
    constexpr int limit = 256 << 20;
    if (mallopt(M_MMAP_THRESHOLD, limit) == 0)
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, limit);
#endif
}

} // namespace PageBuffer
