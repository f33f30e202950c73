#pragma once

#include <set>
#include <string>

#include "src/Screens/Level/LevelScreen.h"
#include "src/Screens/Level/PanelParts.h"
#include "src/Screens/Level/TaskLines.h"

/// Scripts use the numbers.
enum class EPanelMode : int { Initial = -1, Lowered, Search, Comics, MiniGame, Raised, ComicsLowered };

/// The bottom of a level: the task lines, and the hint or skip button with its recharge. Its script makes the parts,
/// and the panel arranges them.
class CPanel : public CGameScreen, public CQuestionListener {
public:
    /// Where the background stands when it is lowered.
    static constexpr float kLoweredY = 797;

    explicit CPanel(CLevelScreen* level);

    void Update(float dt) override;
    void OnFocusGained() override {}
    void OnFocusLost() override { SetObjectUnderMouse(nullptr); }
    void OnButtonPress(const std::string& name) override;
    void OnButtonPressed(const std::string& name) override { OnButtonPress(name); }
    void OnButtonMouseEnter(const std::string& name) override;
    void OnButtonMouseLeave(const std::string& /*name*/) override {}
    void OnQuestionAnswer(const std::string& answer, int value) override;

    CLevelScreen* GetLevelScreen() const { return m_level; }
    CGameObject* GetObjectUnderMouse() const { return m_underMouse; }
    void IgnoreOnTestPoint(const std::string& name) { m_ignored.insert(name); }
    void DoNotIgnoreOnTestPoint(const std::string& name) { m_ignored.erase(name); }

    EPanelMode GetMode() const { return m_mode; }
    /// Leaving Comics undoes it; leaving ComicsLowered does not.
    void SetMode(EPanelMode mode);
    bool IsInMiniGame() const { return m_inMiniGame; }
    void HideBackButton() { m_parts.Hide({"button_down_r"}); }

    /// The seconds until the hint, or in a mini-game the skip, is ready. It is the script that heeds them.
    float GetDelayTimer() const { return m_delayTimer; }
    void SetDelayTimer(float seconds);
    bool IsHintEnabled() const { return m_delayTimer <= 0; }

    void FillTaskList();
    void UpdateTaskLine(const CTask& task) { m_taskLines.UpdateTaskLine(task); }
    /// On the screen. A key without a line gives the background's position.
    hgeVector GetTaskTextPos(const std::string& singularKey);

private:
    void MakeCaption(const std::string& text, Orvane::Point position, const char* partName);
    void SetObjectUnderMouse(CGameObject* object);
    void GiveHint();

    void EnterMode(EPanelMode previous);
    void LeaveComics();
    void SlideSidesOut();
    void EnterComics();
    void EnterComicsLowered(bool atOnce);
    void EnterLowered();
    void EnterSearch();
    void EnterMiniGame();
    void EnterRaised();

    void ShowRecharging(float fractionLeft);
    void ShowReady(bool wasReady);

    Orvane::Handle<CLevelScreen> m_level;
    PanelParts m_parts{*this};
    TaskLines m_taskLines;
    std::set<std::string> m_ignored;
    Orvane::Handle<CGameObject> m_underMouse;
    EPanelMode m_mode = EPanelMode::Initial;
    float m_delayTimer = 0;
    bool m_inMiniGame = false;
};

/// The full recharge, in seconds. It is longer for a player who chose the "Expert" mode.
float GetStartHintTimer();
float GetStartMiniGameTimer();
