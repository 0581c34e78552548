/*
 * Tests the controller's four-byte fault word: a single nonzero byte in any group counts as a
 * fault.
 */
#include "screens/faultword.h"

#include <algorithm>

bool wordReportsFault(const std::array<uint8_t, 4>& word) {
    return std::any_of(word.begin(), word.end(), [](uint8_t flags) { return flags != 0; });
}
