// The recording reader and the replay against any file: every line is
// either a record or counted as damaged, a record prints again as a line
// that reads back, and the replay feeds, seeks and rebuilds samples from
// whatever was read, under two sensor set-ups. The corrections computed from
// recordings take what was read, as the command line does, and file every
// record into the map-creation bins: the corrections come out finite and
// within the controller's range.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "calib/mapcreate.h"
#include "data/lpgsettings.h"
#include "fuzzinput.h"
#include "link/diagdata.h"
#include "link/diagrecording.h"

namespace {

// What `corrections compute` makes of the records: each printed line read as
// a map-creation sample and filed; the raw lines of the file too.
void corrections(const CDiagRecording& recording, std::string_view text) {
    CMapRecording bins;
    for (const SDiagRecord& r : recording.records()) {
        const std::optional<SMapSample> s = mapSampleFromRecordingLine(diagRecordLine(r));
        if (!s)
            std::abort();  // a record read back always makes a sample
        bins.file(*s);
    }
    size_t lines = 0;
    for (size_t at = 0; at < text.size() && lines < 64; ++lines) {
        const size_t end = std::min(text.find('\n', at), text.size());
        if (const std::optional<SMapSample> s = mapSampleFromRecordingLine(std::string(text.substr(at, end - at))))
            bins.file(*s);
        at = end + 1;
    }
    (void)bins.chartPoints();
    (void)bins.hasData();
    (void)bandBinCounts(bins);
    const TBandValues added = correctionsToAdd(bins);
    for (double k : added)
        if (!std::isfinite(k) || k < -50 || k > 50)
            std::abort();
    CLPGSettings settings;
    addCorrections(settings, added);
}

void replay(const CDiagRecording& recording, const SDiagSettings& settings) {
    CDiagData store;
    CDiagReplay player(recording, store, settings);
    player.setSpeed(16);
    size_t fed = 0;
    for (int step = 0; step < 8 && !player.atEnd(); ++step)
        fed += player.advance(CDiagRecording::kSampleIntervalMs * 3);
    if (fed != player.position() || store.sampleCount() > CDiagData::kTrimAbove + 1)
        std::abort();
    player.seek(recording.size() / 2);
    player.seek(recording.size() + 5);
    if (!player.atEnd())
        std::abort();
    player.seek(0);
    player.setPlaying(false);
    player.advance(1000);
    (void)player.positionMs();
    CDiag last;
    store.getLastSample(last);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string& path = fuzzWriteScratch("rec", text);
    CDiagRecording recording;
    if (!recording.load(path))
        std::abort();

    size_t lines = 0;
    for (char c : text)
        lines += c == '\n';
    if (!text.empty() && text.back() != '\n')
        ++lines;
    if (recording.size() + static_cast<size_t>(recording.damagedLines()) != lines)
        std::abort();

    SDiagSettings plain;
    SDiagSettings other;
    other.version = 0x1FF;
    other.engineColumn = 3;
    other.gasColumn = 2;
    other.lambdaSecond = 1;
    other.advancedFlags = 0;
    for (size_t i = 0; i < recording.size() && i < 64; ++i) {
        const SDiagRecord& r = recording.records()[i];
        std::string line = diagRecordLine(r);
        if (line.empty() || line.back() != '\n')
            std::abort();
        line.pop_back();
        SDiagRecord back;
        if (!parseDiagRecord(line, back))
            std::abort();
        (void)diagCsvLine(static_cast<uint32_t>(i + 1), r);
        for (const SDiagSettings* s : {&plain, &other}) {
            CDiag sample = diagSampleOf(r, *s);
            (void)diagRecordOf(sample, *s);
        }
    }
    replay(recording, plain);
    replay(recording, other);
    corrections(recording, text);
    return 0;
}
