/*
 * Gives scripts the sprite and animation classes, each naming the one before it as its base, and a
 * function that makes an animation from a texture name. Most entries lead straight to the C++
 * method. The small functions here cover the rest: scrolling a texture rectangle, turning colors
 * into text and back, and jumping to either end.
 */
#include <cmath>

#include "engine/core/base/Text.h"
#include "engine/core/script/Module.h"
#include "engine/scene/bindings/Bindings.h"
#include "engine/scene/sprites/Animation.h"
#include "engine/scene/sprites/Pictures.h"

using namespace Orvane;

namespace {

// Brings a value into the range from 0 up to the size. With a size of 256, 300 becomes 300 - 256 *
// 1 = 44, and -10 becomes -10 - 256 * -1 = 246; floor rounds down, so negative values need no case
// of their own. A size of zero or less would make the division meaningless, and the value is
// returned as it is.
float Wrapped(float value, float size) {
    return size > 0 ? value - size * std::floor(value / size) : value;
}

// Moves the rectangle by an offset and keeps its size. Only the corner is wrapped to the texture,
// so the far edge may lie beyond it: at x = 246 with a width of 32 it is at 278 on a texture 256
// wide.
void ScrollTextureRect(hgeAnimation& animation, float dx, float dy) {
    const hgeSprite::TextureRect rect = animation.GetTextureRect();
    const hgeVector image = QuorFramework::GetTextureSize(animation.GetTexture());
    animation.SetTextureRect(Wrapped(rect.x + dx, image.x), Wrapped(rect.y + dy, image.y), rect.width, rect.height);
}

void SetTextureRect(hgeAnimation& animation, float x, float y, float width, float height) {
    animation.SetTextureRect(x, y, width, height);
    // Setting the current frame again must come after the new rectangle, so that SetFrame works
    // with that one and the animation stays on the frame it had.
    animation.SetFrame(animation.GetFrame());
}

}  // namespace

void BindAnimation(Script::Module& module) {
    module.Class<hgeSprite>("spr").Method("SetFlip", &hgeSprite::SetFlip);
    // Rewind takes a flag: true goes to the last frame, false to frame 0. SetColor reads the color
    // from text, and GetColorStr gives it back as hexadecimal text, while GetColor returns the
    // value itself.
    module.Class<hgeAnimation, hgeSprite>("Animation")
        .Method("Play", &hgeAnimation::Play)
        .Method("Stop", &hgeAnimation::Stop)
        .Method("Resume", &hgeAnimation::Resume)
        .Method("IsPlaying", &hgeAnimation::IsPlaying)
        .Method("GetFrame", &hgeAnimation::GetFrame)
        .Method("SetFrame", &hgeAnimation::SetFrame)
        .Method("GetFrames", &hgeAnimation::GetFrames)
        .Method("SetFrames", &hgeAnimation::SetFrames)
        .Method("Rewind", [](hgeAnimation& self, bool toEnd) { self.SetFrame(toEnd ? self.LastFrame() : 0); })
        .Method("SetMode", &hgeAnimation::SetMode)
        .Method("GetMode", &hgeAnimation::GetMode)
        .Method("SetHotSpot", &hgeAnimation::SetHotSpot)
        .Method("GetHotX", [](hgeAnimation& self) { return self.GetHotSpot().x; })
        .Method("GetHotY", [](hgeAnimation& self) { return self.GetHotSpot().y; })
        .Method("SetBlendMode", &hgeAnimation::SetBlendMode)
        .Method("GetWidth", &hgeAnimation::GetWidth)
        .Method("GetHeight", &hgeAnimation::GetHeight)
        .Method("GetSpeed", &hgeAnimation::GetSpeed)
        .Method("SetSpeed", &hgeAnimation::SetSpeed)
        .Method("SetColor", [](hgeAnimation& self, std::string_view text) { self.SetColor(ParseColor(text)); })
        .Method("GetColorStr", [](hgeAnimation& self) { return IntToHexString(self.GetColor()); })
        .Method("GetColor", &hgeAnimation::GetColor)
        .Method("ChangeTextureRect", &ScrollTextureRect)
        .Method("SetTextureRect", &SetTextureRect);
    // Adds no methods of its own; scripts use those of Animation and spr on it.
    module.Class<CAnimation, hgeAnimation>("CAnimation");
    module.Function("CreateAnimationByTextureName", &CreateAnimationByTextureName);
}
