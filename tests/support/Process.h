#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// Polls until the condition holds. False after a time that only a hang would take.
bool WaitUntil(const std::function<bool()>& condition);

/// A child process in this one's environment. It is ended with the object, or with this process.
class Process {
public:
    /// Its standard output and error go to the file.
    Process(const std::vector<std::string>& command, std::filesystem::path outputFile);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool IsRunning();
    /// The exit code, or minus the signal that ended it. Nothing if it hangs.
    std::optional<int> Wait();
    void Signal(int signal);
    std::string Output() const;

private:
    std::filesystem::path m_outputFile;
    int m_id;
    std::optional<int> m_result;
};

}  // namespace Testing
