#pragma once

#include <memory>
#include <string>

#include "engine/core/base/Geometry.h"
#include "engine/platform/graphics/hgeSprite.h"

namespace Orvane {

/// A sprite of the whole texture, with its hot spot in the middle. Null for a file that is no image; throws
/// std::runtime_error when the name leads to no file.
std::shared_ptr<hgeSprite> LoadControlPicture(const std::string& textureName);

/// Draws the sprite, if there is one, over the rectangle.
void StretchOver(const hgeSprite* sprite, const Rect& rect);

}  // namespace Orvane
