#pragma once
// A full disk for the files this process writes.
#include <csignal>
#include <sys/resource.h>

/// While it lives, no file of this process grows past `bytes`: writes beyond fail as on a
/// full disk (other processes, the sandbox among them, are not limited).
class DiskFull {
public:
    explicit DiskFull(rlim_t bytes = 1024)
    {
        std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
        getrlimit(RLIMIT_FSIZE, &m_Before);
        rlimit limit = m_Before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskFull() { setrlimit(RLIMIT_FSIZE, &m_Before); }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit m_Before{};
};
