/*
 * Converts between samples, recording lines and comma-separated lines, and plays a recording back
 * into a sample store. Writing goes sample to diagRecordOf (converted values) to diagRecordLine
 * (printf in the C locale); reading goes parseDiagRecord to diagSampleOf, which searches for the
 * raw bytes whose conversions best match each value, so a replayed sample reproduces the recorded
 * values rather than the original bytes. CDiagRecording::load reads a whole file, counting lines
 * that fail to parse; CDiagReplay feeds the rebuilt samples into a store on a clock of fixed
 * sample intervals.
 */
#include "link/diagrecording.h"

#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>

#include <unistd.h>

#include "data/rawrules.h"
#include "link/diagfile.h"

namespace {

// printf in the "C" locale whatever the program's locale is (the window sets the
// user's, which may write decimal commas).
locale_t cLocale() {
    // Created once; if newlocale fails it yields 0 and the scope below leaves the thread's locale
    // alone.
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

class CCNumericScope {
public:
    // uselocale switches only the calling thread and returns the locale it replaced, which the
    // destructor puts back.
    CCNumericScope() : m_previous(cLocale() ? uselocale(cLocale()) : static_cast<locale_t>(0)) {}
    ~CCNumericScope() {
        if (m_previous)
            uselocale(m_previous);
    }
    CCNumericScope(const CCNumericScope&) = delete;
    CCNumericScope& operator=(const CCNumericScope&) = delete;

private:
    locale_t m_previous;
};

// The values of a record in line order, after the fuel state.
std::vector<double> valuesOf(const SDiagRecord& r) {
    std::vector<double> v;
    // 23 values: rpm, 16 cylinder times and 6 sensor values, matching v[0] to v[22] in
    // diagRecordLine.
    v.reserve(SDiagRecord::kValueCount - 1);
    v.push_back(r.rpm);
    for (int i = 0; i < CDiag::kCylinders; ++i) {
        v.push_back(r.petrolMs[i]);
        v.push_back(r.lpgMs[i]);
    }
    for (double x : {r.gasPressureKpa, r.manifoldKpa, r.gasTemprC, r.engineTemprC, r.lambda1V, r.lambda2V})
        v.push_back(x);
    return v;
}

// The raw byte whose conversion comes nearest to the value.
uint8_t nearestByte(double value, const std::function<double(uint8_t)>& convert) {
    // All 256 bytes are tried; only a strictly smaller error replaces the best, so on a tie the
    // lowest byte wins.
    int best = 0;
    double bestError = INFINITY;
    for (int raw = 0; raw < 256; ++raw) {
        const double error = std::fabs(convert(static_cast<uint8_t>(raw)) - value);
        if (error < bestError) {
            bestError = error;
            best = raw;
        }
    }
    return static_cast<uint8_t>(best);
}

// lround rounds halves away from zero, then the clamp bounds it: -3.2 gives 0, 123.5 gives 124,
// 70000 gives 65535.
uint16_t clampWord(double x) { return static_cast<uint16_t>(std::clamp(std::lround(x), 0L, 65535L)); }

}  // namespace

SDiagRecord diagRecordOf(const CDiag& s, const SDiagSettings& settings) {
    SDiagRecord r;
    r.fuelState = s.fuelState();
    r.rpm = s.engineSpeed();
    for (int i = 0; i < CDiag::kCylinders; ++i) {
        const int k = s.cylinderReading(i);
        // The gas time builds on the petrol time as shown, as everywhere else
        // the program shows the pair.
        r.petrolMs[i] = round2(s.petrolTimeMs(k));
        // A difference word of 65515 is -20 ticks, so the LPG time is the rounded petrol time
        // minus 0.5 ms.
        r.lpgMs[i] = round2(r.petrolMs[i] + lpgDifferenceTicks(s.lpgDifference(k)) * 0.025);
    }
    r.gasPressureKpa = s.gasPressureKpa();
    r.manifoldKpa = s.manifoldKpa(settings);
    r.gasTemprC = s.gasTemperature(settings);
    r.engineTemprC = s.engineTemperature(settings);
    r.lambda1V = s.lambda1Voltage();
    // Without a second lambda sensor the field is recorded as 0.
    r.lambda2V = settings.lambdaSecond ? s.lambda2Voltage() : 0.0;
    return r;
}

std::string diagRecordLine(const SDiagRecord& r) {
    const std::vector<double> v = valuesOf(r);
    // snprintf truncates at the buffer but returns the full length, hence the cap when building
    // the string.
    char buf[512];
    int n;
    {
        CCNumericScope cNumbers;
        n = std::snprintf(buf, sizeof buf, CDiagFile::kLineFormat, r.fuelState, v[0], v[1], v[2], v[3],
                          v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14],
                          v[15], v[16], v[17], v[18], v[19], v[20], v[21], v[22]);
    }
    // An encoding error gives an empty line.
    if (n < 0)
        return {};
    return std::string(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
}

bool parseDiagRecord(const std::string& line, SDiagRecord& out) {
    double values[SDiagRecord::kValueCount];
    const char* p = line.data();
    const char* const end = p + line.size();
    // Field 0 is an integer and the rest are fixed-notation numbers; every field after the first
    // must begin with exactly one tab.
    for (int i = 0; i < SDiagRecord::kValueCount; ++i) {
        if (i > 0) {
            if (p == end || *p != '\t')
                return false;
            ++p;
        }
        // Widths of the format pad with spaces.
        while (p != end && *p == ' ')
            ++p;
        if (i == 0) {
            int fuel = 0;
            // A negative fuel value parses here and is rejected by the range check after the loop.
            auto [q, ec] = std::from_chars(p, end, fuel);
            if (ec != std::errc() || q == p)
                return false;
            values[0] = fuel;
            p = q;
        } else {
            double x = 0;
            // Fixed notation takes no exponent: "1e5" stops at the 'e', and the following tab
            // check then fails; infinities and NaN are refused by the isfinite test.
            auto [q, ec] = std::from_chars(p, end, x, std::chars_format::fixed);
            if (ec != std::errc() || q == p || !std::isfinite(x))
                return false;
            values[i] = x;
            p = q;
        }
    }
    // Anything after the 24th field, even a tab, rejects the line.
    if (p != end)
        return false;
    SDiagRecord r;
    r.fuelState = static_cast<int>(values[0]);
    if (r.fuelState < 0 || r.fuelState > 255)
        return false;
    r.rpm = values[1];
    for (int i = 0; i < CDiag::kCylinders; ++i) {
        r.petrolMs[i] = values[2 + 2 * i];
        r.lpgMs[i] = values[3 + 2 * i];
    }
    r.gasPressureKpa = values[18];
    r.manifoldKpa = values[19];
    r.gasTemprC = values[20];
    r.engineTemprC = values[21];
    r.lambda1V = values[22];
    r.lambda2V = values[23];
    out = r;
    return true;
}

std::string diagCsvHeader() {
    // The leading "seq" column matches the sequence number diagCsvLine puts first.
    std::string h = "seq,fuel,rpm";
    for (int i = 1; i <= CDiag::kCylinders; ++i)
        h += ",petrol" + std::to_string(i) + "_ms,gas" + std::to_string(i) + "_ms";
    h += ",gas_pressure_kpa,manifold_kpa,gas_temp_c,reducer_temp_c,lambda1_v,lambda2_v\n";
    return h;
}

std::string diagCsvLine(uint32_t sequence, const SDiagRecord& r) {
    // The recording's own line with its padding taken out and commas for tabs.
    const std::string tsv = diagRecordLine(r);
    std::string out = std::to_string(sequence) + ",";
    // Spaces are dropped only at the start of a field: sequence 7 and the line "2\t 850\t..." give
    // "7,2,850,..."; the line end of the recorded line is kept.
    bool fieldStart = true;
    for (char c : tsv) {
        if (c == '\t') {
            out += ',';
            fieldStart = true;
        } else if (c == ' ' && fieldStart) {
            continue;
        } else {
            out += c;
            fieldStart = false;
        }
    }
    return out;
}

CDiag diagSampleOf(const SDiagRecord& r, const SDiagSettings& settings) {
    CDiag s;
    s.setByte(0, static_cast<uint8_t>(r.fuelState));
    // 800 rpm gives a period of 6000; 50 rpm gives 96000, clamped to 65535; below 1 rpm the period
    // is 0.
    s.setEnginePeriod(r.rpm >= 1.0 ? clampWord(4800000.0 / r.rpm) : 0);
    for (int i = 0; i < CDiag::kCylinders; ++i) {
        // Reading 2i + 1 stays 0, so cylinderReading picks 2i again for the rebuilt sample.
        s.setPetrolTicks(2 * i, clampWord(r.petrolMs[i] / 0.025));
        // Petrol 3.00 ms and LPG 2.50 ms give -20, sent as 65515, which lpgDifferenceTicks turns
        // back into -20; the clamps keep a positive value at or below 60000 and a negative one at
        // 60001 or above, so the sign survives.
        const long diff = std::lround((r.lpgMs[i] - r.petrolMs[i]) / 0.025);
        // A negative difference is sent as 65535 - |d|.
        s.setLpgDifference(2 * i, static_cast<uint16_t>(diff >= 0 ? std::min(diff, 60000L)
                                                                   : 65535 + std::max(diff, -5534L)));
    }
    s.setByte(8, nearestByte(r.gasPressureKpa, [](uint8_t b) { return gasPressureKpa(b); }));
    s.setByte(10, nearestByte(r.manifoldKpa,
                              [&](uint8_t b) { return manifoldPressureKpa(b, settings.advancedFlags); }));
    // The temperature conversions are members reading one byte, so each candidate byte is tried in
    // a scratch entry without disturbing s.
    CDiag probe;
    s.setByte(3, nearestByte(r.gasTemprC, [&](uint8_t b) {
                  probe.setByte(3, b);
                  return probe.gasTemperature(settings);
              }));
    s.setByte(2, nearestByte(r.engineTemprC, [&](uint8_t b) {
                  probe.setByte(2, b);
                  return probe.engineTemperature(settings);
              }));
    s.setByte(6, nearestByte(r.lambda1V, [](uint8_t b) { return sensorVoltage(b); }));
    s.setByte(7, nearestByte(r.lambda2V, [](uint8_t b) { return sensorVoltage(b); }));
    // The supply byte is 0 here, and the mark keeps the screens from taking it for a measured 0 V.
    s.markNoSupplyVoltage();
    return s;
}

bool CDiagRecording::load(const std::string& path) {
    m_records.clear();
    m_damaged = 0;
    // Only a regular file, never waiting on a FIFO or reading a device for ever.
    const int fd = openRegularFile(path, kMaxRecordingBytes, m_problem);
    if (fd < 0)
        return false;
    std::FILE* f = ::fdopen(fd, "r");
    if (!f) {
        m_problem = SFileResult{EFileCheck::CannotOpen, errno, 0};
        ::close(fd);
        return false;
    }
    std::string line;
    int c;
    bool any = false;
    auto take = [&] {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        SDiagRecord r;
        if (parseDiagRecord(line, r))
            m_records.push_back(r);
        else
            ++m_damaged;
        line.clear();
    };
    // any records whether characters have come since the last newline, so that a final line
    // without a line end is still taken.
    while ((c = std::fgetc(f)) != EOF) {
        any = true;
        if (c == '\n') {
            take();
            any = false;
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    // A last line cut short by a crash counts as damaged like any other.
    if (any)
        take();
    std::fclose(f);
    // Succeeds even when every line was damaged; size() and damagedLines() tell the caller what
    // was read.
    return true;
}

size_t CDiagReplay::advance(int64_t elapsedMs) {
    if (m_playing && elapsedMs > 0)
        m_clockMs += static_cast<double>(elapsedMs) * m_speed;
    size_t fed = 0;
    while (m_next < m_recording.size() && CDiagRecording::timeOfMs(m_next) <= m_clockMs) {
        feed(m_next++);
        ++fed;
    }
    if (atEnd())
        m_clockMs = std::min<double>(m_clockMs, static_cast<double>(lengthMs()));
    return fed;
}

void CDiagReplay::seek(size_t index) {
    if (m_recording.size() == 0)
        return;
    // An index past the end lands on the last sample.
    index = std::min(index, m_recording.size() - 1);
    m_store.clearSamples();
    // Index 1000 refills samples 501 to 1000 (500 of them) and index 10 refills 0 to 10; at most
    // 500 are held, so addSample trims none of them.
    const size_t first = index >= CDiagData::kTrimAbove ? index - CDiagData::kTrimAbove + 1 : 0;
    for (size_t i = first; i <= index; ++i)
        feed(i);
    m_next = index + 1;
    // The clock stands at the chosen sample's due time, so at speed 1 the next sample comes after
    // 125 ms.
    m_clockMs = static_cast<double>(CDiagRecording::timeOfMs(index));
}

int64_t CDiagReplay::positionMs() const {
    return std::min<int64_t>(static_cast<int64_t>(m_clockMs), lengthMs());
}

void CDiagReplay::feed(size_t index) {
    CDiag s = diagSampleOf(m_recording.records()[index], m_settings);
    // seek does not reset m_sequence, so sequence numbers keep rising across jumps.
    s.setSequence(++m_sequence);
    m_store.addSample(s);
}
