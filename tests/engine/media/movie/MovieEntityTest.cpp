/*
 * Plays small generated movies, and the game's own intro, through the movie entity and checks
 * pictures, sound, timing and warnings. A test writes the movie to a file, starts it, and moves
 * time on by Update for the picture and by the device for the sound, so the two can be driven
 * apart. Generated pictures are told apart by their brightness or by four coloured quarters, and
 * the end of a movie is found by counting updates.
 */
#include "engine/media/movie/MovieEntity.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include "engine/scene/EntityManager.h"
#include "tests/engine/media/MediaFixture.h"
#include "tests/support/Allocations.h"
#include "tests/support/Movies.h"
#include "tests/support/Sandbox.h"

using namespace Testing;
using Platform::Color;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A little more than a frame's period, which rounding then cannot undercut.
constexpr float kPeriod = 0.04001f;
// Stands for a black pixel, that is, for no picture at all.
constexpr int kNothing = -1;
constexpr Color kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

MATCHER_P(IsCloseTo, color, "") {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        // Theora loses some detail, so each of the three colour channels may be off by 24. Alpha
        // is not compared.
        return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(color >> shift & 0xFF)) <= 24;
    });
}

/// Red and green above, blue and white below.
YCbCr Quarters(int /*picture*/, int x, int y) {
    // The triples are video-range values: 81, 90, 240 converts to full red. The picture of 48 by
    // 32 is split at x = 24 and y = 16.
    constexpr YCbCr kColors[2][2] = {{{81, 90, 240}, {145, 54, 34}}, {{41, 240, 110}, {235, 128, 128}}};
    return kColors[y >= 16][x >= 24];
}

MovieRecipe WithHeaderBytes(size_t offset, const std::string& bytes) {
    return {.tamper = [=](int number, std::string& packet) {
        if (number == 0) {
            // Overwrites in place, so the packet keeps its length and only the chosen fields of
            // the stream's first header change.
            packet.replace(offset, bytes.size(), bytes);
        }
    }};
}

class MovieEntityTest : public MediaFixture {
protected:
    // Byte offsets within the Theora identification header.
    static constexpr size_t kFrameSizeField = 10, kRateField = 22;

    void SetUp() override {
        MediaFixture::SetUp();
        m_movie = QuorFramework::CreateManaged<QuorFramework::CMovieEntity>();
        m_movie->SetXY(100, 100);
    }

    void Play(const std::string& bytes, float soundSeconds = 0) {
        Write("movie.ogv", bytes);
        if (soundSeconds > 0) {
            Write("movie.wav", MakeSteadyWav(soundSeconds, 0.5f, 22050));
        }
        // PlayMovie is ignored while a movie is playing, so the old one has to be stopped first.
        m_movie->StopMovie();
        m_movie->PlayMovie("movie.ogv", soundSeconds > 0 ? "movie.wav" : "");
    }

    void Show() {
        Draw([this] { m_movie->Render(); });
    }

    /// Tells the default recipe's pictures by their grey, in the frame drawn last.
    int PictureShown() const {
        const Color grey = Pixel(100, 100) & 0xFF;
        // Undoes the scaling to full range and then the recipe's luma of 32 + 8 * picture. Picture
        // 2 has luma 48 and shows as grey 37: 37 * 219 / 255 is about 31.8, less 16 and divided by
        // 8 it rounds to 2. Picture 0 still shows as grey 19, so black cannot be mistaken for it.
        return grey == 0 ? kNothing : static_cast<int>(std::lround((grey * 219 / 255.0 - 16) / 8));
    }

    int PictureAfter(float dt) {
        m_movie->Update(dt);
        Show();
        return PictureShown();
    }

    int CountFramesToTheEnd() {
        int frames = 0;
        // The limit makes a movie that never ends fail its test instead of hanging it.
        for (; m_movie->IsPlaying() && frames < 1000; ++frames) {
            m_movie->Update(kPeriod);
        }
        return frames;
    }

    QuorFramework::CMovieEntity* m_movie = nullptr;
};

TEST_F(MovieEntityTest, AScriptPlaysAMovieWithItsSoundForItsLength) {
    Write("Movies/Intro.ogv", MakeMovie({.pictures = 25, .paint = &Quarters}));
    Write("Movies/Intro.wav", MakeSteadyWav(2));
    Audio().SetSoundVolume(0.5f);
    // The second PlayMovie names a file that does not exist. As a movie is already playing it must
    // be ignored, which the empty list of warnings confirms at the end.
    Lua(R"(movie = CreateMovieEntity() movie:SetXY(300, 200) movie:PlayMovie("movies\\intro.ogv", "movies/intro.wav")
           movie:PlayMovie("ignored.ogv", ""))");
    Run(0.96f);
    EXPECT_THAT(Pixel(270, 180), IsCloseTo(kRed));
    EXPECT_NEAR(m_device->Level(), 0.25f, 0.01f);
    Lua("assert(movie:IsPlaying())");

    Run(0.12f);
    Lua("assert(not movie:IsPlaying())");
    EXPECT_EQ(Pixel(270, 180), Platform::kBlack);
    // The sound file lasts 2 s and the movie 1 s, so the silence comes from the movie's end and
    // not from the file's.
    EXPECT_EQ(m_device->Level(), 0);
    EXPECT_THAT(LogRows("Warning"), IsEmpty());
}

TEST_F(MovieEntityTest, ItsLastPictureStaysForItsPeriodBeforeTheMovieEnds) {
    Write("Movies/Short.ogv", MakeMovie({.pictures = 3}));
    Lua("movie = CreateMovieEntity() movie:SetXY(100, 100) movie:PlayMovie('movies/short.ogv', '')");
    // At 0.04 s a picture, the third is due at 0.12 s and keeps its place until 0.16 s; only the
    // frames after that may end the movie.
    Run(0.16f);
    EXPECT_EQ(PictureShown(), 2);
    Lua("assert(movie:IsPlaying())");
    Run(0.04f);
    EXPECT_EQ(PictureShown(), kNothing);
    Lua("assert(not movie:IsPlaying())");
}

TEST_F(MovieEntityTest, TheGamesIntroPlaysInStepWithItsSoundtrackForEightSeconds) {
    for (const char* file : {"Movies/intro.ogv", "Movies/intro.ogg"}) {
        std::ostringstream bytes;
        bytes << std::ifstream(SourceFolder() / "data" / file, std::ios::binary).rdbuf();
        Write(file, bytes.str());
    }
    m_movie->SetXY(512, 384);
    m_movie->PlayMovie("Movies/intro.ogv", "Movies/intro.ogg");
    // It fades in from black and out again, over the whole screen.
    const auto brightness = [this] {
        Show();
        int sum = 0;
        // Samples a grid of 8 by 8 points and averages their three channels.
        for (int y = 48; y < 768; y += 96) {
            for (int x = 64; x < 1024; x += 128) {
                const Color pixel = Pixel(x, y);
                sum += (pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF);
            }
        }
        return sum / (8 * 8 * 3);
    };
    // The sound moves on twice as fast as the frame steps, and the picture keeps up with it.
    constexpr float kSoundStep = 0.02f;
    std::map<int, int> seen;
    float loudest = 0;
    int updates = 0;
    for (; m_movie->IsPlaying() && updates < 1000; ++updates) {
        loudest = std::max(loudest, std::ranges::max(m_device->Advance(kSoundStep)));
        m_movie->Update(kSoundStep / 2);
        // After update n the sound stands at (n + 1) * 0.02 s, so 2, 200 and 397 mean 0.06, 4.02
        // and 7.96 s.
        if (updates == 2 || updates == 200 || updates == 397) {
            seen[updates] = brightness();
        }
    }
    EXPECT_LT(seen[2], 8) << "at 0.06 s";
    EXPECT_GT(seen[200], 40) << "at 4 s";
    EXPECT_LT(seen[397], 8) << "at 7.96 s";
    EXPECT_NEAR(updates * kSoundStep, 8 + 0.04, 0.1) << "and the last picture's period";
    EXPECT_GT(loudest, 0.05f);
    EXPECT_EQ(m_device->Level(), 0);
    EXPECT_THAT(LogRows("Warning"), IsEmpty());
}

TEST_F(MovieEntityTest, EachFrameShowsOnceItsPeriodHasPassed) {
    Play(MakeMovie({.pictures = 25, .secondStream = true}));
    EXPECT_EQ(PictureAfter(0.02f), kNothing);
    EXPECT_EQ(PictureAfter(0.02f), 0);
    EXPECT_EQ(PictureAfter(0.03f), 0);
    // A step that is not a number must not upset the clock: the pictures below still follow one
    // for each period.
    EXPECT_EQ(PictureAfter(std::numeric_limits<float>::quiet_NaN()), 0);
    for (int picture = 1; picture < 25; ++picture) {
        EXPECT_EQ(PictureAfter(kPeriod), picture);
    }
    EXPECT_EQ(CountFramesToTheEnd(), 1);
}

TEST_F(MovieEntityTest, ARepeatedFrameTakesItsTime) {
    Play(MakeMovie({.pictures = 3, .repeats = 14}));
    for (int frame = 0; frame < 45; ++frame) {
        // Each picture stands for itself and 14 repeats, so frames 0 to 14 show picture 0 and
        // frame 15 shows picture 1.
        EXPECT_EQ(PictureAfter(kPeriod), frame / 15);
    }
    EXPECT_EQ(CountFramesToTheEnd(), 1);
}

TEST_F(MovieEntityTest, HonoursThePixelFormatAndCentresThePicture) {
    using enum MovieRecipe::Chroma;
    for (const auto chroma : {Yuv420, Yuv422, Yuv444}) {
        Play(MakeMovie({.width = 48, .height = 32, .left = 13, .top = 6, .chroma = chroma, .paint = &Quarters}));
        PictureAfter(kPeriod);
        // The picture of 48 by 32, not the frame, stands centred on the entity.
        const auto at = [this](int x, int y) { return Pixel(100 - 24 + x, 100 - 16 + y); };
        // The points keep clear of the borders between the quarters, where subsampled chroma mixes
        // the colours of both sides.
        EXPECT_THAT((std::array{at(0, 0), at(21, 13), at(27, 13), at(21, 18), at(47, 31)}),
                    ElementsAre(IsCloseTo(kRed), IsCloseTo(kRed), IsCloseTo(kGreen), IsCloseTo(kBlue),
                                IsCloseTo(Platform::kWhite)));
        // The pixels just outside belong to the hidden part of the frame and must not be drawn.
        EXPECT_THAT((std::array{at(-1, 0), at(0, -1), at(48, 31), at(47, 32)}), testing::Each(Platform::kBlack));
    }
}

TEST_F(MovieEntityTest, IsTurnedScaledAndFadedWithItsParent) {
    auto* parent = QuorFramework::CreateManaged<QuorFramework::CEntity>();
    parent->SetXY(300, 300);
    parent->SetAngle(Platform::kPi);
    parent->SetScale(2);
    parent->SetOpacity(0.5f);
    m_movie->SetXY(0, 0);
    m_movie->AttachTo(parent);
    Play(MakeMovie({.paint = &Quarters}));
    PictureAfter(kPeriod);
    // This point lies (60, 44) from the parent. Undoing the half turn and the scale of 2 gives
    // (-30, -22), in the red quarter, and half opacity makes 0xFF into 0x7F.
    EXPECT_THAT(Pixel(360, 344), IsCloseTo(0xFF7F0000));
}

TEST_F(MovieEntityTest, ThePictureCatchesUpWithSoundThatIsWellAhead) {
    Play(MakeMovie({.pictures = 25}), 1);
    m_device->Advance(0.045f);
    // A lead of 0.045 s is not yet enough to hurry the picture along.
    EXPECT_EQ(PictureAfter(0), kNothing);

    m_device->Advance(0.165f);
    // The sound is now at 0.21 s. Each update, though it brings no time of its own, shows one
    // picture more until the fifth, whose turn comes at 0.2 s, and then it waits.
    for (const int picture : {0, 1, 2, 3, 4, 4}) {
        EXPECT_EQ(PictureAfter(0), picture);
    }
}

TEST_F(MovieEntityTest, ThePauseHoldsTheSoundAndDoesNotRestartOneThatEnded) {
    Play(MakeMovie({.pictures = 25}), 0.2f);
    m_movie->Stop();
    // Stopping twice needs only one Go, so these pauses do not nest.
    m_movie->Stop();
    EXPECT_TRUE(m_movie->IsPaused());
    EXPECT_EQ(m_device->Advance(0.3f).front(), 0);
    m_movie->Go();
    EXPECT_FALSE(m_movie->IsPaused());
    // Had the sound run on during the 0.3 s of pause, its 0.2 s would be used up and nothing would
    // be heard here.
    EXPECT_GT(m_device->Advance(0.1f).back(), 0.4f);

    m_device->Advance(0.2f);
    m_movie->Stop();
    m_movie->Go();
    EXPECT_EQ(m_device->Advance(0.1f).back(), 0);
}

TEST_F(MovieEntityTest, RepeatsPictureAndSoundWithoutABlink) {
    m_movie->SetRepeat(true);
    Play(MakeMovie({.pictures = 3}), 0.05f);
    // Lets the sound of 0.05 s run out, so that what is heard after the loop can only come from
    // its restart with the picture.
    m_device->Advance(0.1f);
    for (const int picture : {0, 1, 2, 0, 1, 2}) {
        EXPECT_EQ(PictureAfter(kPeriod), picture);
    }
    EXPECT_GT(m_device->Advance(0.02f).back(), 0.4f);

    m_movie->StopMovie();
    EXPECT_EQ(PictureAfter(kPeriod), kNothing);
    EXPECT_EQ(m_device->Level(), 0);

    // Repeat is still on. A movie without pictures must end all the same, as starting over would
    // never bring one.
    Play(MakeMovie({.pictures = 0}));
    EXPECT_EQ(CountFramesToTheEnd(), 1);
}

TEST_F(MovieEntityTest, PlaysInSilenceWithoutItsSoundOrADevice) {
    Write("movie.ogv", MakeMovie());
    m_movie->PlayMovie("movie.ogv", "missing.wav");
    // A movie takes one update more than it has pictures, because the last one keeps its period.
    EXPECT_EQ(CountFramesToTheEnd(), 11);
    Audio().SetDevice(nullptr);
    Play(MakeMovie(), 1);
    EXPECT_EQ(CountFramesToTheEnd(), 11);
}

TEST_F(MovieEntityTest, WarnsOfWhatItCannotPlay) {
    m_movie->PlayMovie("missing.ogv", "");
    // This opens like a file but would supply bytes without end, so it has to be refused before it
    // is read.
    m_movie->PlayMovie("/dev/zero", "");
    const std::vector<std::string> warnings{"Can't open movie file: missing.ogv", "Can't open movie file: /dev/zero",
                                            "Theora stream not found in file: movie.ogv"};

    // The cases run from no data, another format and a cut-off header to a wrong codec name and
    // sizes and rates that cannot be used. Lengths are given with the byte strings because a
    // literal on its own would end at its first zero.
    for (const std::string& bytes : {
             std::string(),
             MakeSteadyWav(1),
             MakeMovie().substr(0, 500),
             MakeMovie(WithHeaderBytes(1, "vorbis")),
             MakeMovie(WithHeaderBytes(kFrameSizeField, {"\xFF\xFF\xFF\xFF\xFF\xFF\xF0\xFF\xFF\xF0", 10})),
             MakeMovie(WithHeaderBytes(kFrameSizeField, {"\x08\x00\x00\x03\x00\x00\x40\x00\x00\x30", 10})),
             MakeMovie(WithHeaderBytes(kRateField, {"\0\0\0\0", 4})),
             MakeMovie(WithHeaderBytes(kRateField, {"\0\0\0\1\xFF\xFF\xFF\xFF", 8})),
         }) {
        Play(bytes);
        EXPECT_FALSE(m_movie->IsPlaying());
    }
    // Each of the last repeats the one before it, and is counted.
    EXPECT_EQ(LogRows("Warning"), warnings);
}

TEST_F(MovieEntityTest, ADamagedMoviePlaysAsFarAsItCan) {
    const std::string whole = MakeMovie({.pictures = 20});
    // Without its last byte the final page is incomplete and its picture is lost, so 19 pictures
    // and the last period make 20 updates.
    Play(whole.substr(0, whole.size() - 1));
    EXPECT_EQ(CountFramesToTheEnd(), 20);

    std::string badChecksum = whole;
    // The byte before the last page's marker ends the page before it. Changing one bit there
    // breaks that page's checksum, which again costs one picture.
    badChecksum[whole.rfind("OggS") - 1] ^= 1;
    Play(badChecksum);
    EXPECT_EQ(CountFramesToTheEnd(), 20);

    Play(MakeMovie({.tamper = [](int number, std::string& packet) { packet = number == 5 ? "\xFF" : packet; }}));
    // The unreadable packet costs one picture, as an undamaged movie of this recipe takes 11
    // updates.
    EXPECT_EQ(CountFramesToTheEnd(), 10);

    Play(MakeMovie(WithHeaderBytes(kRateField, "\xFF\xFF\xFF\xFF")));
    // Neither an endless step nor a picture period close to zero may hang the update or use up the
    // whole movie at once.
    m_movie->Update(std::numeric_limits<float>::infinity());
    EXPECT_EQ(CountFramesToTheEnd(), 9);
}

TEST_F(MovieEntityTest, ShowingFramesAllocatesNothing) {
    Play(MakeMovie({.pictures = 25}));
    // Nothing is drawn before the count, as the graphics driver allocates whenever it takes texels.
    const auto showFrames = [this] {
        for (int i = 0; i < 20; ++i) {
            m_movie->Update(kPeriod);
        }
    };
    EXPECT_EQ(CountAllocations(showFrames), 0);
    // Proves that the counted updates did their work: twenty periods lead to picture 19.
    EXPECT_EQ(PictureAfter(0), 19);
}

}  // namespace
