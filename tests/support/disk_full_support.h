#pragma once
// A full disk for the length of a scope, without a file system of its own: the process's
// file size limit (RLIMIT_FSIZE) makes every write past `bytes` into a regular file fail
// with EFBIG, as a write onto a full disk fails with ENOSPC. The signal that the kernel
// sends with it (SIGXFSZ) is ignored meanwhile, so the failure reaches the writer as an
// error. Pipes and terminals are not affected; when the test's output goes to a file,
// what is printed meanwhile is lost, and the output streams are made usable again after.

#include <csignal>
#include <cstdio>
#include <iostream>
#include <sys/resource.h>

class CDiskFullAfter
{
public:
    explicit CDiskFullAfter(rlim_t bytes)
    {
        std::cout.flush();
        std::fflush(stdout);
        std::fflush(stderr);
        m_PreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_Previous);
        rlimit limit = m_Previous;
        limit.rlim_cur = bytes;
        m_bActive = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~CDiskFullAfter()
    {
        setrlimit(RLIMIT_FSIZE, &m_Previous);
        std::signal(SIGXFSZ, m_PreviousHandler);
        std::cout.clear();
        std::cerr.clear();
        std::clearerr(stdout);
        std::clearerr(stderr);
    }
    CDiskFullAfter(const CDiskFullAfter&) = delete;
    CDiskFullAfter& operator=(const CDiskFullAfter&) = delete;
    // False when the limit could not be set (the test then proves nothing).
    bool Active() const { return m_bActive; }

private:
    rlimit m_Previous{};
    void (*m_PreviousHandler)(int) = SIG_DFL;
    bool m_bActive = false;
};
