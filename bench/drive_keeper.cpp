// The cost of keeping drives: what handing a sample to the keeper costs the
// polling thread (as a share of one core at eight samples a second), what a
// chunk costs the keeper's own thread, and how much the workshop database
// grows per hour of driving (57 600 samples of the simulator's drive on gas,
// in chunks of 30 s; and the same with noise of a few steps of the last digit
// on every value, as a rougher car would give). Prints the numbers; the exit
// status is 1 when the polling thread's share reaches 1 % or the growth 3 MB
// per hour.
//
//   build/bench/bench_drive_keeper [SAMPLES]
#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "link/diagrecording.h"
#include "simengine.h"
#include "workshop/drivekeeper.h"
#include "workshop/workshopdb.h"

namespace fs = std::filesystem;
using TClock = std::chrono::steady_clock;

namespace {

constexpr int kSamplesPerSecond = 8;
constexpr int kSamplesPerHour = 3600 * kSamplesPerSecond;
constexpr double kCoreShareLimit = 0.01;
constexpr double kMbPerHourLimit = 3.0;

double fileMb(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? 0.0 : static_cast<double>(size) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    // Two hours of driving: what a visit keeps.
    const int count = argc > 1 ? std::max(240, std::atoi(argv[1])) : 2 * kSamplesPerHour;
    const fs::path dir = fs::temp_directory_path() / ("q385-bench-drive-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "workshop.db").string();

    // The simulator's drive on gas, one sample every 125 ms.
    const TClock::time_point t0 = TClock::now();
    CSimEngine engine(5, 0.3, 2.0, t0);
    engine.setState(ESimEngine::Drive);
    SSimEngineInputs inputs;
    inputs.fuel = ESimFuel::Lpg;
    std::vector<CDiag> samples(static_cast<size_t>(count));
    uint8_t bytes[kSimSampleSize];
    for (int i = 0; i < count; ++i) {
        engine.sample(bytes, inputs, t0 + std::chrono::milliseconds(125LL * i));
        samples[static_cast<size_t>(i)].setSample(bytes, sizeof bytes);
    }
    SDiagSettings settings;
    settings.version = 0x300;

    int64_t visit = 0;
    {
        CWorkshopDb db;
        db.open(path);
        SWorkshopController c;
        c.serial = "BENCH";
        db.upsertController(c, 100);
        visit = db.beginVisit("BENCH", 100, "q385ctl", "/dev/ttyUSB0", "3.0");
    }

    // The polling thread's part: one keep() per sample.
    double keepSeconds = 0;
    {
        CDriveKeeper keeper(path, 7200000, CDriveKeeper::kChunkMs);
        keeper.begin(visit, 100);
        const auto start = TClock::now();
        for (const CDiag& s : samples)
            keeper.keep(s, settings);
        keepSeconds = std::chrono::duration<double>(TClock::now() - start).count();
        keeper.end();
        keeper.flush(std::chrono::seconds(60));
    }
    const double keepUs = keepSeconds * 1e6 / count;
    const double coreShare = keepSeconds / count * kSamplesPerSecond;

    // The database's growth: the same drive written in chunks of 30 s, as
    // the keeper's thread writes them (converted, compressed, kept).
    double chunkSeconds = 0;
    int chunks = 0;
    {
        CWorkshopDb db;
        db.open(path);
        db.database().exec("DELETE FROM drive_chunks");
        db.database().exec("VACUUM");
        const size_t perChunk = static_cast<size_t>(CDriveKeeper::kChunkMs / 125);
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> steps(-3, 3);
        // Noise of a few steps of each value's last printed digit.
        auto roughen = [&](SDiagRecord& r) {
            r.rpm += 10 * steps(rng);
            for (int c = 0; c < CDiag::kCylinders; ++c) {
                r.petrolMs[c] += 0.01 * steps(rng);
                r.lpgMs[c] += 0.01 * steps(rng);
            }
            r.gasPressureKpa += 0.01 * steps(rng);
            r.manifoldKpa += 0.01 * steps(rng);
            r.gasTemprC += steps(rng);
            r.engineTemprC += steps(rng);
            r.lambda1V += 0.1 * steps(rng);
        };
        // The database's growth for the drive written chunk by chunk (noisy or not), MB.
        auto growth = [&](int64_t visitId, bool noisy) {
            db.database().exec("PRAGMA wal_checkpoint(TRUNCATE)");
            const double empty = fileMb(path);
            for (size_t first = 0; first < samples.size(); first += perChunk) {
                const auto start = TClock::now();
                TDrive chunk;
                for (size_t i = first; i < std::min(samples.size(), first + perChunk); ++i) {
                    chunk.push_back({static_cast<int64_t>(i) * 125, diagRecordOf(samples[i], settings)});
                    if (noisy)
                        roughen(chunk.back().record);
                }
                db.addDriveChunk(visitId, chunk.front().ms, chunk.back().ms + 125, chunk, 7200000);
                chunkSeconds += std::chrono::duration<double>(TClock::now() - start).count();
                ++chunks;
            }
            db.database().exec("PRAGMA wal_checkpoint(TRUNCATE)");
            return fileMb(path) - empty;
        };
        const double grown = growth(visit, false);
        const double perHour = grown * kSamplesPerHour / count;
        const int64_t roughVisit = db.beginVisit("BENCH", 200, "q385ctl", "/dev/ttyUSB0", "3.0");
        const double roughGrown = growth(roughVisit, true);
        const double roughPerHour = roughGrown * kSamplesPerHour / count;
        const double lengthH = static_cast<double>(db.driveLengthMs(visit)) / 3.6e6;
        std::printf("samples: %d (%.2f h of driving at 8/s), kept %.2f h\n", count,
                    static_cast<double>(count) / kSamplesPerHour, lengthH);
        std::printf("polling thread: %.3f us per sample, %.5f %% of a core at 8 samples/s (limit %.0f %%)\n", keepUs,
                    coreShare * 100.0, kCoreShareLimit * 100.0);
        std::printf("keeper thread: %.2f ms per chunk of 30 s (%d chunks)\n", chunkSeconds * 1e3 / chunks, chunks);
        std::printf("database growth: %.3f MB for the drive, %.3f MB per hour (limit %.0f MB), %.1f bytes a sample\n",
                    grown, perHour, kMbPerHourLimit, grown * 1e6 / count);
        std::printf("with noise on every value: %.3f MB per hour, %.1f bytes a sample\n", roughPerHour,
                    roughGrown * 1e6 / count);
        std::error_code ec;
        fs::remove_all(dir, ec);
        return coreShare < kCoreShareLimit && std::max(perHour, roughPerHour) < kMbPerHourLimit ? 0 : 1;
    }
}
