/*
 * Checks the animated title: how long each style lasts, where its letters stand on the way and
 * what becomes of them at the end. Build() returns the playing time, and the tests then run the
 * engine up to moments within it. Letter positions are relative to the title.
 */
#include "engine/widgets/TitleEntity.h"

#include "tests/engine/widgets/WidgetFixture.h"

namespace Orvane {
namespace {

using Style = CTitleEntity::Style;

struct TitleEntityTest : Testing::WidgetFixture {
    TitleEntityTest() { title->SetXY(100, 100); }

    float Build(Style style) { return title->Build("abcd", "block.fnt", style); }
    // Needs a Build() with some text first, since Last() is null when there are no letters.
    const CLetterEntity& LastLetter() const { return *title->GetLetters().Last(); }

    CTitleEntity* title = QuorFramework::CreateManaged<CTitleEntity>();
};

TEST_F(TitleEntityTest, EachStyleShowsTheLettersSideBySideAndEndsWhenItSays) {
    const std::pair<Style, float> cases[] = {{Style::Drop, 4.45f}, {Style::Pop, 2.65f}, {Style::Fade, 2.95f}};
    for (const auto& [style, end] : cases) {
        EXPECT_FLOAT_EQ(Build(style), end);
        Step();
        Run(2.2f, 0.1f);
        EXPECT_EQ(Painted(), "100 50 40 20");
        Run(end - 2.2f, 0.1f);
        EXPECT_EQ(Painted(), "nothing");
    }
}

TEST_F(TitleEntityTest, ALetterWaitsForItsTurn) {
    Build(Style::Pop);
    Step();
    Run(0.26f, 0.01f);
    EXPECT_NEAR(LastLetter().GetScale(), 1.27, 0.04);
    // The last letter settles at 30; at scale 1.27 it stands 0.27 * 10 = 2.7 to the left. The
    // first letter is already done.
    EXPECT_NEAR(LastLetter().GetX(), 27.3, 0.4);
    EXPECT_EQ((*title->GetLetters().begin())->GetScale(), 1);

    Build(Style::Drop);
    // Even before a frame has run, the letter waits unseen above the screen: 100 - 180 = -80.
    EXPECT_EQ(LastLetter().GetY(), -180);
    EXPECT_EQ(LastLetter().GetOpacity(), 0);
}

TEST_F(TitleEntityTest, AnEmptyTextOnlyPlaysTheSound) {
    const auto speaker = ListenFor("OnTitleLetterAppear");
    EXPECT_EQ(title->Build("", "block.fnt", Style::Drop), 0);
    EXPECT_EQ(title->GetLetters().Last(), nullptr);
    EXPECT_GT(speaker->Level(), 0);
}

TEST_F(TitleEntityTest, WithAnUnknownStyleTheLettersStandUntilTheTitleGoes) {
    // No playing time means no end, so the letters stay until the title takes them along.
    EXPECT_EQ(Build(static_cast<Style>(3)), 0);
    EXPECT_EQ(Painted(), "100 50 40 20");
    title->Destroy();
    EXPECT_EQ(Painted(), "nothing");
}

}  // namespace
}  // namespace Orvane
