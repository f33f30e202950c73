#pragma once

#include <memory>
#include <string>

#include "engine/media/Canvas.h"
#include "engine/media/flash/FlashPlayer.h"
#include "engine/scene/Entity.h"

namespace QuorFramework {

/// Shows a Flash movie centred on the entity, never turned or scaled. Until a Start has made its player, commands do
/// nothing and frame numbers are -1.
class CFlashEntity : public CEntity {
public:
    /// Takes one input event for the movie, which no other reader of the queue then sees.
    void Update(float dt) override;
    void Render() override;

    /// True once there is a player, even if the movie does not play. The first player's listener stays.
    bool Start(const std::string& movieFile, float x, float y, float width, float height, CFlashListener* listener);

    void SetQuality(int index) { Tell(&CFlashPlayer::SetQuality, index); }
    bool IsPlaying() const { return m_player && m_player->IsPlaying(); }
    void Pause() { Tell(&CFlashPlayer::Pause); }
    void Unpause() { Tell(&CFlashPlayer::Resume); }
    void Back() { Tell(&CFlashPlayer::Back); }
    void Rewind() { Tell(&CFlashPlayer::Rewind); }
    void Forward() { Tell(&CFlashPlayer::Forward); }
    void GotoFrame(int frame) { Tell(&CFlashPlayer::GotoFrame, frame); }
    int GetCurrentFrame() const { return m_player ? m_player->GetCurrentFrame() : -1; }
    int GetTotalFrames() const { return m_player ? m_player->GetTotalFrames() : -1; }
    bool GetLoopPlay() const { return m_player && m_player->GetLoop(); }
    void SetLoopPlay(bool loop) { Tell(&CFlashPlayer::SetLoop, loop); }

private:
    template <class... Arguments>
    void Tell(void (CFlashPlayer::*command)(Arguments...), Arguments... arguments) {
        if (m_player) {
            (*m_player.*command)(arguments...);
        }
    }

    hgeVector GetTopLeft() const;
    void CopySurface();
    void ForwardMouse(const hgeInputEvent& event);

    std::unique_ptr<Canvas> m_canvas;
    std::unique_ptr<CFlashPlayer> m_player;
    float m_width = 0, m_height = 0;
};

/// Gives the entity to the manager whether it starts or not.
CFlashEntity* CreateFlashEntity(const std::string& movieFile, float x, float y, float width, float height);

}  // namespace QuorFramework
