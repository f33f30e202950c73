/*
 * Keeps an XML file as a tree of elements that callers can read, change and write back, with
 * TinyXML used for parsing alone. Loading takes the bytes under a size limit, parses them with
 * GuardedParser and copies the result through Fill; saving builds the whole text with
 * XMLElement::Write and then replaces the file. Parents share ownership of their children, while a
 * child points back with a plain pointer that AddElement and the destructor keep in step. The
 * depth limit in AddElement also bounds the recursion of Fill, CountLevels and Write.
 */
#include "src/Base/GameManager/XMLDocument.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/app/Engine.h"
#include "engine/core/log/Log.h"
#include "engine/platform/files/Files.h"

using XMLElement = XMLDocument::XMLElement;

namespace {

// Parse hands TinyXML's error ids on unchanged, so the class's own constants must have the same
// values.
static_assert(XMLDocument::kNoError == TiXmlBase::TIXML_NO_ERROR);
static_assert(XMLDocument::kCannotOpen == TiXmlBase::TIXML_ERROR_OPENING_FILE);
static_assert(XMLDocument::kTooLarge == TiXmlBase::TIXML_ERROR);

constexpr const char* kIndentStep = "    ";
constexpr size_t kLongestUtf8Sequence = 4;
/// Ample for kMaxDepth levels.
constexpr std::uintptr_t kParserStackBytes = 512 << 10;

// Control characters become numeric references, so a line feed, byte 10, is written as "&#x0A;"
// and is not taken for layout. The bytes are unsigned because iscntrl does not accept negative
// values and the digits are found by division.
void AppendEscaped(std::string& out, std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    for (const unsigned char byte : text) {
        if (byte == '"') {
            out += "&quot;";
        } else if (byte == '&') {
            out += "&amp;";
        } else if (byte == '<') {
            out += "&lt;";
        } else if (std::iscntrl(byte)) {
            out += {'&', '#', 'x', kHexDigits[byte / kHexDigits.size()], kHexDigits[byte % kHexDigits.size()], ';'};
        } else {
            out += static_cast<char>(byte);
        }
    }
}

bool IsInUserFolder(const std::filesystem::path& exact) {
    const QuorFramework::CEngine* engine = QuorFramework::GetEngine();
    const std::string userFolder = engine ? engine->GetUserDataFolder() : "";
    // The test for an empty folder comes first, since every path starts with an empty text.
    return !userFolder.empty() && exact.native().starts_with(Platform::ExactPath(userFolder).native());
}

std::filesystem::path Locate(const std::string& path) {
    std::filesystem::path exact = Platform::ExactPath(path);
    return IsInUserFolder(exact) ? exact : Platform::ContentPath(path);
}

/// What TinyXML would make of the bytes if it read the file itself.
std::string PrepareForParsing(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + kLongestUtf8Sequence);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The '\r' of a pair is dropped and its '\n' follows in the next round, while a lone '\r'
        // becomes '\n': "a\r\nb\rc" turns into "a\nb\nc".
        if (!bytes.substr(i).starts_with("\r\n")) {
            text += bytes[i] == '\r' ? '\n' : bytes[i];
        }
    }
    // It steps over the end of a text that breaks off within a character.
    return text.append(kLongestUtf8Sequence, '\0');
}

/// TinyXML recurses once for each level, with no limit of its own, and reads damaged text in ways that no look ahead
/// could foresee. But it asks for its document at each element, and a parse that has gone too deep then finds its
/// text without any further tag.
class GuardedParser final : public TiXmlDocument {
public:
    explicit GuardedParser(std::string_view bytes) : m_text(PrepareForParsing(bytes)), m_stackStart(StackPosition()) {
        TiXmlDocument::Parse(m_text.c_str());
    }

    bool WentTooDeep() const { return m_wentTooDeep; }

    using TiXmlDocument::ToDocument;
    const TiXmlDocument* ToDocument() const override {
        // The stack is taken to grow downwards, so a deeper call has a lower address. The limit is
        // 512 << 10, or 524288 bytes, below the mark that the constructor took.
        if (!m_wentTooDeep && StackPosition() + kParserStackBytes < m_stackStart) {
            m_wentTooDeep = true;
            // The parser is still walking this buffer, so the text is changed in place, with its
            // length and address kept.
            std::ranges::replace(m_text, '<', '?');
        }
        return this;
    }

private:
    static std::uintptr_t StackPosition() { return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)); }

    mutable std::string m_text;
    mutable bool m_wentTooDeep = false;
    std::uintptr_t m_stackStart;
};

// Takes an element's text only if it is the first child; text after a child element is not kept.
// Each child is attached before it is filled, so AddElement counts its depth from the root and
// throws as soon as a level is too many.
void Fill(XMLElement& element, const TiXmlElement& source) {
    if (const TiXmlNode* first = source.FirstChild(); first && first->ToText()) {
        element.SetText(first->ValueStr());
    }
    for (const TiXmlAttribute* attribute = source.FirstAttribute(); attribute; attribute = attribute->Next()) {
        element.AddAttribute(attribute->NameTStr(), attribute->ValueStr());
    }
    for (const TiXmlElement* child = source.FirstChildElement(); child; child = child->NextSiblingElement()) {
        Fill(element.AddElement(child->ValueStr()), *child);
    }
}

}  // namespace

std::string XMLDocument::XMLAttribute::GetString() const {
    std::string text = name + "=\"";
    AppendEscaped(text, value);
    return text + '"';
}

XMLElement::~XMLElement() {
    // A child that someone else still shares outlives its parent, and must not point back to it.
    for (const auto& child : m_children) {
        child->m_parent = nullptr;
    }
}

// Moves an element here from its former parent, if it has one. All checks come before the first
// change, so a refused element stays where it was.
void XMLElement::AddElement(const std::shared_ptr<XMLElement>& element) {
    if (element->m_parent == this) {
        return;
    }
    // Adds the levels of the new branch to those from here up to the root. A branch of two levels,
    // put under an element that has one parent, makes 2 + 2 = 4.
    int levels = element->CountLevels();
    for (const XMLElement* ancestor = this; ancestor; ancestor = ancestor->m_parent, ++levels) {
        if (ancestor == element.get()) {
            throw std::invalid_argument("an element cannot contain itself");
        }
    }
    if (levels > kMaxDepth) {
        throw std::length_error("the elements are nested too deeply");
    }
    // The new share is taken before the old one goes, so the element stays alive throughout. The
    // argument may itself be an entry of the former parent's list, which the erasure shifts, so
    // the value to erase is taken from the new entry.
    m_children.push_back(element);
    if (XMLElement* former = std::exchange(element->m_parent, this)) {
        std::erase(former->m_children, m_children.back());
    }
}

XMLElement& XMLElement::AddElement(std::string name) {
    AddElement(std::make_shared<XMLElement>(std::move(name)));
    return *m_children.back();
}

// Counts the element itself, so one without children has one level.
int XMLElement::CountLevels() const {
    int below = 0;
    for (const auto& child : m_children) {
        below = std::max(below, child->CountLevels());
    }
    return below + 1;
}

// Looks at direct children only, and keeps their order.
XMLElement::Elements XMLElement::GetElements(std::string_view name) const {
    Elements named;
    std::ranges::copy_if(m_children, std::back_inserter(named),
                         [name](const auto& child) { return child->m_name == name; });
    return named;
}

// Does not look for an attribute of the same name; GetAttribute finds the first of them.
void XMLElement::AddAttribute(std::string name, std::string value) {
    m_attributes.push_back(std::make_shared<XMLAttribute>(XMLAttribute{std::move(name), std::move(value)}));
}

void XMLElement::AddAttribute(std::string name, int value) {
    AddAttribute(std::move(name), std::to_string(value));
}

std::shared_ptr<XMLDocument::XMLAttribute> XMLElement::GetAttribute(std::string_view name) const {
    const auto found = std::ranges::find(m_attributes, name, &XMLAttribute::name);
    return found == m_attributes.end() ? nullptr : *found;
}

// Only an absent attribute gives no value. One that does not start with a number gives 0, and
// "12px" gives 12.
std::optional<int> XMLElement::GetIntAttribute(std::string_view name) const {
    const auto attribute = GetAttribute(name);
    if (!attribute) {
        return std::nullopt;
    }
    int value = 0;
    std::istringstream(attribute->value) >> value;
    return value;
}

std::string XMLElement::GetString(const std::string& indent) const {
    std::string text;
    Write(text, indent);
    return text;
}

void XMLElement::Write(std::string& out, const std::string& indent) const {
    out += indent + '<' + m_name;
    for (const auto& attribute : m_attributes) {
        out += ' ' + attribute->GetString();
    }
    if (m_text.empty() && m_children.empty()) {
        out += "/>";
        return;
    }
    // Text is followed directly by the closing tag or the first child, because a line break or
    // indent added here would become part of it when read back. Thus a text is written as
    // "<Name>Ann</Name>", while children without a text before them get lines of their own.
    out += m_text.empty() ? ">\n" : ">";
    AppendEscaped(out, m_text);
    const std::string childIndent = indent + kIndentStep;
    for (const auto& child : m_children) {
        child->Write(out, childIndent);
        out += '\n';
    }
    out += (m_text.empty() ? indent : "") + "</" + m_name + '>';
}

bool XMLDocument::Load(const std::string& path) {
    const std::filesystem::path file = Locate(path);
    const size_t limit = IsInUserFolder(file) ? kMaxUserFileBytes : Platform::kMaxFileBytes;
    return Take(Platform::ReadFile(file, limit), file, limit);
}

bool XMLDocument::LoadFrom(const Platform::Folder& folder, const std::string& name) {
    return Take(folder.ReadFile(name, kMaxUserFileBytes), folder.PathOf(name), kMaxUserFileBytes);
}

bool XMLDocument::Take(const std::optional<std::string>& bytes, const std::filesystem::path& file, size_t limit) {
    // Here errno must still be the one that the failed read left. A file over the limit gets an
    // error other than kCannotOpen, so CPlayerFiles::Read does not count it as missing or
    // unreadable.
    if (!bytes && errno == EFBIG) {
        Orvane::Log::Instance().Error("The file " + file.string() + " is larger than " + std::to_string(limit) +
                                      " bytes, which no file of the game's nears: it is not read.");
        m_openError = 0;
        m_error = kTooLarge;
        return false;
    }
    m_openError = bytes ? 0 : errno;
    m_error = bytes ? Parse(*bytes) : kCannotOpen;
    return m_error == kNoError;
}

int XMLDocument::Parse(std::string_view bytes) {
    const GuardedParser source(bytes);
    // Asked first, because any error that TinyXML reports after the text was altered comes from
    // the alteration.
    if (source.WentTooDeep()) {
        return TiXmlBase::TIXML_ERROR_PARSING_ELEMENT;
    }
    if (source.Error()) {
        return source.ErrorId();
    }
    if (!source.RootElement()) {
        return TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY;
    }
    try {
        auto root = std::make_shared<XMLElement>(source.RootElement()->ValueStr());
        Fill(*root, *source.RootElement());
        // The root is replaced only once the whole tree is built, so a failed parse leaves the
        // earlier one in place.
        m_root = std::move(root);
        return kNoError;
    } catch (const std::length_error&) {
        return TiXmlBase::TIXML_ERROR_PARSING_ELEMENT;
    }
}

bool XMLDocument::Save(const std::string& path) const {
    const std::filesystem::path file = Locate(path);
    return Write(Platform::Folder::Plain(), file, IsInUserFolder(file));
}

bool XMLDocument::SaveIn(const Platform::Folder& folder, const std::string& name) const {
    return Write(folder, name, true);
}

bool XMLDocument::Write(const Platform::Folder& folder, const std::filesystem::path& name, bool inUserFolder) const {
    // The document must have a root. Its text is complete before the disk is touched, which allows
    // the size to be checked first.
    const std::string text = m_root->GetString("");
    const std::filesystem::path file = folder.PathOf(name);
    // A file that the next start would not read keeps what it held.
    if (inUserFolder && text.size() > kMaxUserFileBytes) {
        Orvane::Log::Instance().Error("The file " + file.string() + " would be larger than " +
                                      std::to_string(kMaxUserFileBytes) + " bytes, and is not written.");
        return false;
    }
    // The parent folders have to exist before the file can be put there.
    if (folder.CreateFolders(name.parent_path()) && folder.ReplaceFile(name, text)) {
        return true;
    }
    Orvane::Log::Instance().Error("Cannot write the file " + file.string());
    return false;
}
