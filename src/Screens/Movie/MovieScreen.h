#pragma once

#include <string>

#include "src/Base/Screen/ScreenEx.h"

/// Fades in, lasts for its duration or until a key is pressed, and is destroyed when it finishes. Scripts put the
/// content on it. While it has the focus, the game waits for its window to be active.
class CMovieScreen : public CScreenEx {
public:
    /// Without a duration it finishes in its first update.
    explicit CMovieScreen(const std::string& name);

    void Update(float dt) override;
    void OnFocusGained() override;
    void OnFocusLost() override;

    /// These act on a group of the resource script.
    bool Precache(int group);
    void Purge(int group);

    /// The seconds that are left.
    float GetDuration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    bool TerminatesOnAnyKey() const { return m_terminatesOnAnyKey; }
    void SetTerminatesOnAnyKey(bool terminates) { m_terminatesOnAnyKey = terminates; }
    bool FadesOutOnEnd() const { return m_fadesOutOnEnd; }
    void SetFadesOutOnEnd(bool fades) { m_fadesOutOnEnd = fades; }

protected:
    /// Switches the engine's cursor sprite off for good.
    void OnShow() override;
    void OnFinish() override;

private:
    void FadeOutAndFinish();

    float m_duration = 0;
    bool m_terminatesOnAnyKey = true;
    bool m_fadesOutOnEnd = false;
};
