#pragma once

#include <string>
#include <utility>

#include "engine/scene/Entity.h"

namespace Orvane {

/// One character of an animated title. It turns and scales by its own values, not its parent's.
class CLetterEntity : public QuorFramework::CEntity {
public:
    CLetterEntity(char character, std::string fontFile) : m_character(character), m_fontFile(std::move(fontFile)) {}

    void Render() override;

private:
    char m_character;
    std::string m_fontFile;
};

}  // namespace Orvane
