#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Primitives.h"
#include "engine/platform/graphics/hgeAnimation.h"

namespace Platform {

enum class ResourceKind { Texture, Sprite, Animation, Font };

/// One entry of a resource script. Each kind heeds only its own fields.
struct ResourceEntry {
    ResourceKind kind = ResourceKind::Texture;
    std::string name;
    int group = 0;
    std::string fileName;
    std::string texture;
    std::optional<std::array<float, 4>> rect;  ///< x, y, width, height; nothing for the whole texture.
    float hotSpotX = 0, hotSpotY = 0;
    Color color = kWhite;
    int blend = BLEND_DEFAULT;
    int frames = 1;
    float fps = 0;
    int mode = HGEANIM_LOOP;
    float tracking = 0, scale = 1, spacing = 1;
};

/// The sound entries of a script. The others are logged under the file's name.
std::vector<ResourceEntry> ParseResourceScript(std::string_view text, const std::string& fileName);

}  // namespace Platform
