/*
 * Puts a list box through direct calls and simulated mouse input, then checks the selected index,
 * the listener's reports and the painted pixels. The fixture fills one list before each test, and
 * later checks in a test rest on the calls above them. The row under the mouse is (y - 50) / 25,
 * rounded down.
 */
#include "engine/widgets/ListboxEntity.h"

#include "tests/engine/widgets/WidgetFixture.h"

namespace QuorFramework {
namespace {

using testing::ElementsAre;

struct Listener : CListboxListener {
    void OnListboxSelect(const std::string& listName, const std::string& text) override {
        heard.push_back(listName + " " + text);
    }

    std::vector<std::string> heard;
};

/// The list covers 50 to 150 both ways, in rows of 25.
struct ListboxEntityTest : Testing::WidgetFixture {
    // Of the four items three stay: the one with empty text is refused, so "Bo" is row 1 and the
    // second "Ann" row 2.
    ListboxEntityTest() {
        list->SetSize(100, 100);
        list->SetXY(100, 100);
        list->AddItem("Ann", 7);
        list->AddItem("", 8);
        list->AddItem("Bo", 9);
        list->AddItem("Ann", 9);
    }

    std::unique_ptr<Listener> listener = std::make_unique<Listener>();
    CListboxEntity* list = CreateManaged<CListboxEntity>("players", listener.get());
};

TEST_F(ListboxEntityTest, ItFindsAndRemovesItemsWithoutMovingTheSelection) {
    EXPECT_EQ(list->FindItem("Ann"), 0);
    EXPECT_EQ(list->FindItem(""), -1);
    EXPECT_EQ(list->FindItemByData(9), 1);
    EXPECT_EQ(list->FindItemByData(8), -1);

    list->SetSelectedIndex(1);
    for (const int outside : {-1, 3}) {
        list->SetSelectedIndex(outside);
        list->RemoveItem(outside);
        EXPECT_EQ(list->GetItem(outside), nullptr);
    }
    EXPECT_EQ(list->GetSelectedItem()->text, "Bo");
    list->RemoveItem(0);
    // The selection is an index, not an item: with row 0 gone, index 1 means the second "Ann".
    EXPECT_EQ(list->GetSelectedItem()->text, "Ann");
    list->RemoveItem(1);
    EXPECT_EQ(list->GetSelectedIndex(), -1);

    list->SetSelectedIndex(0);
    list->Clear();
    EXPECT_EQ(list->GetSelectedIndex(), -1);
    EXPECT_EQ(Painted(), "nothing");
}

TEST_F(ListboxEntityTest, PressAndReleaseSelectAndEveryPressIsReported) {
    Hover(100, 74);
    Press();
    EXPECT_EQ(list->GetSelectedIndex(), 0);
    Hover(100, 75);
    Release();
    EXPECT_EQ(list->GetSelectedIndex(), 1);

    // (140 - 50) / 25 gives row 3, past the last, so the selection stays, yet the press is still
    // reported.
    Click(100, 140);
    EXPECT_EQ(list->GetSelectedIndex(), 1);
    EXPECT_THAT(listener->heard, ElementsAre("players 11111", "players 11111"));

    // The list outlives its listener here and must still select.
    listener.reset();
    Click(100, 110);
    EXPECT_EQ(list->GetSelectedIndex(), 2);
}

TEST_F(ListboxEntityTest, AReleaseAboveTheTopRowSelectsNothing) {
    Hover(100, 80);
    Press();
    // (40 - 50) / 25 is -0.4, which would become row 0 if the fraction were just cut off.
    Hover(100, 40);
    Release();
    EXPECT_EQ(list->GetSelectedIndex(), 1);
}

TEST_F(ListboxEntityTest, ItDrawsTheRowsThatEndAboveItsBottomEdge) {
    list->AddItem("Fourth", 0);
    // The fourth row would end at 150, on the edge itself, so three are drawn: 20 + 2 * 25 = 70.
    // At height 102 it ends at 149, short of 151.
    EXPECT_EQ(Painted(), "85 46 30 70");
    list->SetSize(100, 102);
    EXPECT_EQ(Painted(), "70 45 60 95");
}

TEST_F(ListboxEntityTest, ARowTooWideIsDrawnSmallerWithinTheList) {
    list->Clear();
    // 140 pixels of text, for the 70 that the list leaves between its margins.
    list->AddItem("MMMMMMMMMMMMMM", 0);
    EXPECT_EQ(Painted(), "65 51 70 10");
}

TEST_F(ListboxEntityTest, TheHighlightLiesUnderTheTextAndNeedsNoFont) {
    list->SetSelectedIndex(1);
    list->SetSelectionColor(Testing::kRed);
    list->SetOpacity(0.5);
    Step();
    EXPECT_THAT(Pixel(60, 80), Testing::IsAbout(0x7F0000));
    // White at half strength over 7F0000 gives BF7F7F; a highlight drawn over the text would leave
    // less green and blue.
    EXPECT_THAT(Pixel(100, 80), Testing::IsAbout(0xBF7F7F));

    list->SetFont("Missing");
    EXPECT_EQ(Painted(), "50 75 100 25");
}

}  // namespace
}  // namespace QuorFramework
