#pragma once

#include <cstdlib>
#include <sstream>
#include <vector>

namespace Testing {

/// The seeds that a fuzzer runs: from 1 to `usualCount`, unless LANTERNFOLD_FUZZ_SEEDS names one, as in "17", or a
/// range, as in "100-5000".
inline std::vector<unsigned> FuzzSeeds(unsigned usualCount) {
    unsigned first = 1;
    unsigned last = usualCount;
    if (const char* wanted = std::getenv("LANTERNFOLD_FUZZ_SEEDS")) {
        std::istringstream range(wanted);
        range >> first;
        if (char dash = 0; !(range >> dash >> last)) {
            last = first;
        }
    }
    std::vector<unsigned> seeds;
    for (unsigned seed = first; seed <= last; ++seed) {
        seeds.push_back(seed);
    }
    return seeds;
}

}  // namespace Testing
