#pragma once

namespace QuorFramework {

/// Counts the objects that are alive, for the log at shutdown.
class CCountBase {
public:
    CCountBase() { ++s_count; }
    CCountBase(const CCountBase&) = delete;
    CCountBase& operator=(const CCountBase&) = delete;
    virtual ~CCountBase() { --s_count; }

    static int GetLiveCount() { return s_count; }

private:
    static inline int s_count = 0;
};

}  // namespace QuorFramework
