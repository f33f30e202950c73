/*
 * Checks how players and their progress are saved, loaded and protected against damage, through
 * real files in the user folder. A typical test saves two players, spoils or edits a file,
 * restarts the game and compares what was loaded with what was left on disk. The list of players
 * is in users.xml and each player's progress in a file of its own, both guarded by a checksum.
 * Damaged files are set aside under a .corrupt name, while files that cannot be read or written
 * must stay as they were.
 */
#include "src/Base/GameManager/GameManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <boost/algorithm/string/replace.hpp>

#include "engine/media/audio/AudioManager.h"
#include "src/Base/GameManager/Checksum.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LogFile.h"
#include "tests/support/TestGame.h"

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class GameManagerTest : public Testing::TestGame {
protected:
    /// Ann is current and has some progress; Bob has none.
    void SaveTwoPlayers() {
        // Starts the game itself and leaves it running, with Ann's state in the Lua global ann for
        // tests that go on changing it. The volumes and the cursor setting are stored with Ann,
        // the current player.
        StartGame();
        Lua(R"(GM:AddPlayer("Ann") GM:AddPlayer("Bob") GM:SetCurrPlayer("Ann", true)
               ann = GM:GetCurrPlayer().m_gameState
               ann:SetState("Room", "Attic")
               GM:SetMusicVolume(0.8) GM:SetSoundVolume(1) GM:SetShowCustomCursor(false)
               assert(GM:SavePlayers()))");
    }

    void Restart() {
        Quit();
        StartGame();
    }

    fs::path File(const std::string& name) const { return UserFolder() / "data" / name; }
    void Edit(const std::string& name, const std::string& from, const std::string& to) {
        // Replaces every occurrence but does not renew the checksum, so changing guarded content
        // damages the file. A text that is not found leaves the file as it was, without a failure.
        Write(File(name), boost::replace_all_copy(Read(File(name)), from, to));
    }

    // Gives the number of players and the load result, parted by a space: "2 " means two players
    // and nothing to report.
    std::string Loaded() { return Eval("GM:GetProfilesCount(), GM.last_players_load_result_"); }
    std::string RoomOf(const std::string& name) {
        return Eval("GM:GetPlayer('" + name + "').m_gameState:GetState('Room'):Get(0)");
    }
};

TEST(ChecksumTest, AddsSignedBytes) {
    const XMLDocument::XMLElement profiles("Profiles");
    const XMLDocument::XMLElement cyrillic("\x80\x80");
    // The characters of "<Profiles/>" add up to 1005, and 1005 - 3 * 256 = 237.
    EXPECT_EQ(ComputeElementChecksum(&profiles), 237);
    // Bytes from 0x80 up count as negative, whatever the compiler's char is: 60 - 256 + 47 + 62 =
    // -87, and the sign is kept.
    EXPECT_EQ(ComputeElementChecksum(&cyrillic), '<' - 128 - 128 + '/' + '>');
    EXPECT_EQ(ComputeElementChecksum(nullptr), -1);
}

TEST_F(GameManagerTest, WritesTheFilesAndReadsThemWithEitherLineEnd) {
    SaveTwoPlayers();
    EXPECT_EQ(Read(File("users.xml")), R"(<Players>
    <Profiles CurrentPlayer="Ann">
        <Player Name="Ann"/>
        <Player Name="Bob"/>
    </Profiles>
    <Checksum Value="119"/>
</Players>)");
    EXPECT_EQ(Read(File("Ann_state.xml")), R"(<GameState>
    <Data>
        <State Name="Room" Value="Attic"/>
        <Preferences>
            <MusicVolume>0.8</MusicVolume>
            <SoundVolume>1</SoundVolume>
            <Fullscreen>1</Fullscreen>
            <CustomCursor>0</CustomCursor>
        </Preferences>
    </Data>
    <Checksum Value="170"/>
</GameState>)");

    // Only the line ends change while the checksums stay, so line ends must not count towards
    // them.
    Edit("users.xml", "\n", "\r\n");
    Edit("Ann_state.xml", "\n", "\r\n");
    Restart();
    EXPECT_EQ(Loaded(), "2 ");
    EXPECT_EQ(RoomOf("Ann"), "Attic");
    // Cursor mode 3 comes from the CustomCursor of 0 in Ann's preferences, which choosing her at
    // start-up applies along with the volumes.
    EXPECT_EQ(Eval("GM:GetCurrPlayer().name, GM:GetSoundVolume(), APP:GetCursorMode()"), "Ann 1 3");
    EXPECT_EQ(App().GetAudioManager().GetMusicVolume(), 0.8f);
}

/// The files that the document on the formats shows are those that the program writes.
TEST_F(GameManagerTest, TheFormatsDocumentShowsTheFilesAsWritten) {
    StartGame();
    Lua(R"(GM:AddPlayer("Wren") GM:AddPlayer("Ann") GM:SetCurrPlayer("Wren", true)
           local wren = GM:GetCurrPlayer().m_gameState
           wren:SetState("ChosedPlayMode", "Normal")
           wren:SetState("NextLevel", "workshop")
           wren:AddState("workshopFound", "key")
           wren:AddState("workshopFound", "bell")
           assert(GM:SavePlayers()))");
    const std::string document = Read(Testing::SourceFolder() / "docs/formats.md");
    // Cuts out the XML block whose first line is the given root, without the line end before the
    // closing fence, since the saved files have none either.
    const auto example = [&](const std::string& root) {
        constexpr std::string_view kFence = "```xml\n";
        const size_t start = document.find(std::string(kFence) + root + "\n");
        if (start == std::string::npos) {
            // This text cannot equal a saved file, so a missing example fails the comparison and
            // says why.
            return "no example of " + root;
        }
        const size_t body = start + kFence.size();
        return document.substr(body, document.find("\n```", body) - body);
    };
    EXPECT_EQ(example("<Players>"), Read(File("users.xml")));
    EXPECT_EQ(example("<GameState>"), Read(File("Wren_state.xml")));
}

TEST_F(GameManagerTest, EveryNameAndValueComesBackAsItWas) {
    // The raw string leaves the escapes to Lua. The name has outer and double spaces, quotes,
    // markup and bytes that are not UTF-8; the value goes through all 256 bytes, zero included.
    const std::string texts = R"(
        name, value = ' "A&amp;"  <\192\255\'> ', "  \r\n&#x41; "
        for byte = 0, 255 do value = value .. string.char(byte) end
    )";
    StartGame();
    Lua(texts +
        "GM:AddPlayer(name) GM:SetCurrPlayer(name, true) GM:GetCurrPlayer().m_gameState:AddState(value, value)");
    Lua("GM:SavePlayers()");
    Restart();
    // The restart loses the script's globals, so the same texts are built again for the
    // comparison.
    Lua(texts + "assert(GM:GetCurrPlayer().name == name)");
    Lua("assert(GM:GetCurrPlayer().m_gameState:GetState(value):Get(0) == value)");
}

TEST_F(GameManagerTest, OnlyGetPlayerIgnoresCase) {
    SaveTwoPlayers();
    // Adding "ann" beside "Ann" makes a second player, and deleting "BOB" finds nobody. "ANN" fits
    // both Ann and ann, and the one added first is returned.
    EXPECT_EQ(Eval("GM:AddPlayer('Ann'), GM:AddPlayer('ann'), GM:DeletePlayer('BOB'), GM:GetPlayer('ANN').name"),
              "false true false Ann");
    EXPECT_EQ(Eval("GM:SetCurrPlayer('bob', true), GM:GetCurrPlayer().name"), "false Ann");
    // The last player is "ann" in lower case, whose progress must stay apart from that of "Ann".
    Lua("GM:GetLastPlayer().m_gameState:SetState('Room', 'Cellar') GM:SavePlayers()");
    Restart();
    EXPECT_EQ(RoomOf("Ann"), "Attic");
    EXPECT_EQ(Eval("GM:GetLastPlayer().m_gameState:GetState('Room'):Get(0)"), "Cellar");
}

TEST_F(GameManagerTest, DeletingPassesOnToTheLastPlayerAndLeavesNoFile) {
    SaveTwoPlayers();
    // The script keeps its reference to the deleted player, which must remain usable: gone.name
    // still answers.
    Lua("gone = GM:GetCurrPlayer() GM:AddPlayer('Cy') assert(GM:DeletePlayer('Ann'))");
    // Cy follows as the current player because he is last in the list, although Bob has been there
    // longer.
    EXPECT_EQ(Eval("gone.name, GM:GetCurrPlayer().name, GM:GetSoundVolume()"), "Ann Cy 1");
    Lua("GM:DeletePlayer('Cy') GM:DeletePlayer('Bob')");
    // With nobody left the settings fall back to their defaults instead of keeping Ann's 0.8 and
    // hidden cursor.
    EXPECT_EQ(Eval("GM:GetCurrPlayer(), GM:GetLastPlayer(), GM:GetMusicVolume(), GM:GetShowCustomCursor()"),
              "nil nil 0.5 true");
    Quit();
    // Looked up after quitting, so that a save at shutdown would be noticed, even with gone still
    // holding Ann's state.
    EXPECT_FALSE(fs::exists(File("Ann_state.xml")));
}

TEST_F(GameManagerTest, ARefusedWindowIsCorrectedWhenThePlayerIsChosen) {
    SaveTwoPlayers();
    ASSERT_TRUE(App().IsWindowedImpossible());
    // The refusal is reported with code 57, yet the setting reads false until a player is chosen;
    // only then does it return to true.
    Lua("function DisplayMessage(_, _, code) note(code) end GM:SetFullScreen(false) note(GM:GetFullScreen())");
    Lua("GM:SetCurrPlayer('Ann', true) note(GM:GetFullScreen())");
    EXPECT_THAT(TakeNotes(), ElementsAre("57", "false", "true"));
    EXPECT_THAT(Read(UserFolder() / "app.ini"), HasSubstr("Windowed=1"));
}

TEST_F(GameManagerTest, ANameCannotLeadOutOfTheFolder) {
    XMLDocument list("Players");
    auto& profiles = list.GetRootElement()->AddElement("Profiles");
    profiles.AddElement("Player").AddAttribute("Name", "../victim");
    // A valid checksum makes sure that the list itself is accepted and the name alone is the
    // reason for the refusal.
    AppendChecksum(list, profiles);
    list.Save(File("users.xml"));
    // State files lie in data, so "../victim" followed by "_state.xml" would lead to exactly this
    // file.
    Write(UserFolder() / "victim_state.xml", "untouched");
    StartGame();

    EXPECT_EQ(Loaded(), "0 profile corrupted:../victim");
    // A name also has to leave room for what is added to it: 237 + 10 for "_state.xml" + 8 for
    // ".corrupt" = 255, the usual limit for a file name on Linux, which 250 would exceed.
    Lua(R"(for _, name in ipairs{"", "../victim", "..\\victim", "a\0b", "a\nb", ("x"):rep(250)} do
               assert(not GM:AddPlayer(name), name)
           end
           assert(GM:AddPlayer(("x"):rep(237)) and GM:SavePlayers()))");
    EXPECT_EQ(Read(UserFolder() / "victim_state.xml"), "untouched");
}

TEST_F(GameManagerTest, ADamagedStateIsSetAsideAndItsPlayerDropped) {
    SaveTwoPlayers();
    Edit("Ann_state.xml", "Attic", "Vault");
    Restart();
    EXPECT_EQ(Loaded(), "1 profile corrupted:Ann");
    // Ann was the current player, and Bob does not take over when she is dropped while loading.
    EXPECT_EQ(Eval("GM:GetCurrPlayer(), GM:GetLastPlayer().name"), "nil Bob");
    EXPECT_THAT(Read(File("Ann_state.xml.corrupt")), HasSubstr("Vault"));

    // A missing state file counts as damaged too. Ann's is gone as well by now, but the result
    // names only the last player that failed.
    fs::remove(File("Bob_state.xml"));
    Restart();
    EXPECT_EQ(Loaded(), "0 profile corrupted:Bob");

    // A bare root without data or checksum passes as an empty state. Ann is reported again because
    // the list was not saved since and still names her.
    Write(File("Bob_state.xml"), "<GameState/>");
    Restart();
    EXPECT_EQ(Loaded(), "1 profile corrupted:Ann");
}

TEST_F(GameManagerTest, ADamagedFileIsSetAsideBesideEarlierOnesOrLeftAlone) {
    SaveTwoPlayers();
    // A folder with something in it cannot be replaced by a rename, and .corrupt2 is taken, so
    // .corrupt3 is the first free name.
    fs::create_directories(File("Ann_state.xml.corrupt/inside"));
    Write(File("Ann_state.xml.corrupt2"), "damaged at an earlier start");
    Edit("Ann_state.xml", "Attic", "Vault");
    Restart();
    EXPECT_EQ(Loaded(), "1 profile corrupted:Ann");
    EXPECT_THAT(Read(File("Ann_state.xml.corrupt3")), HasSubstr("Vault"));
    EXPECT_EQ(Read(File("Ann_state.xml.corrupt2")), "damaged at an earlier start");
    EXPECT_TRUE(fs::is_directory(File("Ann_state.xml.corrupt/inside")));

    // With no name left to set it aside under, the damaged file stays, and the fresh player's saves do not reach it.
    for (int number = 4; number <= 9; ++number) {
        Write(File("Ann_state.xml.corrupt" + std::to_string(number)), "");
    }
    // Puts the damaged file back, now that .corrupt and the numbers 2 to 9 are all taken.
    Write(File("Ann_state.xml"), Read(File("Ann_state.xml.corrupt3")));
    Lua("assert(GM:AddPlayer('Ann')) GM:SetCurrPlayer('Ann', true)");
    // Ann could be added because loading had dropped her, but saving has to fail rather than
    // replace the only copy of the damaged file.
    EXPECT_EQ(Eval("GM:SavePlayers()"), "false");
    EXPECT_THAT(Read(File("Ann_state.xml")), HasSubstr("Vault"));
    EXPECT_THAT(Testing::ReadLogRows(UserFolder() / "Log.html", "Error"),
                testing::Contains(HasSubstr("Ann_state.xml cannot be set aside")));
}

TEST_F(GameManagerTest, ADamagedListIsSetAsideAndTheSameNameTakesItsProgressBack) {
    SaveTwoPlayers();
    const std::string list = Read(File("users.xml"));
    // Each damaged file is kept beside those of earlier starts.
    const std::pair<std::string, const char*> cases[] = {{boost::replace_all_copy(list, "Bob", "Rob"), ".corrupt"},
                                                         {list.substr(0, list.size() / 2), ".corrupt2"},
                                                         {"<Players/>", ".corrupt3"}};
    for (const auto& [damaged, aside] : cases) {
        Write(File("users.xml"), damaged);
        Restart();
        EXPECT_EQ(Loaded(), "0 profiles list corrupted");
        // Writes a new list, so the next pass spoils a good file again, while Ann's state stays on
        // disk though no list names it.
        Lua("GM:SavePlayers()");
        EXPECT_EQ(Read(File(std::string("users.xml") + aside)), damaged);
        EXPECT_THAT(Read(File("Ann_state.xml")), HasSubstr("Attic"));
    }

    Edit("Bob_state.xml", "<Data>", "<Data><State Name=\"Room\" Value=\"Forged\"/>");
    // Adding a player looks for a state file of that name: Ann's is intact and taken up again,
    // Bob's fails its checksum, is set aside, and he starts empty.
    EXPECT_EQ(Eval("GM:AddPlayer('Ann'), GM:AddPlayer('Bob')"), "true true");
    EXPECT_EQ(RoomOf("Ann"), "Attic");
    EXPECT_EQ(Eval("GM:GetPlayer('Bob').m_gameState:HasState('Room')"), "false");
    EXPECT_THAT(Read(File("Bob_state.xml.corrupt")), HasSubstr("Forged"));
    Lua("GM:SetCurrPlayer('Ann', true) assert(GM:SavePlayers())");
    Restart();
    EXPECT_EQ(Loaded(), "2 ");
    EXPECT_EQ(RoomOf("Ann"), "Attic");
    EXPECT_EQ(Eval("GM:GetCurrPlayer().name, GM:GetSoundVolume(), APP:GetCursorMode()"), "Ann 1 3");
}

TEST_F(GameManagerTest, ASecondGuardedElementMakesTheFileDamaged) {
    // A forged element before the genuine one, whose checksum the file keeps, and one after it.
    constexpr const char* kForgedData = "<Data><State Name=\"Room\" Value=\"Forged\"/></Data>";
    constexpr const char* kForgedList = "<Profiles CurrentPlayer=\"Eve\"><Player Name=\"Eve\"/></Profiles>";
    // Each row gives the file, the text to replace, its replacement and the expected load result.
    // The added element stands once before and once after the genuine one, so neither taking the
    // first nor the last may get it accepted.
    const std::tuple<const char*, std::string, std::string, const char*> kDoubled[] = {
        {"Ann_state.xml", "<GameState>", "<GameState>" + std::string(kForgedData), "1 profile corrupted:Ann"},
        {"Ann_state.xml", "<Checksum", kForgedData + std::string("<Checksum"), "1 profile corrupted:Ann"},
        {"users.xml", "<Players>", "<Players>" + std::string(kForgedList), "0 profiles list corrupted"},
        {"users.xml", "<Checksum", kForgedList + std::string("<Checksum"), "0 profiles list corrupted"},
    };
    for (const auto& [name, from, to, loaded] : kDoubled) {
        SaveTwoPlayers();
        Edit(name, from, to);
        Restart();
        EXPECT_EQ(Loaded(), loaded) << to;
        // The "and" keeps the script from indexing nil when Ann was dropped with the list or on
        // her own.
        EXPECT_EQ(Eval("GM:GetPlayer('Eve'), GM:GetPlayer('Ann') and GM:GetPlayer('Ann').m_gameState:GetState('Room')"),
                  "nil nil")
            << to;
        Quit();
        // Removed only after quitting, so each case starts from files that SaveTwoPlayers has just
        // written.
        fs::remove_all(UserFolder() / "data");
    }
}

TEST_F(GameManagerTest, AFileThatCannotBeReadIsNeitherSetAsideNorWrittenOver) {
    // Ways to spoil a file and to mend it again: first a pipe in its place.
    using Unreadable = std::pair<void (*)(const fs::path&), void (*)(const fs::path&)>;
    std::vector<Unreadable> ways = {{[](const fs::path& path) {
                                         fs::remove(path);
                                         // Opening a pipe for reading normally blocks until
                                         // somebody writes to it, so a game that simply opened
                                         // this one would hang at the start.
                                         ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
                                     },
                                     [](const fs::path& path) { fs::remove(path); }}};
    // Permissions do not stop the superuser.
    if (geteuid() != 0) {
        ways.push_back(
            {[](const fs::path& path) { fs::permissions(path, fs::perms::none); },
             [](const fs::path& path) { fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write); }});
    }
    // An unreadable state keeps its player in the list, an unreadable list gives no players, and
    // neither is called corrupted.
    const std::pair<const char*, const char*> kFiles[] = {{"Ann_state.xml", "2 "}, {"users.xml", "0 "}};
    for (const auto& [spoil, mend] : ways) {
        for (const auto& [name, loaded] : kFiles) {
            fs::remove_all(UserFolder() / "data");
            SaveTwoPlayers();
            Quit();
            const std::string bytes = Read(File(name));
            spoil(File(name));
            // Taken after spoiling, to compare type and permissions once the game has tried to
            // load and save.
            const auto kept = fs::status(File(name));
            StartGame();
            EXPECT_EQ(Loaded(), loaded) << name;
            const auto errors = LogRows("Error");
            ASSERT_FALSE(errors.empty());
            EXPECT_THAT(errors.back(), HasSubstr(name));
            // Saving must report failure, since one of the files it would write may not be
            // touched.
            Lua("GM:AddPlayer('Cy') GM:SetCurrPlayer('Cy', true) assert(not GM:SavePlayers())");
            Quit();
            EXPECT_EQ(fs::status(File(name)).type(), kept.type()) << name;
            EXPECT_EQ(fs::status(File(name)).permissions(), kept.permissions()) << name;
            EXPECT_FALSE(fs::exists(File(name + std::string(".corrupt")))) << name;

            mend(File(name));
            // The pipe was removed by mending and leaves nothing to compare; with permissions
            // restored, the old bytes must still be there.
            if (fs::is_regular_file(File(name))) {
                EXPECT_EQ(Read(File(name)), bytes);
            }
            Write(File(name), bytes);
            StartGame();
            // With the old bytes back, Ann returns with her progress, so the start with the
            // unreadable file cost nothing.
            EXPECT_EQ(RoomOf("Ann"), "Attic") << name;
            Quit();
        }
    }
}

TEST_F(GameManagerTest, AFullDiskIsReportedAndKeepsTheOldState) {
    SaveTwoPlayers();
    // Only the files that grow past the limit fail, Ann's and Cy's; the log stays well within it.
    constexpr rlim_t kRoomOnDisk = 64 * 1024;
    // 100000 characters of notes take both states past the limit of 65536 bytes.
    Lua(R"(GM:AddPlayer('Cy')
           for _, state in ipairs{ann, GM:GetPlayer('Cy').m_gameState} do state:SetState('Notes', ('x'):rep(100000)) end
           ann:SetState('Room', 'Vault'))");
    {
        // The limit holds only inside this block, so the restart below can write freely again.
        const Testing::FullDisk full(kRoomOnDisk);
        Lua("assert(not GM:SavePlayers())");
    }
    // Both files are reported, so the first failure does not keep the other states from being
    // tried.
    EXPECT_THAT(LogRows("Error"), ElementsAre(HasSubstr("Ann_state.xml"), HasSubstr("Cy_state.xml")));
    Restart();
    // Two players and no complaint: the list on disk was not changed to name Cy, whose state was
    // not saved.
    EXPECT_EQ(Loaded(), "2 ");
    EXPECT_EQ(RoomOf("Ann"), "Attic");
}

TEST_F(GameManagerTest, AStateTooLargeToReadAgainIsNotWritten) {
    SaveTwoPlayers();
    // The notes alone are 2 ^ 20 = 1048576 bytes, so the markup around them takes the file over
    // the limit. Written out, it would be refused at the next start and Ann would be lost.
    Lua(R"(ann:SetState('Notes', ('x'):rep(2 ^ 20)) ann:SetState('Room', 'Vault')
           assert(not GM:SavePlayers()))");
    EXPECT_THAT(LogRows("Error"), ElementsAre(HasSubstr("Ann_state.xml would be larger than 1048576 bytes")));
    Restart();
    EXPECT_EQ(Loaded(), "2 ");
    EXPECT_EQ(RoomOf("Ann"), "Attic");
}

TEST_F(GameManagerTest, ScriptsThatUseAPlayersFileDoNotLoseIt) {
    SaveTwoPlayers();
    // Leaves several states with Ann's path: ann, stale and the copy given to Bob. Bob's copy
    // holds "Attic" from the moment of assignment, so later changes to ann do not reach it, and it
    // has to be saved as Bob's in spite of its path.
    Lua(R"(
        stale = CGameState(ann:GetPath())
        local bob = GM:GetPlayer("Bob")
        bob.m_gameState = ann
        assert(bob.m_gameState:GetPath() == ann:GetPath())
        ann:SetState("Room", "Vault")
        GM:SavePlayers()
        ann:SetState("Room", "Tower")
        ann:Save(ann:GetPath()))");
    Restart();
    EXPECT_EQ(Loaded(), "2 ");
    EXPECT_EQ(RoomOf("Ann"), "Tower");
    EXPECT_EQ(RoomOf("Bob"), "Attic");
    // Saving the state directly from the script keeps Ann's preferences in the file too.
    EXPECT_EQ(Eval("GM:GetSoundVolume()"), "1");
}

TEST_F(GameManagerTest, TheFirstScriptCannotHarmPlayersThatAreNotLoadedYet) {
    SaveTwoPlayers();
    // GameInit.lua runs before the players are loaded, so this Ann is new and empty. Saving her at
    // that moment must not replace the real list or the real Ann's progress.
    Write("data/Scripts/GameInit.lua", "GM:AddPlayer('Ann') GM:SetCurrPlayer('Ann', true) GM:SavePlayers()");
    Restart();
    EXPECT_EQ(Loaded(), "2 ");
    EXPECT_EQ(RoomOf("Ann"), "Attic");
}

}  // namespace
