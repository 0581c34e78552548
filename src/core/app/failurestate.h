#pragma once
// What a failed firmware update or a failed write of the whole settings left
// in the controller, in the words the user reads below the failure message:
// how far a flash got and how to complete it, which settings groups are new
// and which old, and what completes the change.

#include <cstdint>
#include <string>
#include <vector>

// Where the user completes an interrupted flash: the window's firmware update,
// or q385ctl flash FILE --recover.
enum class ERecoveryFace { Window, CommandLine };

struct SFlashFailure {
    uint32_t pagesSent = 0;   // pages the controller took
    uint32_t pagesTotal = 0;  // pages the programming loop sends for the image
    // True: the controller took the programming request, so its loader holds it.
    // False: it may have (the request or its answer was lost).
    bool inLoader = true;
};

// "q385ctl --port PORT flash FILE --recover" (without --port when the port is
// not known), the port and the file quoted for a shell where they need it.
std::string flashRecoverCommand(const std::string& file, const std::string& port = {});
// The translated lines after the failure message: the pages sent, the state the
// controller is in, and the way out for the face.
// `port`: the device path the flash went through.
std::string flashFailureState(const SFlashFailure& failure, ERecoveryFace face, const std::string& file,
                              const std::string& port = {});

// The sequence a write of every group belongs to: it says what completes it.
enum class EWriteAllKind { SettingsFile, FactorySettings };

// The translated lines after "Nie powiodło się ustawienie urządzenia!": the
// groups written and not written (their record names), and what completes the
// change. Nothing written: the controller keeps its own settings. All written
// (only the closing restart failed): said so.
std::string writeFailureState(const std::vector<std::string>& written,
                              const std::vector<std::string>& notWritten, EWriteAllKind kind);
