/*
 * Writes the log line by line, holding back repeats as a count. Write compares each line with the
 * last one, WriteRepeats settles the count, and WriteLine appends to the file whose identity
 * SetFile recorded. The writing methods are const, so the state of repeats and of the one-time
 * warning is mutable.
 */
#include "engine/platform/log/PlainLog.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <utility>

#include "engine/platform/HGE.h"
#include "engine/platform/files/Files.h"

namespace Platform {

void PlainLog::SetFile(const Folder& folder, const std::string& name) {
    // The count belongs to the old file, so it is written before the folder and name change.
    // Forgetting the last line then keeps the new file's first line from counting as its repeat.
    WriteRepeats();
    m_lastLine.clear();
    m_folder = folder;
    m_file = name.empty() || folder.IsHeld() ? std::filesystem::path(name) : ExactPath(name);
    if (m_file.empty()) {
        m_identity.reset();
        return;
    }
    // The identity is taken once the file has been replaced, and goes with every later append.
    m_identity = m_folder.ReplaceFile(m_file, "") ? m_folder.IdentifyFile(m_file) : std::nullopt;
    if (!m_identity) {
        std::fprintf(stderr, "The log %s cannot be made: %s. This run keeps no log of the 2D engine.\n", File().c_str(),
                     std::strerror(errno));
        // Cleared only after the message, which needs the name for File().
        m_file.clear();
    }
}

// The lines a, a, a, b are logged as a, "The line above came 2 more times." and b.
void PlainLog::Write(std::string_view line) const {
    if (line == m_lastLine) {
        ++m_repeats;
        return;
    }
    WriteRepeats();
    m_lastLine = line;
    WriteLine(m_lastLine);
}

void PlainLog::WriteRepeats() const {
    if (m_repeats > 0) {
        const int repeats = std::exchange(m_repeats, 0);
        // Bypasses Write, so the count never becomes the last line itself.
        WriteLine("The line above came " + std::to_string(repeats) + (repeats == 1 ? " more time." : " more times."));
    }
}

// The flag is tested last, so only a reportable failure uses up the single warning. SetFile does
// not renew it.
void PlainLog::WriteLine(const std::string& line) const {
    // A full disk drops lines without a word, as the line that would say so could not be written either.
    if (m_identity && !m_folder.AppendToFile(m_file, *m_identity, line + '\n') && !IsDiskFull(errno) &&
        !std::exchange(m_lossReported, true)) {
        std::fprintf(
            stderr,
            "The log %s is no longer the file that this run started, or cannot be written: its lines are skipped.\n",
            File().c_str());
    }
}

void PlainLog::WriteHeader(const std::string& title) const {
    const std::time_t now = std::time(nullptr);
    std::tm date{};
    localtime_r(&now, &date);
    utsname system{};
    uname(&system);
    struct sysinfo memory {};
    sysinfo(&memory);
    // Multiplies first: with a mem_unit of 1, dividing it by 1024 first would give 0.
    const auto kilobytes = [&](std::uint64_t units) { return units * memory.mem_unit / 1024; };

    std::ostringstream header;
    // The version is read as hexadecimal digits: 0x123 would print as 1.23. The stream then
    // returns to decimal for the numbers that follow.
    header << "HGE Started..\n"
           << "HGE version: " << std::hex << (HGE_VERSION >> 8) << '.' << (HGE_VERSION & 0xFF) << std::dec << '\n'
           << "Date: " << std::put_time(&date, "%d.%m.%Y, %H:%M:%S") << '\n'
           << "Application: " << title << '\n'
           << "OS: " << system.sysname << ' ' << system.release << '\n'
           << "Memory: " << kilobytes(memory.totalram) << "K total, " << kilobytes(memory.freeram) << "K free";
    Write(header.str());
}

}  // namespace Platform
