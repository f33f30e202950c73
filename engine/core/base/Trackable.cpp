/*
 * Ends an object's weak token and then tells its peer, once, as the peer pointer is cleared before
 * the call.
 */
#include "engine/core/base/Trackable.h"

#include <utility>

namespace Orvane {

void Trackable::Expire() {
    m_expired = true;
    m_token.reset();
    if (Peer* peer = std::exchange(m_peer, nullptr)) {
        peer->OnExpired();
    }
}

std::weak_ptr<const void> Trackable::Token() const {
    if (!m_token && !m_expired) {
        m_token = std::make_shared<char>();
    }
    return m_token;
}

}  // namespace Orvane
