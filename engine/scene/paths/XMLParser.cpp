/*
 * Feeds a file to expat and passes its events on to virtual handlers. ParseFile reads the whole
 * file first, registers static functions as the callbacks, and hands them the object as user data,
 * through which they reach its methods. Text gathers in m_text between one tag and the next, so an
 * element's end handler sees only what came after the last tag inside it.
 */
#include "engine/scene/paths/XMLParser.h"

#include <expat.h>

#include <memory>

#include "engine/core/base/Text.h"
#include "engine/core/log/Log.h"
#include "engine/platform/HGE.h"
#include "engine/platform/files/Files.h"

namespace {

constexpr size_t kBlockSize = 1024;

bool Feed(XML_Parser parser, std::string_view bytes) {
    for (;; bytes.remove_prefix(kBlockSize)) {
        const std::string_view block = bytes.substr(0, kBlockSize);
        // A short block ends the input. 2048 bytes therefore take three calls, the last with an
        // empty block.
        const bool last = block.size() < kBlockSize;
        if (XML_Parse(parser, block.data(), static_cast<int>(block.size()), last) == XML_STATUS_ERROR) {
            return false;
        }
        if (last) {
            return true;
        }
    }
}

void ReportError(XML_Parser parser, const std::string& fileName) {
    const std::string message = "XML Error (" + fileName + "): " + XML_ErrorString(XML_GetErrorCode(parser)) +
                                " at line " + std::to_string(XML_GetCurrentLineNumber(parser));
    hgeRef()->System_Log("ERROR: " + message + "\n");
    Orvane::Log::Instance().Error(message);
}

}  // namespace

bool XMLParser::ParseFile(const std::string& fileName) {
    const auto bytes = Platform::ReadFile(Platform::ContentPath(fileName));
    if (!bytes) {
        hgeRef()->System_Log("ERROR: Can't open XML file (" + fileName + ")");
        return false;
    }
    const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr), &XML_ParserFree);
    XML_SetUserData(parser.get(), this);
    XML_SetElementHandler(parser.get(), &HandleStart, &HandleEnd);
    XML_SetCharacterDataHandler(parser.get(), &HandleCharacters);
    if (!Feed(parser.get(), *bytes)) {
        ReportError(parser.get(), fileName);
        return false;
    }
    return true;
}

void XMLParser::OnCharacters(std::string_view characters) {
    if (characters.find_first_not_of(Orvane::kWhiteSpace) != std::string_view::npos) {
        // With 500 characters held, a piece of 20 adds 11. The length never passes the limit, so
        // the subtraction cannot wrap.
        m_text += characters.substr(0, kMaxTextLength - m_text.size());
    }
}

void XMLParser::HandleStart(void* self, const char* name, const char** namesAndValues) {
    std::vector<Attribute> attributes;
    for (; *namesAndValues; namesAndValues += 2) {
        // These views point into expat's memory and last only as long as this call.
        attributes.push_back({namesAndValues[0], namesAndValues[1]});
    }
    auto& parser = *static_cast<XMLParser*>(self);
    parser.m_text.clear();
    parser.OnElementStart(name, attributes);
}

void XMLParser::HandleEnd(void* self, const char* name) {
    auto& parser = *static_cast<XMLParser*>(self);
    // Comes before the text is cleared, so that the handler can still read it.
    parser.OnElementEnd(name);
    parser.m_text.clear();
}

void XMLParser::HandleCharacters(void* self, const char* characters, int length) {
    static_cast<XMLParser*>(self)->OnCharacters({characters, static_cast<size_t>(length)});
}
