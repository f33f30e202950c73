#pragma once

#include <memory>
#include <utility>

#include "engine/core/base/Memory.h"
#include "engine/scene/sprites/Pictures.h"

namespace QuorFramework {

/// Draws one sprite or animation, which others may share, in a colour of its own.
template <class Picture>
class CPictureEntity : public CEntity {
public:
    void Render() override {
        if (m_picture) {
            RenderFaded(*m_picture, m_color, *this);
            m_picture->SetColor(m_savedColor);
        }
    }

    void PrefetchParts() const override {
        if (m_picture) {
            Orvane::Prefetch(m_picture.get(), kDrawnBytes);
        }
    }

    /// A new picture brings its own colour, so set this afterwards.
    virtual void SetColor(Platform::Color color) { m_color = color; }
    virtual Platform::Color GetColor() const { return m_color; }

protected:
    const std::shared_ptr<Picture>& GetPicture() const { return m_picture; }

    void SetPicture(std::shared_ptr<Picture> picture) {
        m_picture = std::move(picture);
        m_color = m_savedColor = m_picture ? m_picture->GetColor() : Platform::kWhite;
    }

private:
    /// What a drawing reads of a picture.
    static constexpr size_t kDrawnBytes = 2 * Orvane::kCacheLine;

    std::shared_ptr<Picture> m_picture;
    Platform::Color m_color = Platform::kWhite;
    Platform::Color m_savedColor = Platform::kWhite;  ///< What the picture is left with after each drawing.
};

}  // namespace QuorFramework
