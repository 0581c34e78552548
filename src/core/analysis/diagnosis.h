#pragma once
// The diagnosis of a drive: what the samples of a test drive say about the
// installation (the reducer's pressure under load, the gas temperature, the
// nozzles, one cylinder off, the mixture on gas, a fall back to petrol) and
// how much of the injection map the drive covered.
//
// Every finding carries its evidence: the span of the drive where it held,
// the measured values by name, the threshold they crossed, and what to check
// as a notice of message ids filled with those values, put into words by the
// face. A drive without a fault gives nothing of severity warning or fault.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/lpgsettings.h"
#include "lang/notice.h"
#include "workshop/drivesample.h"

class CRegistryStore;

enum class EFindingKind { PressureLow, GasCold, InjectorLimit, CylinderOff, MixtureLean, MixtureRich, Fallback, Coverage };
enum class EFindingSeverity { Info, Warning, Fault };

// "pressure-low", "gas-cold", ... as q385ctl diagnose --json names them.
const char* findingKindName(EFindingKind kind);
// "info", "warning", "fault".
const char* findingSeverityName(EFindingSeverity severity);
// The message id of the severity's word.
std::string_view findingSeverityMessage(EFindingSeverity severity);

// The thresholds of the rules. Each has a key of its own in the section
// [Diagnosis] of the configuration file; a key that is missing or does not
// hold a number keeps the default.
struct SDiagnosisThresholds {
    double pressureWarnPct = 75;        // pressure-low: warning below this share of the reference
    double pressureFaultPct = 50;       // pressure-low: fault below this share
    double pressureSeconds = 2;         // pressure-low: for at least this long
    double idleRpmMax = 1200;           // the reference without settings: median on gas below this speed
    double gasColdWarnC = 10;           // gas-cold: warning below
    double gasColdFaultC = 0;           // gas-cold: fault below
    double gasColdSeconds = 10;
    double dutyWarn = 0.85;             // injector-limit: warning above
    double dutyFault = 0.95;            // injector-limit: fault above
    double dutySeconds = 1;
    double cylinderRpmLow = 1500;       // cylinder-off: samples in this speed range...
    double cylinderRpmHigh = 4000;
    double cylinderPetrolMinMs = 3;     // ... with at least this petrol time
    double cylinderOffPct = 12;         // a cylinder's median ratio this far from the others'
    double cylinderMinSamples = 40;
    double mixtureSeconds = 5;          // mixture-lean/rich: the probe held on one side this long
    double mixtureRpmMin = 1500;
    double fallbackRpmMin = 1000;       // fallback: the engine runs before and after
    double fallbackLookSeconds = 2;     // fallback: the values of this long before it
    double coverageMinSamples = 11;     // a petrol band with fewer samples is too thin for map creation
    double gapSeconds = 1;              // a longer pause between samples ends a run

    // One entry per threshold: its configuration key and its place.
    static const std::vector<std::pair<const char*, double SDiagnosisThresholds::*>>& keys();
};

// The section of the configuration file that holds the thresholds.
inline constexpr const char* kDiagnosisSection = "Diagnosis";
// The thresholds kept in the configuration file (defaults where not set).
SDiagnosisThresholds readDiagnosisThresholds(const CRegistryStore& store);
SDiagnosisThresholds readDiagnosisThresholds();

struct SFindingValue {
    std::string name;  // "lowestKpa", "referenceKpa", ...
    double value = 0;
};

struct SFinding {
    EFindingKind kind = EFindingKind::Coverage;
    EFindingSeverity severity = EFindingSeverity::Info;
    std::optional<int> cylinder;  // 1..8, for a finding of one cylinder
    double fromS = 0, toS = 0;    // seconds from the start of the drive
    std::vector<SFindingValue> values;
    CNotice advice;               // what it means and what to check
    // A fallback's likely cause: the rule that held in the seconds before it.
    std::optional<EFindingKind> cause;

    // The value of that name; nothing when the finding has none.
    std::optional<double> value(const std::string& name) const;
};

// The map cells (speed band x petrol band) the drive visited, in samples.
struct SDriveCoverage {
    using TGrid = std::array<std::array<int, kPetrolBands>, kSpeedBands>;
    TGrid gas{};
    TGrid petrol{};
    // Petrol bands with fewer than the threshold's samples on gas or on petrol.
    std::vector<int> thinPetrolBands;
    int minSamples = 0;
    int gasCells() const;
    int petrolCells() const;
};

struct SDiagnosis {
    size_t samples = 0;
    double seconds = 0;     // the drive's length
    bool settings = false;  // the controller's settings were known
    // Worst first; for the same severity in the order of time.
    std::vector<SFinding> findings;
    SDriveCoverage coverage;
    // True when a finding of severity warning or fault was made.
    bool anyWarning() const;
};

// What the diagnosis knows of the installation besides the drive.
struct SDiagnosisContext {
    std::optional<CLPGSettings> settings;
};

SDiagnosis diagnoseDrive(const TDrive& drive, const SDiagnosisContext& context,
                         const SDiagnosisThresholds& thresholds = {});

// The map bands of an operating point, as the map grid files it: speed band r
// covers [500 (r + 1), 500 (r + 2)) rpm, petrol band p [p + 1, p + 2) ms, each
// labelled by its upper edge; out-of-range points go to the nearest edge.
int driveSpeedBand(double rpm);
int drivePetrolBand(double petrolMs);
