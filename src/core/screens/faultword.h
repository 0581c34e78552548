#pragma once
// The controller's fault word (4 bytes: memory, injectors, sensors, CAN) as the
// fault field of the window's strip reads it.

#include <array>
#include <cstdint>

// True when the word reports a fault: any flag of any group set. These are
// exactly the words whose description for the fitter is not empty; both the
// periodic read and the error-codes screen light the fault field by this rule.
bool wordReportsFault(const std::array<uint8_t, 4>& word);
