#pragma once
// Firmware image files for trials and tests: a valid .img made from a raw
// image, or from pseudo-random content of a chosen size, so that nobody needs
// a file that no one here made.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Content of a made-up image: `size` bytes drawn from a 64-bit Mersenne
// twister with this seed (the top byte of each draw), the same on every machine.
std::vector<uint8_t> simPseudoRandomImage(size_t size, uint64_t seed);

// Reads a raw image file; false with a reason when it cannot be read or its
// size is not one the .img format can carry.
bool simReadRawImage(const std::string& path, std::vector<uint8_t>& image, std::string& error);
