#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/app/Application.h"
#include "engine/core/services/ExternalLink.h"
#include "src/Base/Screen/QuestionListener.h"

/// The game's application. It starts the scripts, tells them what happens to the window, and keeps the named cursors.
class GameApp : public Orvane::CApplication, public CQuestionListener {
public:
    static constexpr int kScreenWidth = 1024;
    static constexpr int kScreenHeight = 768;

    /// The script bindings must be queued by now.
    GameApp();
    ~GameApp() override;

    bool Initialize() override;
    using CApplication::Update;
    bool Update(float dt) override;
    bool Render() override;
    bool FocusLost() override;
    bool FocusGain() override;
    bool ExitRequest() override;
    void ShowSystemMessage(const std::string& caption, const std::string& text) override;
    void FullScreenChange() override;
    /// The console's key, and every key while the console is open, are the console's alone.
    void BeginFrame() override;

    /// Stores the window mode and the players, and ends the game with the frame.
    void PerformExit();

    /// The name is that of an animation in the resource script.
    void SetCustomCursor(const std::string& name);
    /// Replaces any change that is still waiting.
    void SetCustomCursor(const std::string& name, float delay);

    /// The game ends when the link falls due.
    void SetExternalLink(std::shared_ptr<Orvane::CExternalLink> link) { m_externalLink = std::move(link); }

protected:
    void ReleaseInterface() override;

private:
    void UpdateExternalLink(float dt);
    void UpdatePendingCursor(float dt);
    std::shared_ptr<Orvane::CCursor> MakeCursor(const std::string& name) const;

    std::string m_pendingCursor;
    float m_pendingCursorDelay = 0;
    bool m_initialized = false;  ///< Until then the window's events do not reach the scripts.
    std::shared_ptr<Orvane::CExternalLink> m_externalLink;
    std::map<std::string, std::shared_ptr<Orvane::CCursor>> m_cursors;
};

/// The engine, seen as the game; null if it is not.
GameApp* GetGameApp();
