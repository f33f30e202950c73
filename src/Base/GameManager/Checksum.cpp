/*
 * Sums the bytes of an element's text and stores the result under the document's root, where
 * CheckElementChecksum later compares it with a fresh sum. -1 stands for "none" on both sides.
 */
#include "src/Base/GameManager/Checksum.h"

#include <cstdint>

namespace {

constexpr const char* kChecksum = "Checksum";
constexpr const char* kValue = "Value";
constexpr int kNoChecksum = -1;
constexpr int kWrap = 256;

std::optional<int> FindStoredChecksum(const XMLDocument& document) {
    for (const auto& element : document.GetRootElement()->GetElements(kChecksum)) {
        if (const std::optional<int> value = element->GetIntAttribute(kValue)) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

int ComputeElementChecksum(const XMLDocument::XMLElement* element) {
    if (!element) {
        return kNoChecksum;
    }
    std::int64_t sum = 0;
    // Bytes count as signed on every platform, so those from 0x80 up lower the sum. "abc" gives
    // 97, 195, then 294, which wraps to 38; a sum of exactly 256 stays.
    for (const char byte : element->GetString("")) {
        sum += static_cast<std::int8_t>(byte);
        if (sum > kWrap) {
            sum -= kWrap;
        }
    }
    return static_cast<int>(sum);
}

bool CheckElementChecksum(const XMLDocument& document, std::string_view elementName) {
    // A file that cannot be opened goes on to the comparison, where -1 meets -1 and the result is
    // false.
    if (document.GetErrorId() != XMLDocument::kNoError && document.GetErrorId() != XMLDocument::kCannotOpen) {
        return true;
    }
    const auto named = document.GetRootElement()->GetElements(elementName);
    if (named.size() > 1) {
        return true;
    }
    return ComputeElementChecksum(named.empty() ? nullptr : named.front().get()) !=
           FindStoredChecksum(document).value_or(kNoChecksum);
}

bool HasChecksum(const XMLDocument& document) {
    return FindStoredChecksum(document).has_value();
}

void AppendChecksum(XMLDocument& document, const XMLDocument::XMLElement& element) {
    document.GetRootElement()->AddElement(kChecksum).AddAttribute(kValue, ComputeElementChecksum(&element));
}
