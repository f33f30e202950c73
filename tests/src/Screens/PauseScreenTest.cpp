/*
 * Checks the pause screen laid over a running level: it dims the game, answers its listener on a
 * key and gives the focus back when it ends. The fixture gives it the focus by hand, since losing
 * the focus is one of the ways to end it. The listener belongs to the fixture, so a test can
 * delete it while the pause screen is still there.
 */
#include "src/Screens/PauseScreen.h"

#include "engine/core/resources/ResourceManager.h"
#include "engine/scene/EntityManager.h"
#include "tests/support/TestScreens.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Listener : CQuestionListener {
    void OnQuestionAnswerAlt(const std::string& answer, int /*value*/) override { answers.push_back(answer); }

    std::vector<std::string> answers;
};

class PauseScreen : public Testing::TestScreens {
protected:
    void SetUp() override {
        StartWith();
        LoadStrings(R"(PAUSE = "WAIT")");
        // The button in the corner gives the tests a lit point on which to measure the dimming.
        Lua("level = CreateScreen() AddButton(level, 'Corner', 1010, 755) Screens:SetCurrentScreen(level)");
        m_pause = QuorFramework::CreateManaged<CPauseScreen>(m_listener.get());
        m_pause->SetLayer(50000);
        Entities().SetFocusTo(m_pause);
    }

    void ExpectLevelBack() {
        // Leaves time for the fade, after which the handle must be null and the level in focus
        // again.
        Run(0.6F);
        EXPECT_FALSE(m_pause);
        EXPECT_TRUE(m_screens.GetCurrentScreen()->HasFocus());
    }

    std::unique_ptr<Listener> m_listener = std::make_unique<Listener>();
    Orvane::Handle<CPauseScreen> m_pause;
};

TEST_F(PauseScreen, DimsTheGameUnderARedWordAndLeavesTheFontAsItWas) {
    Run(0.6F);
    // 0x66 is 102 of 255, so 40% of the full brightness is left.
    EXPECT_EQ(Pixel(1010, 755), 0xFF666666);
    EXPECT_EQ(Pixel(493, 285), 0xFFFF0000);
    EXPECT_EQ(Pixel(490, 285), Platform::kBlack);
    // The font is shared with other texts, so the red must not stay on it.
    EXPECT_EQ(Orvane::CResourceManager::Instance().GetFont("data/Font/default.fnt")->GetColor(), Platform::kWhite);
}

TEST_F(PauseScreen, AKeyAnswersAndEndsIt) {
    Run(0.6F);
    Tap(kSpace);
    EXPECT_THAT(m_listener->answers, ElementsAre("SetPaused"));
    ExpectLevelBack();
}

TEST_F(PauseScreen, NoModifierNorTheConsoleKeyEndsIt) {
    Run(0.6F);
    for (const int key : kKeysThatSkipNothing) {
        Tap(key);
        EXPECT_THAT(m_listener->answers, IsEmpty()) << key;
    }
    Run(0.6F);
    // Neither an answer nor a slow fade may have started, so the screen is still there after 0.6
    // seconds.
    EXPECT_TRUE(m_pause);
}

TEST_F(PauseScreen, LosingTheFocusEndsItWithoutAnAnswer) {
    Run(0.6F);
    Entities().ReleaseFocus(m_pause);
    // The key comes after the focus is gone, so it must not count as an answer.
    Tap(kSpace);
    ExpectLevelBack();
    EXPECT_THAT(m_listener->answers, IsEmpty());
}

TEST_F(PauseScreen, EndsEvenBeforeItsFirstFrame) {
    Entities().ReleaseFocus(m_pause);
    ExpectLevelBack();
}

TEST_F(PauseScreen, MayOutliveItsOwner) {
    // The screen was given a plain pointer to this listener, so a key pressed now must end it
    // without calling the deleted object.
    m_listener.reset();
    Step();
    Tap(kSpace);
    ExpectLevelBack();
}

}  // namespace
