#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/resources/ValueHolderPointer.h"
#include "engine/platform/HGE.h"
#include "engine/platform/resources/hgeFont.h"

namespace Orvane {

class CResourceManager;

using TexturePointer = CValueHolderPointer<HTEXTURE, CResourceManager>;
using FontPointer = CValueHolderPointer<hgeFont*, CResourceManager>;

/// The cache of textures and fonts, by their names exactly as they are asked for.
class CResourceManager {
public:
    static CResourceManager& Instance();
    static bool Exists();

    CResourceManager(const CResourceManager&) = delete;
    CResourceManager& operator=(const CResourceManager&) = delete;

    /// The texture goes with its last pointer, unless the request that loaded it pinned it.
    /// Throws std::runtime_error when the name leads to no file; a file that is no image gives an empty pointer.
    TexturePointer GetTexture(const std::string& name, bool pin = false);
    /// A font stays until Clear. A bad file gives a font that draws nothing; "SystemFont" is the built-in one.
    FontPointer GetFont(std::string_view name, bool pin = false);
    /// Frees everything, pinned or not. Pointers that are still about read as empty.
    void Clear();

protected:
    CResourceManager();
    ~CResourceManager();

private:
    using TextureHolder = CValueHolder<HTEXTURE>;
    using FontHolder = CValueHolder<hgeFont*>;

    struct CachedFont {
        explicit CachedFont(std::unique_ptr<hgeFont> owned) : font(std::move(owned)), holder(font.get()) {}

        std::unique_ptr<hgeFont> font;
        FontHolder holder;
    };

    FontHolder& AddFont(std::string_view name, std::unique_ptr<hgeFont> font, bool pin);
    void ReleaseTexture(TextureHolder* holder);
    void KeepFont(FontHolder* /*holder*/) {}

    hgeRef m_hge;
    std::map<std::string, TextureHolder, std::less<>> m_textures;
    std::map<std::string, CachedFont, std::less<>> m_fonts;
};

}  // namespace Orvane
