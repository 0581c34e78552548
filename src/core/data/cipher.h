#pragma once
// 128-bit block cipher with a 256-bit key on Serpent's S-boxes and linear
// transformation, with this controller family's own key schedule and
// substitution layout (each 32-bit word substituted nibble by nibble, no bit
// slicing, no initial or final permutation). Used to read enciphered serial
// numbers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class CCipher {
public:
    static constexpr size_t kBlockSize = 16;
    static constexpr size_t kKeySize = 32;
    static constexpr int kRounds = 32;

    CCipher() = default;
    ~CCipher();
    CCipher(const CCipher&) = default;
    CCipher& operator=(const CCipher&) = default;

    // Key text truncated or zero-padded to 32 bytes. Any text is a valid key.
    bool setKey(std::string_view keyText);
    void setBlock(const uint8_t* block16);
    // In place on the working block; false when no key has been set.
    bool encrypt();
    bool decrypt();
    std::array<uint8_t, kBlockSize> getBlock() const;

    // The text truncated or zero-padded to 16 bytes, enciphered.
    std::array<uint8_t, kBlockSize> encryptText(std::string_view text, std::string_view keyText);
    // The 16 enciphered bytes, all of them deciphered (zero bytes included),
    // returned up to the first zero byte of the result (at most 16 characters).
    std::string decryptText(const uint8_t* cipher16, std::string_view keyText);

private:
    using Words = std::array<uint32_t, 4>;
    std::array<Words, kRounds + 1> m_roundKeys{};
    Words m_block{};
    bool m_hasKey = false;
};
