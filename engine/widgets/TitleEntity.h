#pragma once

#include <string>

#include "engine/core/base/HandleList.h"
#include "engine/widgets/LetterEntity.h"

namespace Orvane {

/// A text whose letters appear one after another, and fade out again.
class CTitleEntity : public QuorFramework::CEntity {
public:
    /// With any other value the letters just stand there.
    enum class Style : int { Drop, Pop, Fade };

    /// Makes the letters, as children, and starts them. Returns the seconds until the last has faded.
    float Build(const std::string& text, const std::string& fontFile, Style style);

    const HandleList<CLetterEntity>& GetLetters() const { return m_letters; }

private:
    HandleList<CLetterEntity> m_letters;
};

}  // namespace Orvane
