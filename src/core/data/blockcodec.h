#pragma once
// The controller's settings blocks <-> CLPGSettings. Pure functions: no I/O, no
// state; the command layer fetches and sends the payloads.
//
// Byte order. Multi-byte fields travel high byte first on the wire, and the
// frame layer turns them before a reply reaches us and after a request leaves
// us (link/frame.h). The words it turns are the fields of 2 or 4 bytes that the
// parameter rows place in the block, so every payload here holds its
// multi-byte fields low byte first. A row marked lowByteFirst travels so on
// the line (the installation date of the extended block). The computer stamp
// of the base block is a byte string, most significant byte first.
// The map image is controller memory moved in 32-byte chunks whose data bytes
// are never turned: its check value stays big-endian as stored.
//
// Where each field lies and by which raw rule it travels is the field's row
// of the parameter table (parammeta.h); the functions here name the block.
//
// Decoders change only the fields of their own block. Encoders write every byte
// of the block, including the bytes the controller is sent as zero.

#include <cstddef>
#include <cstdint>

#include "data/lpgsettings.h"

inline constexpr size_t kDevInfoBlockSize = 30;
inline constexpr size_t kStatisticBlockSize = 10;
inline constexpr size_t kBaseBlockSize = 28;
inline constexpr size_t kAdvBlockSize = 21;
inline constexpr size_t kMainCorrBlockSize = 16;
inline constexpr size_t kSetupTimesBlockSize = 41;
inline constexpr size_t kSetupTimesRequestSize = 42;  // one trailing zero byte
inline constexpr size_t kSensorsBlockSize = 28;
inline constexpr size_t kExtendedBlockSize = 30;
inline constexpr size_t kMapImageSize = 288;
inline constexpr size_t kMapImageCheckedBytes = 286;  // map and flags
inline constexpr uint16_t kMapImageAddress = 320;

// Device information (read with readVersion). The encoder writes what a
// controller reports (used by the simulated controller and the tests).
void decodeDevInfo(const uint8_t* payload, CLPGSettings& rec);
void encodeDevInfo(const CLPGSettings& rec, uint8_t* payload);

// Statistics (read with readStatistic; the encoder serves the simulator).
void decodeStatistic(const uint8_t* payload, CLPGSettings& rec);
void encodeStatistic(const CLPGSettings& rec, uint8_t* payload);

// Base block. The temperature fields are raw sensor readings: reducerColumn is
// m_sensorsSetup.m_temprEngineSensor, gasColumn m_sensorsSetup.m_temprLPGSensor.
void decodeBase(const uint8_t* payload, CLPGSettings& rec, unsigned reducerColumn,
                unsigned gasColumn);
void encodeBase(const CLPGSettings& rec, uint8_t* payload, unsigned reducerColumn,
                unsigned gasColumn);

// Advanced block; reducerColumn as for the base block.
void decodeAdv(const uint8_t* payload, CLPGSettings& rec, unsigned reducerColumn);
void encodeAdv(const CLPGSettings& rec, uint8_t* payload, unsigned reducerColumn);

// Main correction: eight signed 16-bit coefficients.
void decodeMainCorr(const uint8_t* payload, CLPGSettings& rec);
void encodeMainCorr(const CLPGSettings& rec, uint8_t* payload);

// Setup times: the reply carries 41 bytes, the request 42 (the last one zero).
void decodeSetupTimes(const uint8_t* payload, CLPGSettings& rec);
void encodeSetupTimes(const CLPGSettings& rec, uint8_t* payload);

// Sensors block (byte 27 sent as zero).
void decodeSensors(const uint8_t* payload, CLPGSettings& rec);
void encodeSensors(const CLPGSettings& rec, uint8_t* payload);

// Extended block (firmware 0x200 and above). Bit 3 of m_advancedFlags is the CNG
// switch of the texts; the caller applies it after a read or write.
void decodeExtended(const uint8_t* payload, CLPGSettings& rec);
void encodeExtended(const CLPGSettings& rec, uint8_t* payload);

// Map image (288 bytes of controller memory at kMapImageAddress): the map row by
// row, the flags byte, and a big-endian check value over bytes 0..285.
uint16_t mapImageCheckValue(const uint8_t* image);
// False, with the record untouched, when the stored check value is wrong.
bool decodeMapImage(const uint8_t* image, CLPGSettings& rec);
// Writes the image with its check value and returns the check value.
uint16_t encodeMapImage(const CLPGSettings& rec, uint8_t* image);
