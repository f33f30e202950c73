/*
 * Draws one character in the named font, in white faded by the screen opacity.
 */
#include "engine/widgets/LetterEntity.h"

#include "engine/core/resources/ResourceManager.h"

namespace Orvane {
namespace {

constexpr float kScaledRise = 30;
constexpr float kFixedRise = 20;

}  // namespace

void CLetterEntity::Render() {
    const FontPointer font = CResourceManager::Instance().GetFont(m_fontFile);
    const hgeFont::Guard guard(*font);
    font->SetColor(Platform::Faded(Platform::kWhite, GetScrOpacity()));
    font->SetRotation(GetAngle());
    font->SetScale(GetScale());
    // At scale 2 the letter is drawn 2 * 30 + 20 = 80 above the entity's y.
    font->Render(GetScrX(), GetScrY() - GetScale() * kScaledRise - kFixedRise, HGETEXT_LEFT, {&m_character, 1});
}

}  // namespace Orvane
