#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Testing {

/// While it lives, a write that would make a file longer than the given size fails, as on a full disk. Even root
/// meets it, which is why tests use it rather than a read-only folder.
class FullDisk {
public:
    explicit FullDisk(rlim_t mostBytes);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit m_limit{};
    sighandler_t m_signalHandler;
};

}  // namespace Testing
