/*
 * Tests the entity that shows a Flash clip in the scene, with a fake control in place of the real
 * player. Scripts or direct calls start a clip, frames are stepped, and the checks compare the
 * calls the fake has noted, the pixels on the screen and the rows in the log. The notes are
 * emptied whenever they are read, so each comparison covers just the calls since the last one.
 */
#include "engine/core/log/Log.h"
#include "engine/media/flash/FlashEntity.h"

#include "tests/engine/media/flash/FlashFixture.h"

using testing::ElementsAre;

namespace {

class FlashEntityTest : public Testing::FlashFixture {
protected:
    // A clip of 40 by 20 centred on (100, 50) has its top left corner at (80, 40), which the pixel
    // and mouse checks below build on. The calls made while starting are dropped.
    void StartClip() {
        Lua("clip = CreateFlashEntity('Clips/door.swf', 100, 50, 40, 20)");
        Run(0.1f);
        m_control->TakeCalls();
    }

    std::string CallsOfAFrame() {
        Step();
        return m_control->TakeCalls();
    }
};

TEST_F(FlashEntityTest, WithoutAControlItWarnsAndDoesNothing) {
    QuorFramework::FlashControl::SetFactory(nullptr);
    Lua(R"(
        clip = CFlashEntity()
        assert(not clip:Start("door.swf", 0, 0, 10, 10, nil))
        clip:SetQuality(1) clip:Pause() clip:Unpause() clip:Back() clip:Rewind() clip:Forward() clip:GotoFrame(2)
        clip:SetLoopPlay(true)
        assert(CreateFlashEntity("door.swf", 20, 20, 10, 10))
    )");
    Run(0.1f);
    EXPECT_EQ(Eval("clip:IsPlaying(), clip:GetLoopPlay(), clip:GetCurrentFrame(), clip:GetTotalFrames()"),
              "false false -1 -1");
    // The second is counted, as it repeats the row before it.
    EXPECT_THAT(LogRows("Warning"), ElementsAre("FlashPlayer not created."));
    EXPECT_NE(ErrorOf("clip:Start('door.swf', 0, 0, 10, 10, clip)"), "");
}

TEST_F(FlashEntityTest, AScriptStartsAndSteersItsOwnEntity) {
    // Four backslashes here are one in the path Lua passes on, and it must arrive as a forward
    // slash. The width 40.9 is cut to 40.
    Lua("clip = CFlashEntity() assert(clip:Start('Clips\\\\door.swf', 100, 50, 40.9, 20, nil))");
    EXPECT_EQ(m_control->movie, ProgramFolder() / "Clips/door.swf");
    Run(0.1f);
    EXPECT_EQ(m_control->TakeCalls(), "Transparent Play 40x20 High Goto0 Play");

    // Values outside the range, 5 and -1, both give High.
    Lua("for _, quality in ipairs{0, 1, 5, -1} do clip:SetQuality(quality) end");
    EXPECT_EQ(m_control->TakeCalls(), "Low Medium High High");
    // Each jump is followed by a Play, so moving about in the clip leaves it running. SetLoopPlay
    // leaves no note, as the fake only stores it.
    Lua("clip:Pause() clip:Unpause() clip:Back() clip:Rewind() clip:Forward() clip:GotoFrame(7) "
        "clip:SetLoopPlay(true)");
    EXPECT_EQ(m_control->TakeCalls(), "StopPlay Play Back Play Rewind Play Forward Play Goto7 Play");
    EXPECT_EQ(Eval("clip:IsPlaying(), clip:GetLoopPlay(), clip:GetCurrentFrame(), clip:GetTotalFrames()"),
              "true true 3 40");
}

TEST_F(FlashEntityTest, ShowsTheSurfaceCentredAndNeverTurnedOrScaled) {
    StartClip();
    Lua("clip:SetAngle(1) clip:SetScale(3) clip:SetOpacity(0.5)");
    Step();
    // The fake paints only its top row, so red spans x from 80 to 119 at y = 40 alone. Half
    // opacity over black turns 0xFF into 0x7F; the angle and the scale change nothing.
    EXPECT_THAT((std::array{Pixel(80, 40), Pixel(119, 40)}), testing::Each(0xFF7F0000));
    EXPECT_THAT((std::array{Pixel(79, 40), Pixel(120, 40), Pixel(80, 41)}), testing::Each(Platform::kBlack));
}

TEST_F(FlashEntityTest, DrawsOnlyAfterARepaintAndUntilThatSucceeds) {
    StartClip();
    EXPECT_EQ(CallsOfAFrame(), "");
    m_control->host->OnRepainted();
    // The fake's Draw now returns false, so the request for a repaint must survive into the next
    // frame.
    m_control->works = false;
    EXPECT_EQ(CallsOfAFrame(), "Draw");
    m_control->works = true;
    EXPECT_EQ(CallsOfAFrame(), "Draw");
    EXPECT_EQ(CallsOfAFrame(), "");
}

TEST_F(FlashEntityTest, ForwardsOneEventAFrameInSurfacePixels) {
    StartClip();
    MoveMouse(85, 47);
    EXPECT_EQ(CallsOfAFrame(), "Move5,7");
    PressKey(HGEK_RBUTTON);
    EXPECT_EQ(CallsOfAFrame(), "");
    PressKey(HGEK_LBUTTON);
    MoveMouse(10, 45);
    // The press is reported where it happened, 85 - 80 = 5 and 47 - 40 = 7, although the mouse has
    // moved on since. The release below lies outside the surface and gives 10 - 80 = -70.
    EXPECT_EQ(CallsOfAFrame(), "Down5,7");
    ReleaseKey(HGEK_LBUTTON);
    EXPECT_EQ(CallsOfAFrame(), "Up-70,5");
}

TEST_F(FlashEntityTest, EachClipTakesTheNextEventOfTheFrame) {
    StartClip();
    Testing::FakeFlashControl* first = m_control;
    Lua("CreateFlashEntity('Clips/door.swf', 300, 50, 40, 20)");
    Run(0.1f);
    m_control->TakeCalls();
    MoveMouse(85, 47);
    PressKey(HGEK_LBUTTON);
    Step();
    EXPECT_EQ(first->TakeCalls(), "Move5,7");
    // The second clip begins at x = 300 - 20 = 280, so the press at 85 becomes -195.
    EXPECT_EQ(m_control->TakeCalls(), "Down-195,7");
    EXPECT_EQ(CallsOfAFrame(), "");
}

TEST_F(FlashEntityTest, AbsurdSizesLeaveItWithoutAPicture) {
    StartClip();
    Lua("for _, size in ipairs{0, -5, 1e30, 0/0} do assert(not clip:Start('door.swf', 0, 0, size, size, nil)) end");
    m_control->host->OnRepainted();
    Step();
    EXPECT_EQ(Pixel(80, 40), Platform::kBlack);
    // Four equal warnings make one row and a count of three repeats, and the count is written only
    // when a different row follows.
    Orvane::Log::Instance().Info("next");
    EXPECT_THAT(LogRows("Warning"), ElementsAre("Flash texture not created."));
    EXPECT_THAT(LogRows("Info"), testing::Contains("The row above came 3 more times, the last at this time."));
}

TEST_F(FlashEntityTest, ASecondStartKeepsThePlayerAndItsListener) {
    QuorFramework::CFlashEntity clip;
    ASSERT_TRUE(clip.Start("first.swf", 0, 0, 40, 20, &m_listener));
    const auto* first = m_control;
    m_control->works = false;
    EXPECT_TRUE(clip.Start("second.swf", 0, 0, 4, 2, nullptr));
    EXPECT_EQ(m_control, first);

    // The old surface is now larger than the texture.
    m_control->works = true;
    // The second start leaves the fake not playing, so Update reports an end. It must go to the
    // first listener, as the null given later does not replace it.
    EXPECT_CALL(m_listener, OnMovieFinished());
    clip.Update(0);
}

}  // namespace
