#include "engine/core/services/Paths.h"

#include "engine/core/base/Text.h"
#include "engine/platform/files/Files.h"

namespace Orvane {
namespace {

std::string LastElement(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

std::string ExtractFilePath(const std::string& path) {
    const size_t separator = path.rfind('/');
    if (separator == std::string::npos) {
        return "";
    }
    const bool endsRoot = separator == 0 || (separator == 2 && path[1] == ':');
    return path.substr(0, endsRoot ? separator + 1 : separator);
}

std::string ExtractFileName(const std::string& path) {
    const std::string element = LastElement(path);
    return element.substr(0, element.rfind('.'));
}

std::string ExtractFileExtention(const std::string& path) {
    const std::string element = LastElement(path);
    const size_t dot = element.rfind('.');
    return dot == std::string::npos ? "" : element.substr(dot + 1);
}

void MakeAbsolutePath(std::string& path) {
    path = Platform::ExactPath(path);
}

std::optional<std::string> ReadFirstWord(std::string_view fileName) {
    const std::optional<std::string> contents = Platform::ReadFile(Platform::ContentPath(fileName));
    if (!contents) {
        return std::nullopt;
    }
    const std::string text = Trim(*contents);
    return text.substr(0, text.find_first_of(kWhiteSpace));
}

}  // namespace Orvane
