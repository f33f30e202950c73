/*
 * Drives CGameState from Lua through its named lists of values: editing, removal by name prefix,
 * loading and saving. SetUp leaves a global state bound to state.xml, and the script helper
 * values() joins a record's values into one text, so their order can be compared as letters. The
 * last test drops that global to see the object write itself out.
 */
#include "src/Base/GameManager/GameState.h"

#include "tests/support/TestEngine.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class GameStateTest : public Testing::TestEngine {
protected:
    void SetUp() override {
        Start();
        Lua(R"(
            state = CGameState("state.xml")
            function values(name)
                local record, all = state:GetState(name), {}
                for i = 1, record and record:GetSize() or 0 do all[i] = record:Get(i - 1) end
                return table.concat(all)
            end)");
    }
};

TEST_F(GameStateTest, EditsValuesInOrder) {
    Lua("for value in ('abab'):gmatch('.') do state:AddState('n', value) end");
    // The steps build on one another. Replacing a value hits its last match (abab becomes abcb),
    // while removing one takes the first (abcb becomes acb). Without an old value, SetState
    // overwrites the first entry or creates the record.
    const std::pair<std::string, std::string> steps[] = {
        {"SetState('n', 'c', 'a')", "abcb"},
        {"SetState('n', 'x', 'absent')", "abcb"},
        {"RemoveState('n', 'b')", "acb"},
        {"SetState('n', 'd')", "dcb"},
        {"GetState('n'):AddValue('e')", "dcbe"},
        {"RemoveState('n')", ""},
        {"SetState('n', 'x', 'y')", ""},
        {"SetState('n', 'f')", "f"},
        {"SetState('n', 'g')", "g"},
        {"RemoveState('n', 'g')", ""},
    };
    for (const auto& [call, expected] : steps) {
        Lua("state:" + call);
        EXPECT_EQ(Eval("values('n')"), expected) << call;
    }
    // values() returns the same text for a missing record as for an empty one, so this shows that
    // removing the last value removes the record too.
    EXPECT_EQ(Eval("state:HasState('n'), state:GetState('n')"), "false nil");
    // Just one step, SetState('n', 'd') on acb, overwrites a record of several values.
    EXPECT_THAT(LogRows("Error"), ElementsAre(StartsWith("Assertion failed: (rec.GetSize() == 1)")));
}

TEST_F(GameStateTest, RemovesFamiliesByPrefix) {
    const std::pair<std::string, std::string> cases[] = {
        {"RemoveAllWithPrefix('ab')", "3"},
        {"RemoveAllWithoutPrefix('ab')", "12"},
        {"RemoveAllWithPrefix('')", ""},
        {"RemoveAllWithoutPrefix('')", "123"},
    };
    for (const auto& [call, expected] : cases) {
        Lua("state:SetState('ab', '1') state:SetState('abc', '2') state:SetState('cab', '3') state:" + call);
        EXPECT_EQ(Eval("values('ab') .. values('abc') .. values('cab')"), expected) << call;
    }
}

TEST_F(GameStateTest, ARecordThatHasGoneIsAScriptError) {
    Lua("state:AddState('n', 'v') record = state:GetState('n')");
    EXPECT_THAT(ErrorOf("record:Get(1)"), HasSubstr("outside the record"));
    EXPECT_THAT(ErrorOf("record:Get(-1)"), HasSubstr("outside the record"));
    Lua("state:Clear()");
    EXPECT_THAT(ErrorOf("record:GetSize()"), HasSubstr("deleted"));
}

TEST_F(GameStateTest, LoadsTheFirstDataAndSavesItselfWhenLetGo) {
    // Entries without a Value and the second Data are skipped. On saving, C sorts before b, and
    // the values of b keep their file order, 2 then 1.
    Write("other.xml", R"(<Any><Skip/><Data><State Name="b" Value="2"/><State Name="half"/><Preferences/>
        <State Name="b" Value="1"/><State Name="C" Value=""/></Data><Data><State Name="late" Value="x"/></Data></Any>)");
    Lua(R"(state:AddState("old", "x")
           assert(not state:Load("missing.xml") and state:HasState("old"))
           assert(state:Load("other.xml"))
           state:Save("copy.xml"))");
    // Collecting the object saves it under its constructor's path, whatever was loaded or saved
    // since.
    Lua("state = nil collectgarbage()");

    EXPECT_EQ(Read("state.xml"), R"(<GameState>
    <Data>
        <State Name="C" Value=""/>
        <State Name="b" Value="2"/>
        <State Name="b" Value="1"/>
    </Data>
</GameState>)");
    EXPECT_EQ(Read("copy.xml"), Read("state.xml"));
}

}  // namespace
