#pragma once

#include <string>

#include "tests/support/Sandbox.h"

namespace Testing {

/// While it lives, this is the only program on the PATH. It does nothing but record its arguments.
class FakeProgram {
public:
    FakeProgram(const Sandbox& sandbox, const std::string& name);
    FakeProgram(const FakeProgram&) = delete;
    FakeProgram& operator=(const FakeProgram&) = delete;
    ~FakeProgram();

    /// Those of every run so far, one a line.
    std::string Arguments() const { return m_sandbox.Read(m_record); }

private:
    const Sandbox& m_sandbox;
    std::filesystem::path m_record;
    std::string m_previousPath;
};

}  // namespace Testing
