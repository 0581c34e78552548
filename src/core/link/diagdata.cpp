/*
 * Implements the sample entry's conversions and the locked sample store. Each CDiag converter
 * reads its raw byte or word and passes it to a rawrules helper, taking the settings copy only
 * where a sensor column or flag picks the curve. CDiagData keeps entries in a deque, oldest first,
 * and every method holds the one mutex, so the polling thread's addSample never interleaves with a
 * screen's copy. clearSamples raises the run counter, which copyRun and copyNewest return so a
 * reader can tell a restarted store from one that merely grew.
 */
#include "link/diagdata.h"

#include <algorithm>
#include <chrono>

#include "data/rawrules.h"

int64_t steadyClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// ---- CDiag ---------------------------------------------------------------------------

void CDiag::setSample(const uint8_t* payload, size_t length) {
    // Clearing first means a short payload leaves zeros, not the previous sample's bytes, in the
    // rest of the 82; the sequence number at offset 84 lies outside and is kept.
    clearSample();
    std::memcpy(m_bytes.data(), payload, std::min(length, kSampleSize));
}

uint32_t CDiag::sequence() const {
    return getLe32(m_bytes, kSequenceOffset);
}

void CDiag::setSequence(uint32_t n) { putLe32(m_bytes, kSequenceOffset, n); }

int lpgDifferenceTicks(uint16_t raw) {
    // Raw 65500 gives -(65535 - 65500) = -35 ticks, raw 60000 stays +60000, and raw 65535 gives 0.
    return raw > CDiag::kNegativeDifferenceAbove ? -(65535 - static_cast<int>(raw))
                                                 : static_cast<int>(raw);
}

double CDiag::engineSpeed() const { return engineSpeedRpm(enginePeriod()); }

double CDiag::petrolTimeMs(int k) const { return injectionTimeMs(petrolTicks(k)); }

double CDiag::lpgTimeMs(int k) const {
    return petrolTimeMs(k) + lpgDifferenceTicks(lpgDifference(k)) * kTickMs;
}

int CDiag::cylinderReading(int cylinder) const {
    const int even = 2 * cylinder;
    // For cylinder 2 the readings are 4 and 5; petrol ticks 400 and 420 give 5, and equal ticks
    // give 4.
    return petrolTicks(even) < petrolTicks(even + 1) ? even + 1 : even;
}

double CDiag::gasPressureKpa() const { return ::gasPressureKpa(gasPressureRaw()); }

double CDiag::manifoldKpa(const SDiagSettings& s) const {
    return manifoldPressureKpa(manifoldRaw(), s.advancedFlags);
}

double CDiag::gasTemperature(const SDiagSettings& s) const {
    return temperatureFromRaw(gasTemprRaw(), s.gasColumn);
}

double CDiag::engineTemperature(const SDiagSettings& s) const {
    return temperatureFromRaw(engineTemprRaw(), s.engineColumn);
}

double CDiag::insideTemperature() const { return temperatureFromRaw(insideTemprRaw(), 0); }

double CDiag::supplyVoltage() const { return ::supplyVoltage(supplyRaw()); }

double CDiag::lambda1Voltage() const { return sensorVoltage(lambda1Raw()); }

double CDiag::lambda2Voltage() const { return sensorVoltage(lambda2Raw()); }

// ---- CDiagData -----------------------------------------------------------------------

void CDiagData::addSample(const CDiag& entry) {
    CMutexGuard guard(&m_mutex);
    // With 501 held, the next add erases 250, leaving 251, then pushes to 252; the count therefore
    // never passes 501.
    if (m_samples.size() > kTrimAbove)
        m_samples.erase(m_samples.begin(), m_samples.begin() + kTrimCount);
    m_samples.push_back(entry);
}

bool CDiagData::getLastSample(CDiag& out) const {
    CMutexGuard guard(&m_mutex);
    if (m_samples.empty())
        return false;
    out = m_samples.back();
    return true;
}

void CDiagData::copySamples(size_t first, size_t last, std::vector<CDiag>& dest) const {
    CMutexGuard guard(&m_mutex);
    const size_t end = std::min(last, m_samples.size());
    // A first at or past end runs no iterations, so dest is left untouched.
    for (size_t i = first; i < end; ++i)
        dest.push_back(m_samples[i]);
}

size_t CDiagData::sampleCount() const {
    CMutexGuard guard(&m_mutex);
    return m_samples.size();
}

uint64_t CDiagData::copyRun(std::vector<CDiag>& dest) const {
    CMutexGuard guard(&m_mutex);
    dest.insert(dest.end(), m_samples.begin(), m_samples.end());
    return m_run;
}

uint64_t CDiagData::copyNewest(size_t count, std::vector<CDiag>& dest) const {
    CMutexGuard guard(&m_mutex);
    const size_t n = m_samples.size();
    // With 10 held and count 4 the copy starts at index 6; a count of 20 starts at 0 and copies
    // all.
    const auto first = m_samples.begin() + static_cast<std::ptrdiff_t>(n > count ? n - count : 0);
    dest.insert(dest.end(), first, m_samples.end());
    return m_run;
}

void CDiagData::clearSamples() {
    CMutexGuard guard(&m_mutex);
    m_samples.clear();
    // The new run number lets readers that remembered the old one see that earlier copies no
    // longer match the store.
    ++m_run;
}

void CDiagData::dropSamples(size_t n) {
    CMutexGuard guard(&m_mutex);
    // Capping n at the size keeps erase inside the deque when more are asked for than held.
    m_samples.erase(m_samples.begin(), m_samples.begin() + std::min(n, m_samples.size()));
}
