// The firmware-file reader against any bytes: no crash, no read outside the
// buffer, and a file it accepts survives a write and a second read unchanged.
//
// Valid files are at least 8 421 bytes long, far beyond what random inputs reach,
// so each input is also used as a recipe: a valid file is generated from its first
// bytes and the rest of the input edits it (flipped bytes, a cut).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "data/firmwarefile.h"

namespace {

void checkRead(const std::vector<uint8_t>& file) {
    CFirmwareFile fw;
    uint16_t version = 0, mark = 0;
    std::string family;
    if (!fw.read(std::span<const uint8_t>(file), version, family, mark)) {
        if (fw.isValid() || fw.getData() != nullptr || fw.getSize() != 0 || fw.getPages() != 0)
            std::abort();
        return;
    }
    const uint32_t imageSize = fw.getSize();
    if (imageSize < CFirmwareFile::kMinImageSize || imageSize > CFirmwareFile::kMaxImageSize ||
        imageSize + CFirmwareFile::kFillerSize != fw.header().payloadLength ||
        fw.getPages() != (imageSize + CFirmwareFile::kPageSize - 1) / CFirmwareFile::kPageSize)
        std::abort();
    // The whole capacity is addressable, so the last page can always be taken in full.
    for (size_t i = imageSize; i < CFirmwareFile::kCapacity; ++i)
        if (fw.getData()[i] != 0)
            std::abort();

    std::vector<uint8_t> again;
    if (!CFirmwareFile::makeImageFile(std::span<const uint8_t>(fw.getData(), imageSize), version,
                                      family, again, mark, fw.header().freeText))
        return;  // a name filling its whole field cannot be written back
    CFirmwareFile second;
    uint16_t version2 = 0, mark2 = 0;
    std::string family2;
    if (!second.read(std::span<const uint8_t>(again), version2, family2, mark2))
        std::abort();
    if (version2 != version || mark2 != mark || family2 != family ||
        second.getSize() != imageSize ||
        std::memcmp(second.getData(), fw.getData(), CFirmwareFile::kCapacity) != 0)
        std::abort();
}

uint16_t take16(const uint8_t*& p, const uint8_t* end) {
    uint16_t v = 0;
    for (int i = 0; i < 2 && p < end; ++i)
        v = static_cast<uint16_t>((v << 8) | *p++);
    return v;
}

std::vector<uint8_t> fromRecipe(const uint8_t* data, size_t size) {
    const uint8_t* p = data;
    const uint8_t* end = data + size;
    const uint32_t span = CFirmwareFile::kMaxImageSize - CFirmwareFile::kMinImageSize + 1;
    // Sizes near the bounds and near 65 536 payload bytes matter most; small ones
    // are favoured because they run fastest.
    uint32_t imageSize = CFirmwareFile::kMinImageSize;
    const uint8_t shape = p < end ? *p++ : 0;
    const uint16_t offset = take16(p, end);
    switch (shape % 8) {
    case 5: imageSize = CFirmwareFile::kMaxImageSize - offset % 256; break;
    case 6: imageSize = 65536 - CFirmwareFile::kFillerSize - 128 + offset % 256; break;
    case 7: imageSize = CFirmwareFile::kMinImageSize + (offset * 31u) % span; break;
    default: imageSize = CFirmwareFile::kMinImageSize + offset % 256; break;
    }
    const uint16_t version = take16(p, end);
    std::vector<uint8_t> image(imageSize);
    for (size_t i = 0; i < imageSize; ++i)
        image[i] = static_cast<uint8_t>(i * 131u + version);
    std::vector<uint8_t> file;
    if (!CFirmwareFile::makeImageFile(image, version, "Q385", file))
        std::abort();
    // Edits: (position, xor) triples; a zero xor cuts the file there instead.
    while (end - p >= 3) {
        if (file.empty())
            break;  // cut to nothing: no byte left to edit
        const uint16_t pos = take16(p, end);
        const uint8_t x = *p++;
        // Header positions and the payload around the filler and the check bound.
        const size_t at = (pos & 0x8000) ? (pos & 0x7FFF) % file.size()
                                         : (pos % 64) + ((pos >> 6) % 2 ? 8300 : 0);
        if (at >= file.size())
            continue;
        if (x == 0)
            file.resize(at);
        else
            file[at] ^= x;
    }
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exactly sized copy, so a read past the end is caught.
    checkRead(std::vector<uint8_t>(data, data + size));
    checkRead(fromRecipe(data, size));
    return 0;
}
