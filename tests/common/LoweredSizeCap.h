#pragma once

#include "shared/tools/SafeFile.h"

// While it lives, files of `kind` may be at most `bytes` large, for the reader and the writer
// alike, so a test reaches the cap without writing hundreds of megabytes.
class TLoweredSizeCap
{
public:
    TLoweredSizeCap(SafeFile::TCapped kind, qint64 bytes) : m_kind(kind) { SafeFile::setMaxSizeForTests(kind, bytes); }
    ~TLoweredSizeCap() { SafeFile::setMaxSizeForTests(m_kind, 0); }
    TLoweredSizeCap(const TLoweredSizeCap &) = delete;
    TLoweredSizeCap &operator=(const TLoweredSizeCap &) = delete;

private:
    SafeFile::TCapped m_kind;
};
