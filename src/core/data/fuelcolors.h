#pragma once
// The colours of the two fuels, the same on every screen and in the report:
// petrol red, LPG (and CNG) blue. Whatever shows a fuel takes them from here.

#include <cstdint>

struct SRgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const SRgb&, const SRgb&) = default;
};

// As 0xRRGGBB.
constexpr unsigned rgbHex(SRgb c) { return (unsigned{c.r} << 16) | (unsigned{c.g} << 8) | unsigned{c.b}; }

namespace fuelcolors {
inline constexpr SRgb kPetrol{190, 0, 0};
inline constexpr SRgb kLpg{0, 0, 190};
}  // namespace fuelcolors
