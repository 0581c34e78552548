/*
 * Turns fault commands into settings of an SSimFaults record and lists the settings back as words.
 * simApplyFaultText splits one text line into words and hands them to simApplyFault. simApplyFault
 * picks the fault by its first word and by the number of words, then checks each number against
 * its range, using a default when the number is left out. It changes only that fault's fields,
 * except "none", which resets the whole record. simFaultList reads the same fields and gives each
 * set fault in the form simApplyFault takes. Failures come back as message text, and an empty
 * string means the words were applied.
 */
#include "simfaults.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

const char* const kSimFaultUsage =
    "fault pressure-sag [PCT] | cold-gas [C] | weak-injector N [PCT] | small-nozzles [PCT] | "
    "lean|rich [FROM_MS TO_MS] | fallback [S] | none";

namespace {

// The whole word must parse with strtod, so empty text, trailing characters ("5x"), a range error
// ("1e999") and a non-finite result ("nan") all give nothing.
std::optional<double> number(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    // strtod sets errno only on failure, so it is cleared first to tell this call's error from an
    // older one.
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The optional argument `i` of `words`, or `fallback`; empty when it is not a
// number within [lo, hi].
std::optional<double> argument(const std::vector<std::string>& words, size_t i, double fallback, double lo,
                               double hi) {
    // A word that is not there takes the fallback, which is then range-checked like a given value,
    // so a fallback outside [lo, hi] makes that argument compulsory.
    std::optional<double> v = i < words.size() ? number(words[i]) : std::optional<double>(fallback);
    if (!v || *v < lo || *v > hi)
        return std::nullopt;
    return v;
}

std::string text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

// Each fault matches on both its name and its word count, so a known fault with too many words
// falls through to the final "unknown fault" message, not to its own usage text.
std::string simApplyFault(const std::vector<std::string>& words, SSimFaults& f) {
    if (words.empty())
        return std::string("name a fault: ") + kSimFaultUsage;
    const std::string& name = words[0];
    const size_t n = words.size();
    if (name == "none" && n == 1) {
        // Value-initialising resets every field to its default, including weakFlowPct to 35 and
        // the mixture range to 0..25.
        f = SSimFaults{};
        return {};
    }
    if (name == "pressure-sag" && n <= 2) {
        auto v = argument(words, 1, 65, 1, 99);
        if (!v)
            return "pressure-sag [PCT]: the pressure kept under full load, 1..99 % of the reducer's";
        f.pressureSagPct = v;
        return {};
    }
    if (name == "cold-gas" && n <= 2) {
        auto v = argument(words, 1, 5, -30, 30);
        if (!v)
            return "cold-gas [C]: the gas temperature on gas, -30..30 degrees C";
        f.coldGasC = v;
        return {};
    }
    if (name == "weak-injector" && (n == 2 || n == 3)) {
        auto cylinder = argument(words, 1, 0, 1, 8);
        auto pct = argument(words, 2, 35, 5, 99);
        // The range check alone would let "2.5" through; the floor test allows only whole cylinder
        // numbers.
        if (!cylinder || *cylinder != std::floor(*cylinder) || !pct)
            return "weak-injector N [PCT]: cylinder 1..8 and the share of the gas it passes, 5..99 %";
        f.weakCylinder = static_cast<int>(*cylinder);
        f.weakFlowPct = *pct;
        return {};
    }
    if (name == "small-nozzles" && n <= 2) {
        auto v = argument(words, 1, 50, 5, 99);
        if (!v)
            return "small-nozzles [PCT]: the share of the gas the nozzles pass, 5..99 %";
        f.nozzleFlowPct = v;
        return {};
    }
    // FROM and TO come together or not at all; without them the defaults 0..25 cover the whole
    // map. FROM must be strictly below TO, so "lean 10 10" is refused.
    if ((name == "lean" || name == "rich") && (n == 1 || n == 3)) {
        auto from = argument(words, 1, 0, 0, 25);
        auto to = argument(words, 2, 25, 0, 25);
        if (!from || !to || *from >= *to)
            return name + " [FROM_MS TO_MS]: the petrol times where the gas map is off, 0..25 ms, FROM below TO";
        f.mixture = name == "lean" ? -1 : 1;
        f.mixtureFromMs = *from;
        f.mixtureToMs = *to;
        return {};
    }
    if (name == "fallback" && n <= 2) {
        auto v = argument(words, 1, 0, 0, 86400);
        if (!v)
            return "fallback [S]: seconds on gas until the gas supply fails, 0..86400";
        f.supplyFailsAfterS = v;
        return {};
    }
    return std::string("unknown fault or arguments; ") + kSimFaultUsage;
}

std::string simApplyFaultText(const std::string& line, SSimFaults& faults) {
    std::vector<std::string> words;
    std::string word;
    // The appended space flushes the last word. Runs of separators add no empty words, so
    // "weak-injector:3:50" gives three words.
    for (char c : line + " ") {
        if (c == ' ' || c == ',' || c == ':' || c == '\t') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return simApplyFault(words, faults);
}

std::vector<std::string> simFaultList(const SSimFaults& f) {
    std::vector<std::string> out;
    // An optional fault is listed whenever it is set, even at zero ("cold-gas 0"); the plain
    // fields use weakCylinder 0 and mixture 0 to mean unset.
    if (f.pressureSagPct)
        out.push_back("pressure-sag " + text(*f.pressureSagPct));
    if (f.coldGasC)
        out.push_back("cold-gas " + text(*f.coldGasC));
    if (f.weakCylinder > 0)
        out.push_back("weak-injector " + std::to_string(f.weakCylinder) + " " + text(f.weakFlowPct));
    if (f.nozzleFlowPct)
        out.push_back("small-nozzles " + text(*f.nozzleFlowPct));
    if (f.mixture != 0)
        out.push_back(std::string(f.mixture < 0 ? "lean " : "rich ") + text(f.mixtureFromMs) + " " +
                      text(f.mixtureToMs));
    if (f.supplyFailsAfterS)
        out.push_back("fallback " + text(*f.supplyFailsAfterS));
    return out;
}
