#pragma once
// Faults of the simulated car: what a badly fitted or worn gas installation
// shows on a drive. Each changes only the values such a car would show; the
// sample keeps its layout and meaning.
//
// Set by the control line "fault ..." or the option --fault; both take the
// same words, e.g. "weak-injector 3 50" (the option also takes "weak-injector:3:50").

#include <optional>
#include <string>
#include <vector>

struct SSimFaults {
    // The reducer cannot keep its pressure above a load: from a petrol duty
    // of kSimSagFromLoad on, the gas pressure on gas falls, down to this share
    // (percent) of the reducer's pressure at kSimSagFullLoad and above.
    std::optional<double> pressureSagPct;
    // The reducer does not warm the gas: on gas it cools to this temperature (°C).
    std::optional<double> coldGasC;
    // A weak or clogged gas injector: cylinder (1..8) and the share of the
    // gas it passes (percent).
    int weakCylinder = 0;
    double weakFlowPct = 35;
    // Nozzles too small for the engine: every gas injector passes this share
    // (percent) of the gas the engine needs per ms.
    std::optional<double> nozzleFlowPct;
    // A lean (-1) or rich (+1) gas map between these petrol times (ms, the
    // map's columns): the lambda probe stays on that side on gas.
    int mixture = 0;
    double mixtureFromMs = 0, mixtureToMs = 25;
    // The gas supply fails (a shut valve, a clogged filter, an empty tank)
    // after this many seconds of running on gas.
    std::optional<double> supplyFailsAfterS;
};

// Loads (petrol duty = petrol time x rpm / 120 000) of the reducer's sag.
inline constexpr double kSimSagFromLoad = 0.15;  // about the drive's top level
inline constexpr double kSimSagFullLoad = 0.30;  // a full-throttle pull, e.g. 5000 rpm at 7.2 ms

// Applies one fault given as words ("pressure-sag", "65"; "none" clears
// all). Returns an empty string, or what is wrong with the words.
std::string simApplyFault(const std::vector<std::string>& words, SSimFaults& faults);
// The option's text: words separated by spaces, commas or colons.
std::string simApplyFaultText(const std::string& text, SSimFaults& faults);
// The faults that are set, each as the words that set it.
std::vector<std::string> simFaultList(const SSimFaults& faults);
// The control line's usage.
extern const char* const kSimFaultUsage;
