/*
 * Supplies image bytes for trials. simPseudoRandomImage draws a sequence that repeats for the same
 * seed and size. simReadRawImage loads a raw file and accepts it only if its length lies within
 * CFirmwareFile's minimum and maximum image sizes.
 */
#include "simimage.h"

#include <fstream>
#include <random>

#include "data/firmwarefile.h"

std::vector<uint8_t> simPseudoRandomImage(size_t size, uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::vector<uint8_t> image(size);
    for (uint8_t& b : image)
        b = static_cast<uint8_t>(rng() >> 56);
    return image;
}

bool simReadRawImage(const std::string& path, std::vector<uint8_t>& image, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    // One byte past the largest image is enough to tell that a file is too long.
    image.assign(CFirmwareFile::kMaxImageSize + 1, 0);
    // A file shorter than the buffer ends the read with failbit but not badbit, so only bad()
    // counts as a read failure.
    in.read(reinterpret_cast<char*>(image.data()), static_cast<std::streamsize>(image.size()));
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    // gcount is the number of bytes actually read; a file of kMaxImageSize + 1 bytes or more fills
    // the buffer and is reported as longer.
    image.resize(static_cast<size_t>(in.gcount()));
    if (image.size() < CFirmwareFile::kMinImageSize || image.size() > CFirmwareFile::kMaxImageSize) {
        error = path + ": a raw image must be " + std::to_string(CFirmwareFile::kMinImageSize) +
                " to " + std::to_string(CFirmwareFile::kMaxImageSize) + " bytes long" +
                (image.size() > CFirmwareFile::kMaxImageSize
                     ? std::string(" (it is longer)")
                     : " (it has " + std::to_string(image.size()) + ")");
        return false;
    }
    return true;
}
