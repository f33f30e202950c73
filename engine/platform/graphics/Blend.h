#pragma once

#include <optional>

namespace Platform {

enum class BlendFactor {
    Zero,
    One,
    SourceColor,
    InverseSourceColor,
    SourceAlpha,
    InverseSourceAlpha,
    DestinationAlpha,
    InverseDestinationAlpha,
    DestinationColor,
    InverseDestinationColor,
};

/// With this bit a blend word names its two factors, and its three plain bits are not applied.
inline constexpr int kBlendExplicit = 0x8;

constexpr int SourceBit(BlendFactor factor) {
    return 0x10 << static_cast<int>(factor);
}

constexpr int DestinationBit(BlendFactor factor) {
    return 0x4000 << static_cast<int>(factor);
}

/// What the blend words so far have made of the device. A plain word changes only the states whose bits differ from
/// the word before it, so a state that an explicit word set may outlast it; content may rely on that.
struct BlendState {
    void Apply(int newWord);

    std::optional<int> word;
    BlendFactor source = BlendFactor::SourceAlpha;
    BlendFactor destination = BlendFactor::InverseSourceAlpha;
    bool addColor = false;  ///< The vertex colour is added to the texel's instead of multiplying it.
    bool writeDepth = false;
};

}  // namespace Platform
