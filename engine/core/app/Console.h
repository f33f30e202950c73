#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/app/Element.h"
#include "engine/platform/Input.h"
#include "engine/platform/files/HeldFolder.h"

namespace Orvane {

/// The developer console. It shows script errors, and hands the lines that are entered to the scripts.
class CConsole : public CElement {
public:
    /// Made on first use, closed, as a top-level element of the application.
    static CConsole& Instance();

    /// Writes the history.
    ~CConsole() override;

    /// Handles the keys that it took, and takes every input event that is waiting.
    void Update(float dt) override;
    void Render(int frame) override;
    virtual void Activate();

    void Open();
    void Close();
    bool IsOpen() const { return !IsSuspended(); }
    /// Takes the frame's keyboard from everything else, before anything reads it; Update handles its keys.
    void TakeKeyboard();
    void Print(const std::string& text);
    /// For completion.
    void RegisterCommand(const std::string& name);
    /// Processes each line that is neither empty nor begins with a semicolon.
    bool RunFile(const std::string& path);
    void ClearHistory();
    /// Stops everything but the console, and the drawing, until "y" is entered.
    void BlockExecution(const std::string& source, int line);
    void Autocomplete();

    /// The newest line first, with each tab as spaces.
    const std::deque<std::string>& GetOutput() const { return m_output; }
    const std::string& GetInputLine() const { return m_inputLine; }

private:
    CConsole();

    void LoadHistory();
    void SetAsideHistory(int error);
    std::string HistoryText() const;
    bool HandleSpecialKey(const hgeInputEvent& event);
    void HandleCharacter(int character);
    void RecallOlder();
    void RecallNewer();
    void ProcessLine(const std::string& line);

    /// The per-user folder, which holds the history.
    Platform::Folder m_folder;
    std::vector<std::string> m_history;
    size_t m_historyCursor = 0;  ///< The history's size when no entry is recalled.
    bool m_historyLeftAlone = false;
    std::vector<std::string> m_commands;
    std::deque<std::string> m_output;
    std::string m_inputLine;
    std::string m_typedText;                 ///< The input line before any completion.
    std::vector<hgeInputEvent> m_keyEvents;  ///< Taken in this frame, not yet handled.
    bool m_answerPending = false;
};

inline void ConsolePrint(const std::string& text) {
    CConsole::Instance().Print(text);
}

inline void ConsoleOpen() {
    CConsole::Instance().Open();
}

}  // namespace Orvane
