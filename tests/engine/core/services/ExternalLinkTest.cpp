#include "engine/core/services/ExternalLink.h"

#include <gmock/gmock.h>

#include <boost/date_time/gregorian/gregorian.hpp>

#include "engine/core/base/Singleton.h"
#include "engine/core/log/Log.h"
#include "engine/core/services/RegistryKey.h"
#include "tests/support/Sandbox.h"

namespace Orvane {
namespace {

std::string InDays(int days) {
    return to_simple_string(boost::gregorian::day_clock::local_day() + boost::gregorian::days(days));
}

std::shared_ptr<CExternalLink> Open(const std::string& endDate) {
    return OpenExternalLink("Survey", "http://example.test", endDate);
}

RegistryKey Key() {
    return RegistryKey("Software\\Fenwold Studio\\Survey");
}

class ExternalLink : public testing::Test {
protected:
    ~ExternalLink() override { DestroySingletons(); }

    Testing::Sandbox m_sandbox;
};

TEST_F(ExternalLink, CountsDownAcrossRuns) {
    auto link = Open(InDays(10));
    EXPECT_EQ(Key().GetString("lsd"), InDays(0));
    EXPECT_EQ(Key().GetString("ttl"), "3900");
    link->Update(2900);
    EXPECT_EQ(Key().GetString("ttl"), "1000");
    link->Update(0.5);
    link.reset();

    link = Open(InDays(10));
    link->Update(999.25);
    EXPECT_FALSE(link->IsDue());
    link->Update(0.25);
    EXPECT_TRUE(link->IsDue());
}

TEST_F(ExternalLink, IsDueAtOnceOutsideItsDaysOrWhenTheClockWentBack) {
    for (const auto& [days, due] : {std::pair{-1, true}, {0, true}, {1, false}, {30, false}, {31, true}}) {
        EXPECT_EQ(Open(InDays(days))->IsDue(), due) << days;
    }
    EXPECT_TRUE(Open("2011-04-14")->IsDue());
    Key().SetString("lsd", InDays(1));
    EXPECT_TRUE(Open(InDays(10))->IsDue());
}

TEST_F(ExternalLink, IsNeverDueWithoutAnAddressOrAReadableDate) {
    std::vector links{OpenExternalLink("Survey", "", InDays(10)), Open(""), Open("soon"), Open("2011-Feb-30"),
                      Open("2011")};
    Key().SetString("lsd", "smudged");
    links.push_back(Open(InDays(10)));
    for (const auto& link : links) {
        link->Update(5000);
        EXPECT_FALSE(link->IsDue());
    }
}

TEST_F(ExternalLink, TakesItsAddressFromTheLinkFile) {
    m_sandbox.Write("data/Links/surveyURL.txt", "\r\n http://example.test/survey\r\nremark");
    EXPECT_EQ(OpenExternalLink("Survey", "", "")->GetAddress(), "http://example.test/survey");
}

TEST_F(ExternalLink, AnUnwritableRegistryIsLoggedAndMakesItDue) {
    setenv("XDG_CONFIG_HOME", "/dev/null", 1);
    m_sandbox.Write("Log.html", "");
    Log::Instance().SetFileName("Log.html");
    EXPECT_TRUE(Open(InDays(10))->IsDue());
    EXPECT_THAT(m_sandbox.Read("Log.html"), testing::HasSubstr("Couldn't access to the Registry section"));
}

}  // namespace
}  // namespace Orvane
