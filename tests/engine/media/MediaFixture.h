#pragma once

#include "engine/media/audio/AudioManager.h"
#include "tests/support/Sounds.h"
#include "tests/support/TestEngine.h"

namespace Testing {

/// A running engine whose sound goes on only when the test says so.
class MediaFixture : public TestEngine {
protected:
    void SetUp() override {
        Write("main.res", "");
        Start();
        Audio().SetDevice(m_device);
    }

    QuorFramework::AudioManager& Audio() const { return App().GetAudioManager(); }

    const std::shared_ptr<ManualAudioDevice> m_device = std::make_shared<ManualAudioDevice>();
};

}  // namespace Testing
