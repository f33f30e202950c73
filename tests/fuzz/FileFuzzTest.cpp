/*
 * Feeds damaged files to the whole game and checks that it starts, runs on for some frames and
 * quits. A sample is taken from the project, from a text below or from a game that saved it;
 * Mutate() damages it by seed, and the test writes it where the game will look. The file has to be
 * in place before StartGame(), because start-up reads some kinds itself and the rest are read by a
 * script or an entity afterwards. Saved players must also come back whole, or be reported lost
 * with the bad file kept aside.
 */
#include <algorithm>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "engine/scene/EntityManager.h"
#include "engine/scene/paths/PathMoveEffector.h"
#include "src/Base/GameManager/GameManager.h"
#include "tests/fuzz/Seeds.h"
#include "tests/support/Movies.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestGame.h"

namespace Testing {
namespace {

constexpr unsigned kUsualSeeds = 6;
// At 0.02 seconds a frame this is 0.4 seconds, time for what was loaded to be updated and drawn.
constexpr int kFramesAfterUse = 20;

std::string SourceFile(const std::string& name) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be read gives an empty
    // string, which WriteFile() turns into a failure.
    std::ifstream file(SourceFolder() / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

/// One kind of file that the program reads: where it stands, a sound copy of it, and the script that makes the game
/// read it, if start-up does not. A path that begins with "~/" is in the per-user folder. Companions are files of the
/// project that the sample needs beside it, copied as they stand.
struct FileKind {
    const char* name;
    const char* path;
    // A function, so the bytes are read or built when a test runs and not while the table is set
    // up.
    std::function<std::string()> sample;
    // Empty for a file that start-up reads unasked.
    const char* use;
    std::vector<const char*> companions = {};
};

const std::string kStrings = R"([HGESTRINGTABLE]
; texts
HELLO = "Hello, \"you\"\\ there"
LONG = "one line
and the next\n"
EMPTY = ""
)";

const std::string kParticles = R"(emission = 40
lifetime = -1
particle_life = 0.5, 1
direction = 0
spread = 6.28
speed = 10, 20
gravity = 5
size = 1, 0.2
spin = 0, 1
color = FFFFFFFF, 00FFD080
)";

const std::string kPath =
    R"(<PathMove PathSmoothType="1" IsCyclic="1" Resolution="5" Velocity="50" PolynomialDegree="2">
  <Point x="0" y="0"/><Point x="100" y="0"/><Point x="100" y="100"/><Point x="0" y="100"/>
</PathMove>
)";

const std::string kHistory = "2\nhelp\nload workshop\nprint(1)\n";

const std::string kIni =
    "[SYSTEM]\nWindowed=1\nSysCursor=1\nSoundVolume=0.5\nMusicVolume=0.25\n[System]\nCheatsEnabled=1\n";

const std::string kLoadScreen =
    "<LoadScreen><ResourceToCache>Main</ResourceToCache><ResourceToCache>x</ResourceToCache></LoadScreen>\n";

const FileKind kKinds[] = {
    {"Png", "data/Fuzz/picture.png", [] { return SourceFile("data/Interface/check_on.png"); },
     "CreateSprite():SetSprite('data/Fuzz/picture.png')"},
    {"Jpeg", "data/Fuzz/picture.jpg", [] { return SourceFile("data/Pictures/studio_logo.jpg"); },
     "CreateSprite():SetSprite('data/Fuzz/picture.jpg')"},
    {"Font",
     "data/Font/main.fnt",
     [] { return SourceFile("data/Font/main.fnt"); },
     "CreateTextEntityWOLocalization('data/Font/main.fnt', 'Lantern 123'):SetXY(100, 100)",
     {"data/Font/main.png"}},
    {"ResourceScript", "data/Resource/main.res", [] { return SourceFile("data/Resource/main.res"); },
     "CreateSprite():SetSprite('CursorDefault') CreateTextEntityWOLocalization('IngameMenu', 'x')"},
    {"Particles",
     "data/ParticleSystem/Fuzz.psi",
     [] { return kParticles; },
     "CreateParticleSystemEntity('data/ParticleSystem/Fuzz.psi', 'ZoneHighlightParticle'):SetXY(100, 100)",
     {"data/Resource/main.res", "data/ParticleSystem/star.png"}},
    {"StringTable", "data/text/english.txt", [] { return kStrings; }, "CreateTextEntity('data/Font/main.fnt', 'LONG')"},
    {"Sound", "data/Sound/fuzz.ogg", [] { return SourceFile("data/Sound/found.ogg"); },
     "CreateSoundEntity('data/Sound/fuzz.ogg'):Play(false) CreateMusicEntity('data/Sound/fuzz.ogg'):Play(false)"},
    {"Movie",
     "data/Movies/fuzz.ogv",
     [] { return MakeMovie({.pictures = 6}); },
     "CreateMovieEntity():PlayMovie('data/Movies/fuzz.ogv', 'data/Sound/found.ogg')",
     {"data/Sound/found.ogg"}},
    {"LoadScreen", "data/Screens/LoadScreen.xml", [] { return kLoadScreen; }, "CreateLoadScreen('load')"},
    {"History", "~/ConsoleHistory.txt", [] { return kHistory; }, ""},
    {"Settings", "~/app.ini", [] { return kIni; }, ""},
};

/// Truncates, overwrites, repeats or swaps in absurd numbers: each seed one way, at its own places.
std::string Mutate(std::string bytes, unsigned seed) {
    // A seed fixes the whole run of random numbers, so within one build the seed in a test's name
    // is enough to repeat its damage. Seed 0 is no exception here: it would truncate, so a caller
    // that wants the sound file must not call this.
    std::mt19937 random(seed);
    // An empty text gives 0, as a remainder by size 0 is undefined; otherwise the place is always
    // a valid index.
    const auto at = [&] { return bytes.empty() ? size_t{0} : random() % bytes.size(); };
    switch (seed % 5) {
        case 0:
            // The place is below the size, so at least one byte is lost, and at 0 the file ends up
            // empty.
            bytes.resize(at());
            break;
        case 1:
            for (int flips = 1 + random() % 16; flips > 0 && !bytes.empty(); --flips) {
                bytes[at()] = static_cast<char>(random());
            }
            break;
        case 2: {
            // Being an index into the text, this is never past its end, where substr would throw.
            // The piece is copied before it goes in, up to 4095 bytes of it, and stops at the end
            // of the text.
            const size_t from = at();
            bytes.insert(at(), bytes.substr(from, random() % 4096));
            break;
        }
        case 3: {
            static const char* const kAbsurd[] = {"4294967295", "-2147483648", "1e39", "nan", "99999999999999999999"};
            for (int swaps = 1 + random() % 4; swaps > 0; --swaps) {
                // Takes the first digit at or after a random place and puts a whole number there:
                // "100" hit at its first digit by "nan" becomes "nan00". If no digit follows, the
                // swap is skipped, so a text without digits, such as kStrings, comes back
                // unchanged.
                const size_t digit = bytes.find_first_of("0123456789", at());
                if (digit != std::string::npos) {
                    bytes.replace(digit, 1, kAbsurd[random() % std::size(kAbsurd)]);
                }
            }
            break;
        }
        default: {
            // Short texts are overwritten whole. The + 1 below lets the run reach the last byte
            // and keeps the divisor above 0: with 3 bytes the length is 3 and the only start is 0.
            const size_t length = std::min<size_t>(8, bytes.size());
            std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(random() % (bytes.size() - length + 1)), length,
                        '\xFF');
            break;
        }
    }
    return bytes;
}

/// Seed 0 keeps the file sound, which shows that the script reads it.
std::vector<unsigned> SeedsAndSound() {
    std::vector<unsigned> seeds{0};
    for (const unsigned seed : FuzzSeeds(kUsualSeeds)) {
        seeds.push_back(seed);
    }
    return seeds;
}

// GoogleTest finds this by the type's namespace and shows the name; without it a failing case
// would print the struct as raw bytes.
void PrintTo(const FileKind& kind, std::ostream* stream) {
    *stream << kind.name;
}

// GoogleTest takes only letters, digits and underscores here, and no name twice, so names in
// kKinds must be plain and differ. The result reads like "Png_0".
std::string NameOfCase(const testing::TestParamInfo<std::tuple<FileKind, unsigned>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param));
}

class FileFuzz : public TestGame, public testing::WithParamInterface<std::tuple<FileKind, unsigned>> {
protected:
    // Call this before StartGame(). ASSERT_FALSE needs a function that returns void, and it leaves
    // only this one.
    void WriteFile() {
        const auto& [kind, seed] = GetParam();
        const std::string sample = kind.sample();
        ASSERT_FALSE(sample.empty()) << kind.name;
        const std::string bytes = seed == 0 ? sample : Mutate(sample, seed);
        for (const char* companion : kind.companions) {
            Write(companion, SourceFile(companion));
        }
        const std::string path = kind.path;
        if (path.starts_with("~/")) {
            // The game has not run yet, so the per-user folder may not be there.
            std::filesystem::create_directories(UserFolder());
            Write(UserFolder() / path.substr(2), bytes);
        } else {
            Write(path, bytes);
        }
    }
};

TEST_P(FileFuzz, ADamagedFileGivesALogLineAtWorst) {
    const auto& [kind, seed] = GetParam();
    WriteFile();
    StartGame();
    if (*kind.use != '\0') {
        const std::string problem = ErrorOf(kind.use);
        // With the sound file the script has to succeed, or the other seeds would prove nothing.
        // With a damaged one it may fail, as long as the game carries on below.
        EXPECT_TRUE(seed != 0 || problem.empty()) << problem;
    }
    Run(kFramesAfterUse * 0.02F);
    Quit();
    TakeScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Kinds, FileFuzz,
                         testing::Combine(testing::ValuesIn(kKinds), testing::ValuesIn(SeedsAndSound())), NameOfCase);

/// Files that start-up reads from the per-user folder, taken from a game that saved them.
class SavedFileFuzz : public TestGame, public testing::WithParamInterface<std::tuple<const char*, unsigned>> {};

TEST_P(SavedFileFuzz, ThePlayerComesBackWholeOrTheDamagedFileIsSetAsideAndNamed) {
    const auto& [file, seed] = GetParam();
    StartGame();
    // The first game makes the saved files, with one state on the player that can be recognised
    // later.
    Lua("GM:AddPlayer('Ann') GM:SetCurrPlayer('Ann', true) "
        "GM:GetCurrPlayer().m_gameState:AddState('found', 'key') assert(GM:SavePlayers())");
    // The game has to be over before its files are read and damaged, and the second one starts
    // from what is then on disk.
    Quit();
    const std::filesystem::path path = UserFolder() / file;
    const std::string sample = Read(path);
    ASSERT_FALSE(sample.empty()) << file;
    Write(path, Mutate(sample, seed));

    StartGame();
    // Gives "key" only if both the player and the state came back; a missing player ends the chain
    // early instead of raising an error.
    const std::string found = Eval(
        "(function() local player = GM:GetCurrPlayer() "
        "local found = player and player.m_gameState:GetState('found') return found and found:Get(0) end)()");
    // Some damage does no harm, so "key" is accepted as it is. Anything else needs a load result
    // and the bad file under its old name with ".corrupt" added, such as "users.xml.corrupt".
    if (found != "key") {
        EXPECT_NE(Eval("GM.last_players_load_result_"), "") << found;
        EXPECT_TRUE(std::filesystem::exists(path.string() + ".corrupt")) << found;
    }
    Run(kFramesAfterUse * 0.02F);
    Quit();
    TakeScriptErrors();
}

// Sound files are not among these cases, as the test passes every seed to Mutate().
INSTANTIATE_TEST_SUITE_P(Files, SavedFileFuzz,
                         testing::Combine(testing::Values("data/users.xml", "data/Ann_state.xml", "Log.html"),
                                          testing::ValuesIn(FuzzSeeds(kUsualSeeds))));

class PathFuzz : public TestGame, public testing::WithParamInterface<unsigned> {};

TEST_P(PathFuzz, ADamagedPathGivesALogLineAtWorst) {
    Write("data/Paths/fuzz.xml", Mutate(kPath, GetParam()));
    StartGame();
    auto* target = QuorFramework::CreateManaged<QuorFramework::CEntity>();
    // The same file as above in another spelling, with backslashes and a small "p", so the game
    // has to match both. The path is made directly, not by a script, and needs the started game.
    auto* path = QuorFramework::CreateManaged<PathMoveEffector>("data\\paths\\fuzz.xml");
    // The effector gets an entity to move, so a damaged path is also followed and not just loaded.
    path->AttachTo(target);
    Run(kFramesAfterUse * 0.02F);
    Quit();
    TakeScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Seeds, PathFuzz, testing::ValuesIn(FuzzSeeds(kUsualSeeds)));

}  // namespace
}  // namespace Testing
