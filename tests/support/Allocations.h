#pragma once

#include <functional>

namespace Testing {

/// How often this thread allocates while the body runs. Only AddressSanitizer can tell: without it the answer is 0.
int CountAllocations(const std::function<void()>& body);

}  // namespace Testing
