#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/files/HeldFolder.h"

/// A tree of elements, written in a fixed layout on which the checksums of the players' files depend.
class XMLDocument {
public:
    struct XMLAttribute {
        std::string name;
        std::string value;

        /// Quotes, ampersands, opening brackets and control characters are escaped, as they are in an element's text.
        std::string GetString() const;
    };

    class XMLElement {
    public:
        using Attributes = std::vector<std::shared_ptr<XMLAttribute>>;
        using Elements = std::vector<std::shared_ptr<XMLElement>>;

        explicit XMLElement(std::string name) : m_name(std::move(name)) {}
        XMLElement(const XMLElement&) = delete;
        XMLElement& operator=(const XMLElement&) = delete;
        ~XMLElement();

        const std::string& GetName() const { return m_name; }
        void SetName(std::string name) { m_name = std::move(name); }
        const std::string& GetText() const { return m_text; }
        void SetText(std::string text) { m_text = std::move(text); }

        /// An element has one parent, and leaves the one it had. Throws rather than make a cycle, or a tree of more
        /// than kMaxDepth levels.
        void AddElement(const std::shared_ptr<XMLElement>& element);
        XMLElement& AddElement(std::string name);
        const Elements& GetElements() const { return m_children; }
        /// The children of that name.
        Elements GetElements(std::string_view name) const;

        void AddAttribute(std::string name, std::string value);
        void AddAttribute(std::string name, int value);
        /// The first of that name, or null.
        std::shared_ptr<XMLAttribute> GetAttribute(std::string_view name) const;
        /// Nothing if the attribute is missing; 0 if its value is no number.
        std::optional<int> GetIntAttribute(std::string_view name) const;
        bool HasAttribute(std::string_view name) const { return GetAttribute(name) != nullptr; }
        const Attributes& GetAttributes() const { return m_attributes; }

        std::string GetString(const std::string& indent) const;

    private:
        int CountLevels() const;
        void Write(std::string& out, const std::string& indent) const;

        std::string m_name;
        std::string m_text;
        Attributes m_attributes;
        Elements m_children;
        XMLElement* m_parent = nullptr;
    };

    /// Keeps everything that walks a tree well within the stack. A deeper file is a parse error.
    static constexpr int kMaxDepth = 256;

    /// Ten times what years of play write, and still small enough to read at once. A larger file in the per-user
    /// folder is not read, as its tree would take a hundred times its size.
    static constexpr size_t kMaxUserFileBytes = 1 << 20;

    /// Load errors are TinyXML's numbers; the others are parse errors.
    static constexpr int kNoError = 0;
    static constexpr int kCannotOpen = 2;
    static constexpr int kTooLarge = 1;

    explicit XMLDocument(std::string rootName = {}) : m_root(std::make_shared<XMLElement>(std::move(rootName))) {}
    XMLDocument(const XMLDocument&) = delete;
    XMLDocument& operator=(const XMLDocument&) = delete;

    /// A failure leaves the tree as it was. Paths are matched exactly in the per-user folder, and as content elsewhere.
    /// A file of the per-user folder that is larger than kMaxUserFileBytes fails with kTooLarge, and a log row.
    bool Load(const std::string& path);
    /// Makes the missing folders. A failure is logged, and leaves the old file; so does a text for the per-user folder
    /// that is larger than kMaxUserFileBytes, which the next Load would refuse.
    bool Save(const std::string& path) const;
    /// The same for a file of the per-user folder's, reached through one of its folders.
    bool LoadFrom(const Platform::Folder& folder, const std::string& name);
    bool SaveIn(const Platform::Folder& folder, const std::string& name) const;

    const std::shared_ptr<XMLElement>& GetRootElement() const { return m_root; }
    int GetErrorId() const { return m_error; }
    /// Why the file could not be opened, as an errno value: ENOENT for a missing file. 0 after any other outcome.
    int GetOpenError() const { return m_openError; }

private:
    /// What a read of the file, shown by its path, found.
    bool Take(const std::optional<std::string>& bytes, const std::filesystem::path& file, size_t limit);
    bool Write(const Platform::Folder& folder, const std::filesystem::path& name, bool inUserFolder) const;
    /// Returns the load error.
    int Parse(std::string_view bytes);

    std::shared_ptr<XMLElement> m_root;
    int m_error = kNoError;
    int m_openError = 0;
};
