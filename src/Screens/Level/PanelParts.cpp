/*
 * Finds the panel's parts by name and starts tweens on them. The slides and the fade go through
 * With, and so through Find, which lets them pass over a missing part and still move the rest.
 */
#include "src/Screens/Level/PanelParts.h"

#include "engine/core/log/Log.h"
#include "src/Screens/Level/Tween.h"

namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

CGameObject* PanelParts::Find(const char* name) {
    CGameObject* part = m_panel.GetObject(name);
    if (!part && m_missed.insert(name).second) {
        Orvane::Log::Instance().Warning(std::string("The panel has no object named ") + name);
    }
    return part;
}

void PanelParts::SlideXBy(Names names, float distance) {
    // The goal is reckoned from where the part stands now, so two calls move it twice as far once
    // each has run out; SlideYTo may be repeated without that.
    With(names,
         [=](CGameObject& part) { Tween(part, Channel::X, part.GetX(), part.GetX() + distance, kSlideSeconds); });
}

void PanelParts::SlideYBy(Names names, float distance) {
    With(names,
         [=](CGameObject& part) { Tween(part, Channel::Y, part.GetY(), part.GetY() + distance, kSlideSeconds); });
}

void PanelParts::SlideYTo(Names names, float y) {
    With(names, [=](CGameObject& part) { Tween(part, Channel::Y, part.GetY(), y, kSlideSeconds); });
}

void PanelParts::Fade(Names names, float from, float to) {
    With(names, [=](CGameObject& part) { Tween(part, Channel::Opacity, from, to, kSlideSeconds); });
}
