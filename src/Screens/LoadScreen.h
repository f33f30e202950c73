#pragma once

#include <string>
#include <vector>

#include "engine/core/base/Handle.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/TextEntity.h"
#include "src/Base/Screen/ScreenEx.h"

/// Fills a progress bar over some sixty frames, then waits for a key. It loads nothing itself.
class CLoadScreen : public CScreenEx {
public:
    explicit CLoadScreen(const std::string& name);

    void Update(float dt) override;
    void OnDeleting() override;

    Orvane::CProgressBar* GetProgressBar() const { return m_bar; }
    /// Hands the bar to the manager and attaches it. The one before is destroyed.
    void SetProgressBar(Orvane::CProgressBar* bar);
    /// The names that the screen's description lists.
    const std::vector<std::string>& GetResourcesToCache() const { return m_resourcesToCache; }

protected:
    /// Only from now on does the prompt fade with the screen.
    void OnShow() override;
    void OnFinish() override { DestroyBarAndPrompt(); }

private:
    void ReadDescription();
    void CreatePrompt();
    void SetPromptText(const std::string& key);
    void Count();
    void WaitForKey();
    void PulsePrompt();
    void DestroyBarAndPrompt();

    std::vector<std::string> m_resourcesToCache;
    Orvane::Handle<Orvane::CTextEntity> m_prompt;
    Orvane::Handle<Orvane::CProgressBar> m_bar;
    int m_count = 0;
    bool m_waiting = false;
};
