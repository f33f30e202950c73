/*
 * Loads a texture by its exact path or, when that file is missing, by the same folder and stem
 * under other image extensions. The path is split at its last separator and last dot,
 * FindTextureFile picks the replacement, and a hit on the colour extension gets a second image
 * merged in as its alpha. A name that leads to no file is logged and thrown, while an existing
 * file's handle is returned as Texture_Load gave it.
 */
#include "engine/core/resources/TextureLoad.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/core/log/Log.h"
#include "engine/platform/HGE.h"
#include "engine/platform/graphics/hgeSprite.h"

namespace Orvane {
namespace {

constexpr std::string_view kColorExtension = "rgb.jpg";
constexpr std::string_view kMaskExtension = "alpha.jpg";
/// Of those that exist, the last wins.
constexpr std::string_view kExtensions[] = {"png", "jpg", kColorExtension, "dds", "bmp", "dib", "jpeg", "tga"};

struct SplitName {
    std::string folder, stem, extension;
};

// Only the last dot counts: "art/hero.rgb.jpg" gives "art", "hero.rgb" and "jpg". The folder is
// cut off first, so a dot in it is not taken for the extension's.
SplitName Split(const std::string& name) {
    const size_t separator = name.find_last_of("/\\");
    const bool hasFolder = separator != std::string::npos;
    const std::string file = hasFolder ? name.substr(separator + 1) : name;
    // Without a dot rfind gives npos, which is capped to the length, so the stem is the whole name
    // and the extension is empty. The second cap below keeps substr from throwing for a start past
    // the end.
    const size_t dot = std::min(file.rfind('.'), file.size());
    return {name.substr(0, hasFolder ? separator : 0), file.substr(0, dot),
            file.substr(std::min(dot + 1, file.size()))};
}

std::string Join(const std::string& folder, const std::string& stem, std::string_view extension) {
    return (folder + "/" + stem + ".").append(extension);
}

[[noreturn]] void ReportWrongName(const std::string& name, const SplitName& parts) {
    const std::string problem = "Specified wrong texture file name";
    Log::Instance().Error("TextureLoad: " + problem + " \"" + name + "\" \nfileExists: false\nfileExt:\t \"" +
                          parts.extension + "\"\nfileName:\t \"" + parts.stem + "\"\nfilePath:\t \"" + parts.folder +
                          "\"\n");
    throw std::runtime_error(problem);
}

void ApplyMask(LoadedTexture& loaded, const std::string& maskPath) {
    const hgeRef hge;
    if (!hge->Resource_Exists(maskPath)) {
        return;
    }
    loaded.fullName += " (" + maskPath + ")";
    const HTEXTURE mask = hge->Texture_Load(maskPath);
    MergeAlphaTexture(loaded.texture, mask);
    hge->Texture_Free(mask);
}

/// A texture's texels for the length of a scope.
struct LockedTexture {
    LockedTexture(HTEXTURE locked, bool readOnly) : texture(locked), texels(hge->Texture_Lock(locked, readOnly)) {}
    LockedTexture(const LockedTexture&) = delete;
    LockedTexture& operator=(const LockedTexture&) = delete;
    ~LockedTexture() { hge->Texture_Unlock(texture); }

    // Members are initialised in this order, so the engine reference has to come before the texels
    // and sizes that are read through it.
    hgeRef hge;
    HTEXTURE texture;
    Platform::Color* texels;
    size_t width = hge->Texture_GetWidth(texture);
    size_t height = hge->Texture_GetHeight(texture);
};

}  // namespace

LoadedTexture TextureLoad(const std::string& name) {
    const hgeRef hge;
    if (hge->Resource_Exists(name)) {
        return {hge->Texture_Load(name), name};
    }
    const SplitName parts = Split(name);
    std::string path;
    std::string extension;
    // A bare file name is not searched for, since Join would turn an empty folder into a path from
    // the root.
    if (parts.folder.empty() || parts.stem.empty() || !FindTextureFile(parts.folder, parts.stem, path, extension)) {
        ReportWrongName(name, parts);
    }
    LoadedTexture loaded{hge->Texture_Load(path), path};
    // A colour file named in full has already returned above, so it gets no mask.
    if (extension == kColorExtension) {
        ApplyMask(loaded, Join(parts.folder, parts.stem, kMaskExtension));
    }
    return loaded;
}

bool FindTextureFile(const std::string& folder, const std::string& stem, std::string& path, std::string& extension) {
    const hgeRef hge;
    bool found = false;
    for (const std::string_view candidate : kExtensions) {
        if (const std::string file = Join(folder, stem, candidate); hge->Resource_Exists(file)) {
            path = file;
            extension = candidate;
            found = true;
        }
    }
    return found;
}

void MergeAlphaTexture(HTEXTURE color, HTEXTURE mask) {
    const LockedTexture source(mask, true);
    const LockedTexture target(color, false);
    if (!source.texels || !target.texels) {
        return;
    }
    for (size_t y = 0; y < target.height; ++y) {
        // Dividing before the last multiplication rounds to a whole mask row: with 2 mask rows on
        // 4, y = 3 gives 3 * 2 / 4 = 1, the start of row 1.
        const Platform::Color* maskRow = source.texels + y * source.height / target.height * source.width;
        Platform::Color* row = target.texels + y * target.width;
        for (size_t x = 0; x < target.width; ++x) {
            const unsigned red = (maskRow[x * source.width / target.width] >> 16) & 0xFF;
            row[x] = Platform::WithAlpha(row[x], red);
        }
    }
}

void MergeAlphaTexture(const hgeSprite& color, const hgeSprite& mask) {
    MergeAlphaTexture(color.GetTexture(), mask.GetTexture());
}

}  // namespace Orvane
