/*
 * Reads and writes scrambled firmware image files. read() unscrambles the 40-byte header into
 * m_header, bounds the announced payload length by kCapacity and by the bytes present, verifies
 * the 16-bit check value, then removes the 60 filler bytes to leave the controller's image in a
 * zero-padded buffer. The path overload opens only a regular file, reads at most header plus
 * capacity and passes those bytes to the span overload. makeImageFile() builds the same layout in
 * reverse: it inserts the filler, computes the check value and scrambles, and write() stores the
 * result. Every refusal goes through fail(), which empties the object but keeps the parsed header
 * and records a status for firmwareStatusText().
 */
#include "data/firmwarefile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/bytes.h"
#include "lang/messages.h"
#include "platform/regularfile.h"

namespace {

// Byte offsets within the unscrambled header; the family field spans bytes 19..37, so the check
// value sits at 19 + 19 = 38.
constexpr size_t kOffLength = 0;
constexpr size_t kOffVersion = 4;
constexpr size_t kOffMark = 6;
constexpr size_t kOffFreeText = 8;
constexpr size_t kOffFamily = 19;
constexpr size_t kFamilyField = 19;
constexpr size_t kOffCheck = 38;

// Zero-terminated text inside a fixed field; a field without a terminator ends
// with the field.
std::string fieldText(const uint8_t* p, size_t field) {
    // Stops at the first zero or after `field` bytes, so a family name filling all 19 bytes yields
    // 19 characters without touching the check value.
    size_t n = 0;
    while (n < field && p[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(p), n);
}

// Reads up to `want` bytes; false on a read error.
bool readUpTo(int fd, uint8_t* out, size_t want, size_t& got) {
    // The loop is needed because read() may return fewer bytes than asked. An interrupted call
    // (EINTR) is retried. A return of 0 means end of file and ends the loop with got below want,
    // which is not an error here.
    got = 0;
    while (got < want) {
        ssize_t n = ::read(fd, out + got, want - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    return true;
}

// A null `error` means the caller wants no message, and the text is dropped.
void setError(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
}

}  // namespace

CFirmwareFile::CFirmwareFile() = default;

// Resets everything except m_status. shrink_to_fit asks to release the buffer rather than only
// empty it.
void CFirmwareFile::clear() {
    m_data.clear();
    m_data.shrink_to_fit();
    m_size = 0;
    m_pages = 0;
    m_valid = false;
    m_header = SFirmwareHeader{};
}

// Always returns false, so a refusal reads as `return fail(...)`. The header is saved around
// clear() because clear() resets it.
bool CFirmwareFile::fail(EStatus status) {
    // Keep what the header said (useful to describe the file), drop the rest.
    SFirmwareHeader header = m_header;
    clear();
    m_header = std::move(header);
    m_status = status;
    return false;
}

uint16_t CFirmwareFile::checkValue(std::span<const uint8_t, kHeaderSize> header,
                                   std::span<const uint8_t> payload) {
    // Only the low 16 bits of the length bound the summed part of the payload.
    size_t counted = getLe32(header, kOffLength) & 0xFFFFu;
    // With L = 70 000 the count is 70 000 & 0xFFFF = 4 464, so later payload bytes do not affect
    // the check. Clamping to payload.size() keeps the loop inside the span.
    if (counted > payload.size())
        counted = payload.size();
    // Both sums start at 1 and wrap at 16 bits through the casts. Bytes 38 and 39 are skipped so
    // the stored value never feeds itself, which lets makeImageFile compute it while that field is
    // still zero.
    uint16_t payloadSum = 1;
    for (size_t i = 0; i < counted; ++i)
        payloadSum = static_cast<uint16_t>(payloadSum + payload[i]);
    uint16_t headerSum = 1;
    for (size_t i = 0; i < kHeaderSize; ++i)
        if (i != kOffCheck && i != kOffCheck + 1)
            headerSum = static_cast<uint16_t>(headerSum + header[i]);
    return static_cast<uint16_t>(payloadSum + headerSum);
}

bool CFirmwareFile::read(std::span<const uint8_t> file, uint16_t& version,
                         std::string& familyName, uint16_t& formatMark) {
    // Cleared first, so any early return leaves no image from an earlier read.
    clear();
    if (file.size() < kHeaderSize)
        return fail(EStatus::ShortHeader);

    uint8_t head[kHeaderSize];
    for (size_t i = 0; i < kHeaderSize; ++i)
        head[i] = unscrambleByte(file[i]);
    m_header.payloadLength = getLe32(head, kOffLength);
    m_header.version = getLe16(head, kOffVersion);
    m_header.formatMark = getLe16(head, kOffMark);
    m_header.freeText = fieldText(head + kOffFreeText, kFreeTextSize);
    m_header.familyName = fieldText(head + kOffFamily, kFamilyField);
    m_header.storedCheck = getLe16(head, kOffCheck);

    // want is min(L, capacity) and got is min(bytes after the header, want). Example: L = 9 000
    // with 8 500 bytes after the header gives got = 8 500 < L, so the result is ShortPayload;
    // bytes beyond L are ignored. TooLong is tested first, so an oversized L is reported as
    // TooLong even when the file is also short.
    const uint32_t length = m_header.payloadLength;
    const size_t available = file.size() - kHeaderSize;
    const size_t want = length < kCapacity ? length : kCapacity;
    const size_t got = available < want ? available : want;
    if (length > kCapacity)
        return fail(EStatus::TooLong);
    if (got < length)
        return fail(EStatus::ShortPayload);
    // kMinPayload (8 381) is one more than kFillerOffset + kFillerSize, so the filler removal
    // below always finds the whole filler plus at least one image byte after it.
    if (got < kMinPayload)
        return fail(EStatus::TooShort);

    // Unscramble the payload into a full-capacity buffer; the tail stays zero.
    std::vector<uint8_t> payload(kCapacity, 0);
    for (size_t i = 0; i < got; ++i)
        payload[i] = unscrambleByte(file[kHeaderSize + i]);

    // got equals L at this point, so the span meets checkValue's requirement of at least L mod 65
    // 536 bytes.
    m_header.computedCheck =
        checkValue(std::span<const uint8_t, kHeaderSize>(head, kHeaderSize),
                   std::span<const uint8_t>(payload.data(), got));
    if (m_header.computedCheck != m_header.storedCheck)
        return fail(EStatus::BadCheckValue);

    // Drop the filler: payload 8380.. moves down to image offset 8320; the bytes
    // freed at the end are cleared so nothing of the payload lingers past the image.
    const size_t image = got - kFillerSize;
    // With got = 8 381 the move is a single byte and image = 8 321. memmove is used because the
    // source and destination ranges overlap.
    std::memmove(payload.data() + kFillerOffset, payload.data() + kFillerOffset + kFillerSize,
                 got - kFillerOffset - kFillerSize);
    std::memset(payload.data() + image, 0, kFillerSize);

    m_data = std::move(payload);
    m_size = static_cast<uint32_t>(image);
    // Pages round up: 8 321 bytes give (8 321 + 127) / 128 = 66 pages, the last one holding one
    // image byte followed by zero padding.
    m_pages = (m_size + kPageSize - 1) / kPageSize;
    m_valid = true;
    m_status = EStatus::Ok;
    // The outputs are assigned only here, after every check has passed, so a refused file leaves
    // the caller's values unchanged.
    version = m_header.version;
    familyName = m_header.familyName;
    formatMark = m_header.formatMark;
    return true;
}

bool CFirmwareFile::read(const std::string& path, uint16_t& version, std::string& familyName,
                         uint16_t& formatMark) {
    clear();
    // Non-blocking open so that a FIFO or device named by mistake cannot hang us;
    // only regular files are read.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return fail(EStatus::CannotOpen);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(EStatus::CannotOpen);
    }
    // Nothing past header + capacity can matter: a longer announcement is refused.
    std::vector<uint8_t> bytes(kHeaderSize + kCapacity);
    size_t got = 0;
    // A file longer than the buffer is cut here. The span overload still sees header plus capacity
    // bytes, and an L above capacity is refused as TooLong.
    bool ok = readUpTo(fd, bytes.data(), bytes.size(), got);
    ::close(fd);
    // A read error is reported with the same status as a missing file.
    if (!ok)
        return fail(EStatus::CannotOpen);
    // Shrinking to got makes the span's size the real byte count, so a short file yields
    // ShortHeader or ShortPayload.
    bytes.resize(got);
    return read(std::span<const uint8_t>(bytes), version, familyName, formatMark);
}

bool CFirmwareFile::makeImageFile(std::span<const uint8_t> image, uint16_t version,
                                  std::string_view familyName, std::vector<uint8_t>& out,
                                  uint16_t formatMark, std::string_view freeText,
                                  std::string* error) {
    // The bounds are the payload bounds minus the filler (8 321 .. 90 052), so the built payload
    // always reads back within kMinPayload .. kCapacity.
    if (image.size() < kMinImageSize || image.size() > kMaxImageSize) {
        setError(error, "Nieprawidłowy rozmiar obrazu firmware");
        return false;
    }
    // An embedded zero would cut the name short when read back. The 18-character limit leaves byte
    // 37 zero as the terminator before the check value.
    if (familyName.size() > kFamilyNameMax || familyName.find('\0') != std::string_view::npos) {
        setError(error, "Nieprawidłowa nazwa rodziny urządzeń");
        return false;
    }
    // Up to 10 characters fill bytes 8..17; byte 18 is never written and stays zero.
    if (freeText.size() > kFreeTextSize || freeText.find('\0') != std::string_view::npos) {
        setError(error, "Nieprawidłowy opis pliku firmware");
        return false;
    }

    // Example: a 10 000-byte image gives L = 10 060 and a 10 100-byte file.
    const uint32_t length = static_cast<uint32_t>(image.size() + kFillerSize);
    // Zero-initialised, so unused header bytes, the filler and the check field all start at zero.
    std::vector<uint8_t> plain(kHeaderSize + length, 0);
    const std::span<uint8_t, kHeaderSize> head(plain.data(), kHeaderSize);
    putLe32(head, kOffLength, length);
    putLe16(head, kOffVersion, version);
    putLe16(head, kOffMark, formatMark);
    // An empty view may carry a null pointer, which memcpy must not see.
    std::copy(freeText.begin(), freeText.end(), head.begin() + kOffFreeText);
    std::copy(familyName.begin(), familyName.end(), head.begin() + kOffFamily);

    uint8_t* payload = plain.data() + kHeaderSize;
    // Image bytes 0..8 319 are copied first; the rest follows after the 60-byte gap, so image byte
    // 8 320 lands at payload offset 8 380.
    std::memcpy(payload, image.data(), kFillerOffset);
    // The filler stays zero.
    std::memcpy(payload + kFillerOffset + kFillerSize, image.data() + kFillerOffset,
                image.size() - kFillerOffset);

    // Computed over the plain header and payload while bytes 38..39 are still zero, matching the
    // order in which read() verifies them.
    putLe16(head, kOffCheck, checkValue(head, std::span<const uint8_t>(payload, length)));

    // `out` is only touched here, after every argument has been accepted.
    out.resize(plain.size());
    for (size_t i = 0; i < plain.size(); ++i)
        out[i] = scrambleByte(plain[i]);
    return true;
}

bool CFirmwareFile::write(const std::string& path, std::span<const uint8_t> image,
                          uint16_t version, std::string_view familyName, uint16_t formatMark,
                          std::string_view freeText, std::string* error) {
    std::vector<uint8_t> bytes;
    if (!makeImageFile(image, version, familyName, bytes, formatMark, freeText, error))
        return false;

    // Through a symbolic link to its target; never over a device, FIFO or directory.
    const SFileResult written =
        writeOutputFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                        EFileAccess::Shared);
    // The message combines the path with the file layer's own description of the failure.
    if (!written.ok()) {
        setError(error, std::string("Nie można zapisać pliku: ") + path + " (" + fileResultText(written) + ")");
        return false;
    }
    return true;
}

// Each status maps to its message constant; the final empty string covers values outside the
// enumeration.
const char* firmwareStatusText(CFirmwareFile::EStatus status) {
    switch (status) {
    case CFirmwareFile::EStatus::Empty:
        return msg::kFwStatusEmpty.data();
    case CFirmwareFile::EStatus::Ok:
        return msg::kFwStatusOk.data();
    case CFirmwareFile::EStatus::CannotOpen:
        return msg::kFwStatusCannotOpen.data();
    case CFirmwareFile::EStatus::ShortHeader:
        return msg::kFwStatusShortHeader.data();
    case CFirmwareFile::EStatus::TooLong:
        return msg::kFwStatusTooLong.data();
    case CFirmwareFile::EStatus::ShortPayload:
        return msg::kFwStatusShortPayload.data();
    case CFirmwareFile::EStatus::TooShort:
        return msg::kFwStatusTooShort.data();
    case CFirmwareFile::EStatus::BadCheckValue:
        return msg::kFwStatusBadCheck.data();
    }
    return "";
}
