#pragma once

#include <memory>

namespace Orvane {

/// An object that a Handle, or a script, can refer to without owning it.
/// Derive virtually wherever a class may inherit it twice, as entities and listener interfaces do.
class Trackable {
public:
    /// The script value that stands for the object.
    class Peer {
    public:
        virtual void OnExpired() = 0;
        virtual void OnHoldChanged() = 0;

    protected:
        ~Peer() = default;
    };

    Trackable() = default;
    /// A copy is another object: handles stay with the one they were taken from.
    Trackable(const Trackable& /*other*/) {}
    Trackable& operator=(const Trackable& /*other*/) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Trackable() { Expire(); }

    /// Makes every handle read as null from now on, ahead of the destructors.
    void Expire();
    bool IsExpired() const { return m_expired; }

    Peer* GetPeer() const { return m_peer; }
    void SetPeer(Peer* peer) { m_peer = peer; }

private:
    template <class T>
    friend class Handle;

    std::weak_ptr<const void> Token() const;

    mutable std::shared_ptr<const void> m_token;
    Peer* m_peer = nullptr;
    bool m_expired = false;
};

}  // namespace Orvane
