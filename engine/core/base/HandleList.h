/*
 * Stores members as handles in one vector, in which a dead or removed member is a slot that reads
 * as null. Removal only blanks slots, so the positions held by running walks stay valid. Compact
 * closes the gaps later, and only while no Iterator exists; it is tried by an Iterator that met a
 * gap and by Add at a size threshold.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/base/Handle.h"

namespace Orvane {

/// An ordered list that its members leave by dying, at no cost, and that may be changed while it is walked:
/// `for (T* member : list)` skips those removed meanwhile and does not reach those added.
template <class T>
class HandleList {
public:
    class Iterator {
    public:
        // The end is fixed here, which is why members added during the walk are not reached. An
        // index is kept because Add may reallocate the vector.
        explicit Iterator(const HandleList& list) : m_list(list), m_end(list.m_members.size()) {
            ++m_list.m_walks;
            SkipGone();
        }
        Iterator(const Iterator&) = delete;
        Iterator& operator=(const Iterator&) = delete;
        ~Iterator() {
            // The count must drop first, or Compact would still see this walk and do nothing.
            --m_list.m_walks;
            if (m_metGone) {
                m_list.Compact();
            }
        }

        T* operator*() const { return m_list.m_members[m_index]; }
        bool operator==(std::default_sentinel_t /*end*/) const { return m_index == m_end; }
        void operator++() {
            ++m_index;
            SkipGone();
        }

    private:
        void SkipGone() {
            for (; m_index < m_end && !m_list.m_members[m_index]; ++m_index) {
                m_metGone = true;
            }
        }

        const HandleList& m_list;
        size_t m_index = 0;
        size_t m_end;
        bool m_metGone = false;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    void Add(T* member) {
        // If nobody dies, the threshold goes 1, 3, 7, so compaction stays rare; during a walk it
        // is put off to a later Add.
        if (m_members.size() >= m_compactAt) {
            Compact();
        }
        m_members.emplace_back(member);
    }

    /// Removes every occurrence.
    void Remove(const T* member) {
        std::replace_if(
            m_members.begin(), m_members.end(), [member](const Handle<T>& each) { return each == member; }, nullptr);
    }

    void Clear() { std::fill(m_members.begin(), m_members.end(), nullptr); }

    bool Contains(const T* member) const {
        // A null argument would otherwise match a blank slot.
        return member && std::find(m_members.begin(), m_members.end(), member) != m_members.end();
    }

    /// Null for an empty list.
    T* Last() const {
        const auto last = std::find_if(m_members.rbegin(), m_members.rend(), [](T* each) { return each != nullptr; });
        return last == m_members.rend() ? nullptr : last->Get();
    }

private:
    void Compact() const {
        if (m_walks == 0) {
            std::erase(m_members, nullptr);
            m_compactAt = 2 * m_members.size() + 1;
        }
    }

    mutable std::vector<Handle<T>> m_members;
    mutable size_t m_compactAt = 1;
    mutable int m_walks = 0;
};

}  // namespace Orvane
