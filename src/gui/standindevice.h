#pragma once
// A stand-in for the document/device until the window is joined to the real one.
// It behaves like a controller on a link: it connects (built-in simulation or
// demonstration), streams samples from a thread of its own, switches fuel with the
// real retry timing, keeps an error word, and loses the link when told to stop
// answering. It talks to no port: a --port given on the command line cannot be
// opened through it, so the window then shows the link as down.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "screens/deviceactions.h"

class IUiHost;

class CStandInDevice : public IDeviceActions {
public:
    struct SOptions {
        bool sim = false;                 // the built-in simulated controller is attached
        std::vector<std::string> ports;   // ports named by the user
        int switchPauseMs = 500;          // pause before each switch attempt
        int attempts = 10;
        int samplePeriodMs = 125;
        int injCount = 4;
    };

    CStandInDevice(IUiHost& host, SOptions options);
    ~CStandInDevice() override;

    // Knobs for the tests and the pictures.
    void setResponding(bool responding);   // false: the controller is silent
    void setErrorWord(const TErrorWord& word);
    void setFixedValues(const SLiveValues& v);  // samples carry these values from now on
    void setInjectorCount(int n);
    void stopPolling();
    int switchRequests() const { return m_switchRequests.load(); }

    bool isConnected() const override { return m_connected.load(); }
    bool isDemo() const override { return m_demo.load(); }
    std::string portDescription() const override;
    std::optional<SLiveValues> newestValues() const override;
    int injectorCount() const override { return m_injCount.load(); }

    bool startUp() override;
    bool reconnect() override;
    void startDemo() override;
    bool writeFactorySettings() override;
    bool loadAndWriteSettings() override;
    bool saveSettings() override;
    void languageChanged() override {}

    bool switchToPetrol() override;
    bool switchToAuto() override;
    bool switchToLPG() override;
    bool readErrorCodes(TErrorWord& word) override;
    bool resetDevice() override;
    std::string decodeErrors(const TErrorWord& word) const override;

private:
    bool sendSwitch(uint8_t fuel);
    void startPolling();
    void pollLoop();
    SLiveValues makeSample(uint32_t n);
    bool sleepUnlessStopped(int ms);

    IUiHost& m_host;
    SOptions m_opt;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_demo{false};
    std::atomic<bool> m_responding{true};
    std::atomic<int> m_injCount;
    std::atomic<int> m_switchRequests{0};

    mutable std::mutex m_mutex;  // the sample store and the controller's state
    std::condition_variable m_wake;
    bool m_hasSample = false;
    SLiveValues m_newest;
    bool m_fixed = false;
    SLiveValues m_fixedValues;
    uint8_t m_fuelState = 2;
    TErrorWord m_errorWord{};

    std::thread m_poller;
    bool m_pollerDone = true;
    bool m_stop = false;
};
