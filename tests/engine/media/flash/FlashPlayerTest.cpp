/*
 * Tests the Flash player without an entity or a scene: its count of pauses, its reports to the
 * listener, its surface and the bitmap it saves. Each test begins with a clip of 3 by 2 already
 * loaded into a fake control and the notes of that load discarded.
 */
#include "engine/media/flash/FlashPlayer.h"

#include "engine/platform/graphics/Bytes.h"
#include "engine/platform/graphics/ImageFile.h"
#include "tests/engine/media/flash/FlashFixture.h"

using QuorFramework::CFlashPlayer;

namespace {

class FlashPlayerTest : public Testing::FlashFixture {
protected:
    FlashPlayerTest() {
        m_player->LoadMovie("/clip.swf", 3, 2);
        m_control->TakeCalls();
    }

    // Made before the constructor's body runs but after the base class, which has by then
    // installed the factory and built the listener.
    const std::unique_ptr<CFlashPlayer> m_player = CFlashPlayer::Create(&m_listener);
};

TEST_F(FlashPlayerTest, PausesNestAndAResumeTooManyCancelsTheNextPause) {
    m_player->Pause();
    m_player->Pause();
    m_player->Resume();
    EXPECT_EQ(m_control->TakeCalls(), "StopPlay");
    m_player->Resume();
    EXPECT_EQ(m_control->TakeCalls(), "Play");

    // The surplus Resume takes the count from 0 to -1, and the Pause only brings it back to 0, so
    // the control hears nothing.
    m_player->Resume();
    m_player->Pause();
    EXPECT_EQ(m_control->TakeCalls(), "");
}

TEST_F(FlashPlayerTest, ReportsTheEndOnceAndNeverDuringAPause) {
    m_player->CheckEnded();
    m_player->Pause();
    m_player->CheckEnded();
    m_player->Resume();

    m_control->playing = false;
    EXPECT_CALL(m_listener, OnMovieFinished());
    m_player->CheckEnded();
    m_player->CheckEnded();

    m_control->TakeCalls();
    // Once the end has been reported, a pause and its resume must not start the movie again.
    m_player->Pause();
    m_player->Resume();
    EXPECT_EQ(m_control->TakeCalls(), "");
}

TEST_F(FlashPlayerTest, PassesCommandsOnWhileTheListenerLives) {
    EXPECT_CALL(m_listener, OnCommand("open", "door"));
    m_control->host->OnCommand("open", "door");

    // From here the strict mock would fail the test if either the command or the end still reached
    // it.
    m_listener.Expire();
    m_control->host->OnCommand("shut", "door");
    m_control->playing = false;
    m_player->CheckEnded();
}

TEST_F(FlashPlayerTest, AFailedLoadKeepsTheSurface) {
    // A surface of this size cannot be made, and the load below fails in the control instead. Both
    // must leave the 3 by 2 surface in place.
    EXPECT_FALSE(m_player->LoadMovie("/clip.swf", INT_MAX, INT_MAX));
    m_control->works = false;
    EXPECT_FALSE(m_player->LoadMovie("/clip.swf", 8, 8));
    EXPECT_EQ(m_player->GetSurface()->width, 3);

    const auto unloaded = CFlashPlayer::Create(nullptr);
    EXPECT_FALSE(unloaded->Draw());
    EXPECT_FALSE(unloaded->SaveBitmap("frame.bmp"));
}

TEST_F(FlashPlayerTest, SavesTheSurfaceUpright) {
    ASSERT_TRUE(m_player->Draw());
    ASSERT_TRUE(m_player->SaveBitmap("frame.bmp"));
    const std::string file = Read("frame.bmp");
    // A header of 54 bytes and four bytes for each of the six pixels make 78.
    EXPECT_EQ(file.size(), 54 + 3 * 2 * 4);
    EXPECT_EQ(Platform::LittleEndian(file, 2, 4), file.size());
    // A positive height means that the rows are stored from the bottom up, so the decoded image
    // shows whether they were written in that order.
    EXPECT_EQ(Platform::LittleEndian(file, 22, 4), 2);

    const auto image = Platform::DecodeImage(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->At(2, 0), Testing::FakeFlashControl::kRed);
    EXPECT_EQ(Platform::WithAlpha(image->At(2, 1), 0xFF), Platform::kWhite);
}

TEST_F(FlashPlayerTest, TheVersionIsZeroWithoutAControl) {
    EXPECT_EQ(CFlashPlayer::GetFlashVersion(), 10.5f);
    QuorFramework::FlashControl::SetFactory(nullptr);
    EXPECT_EQ(CFlashPlayer::GetFlashVersion(), 0);
}

}  // namespace
