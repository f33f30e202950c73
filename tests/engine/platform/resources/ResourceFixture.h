#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestPlatform.h"

namespace Testing {

/// A running 2D engine whose plain log can be read back.
class ResourceFixture : public testing::Test, protected TestPlatform {
protected:
    ResourceFixture() {
        Hge().System_SetState(HGE_LOGFILE, ProgramFolder() / "app.log");
        Initiate(512, 512);
    }

    std::string PlainLog() const { return Read("app.log"); }
};

}  // namespace Testing
