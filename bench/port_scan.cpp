// Time to find the controller among eight ports: each port asked in turn (as
// the scan used to) against all asked at once. Eight simulated ports, silent
// but for the controller's; prints both times side by side.
//
//   build/bench/bench_port_scan [CONTROLLER_PORT]   (0: no controller; default 5)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "link/portprobe.h"
#include "platform/portcatalogue.h"
#include "simcontroller.h"

namespace {

double secondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int firstAnswering(const std::vector<SPortProbe>& probes) {
    for (const auto& p : probes)
        if (p.result == EPortProbe::Answered)
            return p.number;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int controller = argc > 1 ? std::atoi(argv[1]) : 5;
    constexpr int kPorts = 8;
    std::vector<std::unique_ptr<CSimController>> sims;
    CPortCatalogue catalogue;
    catalogue.setNoScan(true);
    for (int n = 1; n <= kPorts; ++n) {
        SSimOptions o;
        o.seed = n;
        o.silent = n != controller;
        sims.push_back(std::make_unique<CSimController>(o));
        catalogue.addUserPath(sims.back()->start());
    }
    CPortCatalogue* previous = setPortCatalogue(&catalogue);

    std::vector<int> order;
    for (int n = 1; n <= kPorts; ++n)
        order.push_back(n);

    int sequentialFound = 0;
    const double sequential = secondsOf([&] {
        for (int n : order) {
            SPortProbe p = probePort(n);
            if (p.result == EPortProbe::Answered) {
                sequentialFound = n;
                break;
            }
        }
    });
    int concurrentFound = 0;
    const double concurrent = secondsOf([&] { concurrentFound = firstAnswering(probePorts(order)); });

    std::printf("ports\tcontroller\tone by one (s)\tall at once (s)\n");
    std::printf("%d\t%d\t%.2f (port %d)\t%.2f (port %d)\n", kPorts, controller, sequential,
                sequentialFound, concurrent, concurrentFound);
    setPortCatalogue(previous);
    for (auto& s : sims)
        s->stop();
    return sequentialFound == concurrentFound ? 0 : 1;
}
