#pragma once
// Firmware image file (.img). Every stored byte is rotated left by two bits. After
// unscrambling: a 40-byte header, then L payload bytes, which are the controller's
// image with 60 filler bytes inserted at image offset 8320.
//
//   0  u32 LE  payload length L
//   4  u16 LE  image version
//   6  u16 LE  format mark (257)
//   8  10      free text
//  18  1       zero
//  19  19      device family name, zero-terminated
//  38  u16 LE  check value
//  40  L       payload
//
// The reader never trusts L: it reads at most the buffer's capacity and refuses
// a file that announces more than it holds.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What a read found in the header; filled as soon as 40 header bytes were there,
// even when the file is refused afterwards (so a file can be described).
struct SFirmwareHeader {
    uint32_t payloadLength = 0;
    uint16_t version = 0;
    uint16_t formatMark = 0;
    std::string freeText;
    std::string familyName;
    uint16_t storedCheck = 0;
    uint16_t computedCheck = 0;  // only meaningful once the payload was read
};

class CFirmwareFile {
public:
    static constexpr uint32_t kCapacity = 0x16000;  // 90 112 bytes: largest payload read
    static constexpr size_t kHeaderSize = 40;
    static constexpr uint32_t kMinPayload = 8381;
    static constexpr uint32_t kFillerOffset = 8320;  // image offset of the filler
    static constexpr uint32_t kFillerSize = 60;
    static constexpr uint32_t kPageSize = 128;
    static constexpr uint16_t kFormatMark = 257;
    static constexpr size_t kFreeTextSize = 10;
    static constexpr size_t kFamilyNameMax = 18;  // characters, without the terminator
    // Image sizes the format can carry.
    static constexpr uint32_t kMinImageSize = kMinPayload - kFillerSize;  // 8321
    static constexpr uint32_t kMaxImageSize = kCapacity - kFillerSize;    // 90 052

    enum class EStatus {
        Empty,          // nothing read yet
        Ok,
        CannotOpen,     // missing, unreadable or not a regular file
        ShortHeader,    // fewer than 40 bytes
        TooLong,        // announced payload longer than the capacity
        ShortPayload,   // fewer payload bytes than announced
        TooShort,       // payload below the minimum
        BadCheckValue,
    };

    CFirmwareFile();

    // Reads and checks a file; on success the image is held here and version,
    // family name and format mark are returned. On failure the object is empty
    // and the three outputs are left as they were.
    bool read(const std::string& path, uint16_t& version, std::string& familyName,
              uint16_t& formatMark);
    // The same from the bytes of a file.
    bool read(std::span<const uint8_t> file, uint16_t& version, std::string& familyName,
              uint16_t& formatMark);

    // The image, zero-padded to kCapacity bytes so that a whole last page can
    // always be taken from it (empty when not valid).
    const uint8_t* getData() const { return m_valid ? m_data.data() : nullptr; }
    uint32_t getPages() const { return m_pages; }
    uint32_t getSize() const { return m_size; }
    bool isValid() const { return m_valid; }
    EStatus status() const { return m_status; }
    const SFirmwareHeader& header() const { return m_header; }

    // Builds the bytes of a valid .img file from a raw image. False, with a
    // message in `error` (Polish, a translation key), when the image size, the
    // family name or the free text do not fit the format.
    static bool makeImageFile(std::span<const uint8_t> image, uint16_t version,
                              std::string_view familyName, std::vector<uint8_t>& out,
                              uint16_t formatMark = kFormatMark, std::string_view freeText = {},
                              std::string* error = nullptr);
    // makeImageFile, written atomically (temporary file beside it, then rename).
    static bool write(const std::string& path, std::span<const uint8_t> image, uint16_t version,
                      std::string_view familyName, uint16_t formatMark = kFormatMark,
                      std::string_view freeText = {}, std::string* error = nullptr);

    // The byte scrambling of the file: stored = rotate left by 2.
    static constexpr uint8_t scrambleByte(uint8_t b) {
        return static_cast<uint8_t>((b << 2) | (b >> 6));
    }
    static constexpr uint8_t unscrambleByte(uint8_t b) {
        return static_cast<uint8_t>((b >> 2) | (b << 6));
    }
    // Check value of an unscrambled header and payload: (sum of the first
    // (L mod 65536) payload bytes + 1) + (sum of the header with bytes 38..39 taken
    // as zero + 1), 16-bit. `payload` must hold at least L mod 65536 bytes.
    static uint16_t checkValue(std::span<const uint8_t, kHeaderSize> header,
                               std::span<const uint8_t> payload);

private:
    void clear();
    bool fail(EStatus status);

    std::vector<uint8_t> m_data;  // the unscrambled image
    uint32_t m_size = 0;
    uint32_t m_pages = 0;
    bool m_valid = false;
    EStatus m_status = EStatus::Empty;
    SFirmwareHeader m_header;
};

// Text of a read status (Polish, a translation key), for describing a file.
const char* firmwareStatusText(CFirmwareFile::EStatus status);
