/*
 * Puts a recording shell script in the sandbox and makes its folder the whole PATH until the
 * destructor restores the old one.
 */
#include "tests/support/FakeProgram.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace Testing {

FakeProgram::FakeProgram(const Sandbox& sandbox, const std::string& name)
    : m_sandbox(sandbox), m_record(sandbox.Root() / (name + ".arguments")), m_previousPath(std::getenv("PATH")) {
    const fs::path program = sandbox.Root() / "bin" / name;
    // Appending keeps earlier runs, and a run without arguments adds an empty line.
    sandbox.Write(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + m_record.string() + "'\n");
    fs::permissions(program, fs::perms::owner_all);
    setenv("PATH", program.parent_path().c_str(), 1);
}

FakeProgram::~FakeProgram() {
    setenv("PATH", m_previousPath.c_str(), 1);
}

}  // namespace Testing
