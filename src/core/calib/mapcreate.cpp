/*
 * Turns diagnostic samples into percentage corrections for the controller's setup times. A sample,
 * live through mapSampleOf or from a recording line, becomes an SMapSample. CMapRecording files it
 * by vacuum bin and fuel. correctionsToAdd compares the petrol and gas averages of each bin,
 * groups them by petrol-time band, then fills gaps and smooths. writeCorrections adds the result
 * to the times read from the controller and writes them back. CMapCreateSession holds the
 * recording flag, the button states and the last sequence seen, so each live sample is filed once
 * per drive.
 */
#include "calib/mapcreate.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "data/lpgsettings.h"
#include "lang/messages.h"
#include "link/diagdata.h"
#include "link/lpgdevice.h"

// ---- samples ----------------------------------------------------------------------------------

SMapSample mapSampleOf(const CDiag& sample, const SDiagSettings& settings, int injCount) {
    SMapSample s;
    s.vacuumKpa = std::max(0.0, sample.manifoldKpa(settings));
    // Two readings per injector, capped at what a sample carries; with none, the petrol time stays
    // 0.
    int readings = std::clamp(2 * injCount, 0, CDiag::kReadings);
    double best = 0.0;
    for (int k = 0; k < readings; ++k) {
        // Ticks of 0.025 ms rounded to two decimals, e.g. 203 ticks give 5.075, stored as 5.08 (or
        // 5.07 where binary rounding lands below the half).
        double t = std::round(sample.petrolTicks(k) * 0.025 * 100.0) / 100.0;
        if (k == 0 || t > best)
            best = t;
    }
    s.petrolMs = best;
    s.fuelState = sample.fuelState();
    return s;
}

std::optional<SMapSample> mapSampleFromRecordingLine(const std::string& line) {
    std::vector<double> v;
    size_t pos = 0;
    // `<=` lets an empty line or a trailing tab yield one empty field, which refuses the line.
    while (pos <= line.size()) {
        size_t tab = line.find('\t', pos);
        std::string field = line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos);
        while (!field.empty() && (field.back() == '\r' || field.back() == '\n' || field.back() == ' '))
            field.pop_back();
        size_t lead = field.find_first_not_of(' ');
        field = lead == std::string::npos ? std::string() : field.substr(lead);
        if (field.empty())
            return std::nullopt;
        char* end = nullptr;
        errno = 0;
        double d = std::strtod(field.c_str(), &end);
        // The whole field must parse as a finite number; "12x", "nan" and out-of-range values
        // refuse the line.
        if (errno != 0 || end != field.c_str() + field.size() || !std::isfinite(d))
            return std::nullopt;
        v.push_back(d);
        if (tab == std::string::npos)
            break;
        pos = tab + 1;
    }
    if (v.size() != 24)
        return std::nullopt;
    SMapSample s;
    // Clamped, then truncated, so 2.9 counts as fuel state 2 (petrol).
    s.fuelState = static_cast<uint8_t>(std::clamp(v[0], 0.0, 255.0));
    double best = 0.0;
    for (int c = 0; c < 8; ++c)
        best = std::max(best, v[static_cast<size_t>(2 + 2 * c)]);
    s.petrolMs = best;
    s.vacuumKpa = std::max(0.0, v[19]);
    return s;
}

int petrolTimeBand(double t) {
    // Written as a negation so NaN also lands in band 0.
    if (!(t >= 1.0))
        return 0;
    if (t > 19.0)
        return 19;
    return static_cast<int>(std::floor(t));
}

double loadBandStart(double v) {
    if (v <= 0.0)
        v = 5.0;
    if (v > 140.0)
        v = 145.0;
    // Rounding (v - 5) / 10 gives the lower decade edge, e.g. 37 kPa gives round(3.2) * 10 = 30
    // and 44.9 gives 40. The limits above keep results within 0..140.
    return std::round((v - 5.0) / 10.0) * 10.0;
}

// ---- recording --------------------------------------------------------------------------------

void CMapRecording::reset() {
    for (auto& b : m_petrol)
        b.clear();
    for (auto& b : m_lpg)
        b.clear();
}

bool CMapRecording::file(const SMapSample& s) {
    int b = mapBinOf(s.vacuumKpa);
    if (b < 0 || !(s.petrolMs > kMapMinPetrolMs))
        return false;
    (s.onPetrol() ? m_petrol : m_lpg)[static_cast<size_t>(b)].add(s.petrolMs);
    return true;
}

std::vector<SMapChartPoint> CMapRecording::chartPoints() const {
    std::vector<SMapChartPoint> out;
    for (int series = 0; series < 2; ++series) {
        const auto& table = series == 0 ? m_petrol : m_lpg;
        for (int b = 0; b < kMapBinCount; ++b) {
            const PointBin& bin = table[static_cast<size_t>(b)];
            if (bin.count < kMapMinBinPoints)
                continue;
            for (double p : bin.points)
                if (bin.accepts(p))
                    out.push_back({2.0 * b, p, series});
        }
    }
    return out;
}

bool CMapRecording::hasData() const {
    for (int b = 0; b < kMapBinCount; ++b)
        if (bin(true, b).average() != 0.0 && bin(false, b).average() != 0.0)
            return true;
    return false;
}

// ---- computation ------------------------------------------------------------------------------

std::array<int, kCorrBandCount> bandBinCounts(const CMapRecording& rec) {
    std::array<int, kCorrBandCount> n{};
    for (int b = 0; b < kMapBinCount; ++b) {
        double p = rec.bin(true, b).average();
        if (p != 0.0 && rec.bin(false, b).average() != 0.0)
            ++n[static_cast<size_t>(petrolTimeBand(p))];
    }
    return n;
}

TBandValues bandCorrections(const CMapRecording& rec) {
    std::array<std::vector<double>, kCorrBandCount> lists;
    for (int b = 0; b < kMapBinCount; ++b) {
        double p = rec.bin(true, b).average();
        double g = rec.bin(false, b).average();
        // Only a bin with both averages says something: a bin without one
        // would pull its band toward zero.
        if (p == 0.0 || g == 0.0)
            continue;
        // Relative gas-minus-petrol difference, e.g. P = 5.0 ms and G = 5.5 ms give +10 in band 5.
        lists[static_cast<size_t>(petrolTimeBand(p))].push_back((g - p) * 100.0 / p);
    }
    TBandValues k{};
    for (size_t i = 0; i < lists.size(); ++i) {
        if (lists[i].empty())
            continue;
        double sum = 0.0;
        for (double c : lists[i])
            sum += c;
        k[i] = std::clamp(sum / static_cast<double>(lists[i].size()), -kCorrLimit, kCorrLimit);
    }
    return k;
}

void fillBandGaps(TBandValues& k) {
    const int n = kCorrBandCount;
    int first = 0;
    // first is the first band with data that follows an empty band.
    for (int i = 0; i <= n - 2; ++i)
        if (k[i] == 0.0 && k[i + 1] != 0.0) {
            first = i + 1;
            break;
        }
    int last = n - 1;
    // last is the last band with data that precedes an empty band.
    for (int i = n - 1; i >= 1; --i)
        if (k[i - 1] != 0.0 && k[i] == 0.0) {
            last = i - 1;
            break;
        }
    // Each empty band takes the nearest filled band to its right. Empty bands beyond the last
    // filled band stay 0 until the loop below.
    for (int i = 0; i < n; ++i) {
        if (k[i] != 0.0)
            continue;
        for (int j = i; j < n; ++j)
            if (k[j] != 0.0) {
                k[i] = k[j];
                break;
            }
    }
    const double atFirst = k[first], atLast = k[last];
    // Trace: [0,0,6,0,0,9,0…] gives first = 2 and last = 5, ending as [6,6,6,9,9,9,9…]. An
    // all-zero table is left unchanged.
    for (int i = 0; i < n; ++i) {
        if (i < first)
            k[i] = atFirst;
        if (i > last)
            k[i] = atLast;
    }
}

TBandValues smoothBands(const TBandValues& k) {
    TBandValues s = k;
    for (int i = 1; i < kCorrBandCount - 1; ++i)
        s[i] = (k[i - 1] + k[i] + k[i + 1]) / 3.0;
    return s;
}

TBandValues correctionsToAdd(const CMapRecording& rec) {
    TBandValues k = bandCorrections(rec);
    fillBandGaps(k);
    return smoothBands(k);
}

int roundPercent(double v) { return static_cast<int>(std::round(v)); }

void addCorrections(CLPGSettings& settings, const TBandValues& added) {
    for (int i = 0; i < kCorrBandCount; ++i) {
        // The setup times are numbered from 1.
        const int n = i + 1;
        settings.setupTimes1(n) = std::clamp(settings.setupTimes1(n) + roundPercent(added[i]), -kCorrLimit, kCorrLimit);
        // Both time tables end up equal.
        settings.setupTimes2(n) = settings.setupTimes1(n);
    }
    settings.m_tableMask = 0;
}

ECorrectionsResult writeCorrections(CLPGDevice& device, const TBandValues& added) {
    // Reading first makes the corrections add to what the controller holds now, not to a stale
    // image.
    if (!device.readSetupTimes())
        return ECorrectionsResult::ReadFailed;
    addCorrections(device.settings(), added);
    std::string detail = "time corrections from the drive:";
    for (double a : added)
        detail += " " + std::to_string(static_cast<int>(std::lround(a)));
    const bool written = device.writeSetupTimes();
    device.recordEvent("corrections", written, detail);
    if (written)
        return ECorrectionsResult::Written;
    // The result of this read-back is not checked; WriteFailed is returned either way.
    if (device.isConnected())
        device.readSetupTimes();
    return ECorrectionsResult::WriteFailed;
}

std::string_view correctionsMessage(ECorrectionsResult r) {
    switch (r) {
    case ECorrectionsResult::Written: return "";
    case ECorrectionsResult::ReadFailed: return msg::kCalibReadFailed;
    case ECorrectionsResult::WriteFailed: return msg::kSettingsWriteFailed;
    }
    // Reached only for a value outside the enum.
    return "";
}

// ---- the screen's state -----------------------------------------------------------------------

bool CMapCreateSession::onDrive(const CDiag* newest, bool linkUp) {
    // The bins are emptied even when the drive is refused below.
    m_rec.reset();
    m_redrawCountdown = kMapRedrawTicks;
    if (newest && newest->manifoldRaw() < kVacuumSensorMinRaw) {
        m_recording = false;
        return false;
    }
    // Only what arrives from now on belongs to this drive.
    m_lastSequence = newest ? newest->sequence() : 0;
    // Only stop is enabled while recording, and only with the link up.
    m_buttons = {false, linkUp, false};
    m_recording = true;
    return true;
}

void CMapCreateSession::onRun(uint64_t run) {
    // When two known runs differ, the sequence restarts at 0, so the new run is read from its
    // first sample.
    if (run != 0 && m_run != 0 && run != m_run)
        m_lastSequence = 0;
    if (run != 0)
        m_run = run;
}

void CMapCreateSession::onStop(bool linkUp) {
    m_recording = false;
    // Compute becomes available only after a stop with the link up.
    m_buttons = {linkUp, false, linkUp};
}

void CMapCreateSession::onRefresh(bool linkUp) {
    m_recording = false;
    m_buttons = {linkUp, false, false};
}

void CMapCreateSession::onComputed() { m_buttons.compute = false; }

CMapCreateSession::STick CMapCreateSession::onTick(const std::vector<CDiag>& samples,
                                                   const SDiagSettings& settings, int injCount, bool linkUp) {
    STick t;
    if (!linkUp || samples.empty())
        return t;
    // The newest sample is reported for display even when not recording.
    const SMapSample newest = mapSampleOf(samples.back(), settings, injCount);
    t.hasSample = true;
    t.vacuumKpa = newest.vacuumKpa;
    t.petrolMs = newest.petrolMs;
    t.loadBandStart = loadBandStart(newest.vacuumKpa);
    // A new polling thread counts from 1 again (where the run is not known).
    if (samples.back().sequence() < m_lastSequence)
        m_lastSequence = 0;
    for (const CDiag& d : samples) {
        // The sequence advances even when not recording, so a later tick does not file these
        // samples.
        if (d.sequence() <= m_lastSequence)
            continue;
        m_lastSequence = d.sequence();
        if (!m_recording)
            continue;
        const SMapSample s = mapSampleOf(d, settings, injCount);
        // Samples outside the bins neither file nor count toward a redraw. A sample that file()
        // refuses for its petrol time still counts.
        if (mapBinOf(s.vacuumKpa) < 0)
            continue;
        if (m_rec.file(s))
            ++t.filed;
        // A redraw is flagged once every kMapRedrawTicks samples that fall in the bins.
        if (--m_redrawCountdown <= 0) {
            t.redraw = true;
            m_redrawCountdown = kMapRedrawTicks;
        }
    }
    return t;
}
