#pragma once

#include <memory>
#include <string>

namespace Orvane {

/// A web address that falls due after some playing time, which is counted across runs during the last 30 days before
/// an end date. Outside those days it is due at once. Without an address or a readable date it is never due.
class CExternalLink {
public:
    CExternalLink(const std::string& keyName, std::string address, const std::string& endDate);
    CExternalLink(const CExternalLink&) = delete;
    CExternalLink& operator=(const CExternalLink&) = delete;
    ~CExternalLink();

    void Update(float dt);
    bool IsDue() const { return m_counting && m_timeToLive == 0; }

    const std::string& GetAddress() const { return m_address; }

private:
    void StoreTimeToLive();

    std::string m_address;
    std::string m_keyPath;
    float m_timeToLive = 0;
    bool m_counting = false;
    bool m_updated = false;
};

/// An empty address stands for the one in the link file. Dates read as 2011-Apr-14 or 2011-04-14.
std::shared_ptr<CExternalLink> OpenExternalLink(const std::string& keyName, const std::string& address,
                                                const std::string& endDate);

void LaunchExternalLink(const CExternalLink& link);

}  // namespace Orvane
