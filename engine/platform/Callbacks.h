#pragma once

#include <map>

#include "engine/platform/HGE.h"

namespace Platform {

/// The application's functions, by their state.
class Callbacks {
public:
    void Set(hgeFuncState state, hgeCallback callback) { m_callbacks[state] = std::move(callback); }

    hgeCallback Get(hgeFuncState state) const {
        const auto found = m_callbacks.find(state);
        return found == m_callbacks.end() ? nullptr : found->second;
    }

    /// Runs a copy, so a callback may replace itself.
    bool Call(hgeFuncState state, bool resultIfUnset = false) const {
        const hgeCallback callback = Get(state);
        return callback ? callback() : resultIfUnset;
    }

private:
    std::map<hgeFuncState, hgeCallback> m_callbacks;
};

}  // namespace Platform
