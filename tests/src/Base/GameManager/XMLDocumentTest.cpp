/*
 * Checks XMLDocument as a reader and writer of files, and as a tree that scripts build and hold.
 * The first tests use it from C++ and need no Start(); the script tests call Start() before
 * running Lua. Between them they fix the output layout, the survival of the old tree after a
 * failed load, and the limits that keep a tree finite and free of loops.
 */
#include "src/Base/GameManager/XMLDocument.h"

#include "tests/support/TestEngine.h"

using testing::HasSubstr;

namespace {

using XMLDocumentTest = Testing::TestEngine;

std::string Repeat(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) {
        repeated += text;
    }
    return repeated;
}

TEST_F(XMLDocumentTest, ReadsAnyLayoutAndWritesItsOwn) {
    // Text after a child element is lost, and runs of white space shrink to one blank. The paths
    // differ in case and slashes from those written or read, and saving creates the missing
    // folder.
    Write("data/In.xml",
          "<?xml version='1.0'?>\r\n<!-- <x> --><A x='1' y=\"'>\"><B/>lost<C>  two\r\n words <D></D></C>"
          "<E><F>a&amp;b</F></E></A>");
    XMLDocument document;
    ASSERT_TRUE(document.Load("DATA\\in.XML"));
    ASSERT_TRUE(document.Save("new\\folder/out.xml"));

    EXPECT_EQ(Read("new/folder/out.xml"), R"(<A x="1" y="'>">
    <B/>
    <C>two words        <D/>
</C>
    <E>
        <F>a&amp;b</F>
    </E>
</A>)");
}

TEST_F(XMLDocumentTest, ABadFileLeavesTheTree) {
    XMLDocument document("Kept");
    EXPECT_FALSE(document.Load("missing.xml"));
    EXPECT_EQ(document.GetErrorId(), XMLDocument::kCannotOpen);

    constexpr int kAbyss = 200'000;
    // The long inputs nest 200,000 deep, and some hide tag endings in attributes, comments or
    // CDATA to mislead a simple depth count. In the last one, 0xF0 announces a four-byte UTF-8
    // sequence that can swallow the start of the closing tag, turning apparent siblings into
    // nesting.
    for (const std::string& bytes :
         {std::string(), std::string("<!-- only -->"), std::string("<A><B></A>"), std::string("<A x=\""),
          std::string("\xEF\xBB\xBF<A>\xF0"), Repeat("<a>", kAbyss), Repeat("<a x='/>'>", kAbyss),
          Repeat("<a><!-- > </a> -->", kAbyss), Repeat("<a><![CDATA[> </a>]]>", kAbyss),
          "\xEF\xBB\xBF" + Repeat("<a>\xF0</a>", kAbyss)}) {
        Write("bad.xml", bytes);
        EXPECT_FALSE(document.Load("bad.xml")) << bytes.substr(0, 30);
        EXPECT_GT(document.GetErrorId(), XMLDocument::kCannotOpen);
    }
    EXPECT_EQ(document.GetRootElement()->GetString(""), "<Kept/>");

    // The depth limit is inclusive: exactly kMaxDepth levels still load.
    Write("deep.xml", Repeat("<a>", XMLDocument::kMaxDepth) + Repeat("</a>", XMLDocument::kMaxDepth));
    EXPECT_TRUE(document.Load("deep.xml"));
}

TEST_F(XMLDocumentTest, ScriptsBuildTreesAndKeepTheirNodes) {
    Start();
    Lua(R"(
        local document, child = XMLDocument("Root"), XMLElement("Old")
        child:SetName("Child")
        child:AddAttribute("n", "1")
        child:AddAttribute("n", "2")
        document:GetRootElement():AddElement(child)
        child:GetAttribute("n").value = "first"
        document:Save("tree.xml")
        kept = document:GetRootElement():GetElements())");
    // The document was local to its chunk and can go now, yet the nodes in kept must stay usable.
    Lua("collectgarbage()");

    EXPECT_EQ(Read("tree.xml"), "<Root>\n    <Child n=\"first\" n=\"2\"/>\n</Root>");
    EXPECT_EQ(Eval("kept:size(), kept:empty(), kept:get(0):GetAttributes():get(1):GetString(), "
                   "kept:get(0):GetAttribute('N')"),
              "1 false n=\"2\" nil");
    Lua("kept:get(0):AddAttribute('count', -3)");
    EXPECT_EQ(Eval("kept:get(0):GetAttribute('count'):GetString()"), "count=\"-3\"");
    EXPECT_THAT(ErrorOf("kept:get(1)"), HasSubstr("outside the list"));
    EXPECT_THAT(ErrorOf("kept:erase(-1)"), HasSubstr("outside the list"));
}

TEST_F(XMLDocumentTest, ATreeStaysATree) {
    Start();
    // Adding c to b moves it out of a, and adding it again makes no second entry.
    Lua(R"(a, b, c = XMLElement("a"), XMLElement("b"), XMLElement("c")
           a:AddElement(c) b:AddElement(c) b:AddElement(c))");
    EXPECT_EQ(Eval("a:GetElements():size(), b:GetElements():size()"), "0 1");

    EXPECT_THAT(ErrorOf("c:AddElement(b)"), HasSubstr("contain itself"));
    EXPECT_THAT(ErrorOf("c:AddElement(c)"), HasSubstr("contain itself"));
    // This loop grows the tree downwards from a leaf and the next one wraps it in new parents, so
    // the depth check must count both the levels above the parent and those below the child.
    // Without it neither loop would end.
    EXPECT_THAT(ErrorOf("while true do local e = XMLElement('e') c:AddElement(e) c = e end"), HasSubstr("too deeply"));
    EXPECT_THAT(ErrorOf("while true do local e = XMLElement('e') e:AddElement(a) a = e end"), HasSubstr("too deeply"));
}

}  // namespace
