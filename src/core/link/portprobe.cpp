#include "link/portprobe.h"

#include <thread>

#include "errors/ierror.h"
#include "link/lpgdevice.h"

SPortProbe probePort(int number) {
    SPortProbe r;
    r.number = number;
    // A device object of its own: no settings, no windows, no shared state.
    CLPGDevice device;
    try {
        device.port().open(number);
    } catch (IError* e) {
        delete e;
        r.result = EPortProbe::OpenFailed;
        r.hint = device.port().lastOpenHint();
        return r;
    }
    try {
        switch (device.probeIdentity()) {
        case CLPGDevice::EIdentity::Ours: r.result = EPortProbe::Answered; break;
        case CLPGDevice::EIdentity::OtherFamily: r.result = EPortProbe::OtherFamily; break;
        case CLPGDevice::EIdentity::NoAnswer: r.result = EPortProbe::NoAnswer; break;
        }
    } catch (IError* e) {
        // The port failed while we talked to it: not the controller's.
        delete e;
        r.result = EPortProbe::NoAnswer;
    }
    try {
        device.port().close();
    } catch (IError* e) {
        delete e;
    }
    return r;
}

std::vector<SPortProbe> probePorts(const std::vector<int>& numbers) {
    std::vector<SPortProbe> results(numbers.size());
    if (numbers.size() == 1) {
        results[0] = probePort(numbers[0]);
        return results;
    }
    std::vector<std::thread> threads;
    threads.reserve(numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i)
        threads.emplace_back([&results, &numbers, i] { results[i] = probePort(numbers[i]); });
    for (auto& t : threads)
        t.join();
    return results;
}
