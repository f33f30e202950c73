#include "engine/core/log/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/base/Singleton.h"
#include "engine/core/log/LogMarkup.h"
#include "engine/platform/files/Files.h"

namespace Orvane {
namespace {

constexpr size_t kOpeningLines = std::ranges::count(LogMarkup::kOpening, '\n');
constexpr size_t kKeptRuns = 5;
/// From the start of the computer's row to the line that names it.
constexpr size_t kLinesAboveRunMark = 2;
/// Only a few rows come before the log has a file; a program that never names one keeps no more.
constexpr size_t kMostWaitingBytes = 64 * 1024;
/// Far more than five runs write. A larger log, which only a run that logged without end makes, is not read, as
/// keeping its last runs would take several times its size.
constexpr size_t kMostKeptBytes = size_t{16} << 20;

std::tm LocalTime() {
    const std::time_t now = std::time(nullptr);
    return *std::localtime(&now);
}

/// The rows of the last few runs in an earlier log.
std::string KeptRows(std::string_view previous) {
    const auto marksRun = [](std::string_view text) { return text.find(LogMarkup::kRunMark) != text.npos; };
    const std::string_view body = previous.substr(0, previous.rfind('\n') + 1);
    const std::vector<std::string_view> lines = Platform::SplitLines(body);
    if (!marksRun(previous) || lines.size() <= kOpeningLines) {
        return "";
    }
    size_t first = kOpeningLines;
    for (size_t line = lines.size() - 1, runs = 0; line >= kOpeningLines + kLinesAboveRunMark; --line) {
        if (marksRun(lines[line]) && ++runs == kKeptRuns) {
            first = line - kLinesAboveRunMark;
            break;
        }
    }
    return std::string(body.substr(lines[first].data() - body.data()));
}

/// At the time of the last repetition.
std::string RepeatsText(int repeats) {
    return "The row above came " + std::to_string(repeats) + (repeats == 1 ? " more time" : " more times") +
           ", the last at this time.";
}

}  // namespace

Log& Log::Instance() {
    return CSingleton<Log>::Instance();
}

void Log::SetFile(const Platform::Folder& folder, const std::string& name) {
    m_folder = folder;
    m_file = name.empty() || folder.IsHeld() ? std::filesystem::path(name) : Platform::ExactPath(name);
}

void Log::StartSession() {
    // The rows above the header are of another part of the run.
    WriteRepeats();
    m_lastMessage.clear();
    m_closingTags = LogMarkup::kClosingTags;
    m_identity.reset();
    const std::filesystem::path path = m_folder.PathOf(m_file);
    const std::optional<std::string> previous = m_folder.ReadFile(m_file, kMostKeptBytes);
    const int readError = previous ? 0 : errno;
    // An earlier log that cannot be read is not written over. A folder in its place is never replaced anyway.
    std::optional<std::filesystem::path> aside;
    if (readError != 0 && readError != ENOENT && readError != ENOTDIR && readError != EISDIR) {
        aside = m_folder.SetAside(m_file);
        if (!aside) {
            std::fprintf(stderr, "The log %s %s, and cannot be set aside. This run keeps no log.\n", path.c_str(),
                         Platform::DescribeReadError(readError, kMostKeptBytes).c_str());
            return;
        }
    }
    const std::string kept = KeptRows(previous.value_or(""));
    const std::string header = LogMarkup::Header(LocalTime(), Platform::GetSystemInfo());
    const bool written =
        m_folder.ReplaceFile(m_file, std::string(LogMarkup::kOpening) + kept + header +
                                         std::exchange(m_waitingRows, {}) + std::string(m_closingTags));
    m_identity = written ? m_folder.IdentifyFile(m_file) : std::nullopt;
    if (!written) {
        // The one place left that a player may read.
        std::fprintf(stderr, "The log %s cannot be made: %s. This run keeps no log.\n", path.c_str(),
                     std::strerror(errno));
    }
    if (aside) {
        Warning("The log of earlier runs " + path.string() + ' ' +
                Platform::DescribeReadError(readError, kMostKeptBytes) + ", and is set aside as " +
                m_folder.PathOf(*aside).string() + ".");
    }
}

void Log::Info(std::string_view message) {
    WriteMessage(LogMarkup::Message("Info", "black", message));
}

void Log::Debug(std::string_view message) {
    WriteMessage(LogMarkup::Message("Debug", "green", message));
}

void Log::Error(std::string_view message) {
    WriteMessage(LogMarkup::Message("Error", "red", message));
}

void Log::Warning(std::string_view message) {
    WriteMessage(LogMarkup::Message("Warning", "blue", message));
}

void Log::WriteMessage(const std::string& html) {
    if (html == m_lastMessage) {
        ++m_repeats;
        m_lastRepeat = LocalTime();
        return;
    }
    WriteRepeats();
    m_lastMessage = html;
    WriteRow(LogMarkup::Row(LocalTime(), html));
}

void Log::WriteRepeats() {
    if (m_repeats > 0) {
        const int repeats = std::exchange(m_repeats, 0);
        WriteRow(LogMarkup::Row(m_lastRepeat, LogMarkup::Message("Info", "black", RepeatsText(repeats))));
    }
}

void Log::WriteRow(const std::string& row) {
    if (m_file.empty()) {
        if (m_waitingRows.size() + row.size() <= kMostWaitingBytes) {
            m_waitingRows += row;
        }
        return;
    }
    // Before the session starts, rows go to whatever regular file has the name.
    const auto identity = m_closingTags.empty() ? m_folder.IdentifyFile(m_file) : m_identity;
    if (!identity) {
        return;
    }
    // A full disk drops rows without a word, as the row that would say so could not be written either.
    if (!m_folder.OverwriteTail(m_file, *identity, m_closingTags.size(), row + std::string(m_closingTags)) &&
        !Platform::IsDiskFull(errno) && !std::exchange(m_lossReported, true)) {
        std::fprintf(
            stderr,
            "The log %s is no longer the file that this run started, or cannot be written: its rows are skipped.\n",
            m_folder.PathOf(m_file).c_str());
    }
}

}  // namespace Orvane
