/*
 * Packs a drive's timed samples into a compressed chunk and reads such a chunk back, checking
 * every length and count along the way. Encoding turns each value into a whole number at the
 * precision the recording line's format prints. That precision is parsed once from the format and
 * cached. Times go first, then each column, each as zig-zag varint differences. The result goes
 * through zlib behind an eight-byte header. Decoding reverses these steps, and slot maps a column
 * number to the record field that both directions use. driveEngineRan applies the same
 * quantisation to decide whether any rpm would print as non-zero.
 */
#include "workshop/drivechunk.h"

#include <zlib.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "link/diagfile.h"

namespace {

constexpr char kMagic[4] = {'Q', 'D', 'C', 1};
// Four magic bytes followed by four bytes of packed length, so the header is eight bytes.
constexpr size_t kHeaderSize = sizeof kMagic + 4;
// More than a chunk of hours holds; a larger length is a damaged header.
constexpr uint32_t kMaxPacked = 64u << 20;
constexpr int kColumns = SDiagRecord::kValueCount;

// The decimals the recording line prints for each of its values, read from
// its format, so that the two never disagree.
std::array<int, kColumns> lineDecimals() {
    std::array<int, kColumns> decimals{};
    int column = 0;
    // Each '%' counts as one column. Flags and width digits are skipped, then an optional
    // precision is read. The scan stops at the end of the format or once kColumns conversions are
    // found.
    for (const char* p = CDiagFile::kLineFormat; *p && column < kColumns; ++p) {
        if (*p != '%')
            continue;
        ++p;
        while (*p && (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || (*p >= '0' && *p <= '9')))
            ++p;
        // Without a '.', printf's default precision for floating conversions is 6. A '.' with no
        // digits after it gives 0.
        int precision = 6;
        if (*p == '.') {
            precision = 0;
            for (++p; *p >= '0' && *p <= '9'; ++p)
                precision = precision * 10 + (*p - '0');
        }
        // An integer conversion prints no decimals whatever precision it carries: "%.2f" gives 2
        // and "%5d" gives 0.
        decimals[static_cast<size_t>(column++)] = *p == 'd' ? 0 : precision;
    }
    return decimals;
}

const std::array<int, kColumns>& decimalsOf() {
    // A function-local static is initialised once, and since C++11 that is done without a race.
    // Every encode and decode shares the one parsed table.
    static const std::array<int, kColumns> decimals = lineDecimals();
    return decimals;
}

// The value of column c (the recording line's order: the fuel state, rpm,
// petrol and gas time of each cylinder, the pressures, temperatures, lambdas).
double* slot(SDiagRecord& r, int c) {
    // Column 0 is the integer fuelState, which the callers handle themselves, so slot is used only
    // for columns from 1 up.
    if (c == 1)
        return &r.rpm;
    if (c >= 2 && c < 2 + 2 * CDiag::kCylinders) {
        const int k = c - 2;
        // Cylinder columns alternate petrol then gas: column 2 is petrolMs[0], column 3 is
        // lpgMs[0] and column 5 is lpgMs[1].
        return k % 2 == 0 ? &r.petrolMs[k / 2] : &r.lpgMs[k / 2];
    }
    // The six remaining values follow the cylinder pairs in this order. Index 0 is column 2 + 2 *
    // kCylinders.
    double* rest[] = {&r.gasPressureKpa, &r.manifoldKpa, &r.gasTemprC, &r.engineTemprC, &r.lambda1V, &r.lambda2V};
    return rest[c - 2 - 2 * CDiag::kCylinders];
}

// Divisors for 0 to 6 decimals. The decoder clamps the decimals to 6 before indexing.
const double kTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000};

// The value as the line prints it, as a whole number of its last digit.
int64_t quantum(double value, int decimals) {
    // NaN and infinities are stored as 0 and read back as 0.
    if (!std::isfinite(value))
        return 0;
    char text[64];
    // Fixed formatting rounds the way the line prints. 3.14159 at 2 decimals gives "3.14" and then
    // 314. -0.004 gives "-0.00", which becomes 0.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return 0;
    int64_t q = 0;
    bool negative = false;
    // The digits are read in order and the decimal point is skipped, so the text is the value
    // times ten to the decimals.
    for (const char* p = text; p != end; ++p) {
        if (*p == '-')
            negative = true;
        else if (*p >= '0' && *p <= '9')
            q = q * 10 + (*p - '0');
    }
    return negative ? -q : q;
}

void putVarint(std::string& out, int64_t value) {
    // Zig-zag: small differences of either sign take one byte.
    uint64_t z = (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63);
    // Seven bits go in each byte, lowest first, and the high bit marks that more bytes follow. A
    // difference of 300 zig-zags to 600 and is written as 0xD8 0x04.
    while (z >= 0x80) {
        out.push_back(static_cast<char>((z & 0x7f) | 0x80));
        z >>= 7;
    }
    out.push_back(static_cast<char>(z));
}

bool getVarint(const std::string& in, size_t& at, int64_t& value) {
    uint64_t z = 0;
    // At most ten bytes are read (shifts 0 to 63). Input that ends early, or a longer run of
    // continuation bytes, fails. `at` stays past whatever was consumed.
    for (int shift = 0; shift < 64; shift += 7) {
        if (at >= in.size())
            return false;
        const auto b = static_cast<unsigned char>(in[at++]);
        z |= static_cast<uint64_t>(b & 0x7f) << shift;
        if (!(b & 0x80)) {
            // Undoes zig-zag: 3 gives 1 ^ -1, which is -2, and 4 gives 2.
            value = static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1);
            return true;
        }
    }
    return false;
}

}  // namespace

// rpm is compared after quantising, so a reading that prints as zero at the line's decimals counts
// as a stopped engine.
bool driveEngineRan(const TDrive& samples) {
    for (const STimedRecord& s : samples)
        if (quantum(s.record.rpm, decimalsOf()[1]) != 0)
            return true;
    return false;
}

std::string encodeDriveChunk(const TDrive& samples) {
    const auto& decimals = decimalsOf();
    std::string packed;
    // Roughly one byte per time and per column for each sample, plus room for the count.
    packed.reserve(samples.size() * (kColumns + 2) + 8);
    // The count comes first so the decoder can size the samples and check that count against the
    // packed length.
    putVarint(packed, static_cast<int64_t>(samples.size()));
    int64_t previous = 0;
    for (const STimedRecord& s : samples) {
        // The first difference is taken from 0, so it holds the first sample's absolute ms.
        putVarint(packed, s.ms - previous);
        previous = s.ms;
    }
    for (int c = 0; c < kColumns; ++c) {
        // Each column's differences restart from 0, just as the decoder's sums do.
        previous = 0;
        for (const STimedRecord& s : samples) {
            const int64_t q = c == 0 ? s.record.fuelState
                                     : quantum(*slot(const_cast<SDiagRecord&>(s.record), c), decimals[size_t(c)]);
            putVarint(packed, q - previous);
            previous = q;
        }
    }
    // compressBound is zlib's worst case for this input, so compress2 has room. It then sets room
    // to the bytes it actually wrote.
    uLongf room = compressBound(static_cast<uLong>(packed.size()));
    std::string blob(kHeaderSize + room, '\0');
    std::memcpy(blob.data(), kMagic, sizeof kMagic);
    const auto length = static_cast<uint32_t>(packed.size());
    // The packed length is written little-endian so the decoder can allocate its output exactly.
    for (int i = 0; i < 4; ++i)
        blob[sizeof kMagic + size_t(i)] = static_cast<char>((length >> (8 * i)) & 0xff);
    if (compress2(reinterpret_cast<Bytef*>(blob.data() + kHeaderSize), &room,
                  reinterpret_cast<const Bytef*>(packed.data()), static_cast<uLong>(packed.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    blob.resize(kHeaderSize + room);
    return blob;
}

bool decodeDriveChunk(const std::string& blob, TDrive& out) {
    // A chunk must carry at least one byte of stream after the header and must start with the same
    // magic bytes.
    if (blob.size() <= kHeaderSize || std::memcmp(blob.data(), kMagic, sizeof kMagic) != 0)
        return false;
    uint32_t length = 0;
    for (int i = 0; i < 4; ++i)
        length |= uint32_t(static_cast<unsigned char>(blob[sizeof kMagic + size_t(i)])) << (8 * i);
    // The encoder never writes zero, because the count alone takes a byte.
    if (length == 0 || length > kMaxPacked)
        return false;
    std::string packed(length, '\0');
    uLongf got = length;
    // uncompress2 sets `used` to the source bytes it consumed and `got` to the bytes it produced.
    // Both must match exactly.
    uLong used = static_cast<uLong>(blob.size() - kHeaderSize);
    // The stream whole, and nothing after it.
    if (uncompress2(reinterpret_cast<Bytef*>(packed.data()), &got, reinterpret_cast<const Bytef*>(blob.data() + kHeaderSize),
                    &used) != Z_OK ||
        got != length || used != blob.size() - kHeaderSize)
        return false;
    size_t at = 0;
    int64_t count = 0;
    // Every sample takes at least one byte in each column.
    if (!getVarint(packed, at, count) || count < 0 || count > int64_t(length) / (kColumns + 1))
        return false;
    // Each sample needs at least one byte for its time and one for each column. With a length of
    // 250 and 24 columns the count can be at most 10, so this allocation is bounded by the packed
    // data.
    TDrive samples(static_cast<size_t>(count));
    int64_t value = 0, delta = 0;
    for (STimedRecord& s : samples) {
        if (!getVarint(packed, at, delta))
            return false;
        // Times are rebuilt as running sums of the stored differences.
        value += delta;
        s.ms = value;
    }
    const auto& decimals = decimalsOf();
    for (int c = 0; c < kColumns; ++c) {
        // Each column's sum restarts from 0, mirroring the encoder.
        value = 0;
        for (STimedRecord& s : samples) {
            if (!getVarint(packed, at, delta))
                return false;
            value += delta;
            if (c == 0) {
                // fuelState must lie in 0 to 255; any other value marks the chunk as damaged.
                if (value < 0 || value > 255)
                    return false;
                s.record.fuelState = static_cast<int>(value);
            } else {
                *slot(s.record, c) = static_cast<double>(value) / kTens[std::min<size_t>(size_t(decimals[size_t(c)]), 6)];
            }
        }
    }
    // Bytes left over after the last column mean the data does not match its count.
    if (at != packed.size())
        return false;
    // Samples are appended only after every check has passed, so `out` is untouched whenever false
    // is returned.
    out.insert(out.end(), samples.begin(), samples.end());
    return true;
}
