/*
 * Loads small string tables and checks the texts, the missing names and the logged line numbers.
 * GetString gives a pointer, null for a name that was not read.
 */
#include "engine/platform/resources/hgeStringTable.h"

#include <gmock/gmock.h>

#include "tests/engine/platform/resources/ResourceFixture.h"

namespace {

using testing::HasSubstr;
using testing::Pointee;

class StringTableTest : public Testing::ResourceFixture {
protected:
    hgeStringTable Load(std::string_view file) {
        Write("texts.txt", file);
        return hgeStringTable("texts.txt");
    }
};

TEST_F(StringTableTest, ReadsEscapesCommentsAndTextsOfSeveralLines) {
    const hgeStringTable table = Load(
        "[HGESTRINGTABLE]\r\n; NOTE = \"no\"\r\nA = \"old\"\r\nA=\"a; \\\"b\\\"\\n\\\\n\" ; remark\r\n"
        "B = \"one\r\ntwo\"\r\nEMPTY = \"\"");
    // The later A replaces "old". A semicolon inside quotes starts no remark, and an escaped
    // backslash before n stays a backslash and an n.
    EXPECT_THAT(table.GetString("A"), Pointee(std::string("a; \"b\"\n\\n")));
    EXPECT_THAT(table.GetString("B"), Pointee(std::string("one\ntwo")));
    EXPECT_THAT(table.GetString("EMPTY"), Pointee(std::string()));
    EXPECT_EQ(table.GetString("NOTE"), nullptr);
}

TEST_F(StringTableTest, LogsAndSkipsWhatIsMalformed) {
    const hgeStringTable table = Load("[HGESTRINGTABLE]\nBARE = text\nGOOD = \"yes\"\nCUT = \"half\\");
    EXPECT_NE(table.GetString("GOOD"), nullptr);
    EXPECT_EQ(table.GetString("BARE"), nullptr);
    EXPECT_EQ(table.GetString("CUT"), nullptr);
    EXPECT_EQ(Load("GOOD = \"yes\"").GetString("GOOD"), nullptr);
    EXPECT_THAT(PlainLog(), AllOf(HasSubstr("texts.txt, line 1"), HasSubstr("line 2"), HasSubstr("line 4")));
}

}  // namespace
