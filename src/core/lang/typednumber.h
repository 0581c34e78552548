#pragma once
// Numbers as a fitter types them: the window's fields and every number typed
// on q385ctl's command line go through this one reading, so "1,85" and "1.85"
// mean the same everywhere, whatever the locale.

#include <optional>
#include <string_view>

// An optional sign, digits and at most one decimal separator, "." or ","
// ("1.85", "1,85", "-3", ".5", "+0,02"); spaces around it are ignored. Nothing
// for anything else ("", "abc", "1.2.3", "1e2", "0x10", "1,000.5").
std::optional<double> parseTypedNumber(std::string_view text);
