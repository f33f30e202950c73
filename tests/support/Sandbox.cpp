/*
 * Makes a temporary folder tree, points the program folder, the home and the XDG folders of this
 * process into it, and deletes it at the end.
 */
#include "tests/support/Sandbox.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/platform/files/Files.h"

namespace fs = std::filesystem;

namespace Testing {

fs::path SourceFolder() {
    return SOURCE_FOLDER;
}

Sandbox::Sandbox() {
    std::string root = fs::temp_directory_path() / "lanternfold-XXXXXX";
    // Replaces the X's in place, which is why the path is held in a string that can be written to.
    if (!mkdtemp(root.data())) {
        throw std::runtime_error("no temporary folder");
    }
    m_root = root;
    fs::create_directories(ProgramFolder());
    Platform::EnterProgramFolder(ProgramFolder());
    setenv("HOME", m_root.c_str(), 1);
    setenv("XDG_DATA_HOME", (m_root / "share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (m_root / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (m_root / "state").c_str(), 1);
    // The shader cache is written by a thread of the driver, which may outlast the folder.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
}

Sandbox::~Sandbox() {
    // Switched first, so that the program folder is not one about to be deleted.
    Platform::EnterProgramFolder(fs::temp_directory_path());
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

void Sandbox::Write(const fs::path& path, std::string_view bytes) const {
    // Joining with an absolute path yields that path alone, which lets FakeProgram write beside
    // the program folder.
    const fs::path target = ProgramFolder() / path;
    fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << bytes;
}

std::string Sandbox::Read(const fs::path& path) const {
    return Platform::ReadFile(ProgramFolder() / path).value_or("");
}

}  // namespace Testing
