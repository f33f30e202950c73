/*
 * Provides the shared ground for the Flash tests: a control that records calls instead of playing
 * anything, a mock listener, and a fixture that makes the engine create such controls. Code under
 * test asks the factory for a control and owns it, while the fixture keeps a plain pointer through
 * which tests read the notes, set the outcome of calls and raise events on the host.
 */
#pragma once

#include <utility>

#include "engine/media/flash/FlashControl.h"
#include "engine/media/flash/FlashListener.h"
#include "tests/engine/media/MediaFixture.h"

namespace Testing {

/// Notes what it is told, and paints its top row red.
class FakeFlashControl : public QuorFramework::FlashControl {
public:
    static constexpr Platform::Color kRed = 0xFFFF0000;

    std::string TakeCalls() { return std::exchange(m_calls, {}); }

    // The high 16 bits hold the whole part and the low 16 the fraction: 0x000A8000 / 65536 = 10.5.
    int GetVersion() const override { return 0x000A8000; }
    // The host is not owned. Tests call it to play the control's part, and it is null until this
    // has run.
    void Activate(Host& newHost, const std::string& windowMode) override {
        host = &newHost;
        Note(windowMode);
    }
    void SetMovie(const std::string& path) override { movie = path; }
    void SetSize(int width, int height) override { Note(std::to_string(width) + "x" + std::to_string(height)); }
    void SetQuality(const std::string& quality) override { Note(quality); }

    bool Play() override {
        Note("Play");
        // The assignment is intended: a control that does not work also counts as not playing.
        return playing = works;
    }
    void StopPlay() override {
        Note("StopPlay");
        playing = false;
    }
    bool IsPlaying() const override { return playing; }
    void Back() override { Note("Back"); }
    void Rewind() override { Note("Rewind"); }
    void Forward() override { Note("Forward"); }
    void GotoFrame(int frame) override { Note("Goto" + std::to_string(frame)); }
    int GetCurrentFrame() const override { return 3; }
    int GetTotalFrames() const override { return 40; }
    bool GetLoop() const override { return m_loop; }
    void SetLoop(bool loop) override { m_loop = loop; }
    int GetBackgroundColor() const override { return 0; }
    void SetBackgroundColor(int /*color*/) override {}

    std::string GetCurrentLabel(const std::string& /*target*/) const override { return {}; }
    void CallFrame(const std::string& /*target*/, int /*frame*/) override {}
    void CallLabel(const std::string& /*target*/, const std::string& /*label*/) override {}
    std::string GetVariable(const std::string& /*name*/) const override { return {}; }
    void SetVariable(const std::string& /*name*/, const std::string& /*value*/) override {}

    // Painting one row lets tests tell top from bottom. The row is painted even when the call then
    // reports failure.
    bool Draw(Platform::Image& surface) override {
        Note("Draw");
        std::fill_n(surface.pixels.begin(), surface.width, kRed);
        return works;
    }
    void SendMouse(MouseMessage message, std::uint32_t position) override {
        // The order must match the values of MouseMessage, which index this array.
        constexpr const char* kNames[] = {"Move", "Down", "Up"};
        // The low 16 bits carry x and the high 16 bits y. The signed casts keep positions left of
        // or above the surface negative: 0xFFBA reads as -70.
        Note(kNames[static_cast<int>(message)] + std::to_string(static_cast<std::int16_t>(position)) + "," +
             std::to_string(static_cast<std::int16_t>(position >> 16)));
    }

    Host* host = nullptr;
    std::string movie;
    bool playing = false;
    bool works = true;

private:
    void Note(const std::string& call) { m_calls += (m_calls.empty() ? "" : " ") + call; }

    std::string m_calls;
    bool m_loop = false;
};

class MockFlashListener : public QuorFramework::CFlashListener {
public:
    MOCK_METHOD(void, OnMovieFinished, (), (override));
    MOCK_METHOD(void, OnCommand, (const std::string&, const std::string&), (override));
};

/// A running engine in which Flash controls are fakes.
class FlashFixture : public MediaFixture {
protected:
    FlashFixture() {
        QuorFramework::FlashControl::SetFactory([this] {
            auto control = std::make_unique<FakeFlashControl>();
            // Ownership passes to the caller, so this pointer is valid only as long as the player
            // that holds the control.
            m_control = control.get();
            return control;
        });
    }
    // The factory captures this fixture and must not outlive it.
    ~FlashFixture() override { QuorFramework::FlashControl::SetFactory(nullptr); }

    FakeFlashControl* m_control = nullptr;  ///< The last one made.
    // Being strict, it fails a test on any call that was not expected, so silence is checked
    // without a word.
    testing::StrictMock<MockFlashListener> m_listener;
};

}  // namespace Testing
