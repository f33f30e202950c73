/*
 * Turns blend words into factors and flags: an explicit word selects both factors by its own bits,
 * while a plain word is compared with the one before it.
 */
#include "engine/platform/graphics/Blend.h"

#include "engine/platform/Primitives.h"

namespace Platform {
namespace {

/// The factor with the lowest bit that is set. The fallback's own bit never outranks another.
BlendFactor ChooseFactor(int word, int (*bitOf)(BlendFactor), BlendFactor fallback) {
    for (int i = 0; i <= static_cast<int>(BlendFactor::InverseDestinationColor); ++i) {
        const auto factor = static_cast<BlendFactor>(i);
        if (factor != fallback && (word & bitOf(factor))) {
            return factor;
        }
    }
    return fallback;
}

}  // namespace

void BlendState::Apply(int newWord) {
    // With no word before, ~0 counts each bit as changed, so a first plain word sets all the
    // states.
    const int changed = word ? *word ^ newWord : ~0;
    word = newWord;
    if (newWord & kBlendExplicit) {
        source = ChooseFactor(newWord, SourceBit, BlendFactor::SourceAlpha);
        destination = ChooseFactor(newWord, DestinationBit, BlendFactor::InverseSourceAlpha);
        // Colour adding and depth writing stay as they were.
        return;
    }
    // No plain bit stands for the source factor, so it is reset each time, even if nothing
    // changed.
    source = BlendFactor::SourceAlpha;
    if (changed & BLEND_ALPHABLEND) {
        destination = (newWord & BLEND_ALPHABLEND) ? BlendFactor::InverseSourceAlpha : BlendFactor::One;
    }
    if (changed & BLEND_ZWRITE) {
        writeDepth = (newWord & BLEND_ZWRITE) != 0;
    }
    if (changed & BLEND_COLORADD) {
        addColor = (newWord & BLEND_COLORADD) != 0;
    }
}

}  // namespace Platform
