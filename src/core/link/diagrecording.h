#pragma once
// Reading recordings back: the values of one recording line, the line parsed
// and printed again (tab-separated as recorded, or comma-separated for a
// spreadsheet), a sample rebuilt from the values so that the screens can show
// a recording as if it were live, and the feeder that hands the samples of a
// recording to a sample store at the recorded rate.
//
// A recording line holds what the screens show, not the raw sample: the
// supply voltage and the bytes no screen reads are not recorded and come back
// as 0; a rebuilt sample is marked as holding no supply voltage, so that the
// screens show it as missing rather than as 0 V.

#include <cstdint>
#include <string>
#include <vector>

#include "link/diagdata.h"
#include "platform/regularfile.h"

struct SDiagRecord {
    static constexpr int kValueCount = 24;
    int fuelState = CDiag::kFuelPetrol;
    double rpm = 0.0;
    double petrolMs[CDiag::kCylinders] = {};
    double lpgMs[CDiag::kCylinders] = {};
    double gasPressureKpa = 0.0;
    double manifoldKpa = 0.0;
    double gasTemprC = 0.0;
    double engineTemprC = 0.0;
    double lambda1V = 0.0;
    double lambda2V = 0.0;
};

// The values a recording line holds for a sample.
SDiagRecord diagRecordOf(const CDiag& sample, const SDiagSettings& settings);
// The recording line (line end included), numbers with a decimal point.
std::string diagRecordLine(const SDiagRecord& record);
// Parses one recording line (without its line end): 24 tab-separated numbers,
// the first a whole number. False for anything else.
bool parseDiagRecord(const std::string& line, SDiagRecord& out);

// The comma-separated form: a header line and one line per sample, led by the
// sample number; numbers with a decimal point whatever the user's locale.
std::string diagCsvHeader();
std::string diagCsvLine(uint32_t sequence, const SDiagRecord& record);

// A sample whose conversions give the recorded values (to the precision of
// the raw fields). Each cylinder's time goes to its first reading.
CDiag diagSampleOf(const SDiagRecord& record, const SDiagSettings& settings);

// A whole recording read into memory. Damaged lines are skipped and counted.
// The largest recording read: hours of samples fit well below it.
inline constexpr size_t kMaxRecordingBytes = size_t{256} << 20;

class CDiagRecording {
public:
    // Samples arrive about eight a second while polling (100 ms pause plus the
    // transaction); a recording has no time stamps, so this is its clock.
    static constexpr int kSampleIntervalMs = 125;

    // False when the file cannot be opened (the recording stays empty).
    bool load(const std::string& path);
    const std::vector<SDiagRecord>& records() const { return m_records; }
    size_t size() const { return m_records.size(); }
    int damagedLines() const { return m_damaged; }
    // Why the last load failed (a missing file, not a regular file, too large).
    const SFileResult& problem() const { return m_problem; }
    // The time of sample i from the start of the recording, ms.
    static int64_t timeOfMs(size_t i) { return static_cast<int64_t>(i) * kSampleIntervalMs; }

private:
    std::vector<SDiagRecord> m_records;
    int m_damaged = 0;
    SFileResult m_problem;
};

// Plays a recording into a sample store in place of the polling thread: the
// owner calls advance() with the time passed; the samples due are rebuilt and
// added with sequence numbers counted from 1, as a polling thread counts.
class CDiagReplay {
public:
    static constexpr int kSpeeds[] = {1, 4, 16};

    CDiagReplay(const CDiagRecording& recording, CDiagData& store, const SDiagSettings& settings)
        : m_recording(recording), m_store(store), m_settings(settings) {}

    // Moves the clock on by elapsedMs of real time (times the speed when
    // playing) and adds the samples that became due. Returns how many.
    size_t advance(int64_t elapsedMs);
    // Jumps to sample i: the store is cleared and refilled with the samples up
    // to i (at most a store's worth), so that the screens show that moment.
    void seek(size_t index);

    void setPlaying(bool playing) { m_playing = playing; }
    bool isPlaying() const { return m_playing && !atEnd(); }
    void setSpeed(double speed) { m_speed = speed > 0 ? speed : 1.0; }
    double speed() const { return m_speed; }
    // The next sample to be fed; size() once all were.
    size_t position() const { return m_next; }
    bool atEnd() const { return m_next >= m_recording.size(); }
    // Where the clock stands, ms from the start.
    int64_t positionMs() const;
    int64_t lengthMs() const { return CDiagRecording::timeOfMs(m_recording.size()); }

private:
    void feed(size_t index);

    const CDiagRecording& m_recording;
    CDiagData& m_store;
    SDiagSettings m_settings;
    size_t m_next = 0;
    double m_clockMs = 0.0;  // recording time passed since sample 0 was due
    double m_speed = 1.0;
    bool m_playing = true;
    uint32_t m_sequence = 0;
};
