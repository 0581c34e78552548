#pragma once
// The document: the program's one device object with the sequences both faces
// run on it. Finding and connecting to the controller, reading every settings
// block, demonstration mode, writing a settings file or the factory settings
// to the controller, saving to a settings file, reconnecting after a lost
// link, switching the fuel, reading and clearing the error codes, and
// replacing the controller's firmware from an image file.
//
// The faces hold no device logic: the window and q385ctl call these and show
// what they return. Everything the user must be told is shown through the UI
// host (uiHost()); failures of single commands are returned as messages where
// the caller decides how to show them (fuel switching, error codes).
//
// Sequences run on one thread at a time (the user-interface thread or the
// worker standing in for it); the polling thread shares only the link, under
// the link mutex.

#include <array>
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "link/lpgdevice.h"
#include "platform/uihost.h"

class CLPGDevDoc : public CLPGDevice {
public:
    // Port numbers tried after the remembered one: COM1 .. COMn.
    static constexpr int kStartupPortLimit = 256;
    static constexpr int kReconnectPortLimit = 7;
    // Reconnection timing of the faces: the first attempt after a lost link, and
    // the period while no controller answers.
    static constexpr int kReconnectFirstDelayMs = 1000;
    static constexpr int kReconnectPeriodMs = 5000;

    CLPGDevDoc();
    // Ends live diagnostics before the document goes away.
    ~CLPGDevDoc() override;

    // ---- connection ------------------------------------------------------------------
    // Shows "Nawiązanie połączenia z urządzeniem..." while scanPorts runs at
    // start-up. True when a controller answered.
    bool connect();
    // The remembered port first (when there is one), then COM1 .. COM<limit>
    // (only as far as the port catalogue goes; the remembered port is not tried
    // twice) until tryPort succeeds. Shows the connection indicator on success.
    // When nothing answered and the system refused a device, the hint (the
    // dialout group) is shown once in the document's life.
    bool scanPorts(int limit = kStartupPortLimit);
    // Opens COMn, runs readAllSettings; on success remembers n as the last good
    // port. Any failure of the port counts as "not the controller" and closes it.
    bool tryPort(int n);
    // Identification and the reading of every block (see the .cpp for the order
    // and the messages). In demonstration mode: true at once.
    bool readAllSettings();
    // Start-up of the faces: connect, then the live view when connected. False:
    // no controller; the face retries with reconnect() every kReconnectPeriodMs.
    bool startUp();
    // One reconnection attempt: the remembered port, then COM1 .. COM7; on
    // success the live view starts again.
    bool reconnect();
    // Demonstration mode: no port, every command succeeds with canned values;
    // the identity is filled and (unless told otherwise) the live view started.
    // Never left in the run.
    void startDemo(bool liveView = true);

    // The window title for a document title: in demonstration mode it carries
    // "     DEMO" at its end.
    std::string titleText(const std::string& title) const;

    // The port of the connection as the user knows it ("COM3 (/dev/ttyUSB0)"),
    // and its number and path; empty / 0 while not connected or in demonstration.
    std::string portDescription() const;
    int portNumber() const;
    std::string portPath() const;

    // ---- settings ----------------------------------------------------------------------
    // Resets the record's settings to the factory values and writes them to the
    // controller. Does nothing (false) unless connected. The first failing step
    // shows "Nie powiodło się ustawienie urządzenia!" and ends the sequence.
    bool writeFactorySettings();
    // The menu command: asks "Czy chcesz przywrócić ustawienia fabryczne?" and,
    // on Yes, writeFactorySettings.
    enum class EResetResult { Done, Declined, Failed };
    EResetResult factoryReset();

    enum class ELoadWriteResult {
        Done,
        NotConnected,   // a file was loaded, "Nie powiodło się ustawienie urządzenia!" shown, nothing changed
        FileNotLoaded,  // cancelled, unreadable, or not a complete settings file
        WriteFailed,    // "Nie powiodło się ustawienie urządzenia!" was shown
    };
    // Loads a settings file chosen through the UI host and writes it to the
    // controller. The identity, the car data, the time stamp, the inspection
    // reminder (bit 0 of m_advancedFlags), the next inspection, the installation
    // data and the fields a file does not hold keep the document's values.
    ELoadWriteResult loadAndWriteSettingsResult();
    bool loadAndWriteSettings() { return loadAndWriteSettingsResult() == ELoadWriteResult::Done; }
    // Saves the whole record to a settings file chosen through the UI host.
    // True when the file was written.
    bool saveSettings();

    // ---- the status strip's fuel switches ---------------------------------------------
    enum class EFuelSwitch { Petrol, Auto, Lpg };
    struct SFuelSwitchResult {
        bool done = false;        // the controller acknowledged
        bool showLpg = false;     // the strip shows "LPG" (else "BENZYNA") at once
        std::string message;      // translated text to show when not done; empty
                                  // when nothing was attempted (link down)
        EMsgIcon icon = EMsgIcon::Error;
    };
    // Petrol: switch to petrol. Auto: petrol, then automatic (never the
    // automatic request when petrol fails). Lpg: switch to LPG. An error object
    // raised on the way becomes the message (icon none).
    SFuelSwitchResult switchFuel(EFuelSwitch which);

    // ---- error codes -------------------------------------------------------------------
    // Reads and decodes the error word; tells the UI host whether a fault is
    // present. On failure shows "Nie można wczytać błędów urządzenia".
    bool readErrors(std::string& text, std::array<uint8_t, 4>* word = nullptr);
    // Clears them by restarting the controller (resetDevice); on failure shows
    // "Nie można skasować błędów urządzenia".
    bool clearErrors();

    // ---- firmware update ------------------------------------------------------------------
    enum class EFirmwareResult {
        Done,               // programmed, reconnected, live view running again
        Cancelled,          // no file was chosen
        NotConnected,       // no controller ("BRAK POŁĄCZENIA" was shown)
        PetrolFailed,       // "Nie powiodło się przełączenie na benzynę!" was shown
        FileRefused,        // unreadable or damaged file, wrong format mark or family
        Declined,           // an older image, and the question was not answered Yes
        ProgrammingFailed,  // programming mode refused, or a page was not taken
        NotReconnected,     // programmed, but the controller did not answer afterwards
        Failed,             // an error object or exception; its text was shown
    };
    // Pause before and after the programming steps, for the controller to settle.
    static constexpr uint32_t kFirmwareStepPauseMs = 500;

    // Replaces the controller's firmware with an image file: the file given,
    // else one chosen through the UI host in the program's Firmware directory.
    // Switches to petrol, checks the file against the controller (an older
    // image is programmed only when the question is answered Yes), stops the
    // live view, programs the pages, restarts the controller and connects
    // again with a full port scan; the live view starts again only then. Every
    // failure is shown through the UI host ("Nie powiodło się zaprogramowanie
    // urządzenia!" for all but the petrol switch); the pages are reported as
    // progressBegin (pages to send) / progressStep (pages sent) / progressEnd.
    // On Done the window reloads its shown screen. After a failure past the
    // start of programming the controller may be left in its loader: the link
    // is reported lost (linkLost) so that the face keeps trying to reconnect.
    // May run on a worker thread standing in for the user-interface thread.
    EFirmwareResult updateFirmware(const std::optional<std::string>& path = std::nullopt);
    // How many pages the programming loop sends for an image of pageCount pages.
    static uint32_t firmwarePagesSent(uint32_t pageCount);

    // ---- installer password -------------------------------------------------------------
    // The service password was accepted in this run.
    bool m_passwordOk = false;

private:
    // Runs a write sequence: each step in order until one fails.
    bool runWriteSteps(std::initializer_list<bool (CLPGDevice::*)()> steps);
    // The update itself; `programming` is set once live diagnostics were stopped
    // for programming (from then on a failure leaves the link to be re-made).
    EFirmwareResult runFirmwareUpdate(const std::optional<std::string>& path, bool& programming);
    // After a failure past the start of programming: the link is down until the
    // face reconnects.
    void firmwareLinkDown();

    std::atomic<int> m_portNumber{0};
    bool m_accessHintShown = false;
};
