#pragma once

#include <memory>
#include <string>

#include "engine/platform/HGE.h"
#include "engine/platform/graphics/hgeAnimation.h"

namespace Orvane {

/// Scripts pass these as plain numbers, and any other number is only stored.
enum class ECursorDisplayMode : int { Hidden, Software, SystemArrow, SystemCursor, BesideArrow };

struct CCursor {
    std::string name;
    std::shared_ptr<hgeAnimation> animation;  ///< May be null.
    hgeSystemCursor systemCursor = hgeSystemCursor::Arrow;
    bool showBesideArrow = true;

    void Update(float dt) const {
        if (animation && animation->IsPlaying()) {
            animation->Update(dt);
        }
    }
};

}  // namespace Orvane
