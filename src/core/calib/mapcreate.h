#pragma once
// Map creation from a test drive: live samples are filed by engine load (intake
// vacuum in 2 kPa bins) and by fuel, keeping the petrol time the car's ECU
// commanded. At the same load a right gas dose makes the ECU command the same
// petrol time on both fuels; the relative difference per petrol-time band
// becomes the percentage added to the setup times.
//
// Everything here is fed by samples, so the window, q385ctl and a recording
// file share it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/loadbins.h"

class CDiag;
class CLPGDevice;
class CLPGSettings;
struct SDiagSettings;

inline constexpr int kCorrBandCount = 20;         // petrol-time bands of 1 ms
inline constexpr double kCorrLimit = 50.0;        // percent, either way
inline constexpr uint8_t kVacuumSensorMinRaw = 5; // a lower raw byte: sensor missing
inline constexpr int kMapRedrawTicks = 10;        // the chart is rebuilt every 10 filed samples

// What map creation takes of one sample.
struct SMapSample {
    double vacuumKpa = 0.0;  // manifold pressure, never negative
    double petrolMs = 0.0;   // the largest petrol time of the injectors
    uint8_t fuelState = 2;   // 2 petrol; anything else counts as gas
    bool onPetrol() const { return fuelState == 2; }
};

struct SMapChartPoint {
    double x = 0.0;  // kPa
    double y = 0.0;  // ms
    int series = 0;  // 0 petrol, 1 gas
};

// A live sample: vacuum by the MAP sensor kind of the settings copy, petrol
// time the largest of readings 0 .. 2 * injCount - 1 (two decimals).
SMapSample mapSampleOf(const CDiag& sample, const SDiagSettings& settings, int injCount);
// A line of a live-data recording (24 tab-separated numbers): fuel state,
// the largest of the eight cylinders' petrol times, the manifold pressure.
// Nothing when the line is not such a line.
std::optional<SMapSample> mapSampleFromRecordingLine(const std::string& line);

// Band 0..19 of a petrol time: floor(t), below 1 giving 0, above 19 giving 19.
int petrolTimeBand(double petrolMs);
// Left edge (kPa) of the chart's 10 kPa current-load band for a vacuum.
double loadBandStart(double vacuumKpa);

using TBandValues = std::array<double, kCorrBandCount>;

// The two bin tables.
class CMapRecording {
public:
    void reset();
    // Files a sample into its bin; false when it is not filed (vacuum outside
    // the bins, petrol time of 1.0 ms or less).
    bool file(const SMapSample& s);
    const PointBin& bin(bool petrol, int b) const { return (petrol ? m_petrol : m_lpg)[static_cast<size_t>(b)]; }
    // Every accepted point of every bin with enough points.
    std::vector<SMapChartPoint> chartPoints() const;
    // Whether some bin holds usable averages on both fuels.
    bool hasData() const;

private:
    std::array<PointBin, kMapBinCount> m_petrol{};
    std::array<PointBin, kMapBinCount> m_lpg{};
};

// The band corrections K: per band the mean of (G - P) * 100 / P over the
// bins that have both averages, clamped to -50..+50; a band without such a
// bin stays 0.
TBandValues bandCorrections(const CMapRecording& rec);
// Per band, the number of bins that gave it a measured correction.
std::array<int, kCorrBandCount> bandBinCounts(const CMapRecording& rec);
// Fills the zero bands from their neighbours with data.
void fillBandGaps(TBandValues& k);
// Three-point smoothing, the ends kept.
TBandValues smoothBands(const TBandValues& k);
// What a recording adds to the setup times: the band corrections, filled and smoothed.
TBandValues correctionsToAdd(const CMapRecording& rec);
// Nearest integer, halves away from zero.
int roundPercent(double v);
// Adds the corrections to m_setupTimes1 (rounded, clamped), copies them to
// m_setupTimes2 and clears m_tableMask.
void addCorrections(CLPGSettings& settings, const TBandValues& added);

enum class ECorrectionsResult { Written, ReadFailed, WriteFailed };

// Reads the setup times, adds the corrections and writes them. After a failed
// write the setup times are read back when the link is up, so that the
// settings image holds what the controller holds.
ECorrectionsResult writeCorrections(CLPGDevice& device, const TBandValues& added);
// The message of a result (Polish key); empty for Written.
std::string_view correctionsMessage(ECorrectionsResult r);

// The screen's recording state and buttons, program-wide (the bins survive
// leaving the screen).
class CMapCreateSession {
public:
    struct SButtons {
        bool drive = false;
        bool stop = false;
        bool compute = false;
    };
    // What one refresh tick found.
    struct STick {
        bool hasSample = false;
        double vacuumKpa = 0.0;
        double petrolMs = 0.0;
        double loadBandStart = 0.0;
        int filed = 0;
        bool redraw = false;
    };

    CMapRecording& recording() { return m_rec; }
    const CMapRecording& recording() const { return m_rec; }
    bool isRecording() const { return m_recording; }
    const SButtons& buttons() const { return m_buttons; }

    // "Jazda": empties the bins; false (no recording) when the newest sample
    // shows no vacuum sensor. With no sample at all the recording starts: the
    // first samples will show the load.
    bool onDrive(const CDiag* newest, bool linkUp);
    void onStop(bool linkUp);
    // Back to idle (screen switch, settings load, language change).
    void onRefresh(bool linkUp);
    // After corrections were written: computing again would add them twice,
    // so the button waits for the next drive.
    void onComputed();
    // A refresh tick with the newest samples of the store (oldest first): each
    // sample newer than the last one seen is filed once.
    STick onTick(const std::vector<CDiag>& samples, const SDiagSettings& settings, int injCount, bool linkUp);
    // The store's run of the samples about to be given (onDrive, onTick). A new
    // run (a new polling thread, counting from 1 again) is taken from its start,
    // however many samples it delivered before the look; 0: not known.
    void onRun(uint64_t run);

private:
    CMapRecording m_rec;
    SButtons m_buttons;
    bool m_recording = false;
    int m_redrawCountdown = kMapRedrawTicks;
    uint32_t m_lastSequence = 0;
    uint64_t m_run = 0;  // the run m_lastSequence belongs to; 0: not known
};
