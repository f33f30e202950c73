/*
 * Runs a command as a child process and polls for its end. Spawn starts it, and IsRunning is the
 * one place that collects its status and keeps it in m_result. Wait, Signal and the destructor all
 * go through IsRunning.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "engine/platform/files/Files.h"

namespace Testing {
namespace {

constexpr std::chrono::seconds kPatience{60};
constexpr std::chrono::milliseconds kPollInterval{5};
constexpr int kCannotExecute = 127;

int Spawn(const std::vector<std::string>& command, const std::filesystem::path& outputFile) {
    std::vector<char*> arguments;
    for (const std::string& word : command) {
        arguments.push_back(const_cast<char*>(word.c_str()));
    }
    arguments.push_back(nullptr);

    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t id = output < 0 ? -1 : fork();
    if (id == 0) {
        // Linux sends this when the thread that forked ends, so that thread has to outlive the
        // child.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Reached only if the program could not be executed. Unlike exit, this neither runs the
        // parent's exit handlers nor flushes its copied buffers a second time.
        _exit(kCannotExecute);
    }
    close(output);
    if (id < 0) {
        throw std::runtime_error("cannot start " + command[0]);
    }
    return id;
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

// m_outputFile is declared before m_id, so it is already set when Spawn reads it.
Process::Process(const std::vector<std::string>& command, std::filesystem::path outputFile)
    : m_outputFile(std::move(outputFile)), m_id(Spawn(command, m_outputFile)) {}

Process::~Process() {
    Signal(SIGTERM);
    if (!Wait()) {
        Signal(SIGKILL);
        Wait();
    }
}

// Once the child is collected its id may pass to another process, so a stored result stops further
// calls. An exit with 3 gives 3, an end by SIGKILL gives -9.
bool Process::IsRunning() {
    if (int status = 0; !m_result && waitpid(m_id, &status, WNOHANG) == m_id) {
        m_result = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return !m_result;
}

std::optional<int> Process::Wait() {
    WaitUntil([this] { return !IsRunning(); });
    return m_result;
}

void Process::Signal(int signal) {
    if (IsRunning()) {
        kill(m_id, signal);
    }
}

std::string Process::Output() const {
    return Platform::ReadFile(m_outputFile).value_or("");
}

}  // namespace Testing
