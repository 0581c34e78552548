#pragma once
// A simulated controller on its pseudo-terminal, opened on the port of the
// device or document under test: the set-up every test against the simulator
// needs before its first command.

#include <cstdint>
#include <memory>

#include "link/serialport.h"
#include "simcontroller.h"

// The port's read time-out from now on. A short one keeps failing attempts
// cheap; 150 ms is still far above what the simulator needs to answer.
inline void setReadTimeoutMs(CSerialPort& port, uint32_t ms) {
    SSerialTimeouts t = port.getTimeout();
    t.readTotalConstant = ms;
    port.setTimeout(t);
}

// Starts a simulated controller with `o` and opens its pseudo-terminal on
// `port` with the read time-out given.
inline std::unique_ptr<CSimController> startSimOnPort(CSerialPort& port, const SSimOptions& o,
                                                      uint32_t readTimeoutMs = 150) {
    auto sim = std::make_unique<CSimController>(o);
    port.openPath(sim->start());
    setReadTimeoutMs(port, readTimeoutMs);
    return sim;
}
