/*
 * Joins a player, which draws a movie into memory, to a canvas that can be shown on screen. Start
 * makes the canvas anew and keeps an existing player. Update copies a repainted surface to the
 * canvas and passes on mouse input, and Render stretches the canvas over the entity's rectangle.
 * Drawing and input both use GetTopLeft, so they agree on where the movie lies.
 */
#include "engine/media/flash/FlashEntity.h"

#include <algorithm>

#include "engine/core/log/Log.h"
#include "engine/platform/Numbers.h"
#include "engine/scene/EntityManager.h"

namespace QuorFramework {

CFlashEntity* CreateFlashEntity(const std::string& movieFile, float x, float y, float width, float height) {
    auto* entity = CreateManaged<CFlashEntity>();
    entity->Start(movieFile, x, y, width, height, nullptr);
    return entity;
}

bool CFlashEntity::Start(const std::string& movieFile, float x, float y, float width, float height,
                         CFlashListener* listener) {
    m_canvas = Canvas::Create(Platform::ToInt(width), Platform::ToInt(height));
    if (!m_canvas) {
        Orvane::Log::Instance().Warning("Flash texture not created.");
        return false;
    }
    SetXY(x, y);
    m_width = width;
    m_height = height;

    if (!m_player) {
        m_player = CFlashPlayer::Create(listener);
    }
    if (!m_player) {
        Orvane::Log::Instance().Warning("FlashPlayer not created.");
        return false;
    }
    m_player->LoadMovie(hgeRef()->Resource_MakePath(movieFile), Platform::ToInt(width), Platform::ToInt(height));
    m_player->SetQuality(CFlashPlayer::kHighQuality);
    m_player->GotoFrame(0);
    return true;
}

void CFlashEntity::Update(float /*dt*/) {
    if (!m_player) {
        return;
    }
    m_player->CheckEnded();
    // The mark is cleared only after a successful draw, so a failed one is tried again in the next
    // update.
    if (m_player->IsDirty() && m_player->Draw()) {
        m_player->ClearDirty();
        CopySurface();
    }
    if (hgeInputEvent event; hgeRef()->Input_GetEvent(&event)) {
        ForwardMouse(event);
    }
}

void CFlashEntity::CopySurface() {
    // A later Start that fails to make its canvas leaves none, while the earlier player lives on.
    if (!m_canvas) {
        return;
    }
    // Never null here, since Draw succeeds only with a surface.
    const Platform::Image& surface = *m_player->GetSurface();
    m_canvas->Paint(surface.width, surface.height, [&surface](Platform::Color* texels, int pitch) {
        for (int y = 0; y < surface.height; ++y) {
            // The pitch counts texels and may exceed the width, so rows are copied one by one: at
            // a pitch of 128, row 2 starts at texel 256.
            std::copy_n(&surface.At(0, y), surface.width, texels + y * pitch);
        }
    });
}

void CFlashEntity::ForwardMouse(const hgeInputEvent& event) {
    // For a 200 by 100 movie centred on (400, 300) the corner is (300, 250), so an event at (310,
    // 270) reaches the movie as (10, 20).
    const hgeVector corner = GetTopLeft();
    const int x = Platform::ToInt(event.x - corner.x);
    const int y = Platform::ToInt(event.y - corner.y);
    if (event.type == INPUT_MOUSEMOVE) {
        m_player->MouseMove(x, y);
    } else if (event.type == INPUT_MBUTTONDOWN && event.key == HGEK_LBUTTON) {
        m_player->MouseDown(x, y);
    } else if (event.type == INPUT_MBUTTONUP && event.key == HGEK_LBUTTON) {
        m_player->MouseUp(x, y);
    }
}

void CFlashEntity::Render() {
    if (m_canvas) {
        const auto [left, top] = GetTopLeft();
        m_canvas->SpriteAtOpacity(GetScrOpacity()).RenderStretch(left, top, left + m_width, top + m_height);
    }
}

hgeVector CFlashEntity::GetTopLeft() const {
    const Placement at = GetScrPlacement();
    return {at.x - m_width / 2, at.y - m_height / 2};
}

}  // namespace QuorFramework
