// Time to find and connect to the controller among silent ports: the whole
// connection (every port asked at once, the chosen one identified and all its
// settings read) as the window and q385ctl make it, against simulated
// controllers on pseudo-terminals. Each case has the time it must stay under;
// the exit status is 1 when one is over its limit or chose the wrong port.
//
//   build/bench/bench_port_scan
//
// Runs at the line's real read time-out (1000 ms), unless Q385_READ_TIMEOUT_MS
// says otherwise.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/lpgdevdoc.h"
#include "platform/portcatalogue.h"
#include "simcontroller.h"

namespace fs = std::filesystem;

namespace {

struct SCase {
    const char* name;
    int ports;                     // ports named in order (--port)
    std::vector<int> controllers;  // which of them answer (1-based)
    bool simWithSystemPort;        // the built-in simulator and one silent system port
    int expected;                  // the port chosen, 0: none
    double limitS;
};

struct SOutcome {
    int chosen = 0;
    double seconds = 0;
};

SOutcome runCase(const SCase& c, const std::string& scratch) {
    std::vector<std::unique_ptr<CSimController>> sims;
    auto sim = [&](bool silent, int seed) {
        SSimOptions o;
        o.seed = seed;
        o.silent = silent;
        sims.push_back(std::make_unique<CSimController>(o));
        return sims.back()->start();
    };
    CPortCatalogue catalogue;
    if (c.simWithSystemPort) {
        // The system's serial ports: one, with nothing on it, as on most PCs.
        const fs::path dev = fs::path(scratch) / "dev";
        fs::remove_all(dev);
        fs::create_directories(dev);
        fs::create_symlink(sim(true, 100), dev / "ttyS0");
        catalogue.setDeviceDir(dev.string());
        catalogue.setSimulatorPath(sim(false, 101));
    } else {
        catalogue.setNoScan(true);
        for (int n = 1; n <= c.ports; ++n) {
            bool answers = false;
            for (int k : c.controllers)
                answers = answers || k == n;
            catalogue.addUserPath(sim(!answers, n));
        }
    }
    SOutcome out;
    {
        CLPGDevDoc doc(catalogue);
        const auto start = std::chrono::steady_clock::now();
        const bool connected = doc.connect();
        out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        out.chosen = connected ? doc.portNumber() : 0;
    }
    for (auto& s : sims)
        s->stop();
    return out;
}

}  // namespace

int main() {
    // A home of its own: no remembered port of the user's gets in the way.
    std::string scratch = (fs::temp_directory_path() / "q385-bench-XXXXXX").string();
    if (!::mkdtemp(scratch.data()))
        return 2;
    ::setenv("XDG_CONFIG_HOME", (scratch + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (scratch + "/data").c_str(), 1);

    const std::vector<SCase> cases = {
        {"controller on port 1 of 8", 8, {1}, false, 1, 0.3},
        {"controller on port 5 of 8", 8, {5}, false, 5, 0.5},
        {"none of 8", 8, {}, false, 0, 3.5},
        {"controllers on ports 3 and 6", 8, {3, 6}, false, 3, 0.5},
        {"--sim and a silent system port", 2, {1}, true, 1, 0.3},
    };
    std::printf("case\tchosen\tseconds\tlimit\tverdict\n");
    bool ok = true;
    for (const SCase& c : cases) {
        // Each case forgets the port the one before remembered.
        fs::remove_all(scratch + "/config");
        const SOutcome o = runCase(c, scratch);
        const bool pass = o.chosen == c.expected && o.seconds <= c.limitS;
        ok = ok && pass;
        std::printf("%s\t%d\t%.3f\t%.1f\t%s\n", c.name, o.chosen, o.seconds, c.limitS, pass ? "ok" : "OVER");
    }
    fs::remove_all(scratch);
    return ok ? 0 : 1;
}
