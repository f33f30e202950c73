#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/app/Application.h"
#include "tests/support/TestPlatform.h"

namespace Testing {

/// The real engine with every script binding, on a clock that is stepped by hand. A test fails if a script error was
/// logged that it did not take, or if an entity outlives the engine.
class TestEngine : public testing::Test, public TestPlatform {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    using TestPlatform::Run;

    /// Starts a bare application. Write the files that start-up reads, such as "main.res", before.
    void Start();
    /// Shuts the application down, as the end of the test does otherwise.
    void Quit() { m_application.reset(); }

    Orvane::CApplication& App() const { return *m_application; }
    QuorFramework::EntityManager& Entities() const { return m_application->GetEntityManager(); }

    /// The test fails if the code raises an error, so it can check itself with `assert`.
    void Lua(const std::string& code);
    /// The expression's values through `tostring`, joined by spaces.
    std::string Eval(const std::string& expression);
    double Number(const std::string& expression) { return std::stod(Eval(expression)); }
    /// The message of the error that the code raises; empty if it raises none.
    std::string ErrorOf(const std::string& code);

    /// Scripts note what happens to them with `note(...)`. This gives the notes since the last call, one text each.
    std::vector<std::string> TakeNotes();
    /// The script errors that were logged since the last call.
    std::vector<std::string> TakeScriptErrors();
    std::vector<std::string> LogRows(const std::string& level) const;

protected:
    TestEngine();
    void TearDown() override;

    /// Queues the bindings and defines `note`; then the application is to be made and handed to Adopt.
    void PrepareScripts();
    void Adopt(std::unique_ptr<Orvane::CApplication> application) { m_application = std::move(application); }

private:
    std::unique_ptr<Orvane::CApplication> m_application;
    size_t m_takenErrors = 0;
};

}  // namespace Testing
