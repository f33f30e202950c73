#pragma once

#include <set>
#include <vector>

namespace QuorFramework {

/// The keys of one channel, in the order in which they were set until Arrange sorts them. No two share a time.
class KeyList {
public:
    struct Key {
        float time;
        float value;
    };

    /// The value at that time on the line through the two keys.
    static float Interpolate(Key from, Key to, float time) {
        return from.value + (time - from.time) * (to.value - from.value) / (to.time - from.time);
    }

    int Count() const { return static_cast<int>(m_keys.size()); }
    bool IsEmpty() const { return m_keys.empty(); }
    Key operator[](int index) const { return m_keys[index]; }
    Key First() const { return m_keys.front(); }
    Key Last() const { return m_keys.back(); }

    bool Has(float time) const;
    /// A time that is not a number is ignored.
    void Set(float time, float value);
    void Erase(float time);

    /// Sorts the keys, and cuts off what lies before time 0 unless that is all there is.
    void Arrange();

private:
    std::vector<Key> m_keys;
    std::set<float> m_times;  ///< Spares Set a search through the keys.
};

}  // namespace QuorFramework
