#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/files/Files.h"

namespace Orvane {

/// The HTML log. Its file is a complete document after every row, and a row that cannot be written whole is dropped.
/// Once the session has started, rows go only to its file; whatever is put in its place later gets none, and one line
/// on standard error says so.
/// Rows written before the log has a file name wait for the start of the session, which writes them below its header.
/// A row that repeats the one before it, level and text, is counted rather than written again: a script error that
/// comes every frame would otherwise fill the disk. The count follows as a row of its own when another row comes, or
/// when the log ends.
class Log {
public:
    static Log& Instance();

    /// A path, or empty for none.
    void SetFileName(const std::string& fileName) { SetFile(Platform::Folder::Plain(), fileName); }
    /// A name inside the folder, which must outlive the log.
    void SetFile(const Platform::Folder& folder, const std::string& name);

    /// Starts the file afresh with the last few runs and a header that describes the machine. The file is written
    /// anew, so a link in its place is replaced rather than followed.
    void StartSession();

    /// Messages are plain text, and show as they stand.
    void Info(std::string_view message);
    void Debug(std::string_view message);
    void Error(std::string_view message);
    void Warning(std::string_view message);

protected:
    Log() = default;
    ~Log() { WriteRepeats(); }

private:
    void WriteMessage(const std::string& html);
    void WriteRepeats();
    void WriteRow(const std::string& row);

    Platform::Folder m_folder = Platform::Folder::Plain();
    std::filesystem::path m_file;  ///< Inside the folder.
    std::optional<Platform::FileIdentity> m_identity;
    std::string_view m_closingTags;
    std::string m_waitingRows;
    bool m_lossReported = false;
    std::string m_lastMessage;
    int m_repeats = 0;
    std::tm m_lastRepeat{};
};

}  // namespace Orvane
