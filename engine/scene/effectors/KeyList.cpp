#include "engine/scene/effectors/KeyList.h"

#include <algorithm>
#include <cmath>

namespace QuorFramework {

bool KeyList::Has(float time) const {
    return !std::isnan(time) && m_times.contains(time);
}

void KeyList::Set(float time, float value) {
    if (std::isnan(time)) {
        return;
    }
    Erase(time);
    m_keys.push_back({time, value});
    m_times.insert(time);
}

void KeyList::Erase(float time) {
    if (Has(time)) {
        m_keys.erase(std::ranges::find(m_keys, time, &Key::time));
        m_times.erase(time);
    }
}

void KeyList::Arrange() {
    std::ranges::sort(m_keys, {}, &Key::time);
    auto start = std::ranges::lower_bound(m_keys, 0.0F, {}, &Key::time);
    if (start == m_keys.begin() || start == m_keys.end()) {
        return;
    }
    if (start->time > 0) {
        const Key after = *start--;
        *start = {0, Interpolate(*start, after, 0)};
    }
    m_keys.erase(m_keys.begin(), start);
    m_times.erase(m_times.begin(), m_times.insert(0).first);
}

}  // namespace QuorFramework
