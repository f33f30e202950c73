#pragma once

#include <memory>
#include <string>

#include "engine/core/resources/ResourceManager.h"
#include "engine/platform/graphics/hgeAnimation.h"

namespace Orvane {

/// An animation that keeps its texture loaded, as each copy of it does.
class CAnimation : public hgeAnimation {
public:
    CAnimation(const TexturePointer& texture, int frames, float framesPerSecond, float x, float y, float width,
               float height)
        : hgeAnimation(texture.Get(), frames, framesPerSecond, x, y, width, height), m_texture(texture) {}

private:
    TexturePointer m_texture;
};

/// The whole texture as one frame, with its hot spot in the middle. Throws std::runtime_error when the name leads to
/// no file.
std::shared_ptr<CAnimation> CreateAnimationByTextureName(const std::string& name);

}  // namespace Orvane
