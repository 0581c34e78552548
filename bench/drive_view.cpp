// What one frame of the drive viewer costs on a two-hour drive (57 600
// samples): ten traces brought down to 1920 columns over the whole drive and
// over a zoomed minute (a frame while zooming and scrolling); then the
// histogram over the map's grid and the per-cylinder scatter of the whole drive
// (made when the span changes). Each is run several times; the exit status is
// 1 when the slowest frame of traces is over 50 ms of processor time.
//
//   build/bench/bench_drive_view [SAMPLES]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "analysis/driveview.h"

#include <ctime>

// The thread's own processor time: what the frame costs, whatever else the
// machine runs at the same time.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

namespace {

constexpr double kLimitMs = 50.0;
constexpr int kRuns = 10;
constexpr int kColumns = 1920;

TDrive twoHourDrive(size_t samples) {
    TDrive drive;
    drive.reserve(samples);
    for (size_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) / 8.0;
        STimedRecord s;
        s.ms = static_cast<int64_t>(i) * 125 + (i > samples / 2 ? 20000 : 0);  // one lost link
        SDiagRecord& r = s.record;
        r.fuelState = t < 60 ? CDiag::kFuelPetrol : CDiag::kFuelLpg;
        r.rpm = 800 + 2500 * (0.5 + 0.5 * std::sin(t / 37.0)) + 1500 * (0.5 + 0.5 * std::sin(t / 411.0));
        const double petrol = 2.5 + 8 * (0.5 + 0.5 * std::sin(t / 23.0));
        for (int c = 0; c < 4; ++c) {
            r.petrolMs[c] = petrol;
            r.lpgMs[c] = petrol * 1.25 + 0.3;
        }
        r.gasPressureKpa = 100 + 2 * std::sin(t);
        r.manifoldKpa = 40 + 30 * std::sin(t / 11.0);
        r.gasTemprC = std::min(45.0, t / 20.0);
        r.engineTemprC = std::min(90.0, 20 + t / 10.0);
        r.lambda1V = 0.45 + 0.4 * std::sin(6.28 * t);
        drive.push_back(s);
    }
    return drive;
}

double frameMs(const TDrive& drive, int64_t from, int64_t to, size_t& points) {
    const SDriveChannel channels[] = {
        {EDriveChannel::Rpm},         {EDriveChannel::PetrolMs, 0}, {EDriveChannel::LpgMs, 0},
        {EDriveChannel::PetrolMs, 1}, {EDriveChannel::LpgMs, 1},    {EDriveChannel::GasPressure},
        {EDriveChannel::Manifold},    {EDriveChannel::GasTemp},     {EDriveChannel::ReducerTemp},
        {EDriveChannel::Lambda1}};
    const double start = cpuMs();
    points = 0;
    for (const SDriveChannel& c : channels)
        points += downsampleTrace(drive, c, from, to, kColumns).size();
    return cpuMs() - start;
}

// The histogram and the scatter are made again only when the span changes.
double panelsMs(const TDrive& drive, int64_t from, int64_t to, size_t& points) {
    const double start = cpuMs();
    const SDriveSpan span = driveSpan(drive, from, to);
    points = static_cast<size_t>(driveHistogram(drive, span).total());
    points += driveCylinderScatter(drive, span, 4).size();
    return cpuMs() - start;
}

}  // namespace

int main(int argc, char** argv) {
    const size_t samples = argc > 1 ? static_cast<size_t>(std::atol(argv[1])) : 57600;
    const TDrive drive = twoHourDrive(samples);
    double whole = 0, zoomed = 0, panels = 0;
    size_t wholePoints = 0, zoomedPoints = 0, panelPoints = 0;
    for (int run = 0; run < kRuns; ++run) {
        whole = std::max(whole, frameMs(drive, drive.front().ms, drive.back().ms, wholePoints));
        panels = std::max(panels, panelsMs(drive, drive.front().ms, drive.back().ms, panelPoints));
        const int64_t from = drive.back().ms / 2 + run * 5000;  // scrolling
        zoomed = std::max(zoomed, frameMs(drive, from, from + 60000, zoomedPoints));
    }
    std::printf("samples %zu, %d columns, 10 traces a frame\n", drive.size(), kColumns);
    std::printf("whole drive: slowest frame %.1f ms (%zu points)\n", whole, wholePoints);
    std::printf("one minute:  slowest frame %.1f ms (%zu points)\n", zoomed, zoomedPoints);
    std::printf("histogram and scatter of the whole drive: %.1f ms (%zu points)\n", panels, panelPoints);
    std::printf("limit %.0f ms: %s\n", kLimitMs, std::max(whole, zoomed) <= kLimitMs ? "met" : "OVER");
    return std::max(whole, zoomed) <= kLimitMs ? 0 : 1;
}
