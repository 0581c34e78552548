#pragma once
// The controller's numbers, each named once: the frame commands, the query
// codes, the acknowledgement, the identification answer and the flag bits of
// the settings blocks. Constants only; any floor (and the simulator) may
// include it.

#include <cstddef>
#include <cstdint>

namespace proto {

// ---- frame commands (request and reply) ----------------------------------------------------
inline constexpr uint8_t kCmdSample = 1;             // reply: one live sample
inline constexpr uint8_t kCmdQuery = 2;              // request: a query; reply: ack or short answer
inline constexpr uint8_t kCmdBase = 3;               // base block (write request and read reply)
inline constexpr uint8_t kCmdAdv = 4;                // advanced block
inline constexpr uint8_t kCmdMemory = 5;             // one memory chunk: address + 32 bytes
inline constexpr uint8_t kCmdErrors = 6;             // reply: the four error-code bytes
inline constexpr uint8_t kCmdSetupTimes = 7;         // setup-times block
inline constexpr uint8_t kCmdVersion = 8;            // reply: device information block
inline constexpr uint8_t kCmdSensors = 9;            // sensors block
inline constexpr uint8_t kCmdStatistic = 12;         // reply: statistics block
inline constexpr uint8_t kCmdMapRegion = 13;         // request: edit a region of the map
inline constexpr uint8_t kCmdMapCell = 14;           // request: set one map cell
inline constexpr uint8_t kCmdMainCorr = 15;          // main-correction block
inline constexpr uint8_t kCmdExtended = 26;          // extended block (version 0x200 and above)
inline constexpr uint8_t kCmdTable37 = 28;           // reply: the 188-byte table of query 37 (not asked for)
inline constexpr uint8_t kCmdTable38 = 29;           // reply: the 188-byte table of query 38 (not asked for)
inline constexpr uint8_t kCmdEnterProgramming = 250; // request: enter the boot loader with the access code
inline constexpr uint8_t kCmdFlashPage = 251;        // request: one flash page (address + 128 bytes)

// ---- query codes (byte 0 of a command-2 request) ---------------------------------------------
inline constexpr uint8_t kQueryLpg = 1;                 // switch to LPG (ack)
inline constexpr uint8_t kQueryPetrol = 2;              // switch to petrol (ack)
inline constexpr uint8_t kQueryAuto = 3;                // automatic fuel choice (ack)
inline constexpr uint8_t kQueryErrors = 5;              // error codes (reply kCmdErrors)
inline constexpr uint8_t kQuerySampleOld = 6;           // live sample below version 0x200 (reply kCmdSample)
inline constexpr uint8_t kQueryBase = 7;                // base block (reply kCmdBase)
inline constexpr uint8_t kQueryAdv = 8;                 // advanced block (reply kCmdAdv)
inline constexpr uint8_t kQueryRestart = 10;            // restart the controller (ack)
inline constexpr uint8_t kQueryMemory = 11;             // memory chunk at the parameter address (reply kCmdMemory)
inline constexpr uint8_t kQuerySetupTimes = 12;         // setup-times block (reply kCmdSetupTimes)
inline constexpr uint8_t kQueryVersion = 13;            // device information (reply kCmdVersion)
inline constexpr uint8_t kQuerySensors = 14;            // sensors block (reply kCmdSensors)
inline constexpr uint8_t kQueryStatistic = 17;          // statistics block (reply kCmdStatistic)
inline constexpr uint8_t kQueryCommitMap = 19;          // make the map edits take effect (ack)
inline constexpr uint8_t kQueryResetMap = 20;           // reset the map inside the controller (ack)
inline constexpr uint8_t kQueryMainCorr = 22;           // main-correction block (reply kCmdMainCorr)
inline constexpr uint8_t kQueryServiceMask = 23;        // service mask in the parameter (ack)
inline constexpr uint8_t kQueryExtended = 34;           // extended block (reply kCmdExtended)
inline constexpr uint8_t kQuerySample = 36;             // live sample from version 0x200 (reply kCmdSample)
inline constexpr uint8_t kQueryFinishProgramming = 96;  // leave programming (reply kCmdQuery, byte 0 ack)
inline constexpr uint8_t kQueryIdentify = 0xCC;         // identification (ack, family, diagnostics word)

// ---- firmware versions ------------------------------------------------------------------------
inline constexpr int32_t kExtendedVersion = 0x200;  // first with the extended block and the long sample request

// ---- replies and identification ---------------------------------------------------------------
inline constexpr uint8_t kQueryLength = 6;        // payload length of every query request
inline constexpr uint8_t kAck = 4;                // byte 0 of a kCmdQuery reply that acknowledges
inline constexpr uint8_t kDeviceFamily = 24;      // byte 1 of the identification answer of our controllers
inline constexpr uint16_t kDiagnosticsWord = 85;  // identification bytes 2..3 of a controller with live samples

// ---- words of the payloads that are no settings block ---------------------------------------
// (16 bits, high byte first on the line; the frame layer turns them.)
inline constexpr size_t kQueryParameterAt = 2;     // a query's parameter; the identification's diagnostics word
inline constexpr size_t kQuerySecondWordAt = 4;    // the word after it (0 in every query sent)
inline constexpr size_t kChunkAddressAt = 0;       // a memory chunk's address (kCmdMemory both ways)
inline constexpr size_t kSampleEnginePeriodAt = 16;  // a live sample's engine period
inline constexpr size_t kSampleReadingsAt = 18;    // its first reading: a petrol time, then an LPG difference
inline constexpr size_t kSampleReadingSize = 4;    // bytes of one reading
inline constexpr size_t kSampleReadingCount = 16;

// ---- flag bits of the settings blocks ---------------------------------------------------------
inline constexpr uint8_t kAdvancedFlagInspection = 0x01;   // extended m_advancedFlags: inspection reminder on
inline constexpr uint8_t kAdvancedFlagMinRpm = 0x02;       // extended m_advancedFlags: minimum gas speed set
inline constexpr uint8_t kAdvancedFlagCng = 0x08;          // extended m_advancedFlags: the installation runs on CNG
inline constexpr uint8_t kAdvancedFlagAbsoluteMap = 0x10;  // extended m_advancedFlags: absolute MAP sensor
inline constexpr uint8_t kMountFlagPresent = 0x01;         // extended m_mountFlags: installation data present
inline constexpr uint8_t kBaseFlagMaxRpm = 0x02;           // base m_flags: maximum-speed limit below 8000 rpm
inline constexpr uint8_t kBaseFlagBuzzer = 0x08;           // base m_flags: extended buzzer
inline constexpr uint8_t kAdvFlagWarming = 0x01;           // advanced m_flags: injector warming
inline constexpr uint8_t kAdvFlagCutOff = 0x04;            // advanced m_flags: cut-off on petrol
inline constexpr uint8_t kAdvFlagContinuous = 0x08;        // advanced m_flags: continuous injection
inline constexpr uint8_t kEngineSignal12V = 0x01;          // advanced m_engineSignalBehavior: 12 V petrol injectors

}  // namespace proto
