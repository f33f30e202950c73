#include "engine/core/app/Console.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iterator>
#include <utility>

#include "engine/core/app/Application.h"
#include "engine/core/app/Drawing.h"
#include "engine/core/base/Text.h"
#include "engine/core/log/Log.h"
#include "engine/core/resources/ResourceManager.h"
#include "engine/core/script/LuaVM.h"
#include "engine/platform/files/Files.h"

namespace Orvane {
namespace {

constexpr const char* kHistoryFile = "ConsoleHistory.txt";
constexpr int kZ = 1000;
constexpr size_t kMaxOutputLines = 25;
/// Thousands of lines, far beyond what anyone types; each byte read costs some fifty in memory.
constexpr size_t kMaxHistoryBytes = 128 << 10;
constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '}';

constexpr float kWidth = 1024;
constexpr float kMargin = 10;
constexpr float kInputTop = 100;
constexpr float kOutputScale = 0.7f;
constexpr float kInputScale = 0.9f;
constexpr Platform::Color kOutputColor = 0xFF00CC00;
/// The font has no glyph for a tab, which separates the values that a command returns.
constexpr std::string_view kTabAsSpaces = "    ";

Handle<CConsole> g_console;

/// A final line feed, as in the message of a file that cannot be read, makes no row of its own.
float RowsOf(std::string_view text) {
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    return static_cast<float>(std::ranges::count(text, '\n') + 1);
}

/// The history file holds an entry a line, so a pasted text of several lines is written there on one.
std::string OnOneLine(std::string_view text) {
    std::string line;
    for (const std::string_view piece : Platform::SplitLines(text)) {
        line.append(piece).push_back(' ');
    }
    if (!line.empty()) {
        line.pop_back();
    }
    return line;
}

std::string WithoutTabs(std::string text) {
    for (size_t tab = text.find('\t'); tab != std::string::npos; tab = text.find('\t', tab)) {
        text.replace(tab, 1, kTabAsSpaces);
    }
    return text;
}

}  // namespace

CConsole& CConsole::Instance() {
    if (!g_console) {
        g_console = new CConsole;
        GetApplication()->AddChild(g_console.Get());
        LuaVM::Instance().SetGlobal("Console", g_console);
        LuaVM::Instance().CallFunction("RegisterConsoleCommands");
    }
    return *g_console.Get();
}

CConsole::CConsole() : m_folder(GetApplication()->GetUserFolder()) {
    SetName("app_console");
    SetZ(kZ);
    Close();
    LoadHistory();
}

CConsole::~CConsole() {
    if (!m_historyLeftAlone) {
        m_folder.ReplaceFile(kHistoryFile, HistoryText());
    }
}

/// The newest entries that fit within the limit, so that the next start can read what this one writes.
std::string CConsole::HistoryText() const {
    std::deque<std::string> lines;
    // The cursor's line can only grow shorter when entries are dropped.
    size_t bytes = std::to_string(m_historyCursor).size() + 1;
    for (const std::string& entry : m_history) {
        bytes += lines.emplace_back(OnOneLine(entry) + '\n').size();
    }
    for (; bytes > kMaxHistoryBytes; lines.pop_front()) {
        bytes -= lines.front().size();
    }
    const size_t dropped = m_history.size() - lines.size();
    std::string text = std::to_string(m_historyCursor - std::min(m_historyCursor, dropped)) + '\n';
    for (const std::string& line : lines) {
        text += line;
    }
    return text;
}

void CConsole::LoadHistory() {
    const auto read = m_folder.ReadFile(kHistoryFile, kMaxHistoryBytes);
    if (!read && errno != ENOENT && errno != ENOTDIR) {
        SetAsideHistory(errno);
    }
    const std::string text = read.value_or("");
    const auto lines = Platform::SplitLines(text);
    if (lines.empty()) {
        return;
    }
    m_history.assign(lines.begin() + 1, lines.end());
    std::from_chars(lines.front().begin(), lines.front().end(), m_historyCursor);
    m_historyCursor = std::min(m_historyCursor, m_history.size());
}

/// A history that cannot be read is never written over: it is set aside, or else left as it is for the run.
void CConsole::SetAsideHistory(int error) {
    const std::string problem = "The console's history " + m_folder.PathOf(kHistoryFile).string() + ' ' +
                                Platform::DescribeReadError(error, kMaxHistoryBytes);
    if (const auto aside = m_folder.SetAside(kHistoryFile)) {
        return Log::Instance().Warning(problem + ", and is set aside as " + m_folder.PathOf(*aside).string() + ".");
    }
    m_historyLeftAlone = true;
    Log::Instance().Warning(problem + ", and cannot be set aside: it is left as it is for this run.");
}

void CConsole::Activate() {
    Resume();
    m_inputLine.clear();
}

void CConsole::Open() {
    if (!IsOpen()) {
        // Opened within a frame, by a script error: what lies under it has read the frame's keys, and keeps them.
        hgeRef()->Input_TakeKeyboard();
    }
    SetVisible(true);
    Activate();
}

void CConsole::Close() {
    SetVisible(false);
    Suspend();
    m_keyEvents.clear();
}

void CConsole::TakeKeyboard() {
    std::ranges::move(hgeRef()->Input_TakeKeyboard(), std::back_inserter(m_keyEvents));
}

void CConsole::Print(const std::string& text) {
    m_output.push_front(WithoutTabs(text));
    if (m_output.size() > kMaxOutputLines) {
        m_output.pop_back();
    }
}

void CConsole::RegisterCommand(const std::string& name) {
    if (std::find(m_commands.begin(), m_commands.end(), name) == m_commands.end()) {
        m_commands.push_back(name);
    }
}

void CConsole::ClearHistory() {
    m_history.clear();
    m_historyCursor = 0;
}

void CConsole::Update(float /*dt*/) {
    TakeKeyboard();
    // The mouse's events: none of them reaches what lies under the console.
    for (hgeInputEvent event; hgeRef()->Input_GetEvent(&event);) {
    }
    for (const hgeInputEvent& event : std::exchange(m_keyEvents, {})) {
        if (event.type == INPUT_KEYDOWN && !HandleSpecialKey(event)) {
            HandleCharacter(event.chr);
        }
    }
}

bool CConsole::HandleSpecialKey(const hgeInputEvent& event) {
    if (event.key == HGEK_TAB) {
        Autocomplete();
    } else if (event.key == HGEK_UP) {
        RecallOlder();
    } else if (event.key == HGEK_DOWN) {
        RecallNewer();
    } else if (event.key == 'V' && (event.flags & HGEINP_CTRL)) {
        // Its line breaks stay: a comment on one line of a script must not swallow the next.
        m_inputLine += Platform::GetClipboardText();
    } else {
        return event.key == HGEK_GRAVE;
    }
    return true;
}

void CConsole::HandleCharacter(int character) {
    if (character == '\b') {
        m_inputLine.resize(m_inputLine.empty() ? 0 : m_inputLine.size() - 1);
    } else if (character == '\r') {
        ProcessLine(Trim(m_inputLine));
        m_inputLine.clear();
    } else if (character >= kFirstPrintable && character <= kLastPrintable) {
        m_inputLine += static_cast<char>(character);
    } else {
        return;
    }
    m_typedText = m_inputLine;
}

void CConsole::RecallOlder() {
    if (m_historyCursor > 0) {
        m_inputLine = m_history[--m_historyCursor];
    }
}

void CConsole::RecallNewer() {
    m_historyCursor = std::min(m_historyCursor + 1, m_history.size());
    m_inputLine = m_historyCursor < m_history.size() ? m_history[m_historyCursor] : "";
}

void CConsole::ProcessLine(const std::string& line) {
    if (m_answerPending) {
        m_answerPending = line != "y";
        return;
    }
    if (line.empty()) {
        return;
    }
    // Recalled in this run, it runs as it ran; the file keeps it on one line.
    if (m_history.empty() || m_history.back() != line) {
        m_history.push_back(line);
    }
    m_historyCursor = m_history.size();

    const std::string answer = CallScriptFunction("ProcessConsoleCommand", this, line).AsString().value_or("");
    if (!answer.empty()) {
        Print(answer);
    }
}

void CConsole::Autocomplete() {
    if (m_inputLine.empty()) {
        return;
    }
    std::vector<std::string> matches;
    std::copy_if(m_commands.begin(), m_commands.end(), std::back_inserter(matches),
                 [this](const std::string& command) { return command.starts_with(m_typedText); });

    if (!matches.empty()) {
        const auto shown = std::find(matches.begin(), matches.end(), m_inputLine.substr(0, m_inputLine.find(' ')));
        const bool hasNext = matches.end() - shown > 1;
        m_inputLine = (hasNext ? shown[1] : matches.front()) + ' ';
    } else if (LuaVM::Instance().HasFunction("GetAutocompletion")) {
        const Script::Object line = CallScriptFunction("GetAutocompletion", this, m_typedText, m_inputLine);
        m_inputLine = line.AsString().value_or(m_inputLine);
    }
}

bool CConsole::RunFile(const std::string& path) {
    const auto text = Platform::ReadFile(Platform::ContentPath(path));
    if (!text) {
        const std::string reason = std::strerror(errno);
        Print("Error: " + reason + '\n');
        return false;
    }
    for (const std::string_view line : Platform::SplitLines(*text)) {
        if (!line.empty() && !line.starts_with(';')) {
            ProcessLine(std::string(line));
        }
    }
    return true;
}

void CConsole::BlockExecution(const std::string& source, int line) {
    Print("Script execution blocked at " + source + " line: " + std::to_string(line) + ". Continue?");
    m_answerPending = true;
    Open();

    const hgeRef hge;
    const hgeCallback gameFrame = hge->System_GetState(HGE_FRAMEFUNC);
    hge->System_SetState(HGE_FRAMEFUNC, [&] {
        Update(hge->Timer_GetDelta());
        return !m_answerPending;
    });
    hge->System_Start();
    hge->System_SetState(HGE_FRAMEFUNC, gameFrame);
    m_answerPending = false;
}

void CConsole::Render(int /*frame*/) {
    if (!IsVisible()) {
        return;
    }
    const FontPointer font = CResourceManager::Instance().GetFont("SystemFont");
    const hgeFont::Guard guard(*font);
    const float x = GetX() + kMargin;
    const float inputY = GetY() + kInputTop;
    FillRect({0, 0, kWidth, font->GetHeight() + kInputTop});

    font->SetScale(kOutputScale);
    font->SetColor(kOutputColor);
    // A text of several lines stands on the rows above the newer ones, and leaves the input line clear.
    float rows = 0;
    for (const std::string& text : m_output) {
        rows += RowsOf(text);
        font->Render(x, inputY - font->GetHeight() * kOutputScale * rows, HGETEXT_LEFT, text);
    }

    font->SetScale(kInputScale);
    font->SetColor(Platform::kWhite);
    font->Render(x, inputY, HGETEXT_LEFT, "> " + m_inputLine + "_");
}

}  // namespace Orvane
