/*
 * Tests the firmware file format: a 40-byte header and a payload, with every stored byte rotated
 * left by two bits, read into an image 60 bytes shorter than the payload length L. SRawFile builds
 * files byte by byte, apart from the writer, so the reader's rules on length bounds, the 16-bit
 * check value and truncation are tested on their own. Its check value covers only the first L mod
 * 65536 payload bytes. The writer tests then round-trip makeImageFile and write through the
 * reader. The last tests cover paths that cannot be opened, which must fail without blocking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "data/firmwarefile.h"

namespace {

// A file built by hand, independently of the writer: header fields, plain payload,
// check value summed here, then every byte rotated left by 2.
struct SRawFile {
    // L, the payload length written little-endian to bytes 0 to 3. Tests set it apart from the
    // payload size to build truncated files or files whose L exceeds the bytes present.
    uint32_t length = 0;
    uint16_t version = 0x0123;
    // Written little-endian to bytes 6 and 7, after the version in bytes 4 and 5, and handed back
    // by the reader as its mark output.
    uint16_t mark = 257;
    // Copied from byte 19 onward and cut at 18 characters; the bytes it leaves unused stay zero.
    std::string family = "Q385";
    std::vector<uint8_t> payload;
    // Bytes counted into the check value; defaults to L mod 65536.
    long counted = -1;
    // When false, the stored check value is the check field as given, so a test can write a wrong
    // one.
    bool fixCheck = true;
    uint16_t check = 0;

    // Builds the file before rotation: the 40-byte header, with bytes 8 to 18 left zero, followed
    // by the payload.
    std::vector<uint8_t> plain() const {
        std::vector<uint8_t> out(40, 0);
        for (int i = 0; i < 4; ++i)
            out[i] = static_cast<uint8_t>(length >> (8 * i));
        out[4] = static_cast<uint8_t>(version);
        out[5] = static_cast<uint8_t>(version >> 8);
        out[6] = static_cast<uint8_t>(mark);
        out[7] = static_cast<uint8_t>(mark >> 8);
        for (size_t i = 0; i < family.size() && i < 18; ++i)
            out[19 + i] = static_cast<uint8_t>(family[i]);
        uint16_t c = check;
        if (fixCheck) {
            // For example, L = 70060 with counted left at -1 gives n = 70060 mod 65536 = 4524.
            long n = counted >= 0 ? counted : static_cast<long>(length % 65536);
            // The sum starts at 1, adds the counted payload bytes, adds 1 more, and then adds
            // header bytes 0 to 37, which is everything except the check field itself. The cast
            // keeps its low 16 bits.
            unsigned sum = 1;
            for (long i = 0; i < n; ++i)
                sum += payload[static_cast<size_t>(i)];
            sum += 1;
            for (int i = 0; i < 38; ++i)
                sum += out[i];
            c = static_cast<uint16_t>(sum);
        }
        out[38] = static_cast<uint8_t>(c);
        out[39] = static_cast<uint8_t>(c >> 8);
        out.insert(out.end(), payload.begin(), payload.end());
        return out;
    }
    std::vector<uint8_t> bytes() const {
        std::vector<uint8_t> p = plain();
        for (auto& b : p)
            b = static_cast<uint8_t>((b << 2) | (b >> 6));
        return p;
    }
};

// A linear congruential sequence that takes bits 16 to 23 of each state. The same seed always
// gives the same bytes, so failures repeat exactly and different seeds give different contents.
std::vector<uint8_t> pattern(size_t n, unsigned seed = 7) {
    std::vector<uint8_t> v(n);
    unsigned x = seed;
    for (auto& b : v) {
        x = x * 1103515245u + 12345u;
        b = static_cast<uint8_t>(x >> 16);
    }
    return v;
}

// Makes L equal to the payload size, so by default every promised byte is present and the check
// counts L mod 65536 of them.
SRawFile rawWithPayload(size_t payloadLength) {
    SRawFile f;
    f.length = static_cast<uint32_t>(payloadLength);
    f.payload = pattern(payloadLength);
    return f;
}

// The starting values are sentinels, so a test can tell a read that left its outputs alone from
// one that wrote them.
struct SReadResult {
    bool ok = false;
    uint16_t version = 0xFFFF;
    std::string family = "untouched";
    uint16_t mark = 0xFFFF;
};

// The reader takes the bytes as a span and returns version, family and mark through references
// into r.
SReadResult readBytes(CFirmwareFile& fw, const std::vector<uint8_t>& bytes) {
    SReadResult r;
    r.ok = fw.read(std::span<const uint8_t>(bytes), r.version, r.family, r.mark);
    return r;
}

class TempDir {
public:
    // mkdtemp replaces the XXXXXX in place to create a unique directory, which is why it gets the
    // string's writable buffer.
    TempDir() {
        std::string t = (std::filesystem::temp_directory_path() / "fwfileXXXXXX").string();
        char* p = ::mkdtemp(t.data());
        EXPECT_NE(p, nullptr);
        m_path = t;
    }
    // remove_all deletes the directory together with everything the test created in it, the FIFO
    // included.
    ~TempDir() { std::filesystem::remove_all(m_path); }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace

// Scrambling rotates left by two bits: 0x01 becomes 0x04, and 0xC0 becomes 0x03. Unscrambling
// rotates back, turning 0x81 into 0x60, and the loop shows the two are inverse for all 256 byte
// values.
TEST(FirmwareScramble, StoredBytesAreRotatedByTwoBits) {
    EXPECT_EQ(CFirmwareFile::scrambleByte(0x01), 0x04);
    EXPECT_EQ(CFirmwareFile::unscrambleByte(0x81), 0x60);
    EXPECT_EQ(CFirmwareFile::scrambleByte(0xC0), 0x03);
    for (unsigned b = 0; b < 256; ++b)
        EXPECT_EQ(CFirmwareFile::unscrambleByte(CFirmwareFile::scrambleByte(b)), b);

    // The same through a whole file: image byte 0 is 0x01 in the file as 0x04, and
    // a stored 0x81 at image byte 1 reads as 0x60.
    std::vector<uint8_t> image(9000, 0);
    image[0] = 0x01;
    image[1] = 0x60;
    std::vector<uint8_t> file;
    ASSERT_TRUE(CFirmwareFile::makeImageFile(image, 1, "Q385", file));
    // Index 40 is the first byte after the header, so the image starts right at the head of the
    // payload.
    EXPECT_EQ(file[40], 0x04);
    EXPECT_EQ(file[41], 0x81);
    CFirmwareFile fw;
    ASSERT_TRUE(readBytes(fw, file).ok);
    EXPECT_EQ(fw.getData()[0], 0x01);
    EXPECT_EQ(fw.getData()[1], 0x60);
}

// L = 8381 gives an image of 8381 − 60 = 8321 bytes. 65 pages hold only 8320 bytes, so 66 pages
// are needed.
TEST(FirmwareRead, SmallestPayloadGivesImageOf8321BytesIn66Pages) {
    SRawFile f = rawWithPayload(8381);
    f.version = 0x0207;
    f.mark = 257;
    f.family = "SEQ-4CYL";
    CFirmwareFile fw;
    SReadResult r = readBytes(fw, f.bytes());
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(fw.isValid());
    EXPECT_EQ(fw.status(), CFirmwareFile::EStatus::Ok);
    EXPECT_EQ(fw.getSize(), 8321u);
    EXPECT_EQ(fw.getPages(), 66u);
    EXPECT_EQ(r.version, 0x0207);
    EXPECT_EQ(r.family, "SEQ-4CYL");
    EXPECT_EQ(r.mark, 257);

    // Image = payload without bytes 8320..8379; nothing of the payload past the image.
    const uint8_t* img = fw.getData();
    for (size_t i = 0; i < 8320; ++i)
        ASSERT_EQ(img[i], f.payload[i]) << i;
    // The image's last byte comes from payload byte 8380, because payload bytes 8320 to 8379 are
    // left out.
    EXPECT_EQ(img[8320], f.payload[8380]);
    // The image buffer reaches kCapacity, and everything past the image is zero.
    for (size_t i = 8321; i < CFirmwareFile::kCapacity; ++i)
        ASSERT_EQ(img[i], 0) << i;
}

TEST(FirmwareRead, PayloadLengthBounds) {
    struct Case {
        uint32_t length;
        size_t present;
        bool ok;
        CFirmwareFile::EStatus status;
    };
    using S = CFirmwareFile::EStatus;
    const Case cases[] = {
        {8380, 8380, false, S::TooShort},
        {8381, 8381, true, S::Ok},
        {8381, 8380, false, S::ShortPayload},     // truncated file
        {9000, 9500, true, S::Ok},                // bytes after L are ignored
        {90112, 90112, true, S::Ok},
        {90113, 90113, false, S::TooLong},        // above the capacity, even if present
        {0xFFFFFFFFu, 100, false, S::TooLong},
        {0, 0, false, S::TooShort},
    };
    for (const Case& c : cases) {
        SRawFile f = rawWithPayload(c.present);
        f.length = c.length;
        // Keeps the hand-made check sum inside the payload vector. For L = 0xFFFFFFFF with 100
        // bytes present, L mod 65536 = 65535, which exceeds 100, so only 100 bytes are summed.
        if (c.present < c.length % 65536)
            f.counted = static_cast<long>(c.present);
        CFirmwareFile fw;
        SReadResult r = readBytes(fw, f.bytes());
        EXPECT_EQ(r.ok, c.ok) << c.length << "/" << c.present;
        EXPECT_EQ(fw.status(), c.status) << c.length << "/" << c.present;
        if (c.ok) {
            // For example, L = 9000 gives 8940 bytes and (8940 + 127) / 128 = 70 pages.
            EXPECT_EQ(fw.getSize(), c.length - 60);
            EXPECT_EQ(fw.getPages(), (c.length - 60 + 127) / 128);
        } else {
            EXPECT_FALSE(fw.isValid());
            EXPECT_EQ(fw.getData(), nullptr);
            EXPECT_EQ(fw.getSize(), 0u);
            EXPECT_EQ(fw.getPages(), 0u);
            EXPECT_EQ(r.family, "untouched");  // outputs only on success
            EXPECT_EQ(r.version, 0xFFFF);
        }
    }
}

TEST(FirmwareRead, CheckValueCoversOnlyLowSixteenBitsOfLength) {
    // A 70 000-byte image: L = 70 060, L mod 65 536 = 4 524.
    SRawFile f = rawWithPayload(70060);
    CFirmwareFile fw;
    ASSERT_TRUE(readBytes(fw, f.bytes()).ok);
    EXPECT_EQ(fw.getSize(), 70000u);
    EXPECT_EQ(fw.getPages(), 547u);
    EXPECT_EQ(fw.getData()[69999], f.payload[70059]);

    // Summing the whole payload is wrong.
    SRawFile whole = f;
    whole.counted = 70060;
    // The two check fields must differ, or the refusal below would prove nothing about which bytes
    // are summed.
    ASSERT_NE(whole.plain()[38] | (whole.plain()[39] << 8), f.plain()[38] | (f.plain()[39] << 8));
    EXPECT_FALSE(readBytes(fw, whole.bytes()).ok);
    EXPECT_EQ(fw.status(), CFirmwareFile::EStatus::BadCheckValue);

    // A changed byte past the first 4 524 does not matter; one inside does.
    for (size_t pos : {size_t(4524), size_t(8330), size_t(65536), size_t(70059)}) {
        std::vector<uint8_t> b = f.bytes();
        // 40 + pos skips the header. Each position here is at or past 4524, outside the summed
        // bytes, so the read still succeeds.
        b[40 + pos] ^= 0x5A;
        EXPECT_TRUE(readBytes(fw, b).ok) << pos;
    }
    std::vector<uint8_t> b = f.bytes();
    // Byte 4523 is the last summed byte, so changing it is caught by the check value.
    b[40 + 4523] ^= 0x5A;
    EXPECT_FALSE(readBytes(fw, b).ok);
    EXPECT_EQ(fw.status(), CFirmwareFile::EStatus::BadCheckValue);
}

TEST(FirmwareRead, FlippedByteInHeaderOrCheckedPayloadIsRefused) {
    std::vector<uint8_t> image = pattern(10000, 3);
    std::vector<uint8_t> good;
    ASSERT_TRUE(CFirmwareFile::makeImageFile(image, 0x0301, "Q385-8", good));
    ASSERT_EQ(good.size(), 40u + 10060u);
    {
        CFirmwareFile fw;
        ASSERT_TRUE(readBytes(fw, good).ok);
    }
    std::vector<size_t> positions;
    for (size_t i = 0; i < 40; ++i)
        positions.push_back(i);
    // Here L = 10060, which is below 65536, so every payload byte is summed. That includes bytes
    // 8320 to 8379, which never reach the image but are still caught.
    for (size_t p : {0, 1, 4000, 8319, 8320, 8350, 8379, 8380, 9999, 10059})
        positions.push_back(40 + p);
    for (size_t pos : positions) {
        // Because stored bytes are rotated, flipping the low bit, the high bit or all bits each
        // changes a different set of bits in the plain byte.
        for (uint8_t flip : {uint8_t(0x01), uint8_t(0x80), uint8_t(0xFF)}) {
            std::vector<uint8_t> bad = good;
            bad[pos] ^= flip;
            CFirmwareFile fw;
            SReadResult r = readBytes(fw, bad);
            EXPECT_FALSE(r.ok) << "position " << pos << " flip " << int(flip);
            EXPECT_FALSE(fw.isValid());
        }
    }
}

TEST(FirmwareRead, TruncatedFilesAreRefusedWithoutReadingPastThem) {
    std::vector<uint8_t> good;
    ASSERT_TRUE(CFirmwareFile::makeImageFile(pattern(8400), 5, "Q385", good));
    // Every cut inside the header, and a few inside the payload. Each copy is sized
    // exactly, so the address sanitizer sees a read past its end.
    std::vector<size_t> cuts;
    for (size_t n = 0; n <= 41; ++n)
        cuts.push_back(n);
    for (size_t n : {size_t(8000), size_t(8420), good.size() - 1})
        cuts.push_back(n);
    for (size_t n : cuts) {
        // The copy is exactly n bytes long, with no spare capacity past the cut.
        std::vector<uint8_t> part(good.begin(), good.begin() + static_cast<long>(n));
        CFirmwareFile fw;
        EXPECT_FALSE(readBytes(fw, part).ok) << n;
        // The file holds 40 + 8460 bytes. Cuts 0 to 39 lack the header, and cuts from 40 up to one
        // byte short of the full file lack part of the promised payload.
        EXPECT_EQ(fw.status(), n < 40 ? CFirmwareFile::EStatus::ShortHeader
                                      : CFirmwareFile::EStatus::ShortPayload)
            << n;
    }
}

TEST(FirmwareRead, FailedReadEmptiesAPreviouslyValidObject) {
    std::vector<uint8_t> good;
    ASSERT_TRUE(CFirmwareFile::makeImageFile(pattern(9000), 5, "Q385", good));
    CFirmwareFile fw;
    ASSERT_TRUE(readBytes(fw, good).ok);
    // File byte 100 is payload byte 60, which lies inside the summed range.
    good[100] ^= 1;
    EXPECT_FALSE(readBytes(fw, good).ok);
    EXPECT_FALSE(fw.isValid());
    EXPECT_EQ(fw.getSize(), 0u);
    EXPECT_EQ(fw.getPages(), 0u);
    // The header is still described.
    EXPECT_EQ(fw.header().familyName, "Q385");
    // 9060 is the 9000-byte image plus the 60 bytes the reader leaves out.
    EXPECT_EQ(fw.header().payloadLength, 9060u);
}

TEST(FirmwareWriter, RoundTripThroughReader) {
    struct Case {
        size_t size;
        uint16_t version;
        const char* family;
        uint16_t mark;
        const char* freeText;
    };
    const Case cases[] = {
        {8321, 0x0100, "Q", 257, ""},
        {8448, 0x0205, "Q385", 257, "build 17"},
        {70000, 0xFFFF, "SEQ-8CYL-EXTENDED1", 258, "0123456789"},  // 18 + 10 characters
        {90052, 0x0000, "", 257, ""},
    };
    for (const Case& c : cases) {
        // Using the size as the seed gives each case different contents.
        std::vector<uint8_t> image = pattern(c.size, static_cast<unsigned>(c.size));
        std::vector<uint8_t> file;
        std::string error;
        ASSERT_TRUE(CFirmwareFile::makeImageFile(image, c.version, c.family, file, c.mark,
                                                 c.freeText, &error))
            << error;
        // Header plus image plus 60; for example, 8321 gives 8421 bytes.
        EXPECT_EQ(file.size(), 40 + c.size + 60);
        CFirmwareFile fw;
        SReadResult r = readBytes(fw, file);
        ASSERT_TRUE(r.ok) << c.size;
        EXPECT_EQ(r.version, c.version);
        EXPECT_EQ(r.family, c.family);
        EXPECT_EQ(r.mark, c.mark);
        EXPECT_EQ(fw.header().freeText, c.freeText);
        ASSERT_EQ(fw.getSize(), c.size);
        EXPECT_EQ(fw.getPages(), (c.size + 127) / 128);
        EXPECT_TRUE(std::equal(image.begin(), image.end(), fw.getData())) << c.size;
    }
}

TEST(FirmwareWriter, RefusesWhatTheFormatCannotCarry) {
    std::vector<uint8_t> out;
    std::string error;
    // 8320 is one byte below the smallest image of 8321, and the writer also fills the error text.
    EXPECT_FALSE(CFirmwareFile::makeImageFile(pattern(8320), 1, "Q385", out, 257, "", &error));
    EXPECT_FALSE(error.empty());
    // 90053 is one byte above 90052, the largest image the round-trip test accepts.
    EXPECT_FALSE(CFirmwareFile::makeImageFile(pattern(90053), 1, "Q385", out));
    // This family name has 19 characters, one more than the 18 the header holds.
    EXPECT_FALSE(CFirmwareFile::makeImageFile(pattern(9000), 1, "SEQ-8CYL-EXTENDED12", out));
    // A family name with an embedded NUL is refused even though it is short enough.
    EXPECT_FALSE(CFirmwareFile::makeImageFile(pattern(9000), 1, std::string("Q\0X", 3), out));
    // The free text has 11 characters; the round-trip test shows that 10 are accepted.
    EXPECT_FALSE(CFirmwareFile::makeImageFile(pattern(9000), 1, "Q385", out, 257, "01234567890"));
}

TEST(FirmwareWriter, WritesAtomicallyAndReadsBackFromDisk) {
    TempDir dir;
    const std::string path = (dir / "Q385_v0205.img").string();
    std::vector<uint8_t> image = pattern(12345);
    std::string error;
    ASSERT_TRUE(CFirmwareFile::write(path, image, 0x0205, "Q385", 257, "", &error)) << error;
    // Overwriting replaces the file; no temporary file is left behind.
    ASSERT_TRUE(CFirmwareFile::write(path, image, 0x0206, "Q385", 257, "", &error)) << error;
    // After two writes to the same path, a single directory entry shows that no other file was
    // left behind.
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1u);

    CFirmwareFile fw;
    uint16_t version = 0, mark = 0;
    std::string family;
    ASSERT_TRUE(fw.read(path, version, family, mark));
    EXPECT_EQ(version, 0x0206);
    EXPECT_EQ(family, "Q385");
    EXPECT_EQ(mark, 257);
    ASSERT_EQ(fw.getSize(), image.size());
    EXPECT_TRUE(std::equal(image.begin(), image.end(), fw.getData()));

    // A directory that does not exist: refused with a message, nothing created.
    error.clear();
    // The parent directory of this path does not exist, so the write fails and must report why.
    EXPECT_FALSE(CFirmwareFile::write((dir / "missing/x.img").string(), image, 1, "Q", 257, "",
                                      &error));
    EXPECT_FALSE(error.empty());
}

TEST(FirmwareRead, UnopenableOrIrregularPathsAreRefused) {
    TempDir dir;
    CFirmwareFile fw;
    uint16_t version = 0, mark = 0;
    std::string family;
    EXPECT_FALSE(fw.read((dir / "none.img").string(), version, family, mark));
    EXPECT_EQ(fw.status(), CFirmwareFile::EStatus::CannotOpen);
    // A directory is refused at opening rather than read as a file too short for the header.
    EXPECT_FALSE(fw.read(dir.path().string(), version, family, mark));
    EXPECT_EQ(fw.status(), CFirmwareFile::EStatus::CannotOpen);
    // A FIFO must not hang the reader.
    const std::string fifo = (dir / "pipe.img").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO that has no writer could block; the reader must instead refuse it as
    // CannotOpen.
    EXPECT_FALSE(fw.read(fifo, version, family, mark));
    EXPECT_EQ(fw.status(), CFirmwareFile::EStatus::CannotOpen);
    // An empty file is too short.
    const std::string empty = (dir / "empty.img").string();
    // Creates a zero-length file, which opens but holds no header.
    std::ofstream(empty).close();
    EXPECT_FALSE(fw.read(empty, version, family, mark));
    EXPECT_EQ(fw.status(), CFirmwareFile::EStatus::ShortHeader);
}
