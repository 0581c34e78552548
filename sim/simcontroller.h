#pragma once
// A simulated ORBINA controller on a pseudo-terminal. It speaks the real frame
// protocol, keeps its settings like the real one does, runs a small engine
// model for live samples, and can misbehave on purpose (silence, lost or
// damaged replies, replies in two pieces) so the PC side can be tried against
// a poor line.
//
//     CSimController sim(options);
//     std::string port = sim.start();   // e.g. /dev/pts/7; open it as a serial port
//     ...
//     sim.stop();
//
// Every public method may be called from any thread while the controller runs.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "simblocks.h"
#include "simdevice.h"
#include "simengine.h"

class CSimError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SSimOptions {
    uint16_t version = 0x300;             // firmware version reported (0x1FF and below: old sample request)
    int injectors = 4;                    // 1..8
    int family = 24;                      // device family in the identification reply
    bool diagnostics = true;              // identification reports the diagnostics word 85
    std::string serial = "ORB1000001";    // plain: up to 15 characters; enciphered: up to 16
    bool encipheredSerial = false;
    std::string productionDate = "21/06/2008";  // dd/mm/yyyy, from 01/04/2004 on
    std::string statePath;                // JSON state file; empty: nothing kept
    std::string linkPath;                 // also make a symbolic link to the port here
    bool baudPacing = false;              // bytes leave at 38400 baud
    bool silent = false;                  // answer nothing
    double dropRate = 0.0;                // chance that a reply is lost
    double corruptRate = 0.0;             // chance that a reply arrives damaged
    int splitReplyMs = 0;                 // send each reply in two pieces this far apart
    std::optional<uint64_t> seed;         // fixed seed for noise and faults
    double rightCorrectionMs = kSimDefaultRightCorrection;
    double trimSettleSeconds = 1.0;       // how fast the car's ECU trims on gas
    std::chrono::milliseconds fuelDelayMin{300};  // a fuel change takes effect after
    std::chrono::milliseconds fuelDelayMax{800};  // a delay between these two
    SSimFaults faults;                    // the car's faults from the start
    std::string accessCode = "QK418273";  // programming access code the controller accepts
    std::function<void(const std::string&)> onError;  // problems while running (state file)
};

// One request as it arrived.
struct SSimRequest {
    double atSeconds = 0;       // since start()
    uint8_t command = 0;
    int query = -1;             // query code of command 2, else -1
    std::vector<uint8_t> wire;  // the whole frame
    bool answered = false;      // a reply was sent (not lost on purpose, not silent)
};

class CSimController {
public:
    explicit CSimController(SSimOptions options = {});
    ~CSimController();
    CSimController(const CSimController&) = delete;
    CSimController& operator=(const CSimController&) = delete;

    // Loads the state file, opens the pseudo-terminal and starts answering.
    // Returns the slave path. Throws CSimError with a readable reason.
    std::string start();
    // Stops answering, saves the state file and removes the link. Idempotent.
    void stop();
    bool running() const { return m_running.load(); }
    std::string portPath() const;
    uint64_t seed() const { return m_seed; }

    // Control (the same as the control lines).
    void setSilent(bool silent);
    void setErrors(const std::array<uint8_t, 4>& errors);
    void setEngine(ESimEngine state);
    // The engine runs at this speed and petrol time until the next setEngine.
    void holdOperatingPoint(double rpm, double petrolMs);
    void setFuel(ESimFuel fuel);            // at once, as if the fitter forced it
    // Applies one fault as the control line "fault WORDS..." does; returns an
    // empty string or what is wrong with the words.
    std::string applyFault(const std::vector<std::string>& words);
    SSimFaults faults() const;
    void refuseNext(int count);             // the next acknowledgements are refusals
    void refuseAfter(int after, int count);  // `after` acknowledgements, then `count` refusals
    void dropNext(int count);               // the next replies are lost
    // The next `count` reads of one settings block are refused (answered with a
    // refusal in place of the block) or lost.
    void refuseReads(ESimBlock block, int count);
    void dropReads(ESimBlock block, int count);
    // Every write of the block (every query with the code) is refused while on.
    void refuseWrites(ESimBlock block, bool on);
    void refuseQuery(uint8_t code, bool on);
    // The `page`-th firmware page request from now (1: the next one) is not
    // answered and the controller falls silent, as if the cable were pulled in
    // the middle of a flash; 'silent off' brings it back. 0 cancels.
    void silentAtPage(int page);
    // Falls silent once the count-th request with this command code from now
    // has been served and answered (0 cancels).
    void silentAfter(int command, int count);
    bool setBlock(ESimBlock block, const std::vector<uint8_t>& bytes);
    bool setMemory(uint16_t address, const std::vector<uint8_t>& bytes);
    // Runs one control line; returns "OK", "ERROR: ..." or a JSON dump.
    // `quit` is set by the line "quit".
    std::string command(const std::string& line, bool* quit = nullptr);

    // Inspection.
    std::vector<uint8_t> block(ESimBlock block) const;
    std::vector<uint8_t> memory(uint16_t address, size_t count) const;
    std::array<uint8_t, kSimMapImageSize> mapImage() const;
    std::map<uint16_t, std::vector<uint8_t>> pages() const;  // word address -> 128 bytes
    std::vector<SSimRequest> requests() const;              // the latest requests, oldest first
    size_t requestCount(uint8_t command) const;              // frames with this command
    size_t queryCount(uint8_t code) const;                   // queries (command 2) with this code
    void clearRequests();
    size_t skippedBytes() const;                             // line bytes that were not frames
    ESimFuel fuel() const;
    ESimFuelMode fuelMode() const;
    ESimEngine engine() const;
    bool programming() const;
    uint8_t serviceMask() const;
    std::array<uint8_t, 4> errors() const;
    double rightCorrection() const { return m_options.rightCorrectionMs; }
    // The live sample the controller would send now (host order).
    std::array<uint8_t, kSimSampleSize> sampleNow();
    // State file contents plus what is going on right now.
    nlohmann::json dump() const;
    // Writes the state file now (when one is set).
    void saveState();

private:
    using TClock = std::chrono::steady_clock;

    void loop();
    void serve(const struct SSimFrame& frame);
    void saveIfDue(TClock::time_point now, bool force);
    void writeStateFile();  // throws CSimStateError
    void reportError(const std::string& text) const;
    SSimIdentity makeIdentity() const;

    SSimOptions m_options;
    uint64_t m_seed;
    mutable std::mutex m_mutex;               // the device, the log, the fault counters
    std::unique_ptr<CSimDevice> m_device;
    std::unique_ptr<class CSimPty> m_pty;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_silent{false};
    TClock::time_point m_started{};
    std::vector<SSimRequest> m_log;
    std::map<uint8_t, size_t> m_commandCounts;
    std::map<uint8_t, size_t> m_queryCounts;
    size_t m_skipped = 0;
    int m_dropNext = 0;
    int m_silentAtPage = 0;                   // page requests until the silence; 0: none
    int m_silentAfterCommand = -1;            // command whose requests count down to the silence
    int m_silentAfterCount = 0;               // its requests until the silence; 0: none
    std::map<uint8_t, int> m_refuseReads;     // by the block's read query code
    std::map<uint8_t, int> m_dropReads;
    std::mt19937_64 m_faultRng;               // fault decisions, drawn from the seed
    std::optional<TClock::time_point> m_dirtySince;
    std::mutex m_saveMutex;                   // one writer of the state file at a time
};
