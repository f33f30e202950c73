#include "tests/support/FullDisk.h"

#include <stdexcept>

namespace Testing {

// Without a handler the signal that comes with the failed write would end the test.
FullDisk::FullDisk(rlim_t mostBytes) : m_signalHandler(signal(SIGXFSZ, SIG_IGN)) {
    if (getrlimit(RLIMIT_FSIZE, &m_limit) != 0) {
        throw std::runtime_error("the limit on the size of files cannot be read");
    }
    const rlimit small{.rlim_cur = mostBytes, .rlim_max = m_limit.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) {
        throw std::runtime_error("the limit on the size of files cannot be set");
    }
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_limit);
    signal(SIGXFSZ, m_signalHandler);
}

}  // namespace Testing
