#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/base/Pointer.h"

namespace Orvane {

template <class Node>
class CTreeRoot;

/// A node that knows its parent. The parent holds a count of it, so it never dies while it is listed.
template <class Node>
class CTreeLeave {
public:
    CTreeRoot<Node>* GetParent() const { return m_parent; }

private:
    friend class CTreeRoot<Node>;

    CTreeRoot<Node>* m_parent = nullptr;
};

/// A node that holds children in the order of their z.
template <class Node>
class CTreeRoot : public virtual CRefCounter {
public:
    using Children = std::vector<CPointer<Node>>;

    CTreeRoot() = default;
    ~CTreeRoot() override { RemoveChildren(); }

    /// Takes the child from its former parent.
    void AddChild(CPointer<Node> child) {
        if (CTreeRoot* former = child->GetParent()) {
            former->RemoveChild(child);
        }
        child->m_parent = this;
        m_children.push_back(std::move(child));
        SetNeedsSort();
    }

    void RemoveChild(Node* child) {
        if (child->GetParent() == this) {
            child->m_parent = nullptr;
            m_children.erase(std::find(m_children.begin(), m_children.end(), child));
        }
    }

    void RemoveChildren() {
        for (const CPointer<Node>& child : std::exchange(m_children, {})) {
            child->m_parent = nullptr;
        }
    }

    /// A copy, which keeps the children alive and in place while a walk changes the tree.
    Children GetChildren() const { return m_children; }

    void SetNeedsSort() { m_needsSort = true; }

    void SortChildren() {
        if (std::exchange(m_needsSort, false)) {
            std::stable_sort(m_children.begin(), m_children.end(),
                             [](const Node* a, const Node* b) { return a->GetZ() < b->GetZ(); });
        }
    }

private:
    Children m_children;
    bool m_needsSort = false;
};

template <class Node>
class CTreeBranch : public CTreeRoot<Node>, public CTreeLeave<Node> {};

}  // namespace Orvane
