#pragma once
// Live samples: one entry (CDiag) and the bounded, locked store (CDiagData) that
// the polling thread fills and the screens copy from.
//
// A sample is the 82-byte payload of reply command 1, already in host order
// (the frame layer has swapped its big-endian words). The entry adds the
// sequence number the polling thread counts, and marks of what the sample does
// not hold (a sample rebuilt from a recording has no supply voltage), and the
// steady-clock time the sample came off the line (none for a replayed one).

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <vector>

#include "data/bytes.h"
#include "data/protocol.h"
#include "msglib/threadlib.h"

// Milliseconds of the steady clock: what live samples are stamped with and
// their age is measured against.
int64_t steadyClockMs();

// What turns a sample's raw bytes into physical values: a copy of the few
// settings fields the conversions need. The polling thread works on such a
// copy, never on the settings record the user-interface thread edits.
struct SDiagSettings {
    int32_t version = 0;              // m_devInfo.m_version: picks the sample request
    uint8_t engineColumn = 0;         // m_sensorsSetup.m_temprEngineSensor
    uint8_t gasColumn = 0;            // m_sensorsSetup.m_temprLPGSensor
    uint8_t lambdaSecond = 0;         // m_sensorsSetup.m_lambdaSecond
    uint8_t lambdaType = 1;           // m_sensorsSetup.m_lambdaType (1: 0-1 V)
    uint8_t advancedFlags = proto::kAdvancedFlagAbsoluteMap;  // m_advancedSetup.m_advancedFlags
    bool operator==(const SDiagSettings&) const = default;
};

class CDiag {
public:
    static constexpr size_t kSampleSize = 82;
    static constexpr size_t kEntrySize = 88;
    static constexpr size_t kSequenceOffset = 84;
    // Byte of the entry, beside the sample, that marks values the sample does not hold.
    static constexpr size_t kMarksOffset = 83;
    static constexpr uint8_t kMarkNoSupply = 0x01;
    static constexpr int kReadings = proto::kSampleReadingCount;  // petrol time / LPG difference pairs
    static constexpr int kCylinders = 8;   // two readings each
    // An LPG difference above this stands for a negative one: -(65535 - value).
    static constexpr uint16_t kNegativeDifferenceAbove = 60000;

    // Fuel states of byte 0.
    static constexpr uint8_t kFuelPetrol = 2;
    static constexpr uint8_t kFuelLpg = 3;

    CDiag() { m_bytes.fill(0); }

    uint8_t* data() { return m_bytes.data(); }
    const uint8_t* data() const { return m_bytes.data(); }
    // Clears the 82 sample bytes, the marks and the arrival time (the sequence
    // number stays).
    void clearSample() {
        std::memset(m_bytes.data(), 0, kSampleSize);
        m_bytes[kMarksOffset] = 0;
        m_arrivedMs = 0;
    }
    // Clears the whole entry.
    void clear() {
        m_bytes.fill(0);
        m_arrivedMs = 0;
    }
    // Takes a reply payload; a longer one is cut to 82 bytes.
    void setSample(const uint8_t* payload, size_t length);

    uint8_t byte(size_t i) const { return m_bytes[i]; }
    void setByte(size_t i, uint8_t v) { m_bytes[i] = v; }

    uint8_t fuelState() const { return m_bytes[0]; }
    uint8_t controllerState() const { return m_bytes[1]; }
    uint8_t engineTemprRaw() const { return m_bytes[2]; }
    uint8_t gasTemprRaw() const { return m_bytes[3]; }
    uint8_t insideTemprRaw() const { return m_bytes[4]; }
    uint8_t supplyRaw() const { return m_bytes[5]; }
    uint8_t lambda1Raw() const { return m_bytes[6]; }
    uint8_t lambda2Raw() const { return m_bytes[7]; }
    uint8_t gasPressureRaw() const { return m_bytes[8]; }
    uint8_t manifoldRaw() const { return m_bytes[10]; }
    uint8_t cylinderGasMask() const { return m_bytes[11]; }
    uint8_t fuelLevelRaw() const { return m_bytes[14]; }
    uint16_t enginePeriod() const { return word(proto::kSampleEnginePeriodAt); }
    void setEnginePeriod(uint16_t v) { setWord(proto::kSampleEnginePeriodAt, v); }
    // Reading k = 0..15: petrol time in units of kTickMs and its LPG difference.
    uint16_t petrolTicks(int k) const { return word(readingAt(k)); }
    uint16_t lpgDifference(int k) const { return word(readingAt(k) + 2); }
    void setPetrolTicks(int k, uint16_t v) { setWord(readingAt(k), v); }
    void setLpgDifference(int k, uint16_t v) { setWord(readingAt(k) + 2, v); }

    uint32_t sequence() const;
    void setSequence(uint32_t n);

    // Whether byte 5 is a measured supply voltage: a sample from the line holds
    // it, one rebuilt from a recording does not.
    bool holdsSupplyVoltage() const { return (m_bytes[kMarksOffset] & kMarkNoSupply) == 0; }
    void markNoSupplyVoltage() { m_bytes[kMarksOffset] |= kMarkNoSupply; }

    // Conversions (unrounded unless said otherwise).
    double engineSpeed() const;                        // rpm, 0 for a period of 0
    double petrolTimeMs(int k) const;                  // reading k
    double lpgTimeMs(int k) const;                     // petrol time + signed difference
    // The reading that stands for cylinder i (0..7): 2i + 1 when the petrol time
    // of 2i is the smaller one, else 2i.
    int cylinderReading(int cylinder) const;
    double gasPressureKpa() const;
    double manifoldKpa(const SDiagSettings& s) const;
    double gasTemperature(const SDiagSettings& s) const;     // °C, whole degrees
    double engineTemperature(const SDiagSettings& s) const;  // °C, whole degrees
    double insideTemperature() const;                        // °C, whole degrees
    double supplyVoltage() const;
    double lambda1Voltage() const;
    double lambda2Voltage() const;

    // When the sample came off the line (steadyClockMs); 0: it is no live
    // sample (a replayed one, one made up for a test).
    int64_t arrivedMs() const { return m_arrivedMs; }
    void setArrivedMs(int64_t ms) { m_arrivedMs = ms; }

    // The same sample: the bytes of the entry; when it arrived is no part of it.
    bool operator==(const CDiag& other) const { return m_bytes == other.m_bytes; }

private:
    // The frame layer has put the sample's words in host order: little-endian.
    static size_t readingAt(int k) { return proto::kSampleReadingsAt + proto::kSampleReadingSize * static_cast<size_t>(k); }
    uint16_t word(size_t offset) const { return getLe16(m_bytes, offset); }
    void setWord(size_t offset, uint16_t v) { putLe16(m_bytes, offset, v); }

    std::array<uint8_t, kEntrySize> m_bytes;
    int64_t m_arrivedMs = 0;
};

// The signed value of an LPG difference word, in ticks of kTickMs.
int lpgDifferenceTicks(uint16_t raw);

// The sample store: oldest first, every operation under its own mutex. Readers
// get copies and never keep references into the store.
class CDiagData {
public:
    // When a sample arrives and more than kTrimAbove entries are held, the
    // oldest kTrimCount go first: never more than 501 entries, and the trimming
    // happens once per 250 samples.
    static constexpr size_t kTrimAbove = 500;
    static constexpr size_t kTrimCount = 250;

    void addSample(const CDiag& entry);
    // Copies the newest entry; `out` is left as it was when the store is empty.
    // Returns whether there was one.
    bool getLastSample(CDiag& out) const;
    // Appends entries first .. min(last, count) - 1 to dest; nothing when first
    // is at or beyond the count.
    void copySamples(size_t first, size_t last, std::vector<CDiag>& dest) const;
    size_t sampleCount() const;
    // Every clearing begins a new run (a new polling thread, demonstration, a
    // replay): the entries held are all of one run. Appends them all to dest
    // and returns their run, both under one lock.
    uint64_t copyRun(std::vector<CDiag>& dest) const;
    // Appends the newest min(count, held) entries to dest, oldest first, and
    // returns their run, both under one lock.
    uint64_t copyNewest(size_t count, std::vector<CDiag>& dest) const;
    void clearSamples();
    // Removes the oldest min(n, count) entries.
    void dropSamples(size_t n);

private:
    mutable CMutex m_mutex;
    std::deque<CDiag> m_samples;
    uint64_t m_run = 1;
};
