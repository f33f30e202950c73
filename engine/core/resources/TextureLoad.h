#pragma once

#include <string>

#include "engine/platform/Primitives.h"

class hgeSprite;

namespace Orvane {

struct LoadedTexture {
    HTEXTURE texture = 0;  ///< None for a file that is no image. The caller frees it.
    std::string fullName;  ///< The path that was loaded, with its mask's in parentheses.
};

/// Loads the file of that name, or else an image with the same folder and stem. A "stem.rgb.jpg" that is found so
/// takes its alpha from "stem.alpha.jpg". Throws std::runtime_error when there is no such file.
LoadedTexture TextureLoad(const std::string& name);

/// Looks for the stem under every image extension. The outputs stay as they are when there is none.
bool FindTextureFile(const std::string& folder, const std::string& stem, std::string& path, std::string& extension);

/// Makes the mask's red channel, stretched to fit, the colour texture's alpha.
void MergeAlphaTexture(HTEXTURE color, HTEXTURE mask);
void MergeAlphaTexture(const hgeSprite& color, const hgeSprite& mask);

}  // namespace Orvane
