#pragma once

#include <string>

#include "engine/scene/sprites/PictureEntity.h"

namespace QuorFramework {

/// Updates and draws an animation. One that is shared advances with each entity that shows it.
class CAnimEntity : public CPictureEntity<hgeAnimation> {
public:
    void Update(float dt) override;

    /// Null while there is none.
    const std::shared_ptr<hgeAnimation>& GetAnimation() const { return GetPicture(); }

    void SetAnimation(std::shared_ptr<hgeAnimation> animation) { SetPicture(std::move(animation)); }
    /// The copy of a CAnimation keeps the texture loaded too.
    void SetAnimationCopy(const hgeAnimation& animation);
    /// About the middle of a frame.
    void CreateAnimation(const std::string& textureName, int frames, float framesPerSecond, float x, float y,
                         float width, float height);
};

}  // namespace QuorFramework
