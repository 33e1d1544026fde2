#pragma once

#include <QString>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>

// While it lives, a write that would make any file larger than `bytes` fails the way it does
// on a full disk (EFBIG; the signal that would end the process is ignored). Needs no root.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    TFileSizeLimit(const TFileSizeLimit &) = delete;
    TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;

    bool active() const { return m_active; }
    // The system's text for the failure, as the program reports it.
    static QString reason() { return qt_error_string(EFBIG); }

private:
    struct rlimit m_saved
    {
    };
    void (*m_handler)(int) = nullptr;
    bool m_active = false;
};
