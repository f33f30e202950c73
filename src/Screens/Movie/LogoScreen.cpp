/*
 * Puts a picture in the middle of a movie screen and fades the whole screen in and out with one
 * effector.
 */
#include "src/Screens/Movie/LogoScreen.h"

#include "engine/scene/effectors/AutoRegisterAnimationEffector.h"
#include "engine/scene/sprites/AnimExEntity.h"

namespace {

constexpr float kLogoX = 512;
constexpr float kLogoY = 384;

}  // namespace

void CLogoScreen::SetLogo(const std::string& textureName) {
    CreateAnimation(textureName)->SetXY(kLogoX, kLogoY);
}

void CLogoScreen::OnShow() {
    CMovieScreen::OnShow();

    // It needs no Play: the screen lets its children go as it shows.
    constexpr auto kOpacity = QuorFramework::CAnimationEffector::Channel::Opacity;
    // With four seconds left, opacity is 0 at the start, 1 after two seconds and 0 after four. The
    // keys are fixed here and do not follow a later SetDuration.
    CAutoRegisterAnimationEffector* fade = CreateAnimationEffector();
    fade->SetKey(kOpacity, 0, 0);
    fade->SetKey(kOpacity, GetDuration() / 2, 1);
    fade->SetKey(kOpacity, GetDuration(), 0);
    fade->AttachTo(this);
}
