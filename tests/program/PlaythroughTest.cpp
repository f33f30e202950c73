#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <thread>

#include "tests/support/Framebuffer.h"
#include "tests/support/LogFile.h"
#include "tests/support/VirtualDesktop.h"
#include "tests/support/Waiting.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using namespace std::chrono_literals;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr const char* kPlayer = "Wren";
// Made at the first start and deleted again.
constexpr const char* kFirstPlayer = "Tobin";

struct Spot {
    int x = 0, y = 0;
};

/// A patch of the screen and its mean colour when a certain screen shows.
struct Patch {
    int x, y, width, height;
    Testing::Shade shade;
    /// Snow and twinkling stars move some means a little; a still one also tells that a fade has ended.
    int tolerance = kStill;

    static constexpr int kStill = 6;
    static constexpr int kAnimated = 24;
};

// The front end's screens, each known by two patches of it.
const std::vector<Patch> kNameDialog = {{300, 440, 30, 20, {19, 43, 52}}, {560, 370, 40, 20, {11, 26, 34}}};
const std::vector<Patch> kModeDialog = {{300, 440, 30, 20, {19, 43, 52}}, {560, 370, 40, 20, {65, 84, 82}}};
const std::vector<Patch> kMainMenu = {{150, 350, 140, 20, {83, 60, 43}, Patch::kAnimated},
                                      {300, 440, 30, 20, {58, 39, 24}, Patch::kAnimated}};
const std::vector<Patch> kPlayersList = {{300, 440, 30, 20, {14, 33, 39}}, {560, 370, 40, 20, {17, 38, 44}}};

// The name dialog's field, whose shade changes with each letter that it shows.
constexpr Patch kNameField{362, 352, 300, 40, {}};
// Longer than a frame of a loaded machine, so that a dialog that does not change in this time has finished fading in.
constexpr auto kFieldStill = 400ms;

// Where the front end's buttons are.
constexpr Spot kNothing{1000, 20};
constexpr Spot kDialogOk{420, 469};
constexpr Spot kNormalMode{420, 469};
constexpr Spot kPlay{220, 360};
constexpr Spot kPlayers{220, 430};
constexpr Spot kExit{220, 640};
constexpr Spot kDeletePlayer{512, 612};
constexpr Spot kQuestionYes{420, 469};
constexpr Spot kPlayersOk{684, 612};
// A question takes this long to come.
constexpr auto kDialogComing = 700ms;
// Goes on from the ending too, which any click ends.
constexpr Spot kCreditsBack{512, 612};

// A found object pulses, then flies to the panel, and arrives within two seconds.
constexpr auto kFlightToPanel = 4s;
constexpr int kFindRounds = 3;

// The loft: the first socket of the inventory's tray, and the three rings of the lens, each where a click
// meets it alone. A ring is set after fewer turns than it has steps.
constexpr Spot kFirstSocket{41, 469};
constexpr int kRingSteps = 8;
const std::map<std::string, Spot> kRings = {
    {"ring_outer", {512, 140}}, {"ring_middle", {512, 220}}, {"ring_inner", {512, 300}}};

// Repeats an action until what it brings about shows, giving each try the time that the game needs to answer.
bool Repeat(const std::function<void()>& action, const std::function<bool()>& done,
            std::chrono::milliseconds answer = 1500ms, int tries = 20) {
    for (int attempt = 0; attempt < tries; ++attempt) {
        action();
        const auto deadline = std::chrono::steady_clock::now() + answer;
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(10ms);
        }
    }
    return done();
}

/// The centre of every picture of a scene, as the art's baking wrote them beside the pictures.
std::map<std::string, Spot> ReadLayout(const std::string& scene) {
    std::ifstream file(Testing::SourceFolder() / "data/Levels" / scene / "layout.lua");
    const std::regex row(R"(^\s*(\w+) = \{ x = (\d+), y = (\d+) \},$)");
    std::map<std::string, Spot> layout;
    for (std::string line; std::getline(file, line);) {
        if (std::smatch match; std::regex_match(line, match, row)) {
            layout[match[1]] = {std::stoi(match[2]), std::stoi(match[3])};
        }
    }
    return layout;
}

/// The programs to play: this build's, and the release build's when the build names it.
std::vector<std::string> Programs() {
    std::vector<std::string> programs{PROGRAM_FILE};
    if (const std::string release = RELEASE_PROGRAM_FILE; !release.empty()) {
        programs.push_back(release);
    }
    return programs;
}

/// Plays the real game from its first start to the ending, as a player would, with a quit in each scene.
class PlaythroughTest : public testing::TestWithParam<std::string>, public Testing::Sandbox {
protected:
    PlaythroughTest() : desktop(*this, kScreenWidth, kScreenHeight) {
        std::filesystem::copy_file(GetParam(), ProgramFolder() / "lanternfold");
        std::filesystem::copy_file(Testing::SourceFolder() / "app.ini", ProgramFolder() / "app.ini");
        std::filesystem::create_directory_symlink(Testing::SourceFolder() / "data", ProgramFolder() / "data");
    }

    ~PlaythroughTest() override {
        if (program && program->IsRunning()) {
            desktop.Xdotool({"key", "alt+F4"});
            program->Wait();
        }
    }

    void Start() {
        program.emplace(std::vector<std::string>{"env", "--chdir=/", ProgramFolder() / "lanternfold"},
                        Root() / "output.txt");
    }

    /// Alt+F4 in the middle of things, which saves and quits.
    void Quit() {
        desktop.Xdotool({"key", "alt+F4"});
        EXPECT_EQ(program->Wait(), 0) << program->Output();
    }

    std::string StateOf(const std::string& player) const {
        return Read(UserFolder() / "data" / (player + "_state.xml"));
    }
    std::string State() const { return StateOf(kPlayer); }
    std::string Players() const { return Read(UserFolder() / "data/users.xml"); }

    /// The log keeps the rows of earlier runs, so a wait counts rows.
    size_t Count(const std::string& level, const std::string& text) const {
        const auto rows = Testing::ReadLogRows(UserFolder() / "Log.html", level);
        return std::count(rows.begin(), rows.end(), text);
    }
    size_t Said(const std::string& text) const { return Count("Info", "Lua: " + text); }
    size_t Begun(const std::string& start) const {
        const auto rows = Testing::ReadLogRows(UserFolder() / "Log.html", "Info");
        return std::count_if(rows.begin(), rows.end(), [&](const std::string& row) { return row.starts_with(start); });
    }

    bool Shows(const std::vector<Patch>& patches) const {
        return std::all_of(patches.begin(), patches.end(), [&](const Patch& patch) {
            return Testing::MeanShade(desktop.FramebufferFile(), patch.x, patch.y, patch.width, patch.height)
                .IsNear(patch.shade, patch.tolerance);
        });
    }

    void Click(Spot spot) const { desktop.Click(spot.x, spot.y); }

    /// Clicks on until the screen shows, so that logos, movies, the ending and the credits pass.
    testing::AssertionResult ClickThroughTo(const std::vector<Patch>& screen, Spot spot = kNothing) {
        if (Repeat([&] { Click(spot); }, [&] { return Shows(screen) || !program->IsRunning(); }) &&
            program->IsRunning()) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "the screen did not come; " << program->Output();
    }

    Testing::Shade ShadeOf(const Patch& patch) const {
        return Testing::MeanShade(desktop.FramebufferFile(), patch.x, patch.y, patch.width, patch.height);
    }

    /// The field takes one letter a frame, so a loaded machine may lose some: each letter goes once the field
    /// shows the one before, and again if the field does not show it.
    testing::AssertionResult TypeName(const std::string& name) {
        const auto still = [&] {
            const Testing::Shade now = ShadeOf(kNameField);
            std::this_thread::sleep_for(kFieldStill);
            return ShadeOf(kNameField).IsNear(now, 0);
        };
        if (!Testing::WaitUntil(still)) {
            return testing::AssertionFailure() << "the name field did not come to rest";
        }
        for (const char letter : name) {
            const Testing::Shade before = ShadeOf(kNameField);
            const auto taken = [&] { return !ShadeOf(kNameField).IsNear(before, 0); };
            if (!Repeat([&] { desktop.Xdotool({"type", std::string(1, letter)}); }, taken, 1500ms, 3)) {
                return testing::AssertionFailure() << "the field did not take '" << letter << "' of " << name;
            }
        }
        return testing::AssertionSuccess();
    }

    /// Gives the name dialog a name, and the normal mode to the dialog that follows it. A click repeated once its
    /// dialog has gone would land on what follows, so each waits for what its click brings about.
    testing::AssertionResult MakePlayer(const std::string& name) {
        if (testing::AssertionResult typed = TypeName(name); !typed) {
            return typed;
        }
        const auto made = [&] { return Players().find("Name=\"" + name + "\"") != std::string::npos; };
        if (!Repeat([&] { Click(kDialogOk); }, made, 1500ms, 3)) {
            return testing::AssertionFailure() << name << " was not made";
        }
        if (!Testing::WaitUntil([&] { return Shows(kModeDialog); })) {
            return testing::AssertionFailure() << "no mode was asked for " << name;
        }
        const auto chosen = [&] { return StateOf(name).find("\"Normal\"") != std::string::npos; };
        if (!Repeat([&] { Click(kNormalMode); }, chosen, 1500ms, 3)) {
            return testing::AssertionFailure() << "the mode was not taken";
        }
        return testing::AssertionSuccess();
    }

    /// Goes on from whatever screen shows, past the comics and the load screen, to the start of the level.
    testing::AssertionResult GoOnTo(const std::string& level, size_t startsBefore) {
        const auto started = [&] { return Said("Level " + level + " started") > startsBefore; };
        if (Repeat([&] { desktop.Xdotool({"key", "space"}); }, started)) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << level << " did not start";
    }

    /// Plays from the main menu to the start of the level that comes next.
    testing::AssertionResult PlayFromMenu(const std::string& level) {
        const size_t before = Said("Level " + level + " started");
        Click(kPlay);
        return GoOnTo(level, before);
    }

    /// Clicks the objects, and again on those that a click missed, until every one has flown to the panel.
    testing::AssertionResult Find(const std::string& scene, const std::vector<std::string>& names) {
        const auto layout = ReadLayout(scene);
        const auto arrivals = [&] {
            const auto rows = Testing::ReadLogRows(UserFolder() / "Log.html", "Debug");
            std::map<std::string, size_t> counts;
            for (const std::string& name : names) {
                counts[name] = std::count(rows.begin(), rows.end(), "Object added to panel: " + name);
            }
            return counts;
        };
        const auto before = arrivals();
        const auto missing = [&] {
            std::vector<std::string> left;
            for (const auto& [name, count] : arrivals()) {
                if (count == before.at(name)) {
                    left.push_back(name);
                }
            }
            return left;
        };
        // A found object leaves the scene at once, so a second click where it was finds nothing.
        const bool found = Repeat(
            [&] {
                for (const std::string& name : missing()) {
                    Click(layout.at(name));
                }
            },
            [&] { return missing().empty(); }, kFlightToPanel, kFindRounds);
        return found ? testing::AssertionSuccess()
                     : testing::AssertionFailure() << testing::PrintToString(missing()) << " not found in " << scene;
    }

    std::vector<std::string> Objects(const std::string& scene, const std::set<std::string>& without = {}) const {
        std::vector<std::string> names;
        for (const auto& [name, spot] : ReadLayout(scene)) {
            if (!without.contains(name)) {
                names.push_back(name);
            }
        }
        return names;
    }

    Testing::VirtualDesktop desktop;
    std::optional<Testing::Process> program;
};

TEST_P(PlaythroughTest, FromTheFirstStartThroughQuitsAndRestartsToTheEnding) {
    const std::vector<std::string> workshop = Objects("workshop");
    const std::vector<std::string> firstHalf(workshop.begin(), workshop.begin() + workshop.size() / 2);
    const std::vector<std::string> secondHalf(workshop.begin() + workshop.size() / 2, workshop.end());
    const std::vector<std::string> loft = Objects("loft", {"oil_can", "gear"});
    const auto loftLayout = ReadLayout("loft");

    // The first start: a player is made and deleted again. With nobody left, Play makes a new player with a normal
    // game and goes on into it, the comics, and half the workshop before a quit.
    Start();
    ASSERT_TRUE(ClickThroughTo(kNameDialog));
    ASSERT_TRUE(MakePlayer(kFirstPlayer));
    ASSERT_TRUE(Testing::WaitUntil([&] { return Shows(kMainMenu); }));
    ASSERT_TRUE(Repeat([&] { Click(kPlayers); }, [&] { return Shows(kPlayersList); }, 1500ms, 3));
    ASSERT_TRUE(Repeat(
        [&] {
            Click(kDeletePlayer);
            std::this_thread::sleep_for(kDialogComing);
            Click(kQuestionYes);
        },
        [&] { return Players().find(kFirstPlayer) == std::string::npos; }, 1500ms, 3));
    ASSERT_TRUE(Repeat([&] { Click(kPlayersOk); }, [&] { return Shows(kMainMenu); }, 1500ms, 3));
    ASSERT_TRUE(ClickThroughTo(kNameDialog, kPlay));
    const size_t workshopStarts = Said("Level workshop started");
    ASSERT_TRUE(MakePlayer(kPlayer));
    ASSERT_TRUE(GoOnTo("workshop", workshopStarts));
    ASSERT_TRUE(Find("workshop", firstHalf));
    Quit();
    for (const std::string& name : firstHalf) {
        EXPECT_THAT(State(), HasSubstr("Value=\"" + name + "\"")) << "the found " << name << " was not kept";
    }

    // The found objects stay found: finding the rest wins the workshop. Then half the loft, with the oil can
    // taken into the inventory, and a quit again.
    Start();
    ASSERT_TRUE(ClickThroughTo(kMainMenu));
    ASSERT_TRUE(PlayFromMenu("workshop"));
    const size_t loftStarts = Said("Level loft started");
    ASSERT_TRUE(Find("workshop", secondHalf));
    ASSERT_TRUE(Testing::WaitUntil([&] { return Said("Level workshop won") == 1; }));
    ASSERT_TRUE(GoOnTo("loft", loftStarts));
    ASSERT_TRUE(Find("loft", {loft.begin(), loft.begin() + 2}));
    Click(loftLayout.at("oil_can"));
    ASSERT_TRUE(Testing::WaitUntil([&] { return State().find("\"taken\"") != std::string::npos; }));
    Quit();

    // The oil can waits in the tray. The rest of the loft, the oil on the gear, the lens, and the ending.
    Start();
    ASSERT_TRUE(ClickThroughTo(kMainMenu));
    ASSERT_TRUE(PlayFromMenu("loft"));
    ASSERT_TRUE(Find("loft", {loft.begin() + 2, loft.end()}));
    const size_t lensStarts = Said("Lens started");
    Click(kFirstSocket);
    desktop.MoveMouse(loftLayout.at("gear").x, loftLayout.at("gear").y);
    Click(loftLayout.at("gear"));
    ASSERT_TRUE(Testing::WaitUntil([&] { return Said("Lens started") > lensStarts; }));
    for (const auto& [ring, spot] : kRings) {
        const std::string set = "Lens " + ring + " at 0";
        const size_t before = Said(set);
        const auto turns = [&] { return Begun("Lua: Lens " + ring + " at "); };
        for (int turn = 0; turn < kRingSteps && Said(set) == before; ++turn) {
            const size_t seen = turns();
            Click(spot);
            ASSERT_TRUE(Testing::WaitUntil([&] { return turns() > seen; })) << ring << " did not turn";
        }
        EXPECT_GT(Said(set), before) << ring << " was not set";
    }
    ASSERT_TRUE(Testing::WaitUntil([&] { return Said("Lens set") > 0 && Said("Level loft won") == 1; }));
    ASSERT_TRUE(ClickThroughTo(kMainMenu, kCreditsBack));
    Click(kExit);

    EXPECT_EQ(program->Wait(), 0) << program->Output();
    EXPECT_THAT(Players(), HasSubstr(kPlayer));
    EXPECT_THAT(Read(UserFolder() / "app.log"), HasSubstr("EntityManager is destroyed (0)."));
    EXPECT_THAT(Testing::ReadLogRows(UserFolder() / "Log.html", "Error"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Programs, PlaythroughTest, testing::ValuesIn(Programs()),
                         [](const testing::TestParamInfo<std::string>& program) {
                             return program.param == PROGRAM_FILE ? "ThisBuild" : "Release";
                         });

}  // namespace
