#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/graphics/Image.h"

namespace QuorFramework {

/// The outside component that runs a Flash movie without a window.
class FlashControl {
public:
    /// What the control reports to.
    class Host {
    public:
        virtual void OnRepainted() = 0;
        virtual void OnCommand(const std::string& command, const std::string& arguments) = 0;

    protected:
        ~Host() = default;
    };

    enum class MouseMessage { Move, LeftDown, LeftUp };

    using Factory = std::function<std::unique_ptr<FlashControl>()>;

    /// This system has no such component, so the answer is null unless a factory has been set.
    static std::unique_ptr<FlashControl> Create() { return s_factory ? s_factory() : nullptr; }
    static void SetFactory(Factory factory) { s_factory = std::move(factory); }

    virtual ~FlashControl() = default;

    /// The major version in the high 16 bits, the minor in the low.
    virtual int GetVersion() const = 0;
    /// The host outlives the control.
    virtual void Activate(Host& host, const std::string& windowMode) = 0;
    virtual void SetMovie(const std::string& path) = 0;
    virtual void SetSize(int width, int height) = 0;
    virtual void SetQuality(const std::string& quality) = 0;

    virtual bool Play() = 0;
    virtual void StopPlay() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Back() = 0;
    virtual void Rewind() = 0;
    virtual void Forward() = 0;
    virtual void GotoFrame(int frame) = 0;
    virtual int GetCurrentFrame() const = 0;
    virtual int GetTotalFrames() const = 0;
    virtual bool GetLoop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual int GetBackgroundColor() const = 0;
    virtual void SetBackgroundColor(int color) = 0;

    virtual std::string GetCurrentLabel(const std::string& target) const = 0;
    virtual void CallFrame(const std::string& target, int frame) = 0;
    virtual void CallLabel(const std::string& target, const std::string& label) = 0;
    virtual std::string GetVariable(const std::string& name) const = 0;
    virtual void SetVariable(const std::string& name, const std::string& value) = 0;

    /// Over what the surface holds.
    virtual bool Draw(Platform::Image& surface) = 0;
    /// The position has y in its high 16 bits and x in the low.
    virtual void SendMouse(MouseMessage message, std::uint32_t position) = 0;

private:
    static inline Factory s_factory;
};

}  // namespace QuorFramework
