#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reads an XML file as a stream of events, for a subclass to handle.
class XMLParser {
public:
    virtual ~XMLParser() = default;

    /// A failure is logged. The events up to it have been handled by then.
    bool ParseFile(const std::string& fileName);

protected:
    struct Attribute {
        std::string_view name;
        std::string_view value;
    };

    static constexpr size_t kMaxTextLength = 511;

    /// The attributes come in the order in which they are written.
    virtual void OnElementStart(std::string_view /*name*/, const std::vector<Attribute>& /*attributes*/) {}
    virtual void OnElementEnd(std::string_view /*name*/) {}
    /// Collects the text, leaving out pieces that are only white space.
    virtual void OnCharacters(std::string_view characters);

    /// What has been collected since an element last started or ended.
    const std::string& GetText() const { return m_text; }

private:
    static void HandleStart(void* self, const char* name, const char** namesAndValues);
    static void HandleEnd(void* self, const char* name);
    static void HandleCharacters(void* self, const char* characters, int length);

    std::string m_text;
};
