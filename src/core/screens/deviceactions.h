#pragma once
// What the window asks of the device/document. The document implements it; the
// window calls it, on a worker thread for the commands that talk to the
// controller, so an implementation must be safe to call from there (the link
// mutex serialises it with the polling thread).

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/uihost.h"
#include "link/lpgdevice.h"
#include "screens/livevalues.h"

using TErrorWord = std::array<uint8_t, 4>;

// The strip's three fuel buttons.
enum class EFuelButton { Petrol, Auto, LPG };

// What a fuel button's sequence came to.
struct SFuelSwitchReport {
    bool done = false;             // the controller acknowledged
    bool showLpg = false;          // the fuel field shows "LPG" (else "BENZYNA") at once
    std::string message;           // translated text to show when not done; empty: nothing to say
    EMsgIcon icon = EMsgIcon::Error;
};

class IDeviceActions {
public:
    virtual ~IDeviceActions() = default;

    // Link state and mode (cheap, any thread).
    virtual bool isConnected() const = 0;
    virtual bool isDemo() const = 0;
    // The port in use as the user knows it, e.g. "COM3 (/dev/ttyUSB0)"; empty when none.
    virtual std::string portDescription() const = 0;

    // Newest live sample converted to physical units; nothing while the sample
    // store is empty. Reads the store under its lock and never touches the link.
    virtual std::optional<SLiveValues> newestValues() const = 0;
    // Number of injectors (m_devInfo.m_injCount) as the device reported it.
    virtual int injectorCount() const = 0;

    // Document sequences. Each may show its own messages through the UI host.
    virtual bool startUp() = 0;          // connect at start and start the live view
    virtual bool reconnect() = 0;        // remembered port, then ports 1..7; live view on success
    virtual void startDemo() = 0;        // demonstration mode
    virtual bool writeFactorySettings() = 0;
    virtual bool loadAndWriteSettings() = 0;
    virtual bool saveSettings() = 0;
    virtual void languageChanged() = 0;  // the error-code decoder reloads its texts

    // A fuel button's whole sequence with its failure message: petrol; petrol then
    // automatic; LPG. Safe on a worker thread. The default runs the commands
    // below (runFuelSwitch); the document has its own, shared with the command line.
    virtual SFuelSwitchReport switchFuel(EFuelButton button);

    // Controller commands (retry by themselves, show nothing).
    virtual bool switchToPetrol() = 0;
    virtual bool switchToAuto() = 0;     // petrol first; the automatic request only after it
    virtual bool switchToLPG() = 0;
    virtual bool readErrorCodes(TErrorWord& word) = 0;
    virtual bool resetDevice() = 0;

    // The error word as text in the current language; empty when nothing is to be reported.
    virtual std::string decodeErrors(const TErrorWord& word) const = 0;

    // The device whose settings and map commands the map screen uses; none
    // where there is no document behind the window.
    virtual CLPGDevice* mapDevice() { return nullptr; }

    // Replay of a recording in place of the controller: the polling stops and
    // the link is let go; the screens then follow the sample store (filled by
    // the replay) as if connected, and every controller command is refused.
    // endReplay leaves the link down, for the face to reconnect.
    virtual bool beginReplay() { return false; }
    virtual void endReplay() {}
    virtual bool isReplaying() const { return false; }
};
