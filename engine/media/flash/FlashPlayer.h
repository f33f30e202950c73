#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/base/Handle.h"
#include "engine/media/flash/FlashControl.h"
#include "engine/media/flash/FlashListener.h"

namespace QuorFramework {

/// Hosts a Flash control: draws it onto a surface, and knows whether its movie plays, is paused or has ended.
class CFlashPlayer final : private FlashControl::Host {
public:
    static constexpr int kHighQuality = 2;

    /// Null when no control can be created. The listener may be null.
    static std::unique_ptr<CFlashPlayer> Create(CFlashListener* listener);
    /// The minor version is in the fraction. 0 when no control can be created.
    static float GetFlashVersion();

    CFlashPlayer(std::unique_ptr<FlashControl> control, CFlashListener* listener);
    CFlashPlayer(const CFlashPlayer&) = delete;
    CFlashPlayer& operator=(const CFlashPlayer&) = delete;
    ~CFlashPlayer() = default;

    /// False, with the old surface kept, if the size is absurd or the movie does not play.
    bool LoadMovie(const std::string& path, int width, int height);
    /// 0 is low, 1 medium and anything else high.
    void SetQuality(int index);

    bool IsPlaying() const { return m_control->IsPlaying(); }
    /// Pauses nest, and a Resume too many cancels the next Pause.
    void Pause();
    /// An ended movie stays ended.
    void Resume();
    /// Due in every frame. It may call the listener.
    void CheckEnded();

    /// These four play on from where they land.
    void Back();
    void Rewind();
    void Forward();
    void GotoFrame(int frame);

    int GetCurrentFrame() const { return m_control->GetCurrentFrame(); }
    int GetTotalFrames() const { return m_control->GetTotalFrames(); }
    bool GetLoop() const { return m_control->GetLoop(); }
    void SetLoop(bool loop) { m_control->SetLoop(loop); }
    int GetBackgroundColor() const { return m_control->GetBackgroundColor(); }
    void SetBackgroundColor(int color) { m_control->SetBackgroundColor(color); }

    std::string GetCurrentLabel(const std::string& target) const { return m_control->GetCurrentLabel(target); }
    void CallFrame(const std::string& target, int frame) { m_control->CallFrame(target, frame); }
    void CallLabel(const std::string& target, const std::string& label) { m_control->CallLabel(target, label); }
    std::string GetVariable(const std::string& name) const { return m_control->GetVariable(name); }
    void SetVariable(const std::string& name, const std::string& value) { m_control->SetVariable(name, value); }

    /// In pixels of the surface.
    void MouseMove(int x, int y) { SendMouse(FlashControl::MouseMessage::Move, x, y); }
    void MouseDown(int x, int y) { SendMouse(FlashControl::MouseMessage::LeftDown, x, y); }
    void MouseUp(int x, int y) { SendMouse(FlashControl::MouseMessage::LeftUp, x, y); }

    /// Whether the control has repainted since the mark was cleared.
    bool IsDirty() const { return m_dirty; }
    void ClearDirty() { m_dirty = false; }
    bool Draw();
    /// Null until a movie has been loaded.
    const Platform::Image* GetSurface() const { return m_surface ? &*m_surface : nullptr; }
    /// Writes the surface as a BMP file. False if there is none or the file cannot be written.
    bool SaveBitmap(const std::string& fileName) const;

private:
    enum class State { Paused, Playing, Ended };

    void OnRepainted() override { m_dirty = true; }
    void OnCommand(const std::string& command, const std::string& arguments) override;
    void SendMouse(FlashControl::MouseMessage message, int x, int y);

    Orvane::Handle<CFlashListener> m_listener;
    std::optional<Platform::Image> m_surface;
    State m_state = State::Paused;
    std::int64_t m_pauseCount = 0;
    bool m_dirty = true;
    std::unique_ptr<FlashControl> m_control;  ///< Last, as it may report until it is gone.
};

}  // namespace QuorFramework
