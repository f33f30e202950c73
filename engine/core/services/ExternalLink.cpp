#include "engine/core/services/ExternalLink.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <cmath>
#include <limits>

#include "engine/core/base/Text.h"
#include "engine/core/log/Log.h"
#include "engine/core/services/Paths.h"
#include "engine/core/services/RegistryKey.h"
#include "engine/platform/Numbers.h"
#include "engine/platform/desktop/Desktop.h"

namespace gregorian = boost::gregorian;

namespace Orvane {
namespace {

constexpr const char* kLinkFile = "data/Links/surveyURL.txt";
constexpr const char* kStudioKey = "Software\\Fenwold Studio\\";
constexpr const char* kLastStartValue = "lsd";
constexpr const char* kTimeToLiveValue = "ttl";
constexpr float kFirstTimeToLive = 3900;
constexpr int kCountdownDays = 30;

float NotNegative(float seconds) {
    return Platform::Clamp(seconds, 0, std::numeric_limits<float>::max());
}

std::optional<gregorian::date> ParseDate(const std::string& text) {
    try {
        const gregorian::date date = gregorian::from_simple_string(text);
        return date.is_special() ? std::nullopt : std::optional(date);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Records this start and returns the seconds left; nothing when the date of the last start cannot be read.
std::optional<float> ResumeCountdown(RegistryKey& key, gregorian::date end) {
    const gregorian::date today = gregorian::day_clock::local_day();
    if (key.WasCreated()) {
        key.SetString(kLastStartValue, to_simple_string(today));
        key.SetString(kTimeToLiveValue, FloatToString(kFirstTimeToLive));
    }
    const std::string lastStartText = key.GetString(kLastStartValue);
    if (lastStartText.empty()) {
        return 0;
    }
    key.SetString(kLastStartValue, to_simple_string(today));
    const std::optional<gregorian::date> lastStart = ParseDate(lastStartText);
    if (!lastStart) {
        return std::nullopt;
    }
    const bool clockPutBack = today < *lastStart;
    const bool endIsNear = today < end && (end - today).days() <= kCountdownDays;
    return endIsNear && !clockPutBack ? NotNegative(ParseAngle(key.GetString(kTimeToLiveValue))) : 0;
}

}  // namespace

CExternalLink::CExternalLink(const std::string& keyName, std::string address, const std::string& endDate)
    : m_address(std::move(address)), m_keyPath(kStudioKey + keyName) {
    const std::optional<gregorian::date> end = ParseDate(endDate);
    if (m_address.empty() || !end) {
        return;
    }
    std::optional<float> timeToLive = 0;
    if (RegistryKey key(m_keyPath); key.IsOpen()) {
        timeToLive = ResumeCountdown(key, *end);
    } else {
        Log::Instance().Error(R"(Couldn't access to the Registry section: "HKEY_CURRENT_USER\Software")");
    }
    m_counting = timeToLive.has_value();
    m_timeToLive = timeToLive.value_or(0);
}

CExternalLink::~CExternalLink() {
    if (m_updated) {
        StoreTimeToLive();
    }
}

void CExternalLink::Update(float dt) {
    if (!m_counting) {
        return;
    }
    const float before = m_timeToLive;
    m_timeToLive = NotNegative(before - dt);
    // Each store flushes a file, which is too slow for every frame.
    if (!m_updated || std::ceil(m_timeToLive) != std::ceil(before)) {
        StoreTimeToLive();
    }
    m_updated = true;
}

void CExternalLink::StoreTimeToLive() {
    if (RegistryKey key(m_keyPath); key.IsOpen()) {
        key.SetString(kTimeToLiveValue, FloatToString(m_timeToLive));
    } else {
        m_timeToLive = 0;
    }
}

std::shared_ptr<CExternalLink> OpenExternalLink(const std::string& keyName, const std::string& address,
                                                const std::string& endDate) {
    return std::make_shared<CExternalLink>(keyName, address.empty() ? ReadFirstWord(kLinkFile).value_or("") : address,
                                           endDate);
}

void LaunchExternalLink(const CExternalLink& link) {
    Platform::OpenAddress(link.GetAddress());
}

}  // namespace Orvane
