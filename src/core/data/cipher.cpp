/*
 * Implements CCipher, a 32-round cipher on four 32-bit words built from eight 4-bit S-boxes, their
 * inverses and a Serpent-style linear layer. setKey derives 33 round keys and marks the key as
 * set. setBlock loads 16 bytes little-endian into the working block, encrypt or decrypt transforms
 * that block in place, and getBlock writes it back out. encrypt and decrypt return false without
 * changing anything until a key is set, and encryptText and decryptText run the whole sequence on
 * one block.
 */
#include "data/cipher.h"

#include <algorithm>
#include <cstring>

#include "data/bytes.h"

namespace {

constexpr uint8_t kSBox[8][16] = {
    {3, 8, 15, 1, 10, 6, 5, 11, 14, 13, 4, 2, 7, 0, 9, 12},
    {15, 12, 2, 7, 9, 0, 5, 10, 1, 11, 14, 8, 6, 13, 3, 4},
    {8, 6, 7, 9, 3, 12, 10, 15, 13, 1, 14, 4, 0, 11, 5, 2},
    {0, 15, 11, 8, 12, 9, 6, 3, 13, 1, 2, 4, 10, 7, 5, 14},
    {1, 15, 8, 3, 12, 0, 11, 6, 2, 5, 4, 10, 9, 14, 7, 13},
    {15, 5, 2, 11, 4, 10, 9, 12, 0, 3, 14, 8, 13, 6, 7, 1},
    {7, 2, 12, 5, 8, 4, 6, 11, 14, 9, 1, 15, 13, 3, 10, 0},
    {1, 13, 15, 0, 14, 8, 2, 11, 7, 4, 12, 10, 9, 3, 5, 6},
};

struct SInverse {
    uint8_t box[8][16];
    // Inverts each box at compile time: if box b maps i to v, the inverse maps v to i. This relies
    // on every row of kSBox being a permutation of 0 to 15.
    constexpr SInverse() : box{} {
        for (int b = 0; b < 8; ++b)
            for (int i = 0; i < 16; ++i)
                box[b][kSBox[b][i]] = static_cast<uint8_t>(i);
    }
};
constexpr SInverse kSBoxInv;

constexpr uint32_t kPhi = 0x9E3779B9;  // Serpent's key-schedule constant

// n must lie strictly between 0 and 32, and every call here passes a constant in that range.
constexpr uint32_t rol(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }
constexpr uint32_t ror(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

uint32_t substitute(const uint8_t (&box)[16], uint32_t x) {
    uint32_t y = 0;
    // Each of the eight nibbles goes through the same box on its own and keeps its position in the
    // word.
    for (int n = 0; n < 32; n += 4)
        y |= static_cast<uint32_t>(box[(x >> n) & 0xF]) << n;
    return y;
}

template <class Words>
void substituteBlock(const uint8_t (&box)[16], Words& x) {
    for (auto& w : x)
        w = substitute(box, w);
}

template <class Words>
void linear(Words& x) {
    x[0] = rol(x[0], 13);
    x[2] = rol(x[2], 3);
    x[1] ^= x[0] ^ x[2];
    x[3] ^= x[2] ^ (x[0] << 3);
    x[1] = rol(x[1], 1);
    x[3] = rol(x[3], 7);
    x[0] ^= x[1] ^ x[3];
    x[2] ^= x[3] ^ (x[1] << 7);
    x[0] = rol(x[0], 5);
    x[2] = rol(x[2], 22);
}

template <class Words>
void linearInverse(Words& x) {
    // Undoes linear in reverse order. Each xor is undone by repeating it, because the words it
    // reads hold their restored values by that point.
    x[2] = ror(x[2], 22);
    x[0] = ror(x[0], 5);
    x[2] ^= x[3] ^ (x[1] << 7);
    x[0] ^= x[1] ^ x[3];
    x[3] = ror(x[3], 7);
    x[1] = ror(x[1], 1);
    x[3] ^= x[2] ^ (x[0] << 3);
    x[1] ^= x[0] ^ x[2];
    x[2] = ror(x[2], 3);
    x[0] = ror(x[0], 13);
}

template <class Words>
void addKey(Words& x, const Words& k) {
    for (size_t i = 0; i < 4; ++i)
        x[i] ^= k[i];
}

}  // namespace

CCipher::~CCipher() {
    // The round keys and the block are the only secrets held; leave none behind.
    volatile uint32_t* p = m_roundKeys[0].data();
    // Stores through a volatile pointer so the clearing is not dropped as dead; 33 round keys of 4
    // words each are zeroed.
    for (size_t i = 0; i < m_roundKeys.size() * 4; ++i)
        p[i] = 0;
    volatile uint32_t* b = m_block.data();
    for (size_t i = 0; i < 4; ++i)
        b[i] = 0;
}

bool CCipher::setKey(std::string_view keyText) {
    uint8_t key[kKeySize] = {};
    // Bytes beyond 32 are ignored and shorter text is zero-padded, so any text, even an empty one,
    // yields a key.
    std::memcpy(key, keyText.data(), std::min(keyText.size(), kKeySize));

    // 8 key words plus 33 groups of 4 round-key words gives 140 words in all.
    uint32_t w[8 + 4 * (kRounds + 1)];
    for (int i = 0; i < 8; ++i)
        w[i] = getLe32(key, 4 * i);
    // Unlike Serpent the words are not rotated ...
    for (uint32_t i = 8; i < 8 + 4 * (kRounds + 1); ++i)
        w[i] = w[i - 8] ^ w[i - 5] ^ w[i - 3] ^ w[i - 1] ^ kPhi ^ (i - 8);
    // ... and each word is substituted on its own, the S-box stepping down from 3.
    int box = 3;
    for (int i = 8; i < 8 + 4 * (kRounds + 1); ++i) {
        w[i] = substitute(kSBox[box], w[i]);
        box = (box + 7) % 8;
    }
    for (int j = 0; j <= kRounds; ++j)
        for (int k = 0; k < 4; ++k)
            m_roundKeys[j][k] = w[8 + 4 * j + k];
    m_hasKey = true;
    return true;
}

void CCipher::setBlock(const uint8_t* block16) {
    for (int i = 0; i < 4; ++i)
        m_block[i] = getLe32({block16, kBlockSize}, 4 * i);
}

bool CCipher::encrypt() {
    if (!m_hasKey)
        return false;
    Words& x = m_block;
    // Rounds 0 to 30 each add a key, substitute with box r mod 8 and apply the linear layer. The
    // last round replaces the linear layer with a second key addition.
    for (int r = 0; r < kRounds - 1; ++r) {
        addKey(x, m_roundKeys[r]);
        substituteBlock(kSBox[r % 8], x);
        linear(x);
    }
    addKey(x, m_roundKeys[kRounds - 1]);
    substituteBlock(kSBox[7], x);
    addKey(x, m_roundKeys[kRounds]);
    return true;
}

bool CCipher::decrypt() {
    if (!m_hasKey)
        return false;
    Words& x = m_block;
    // Runs the encryption steps backwards, from the final key down, using the inverse boxes and
    // linearInverse.
    addKey(x, m_roundKeys[kRounds]);
    substituteBlock(kSBoxInv.box[7], x);
    addKey(x, m_roundKeys[kRounds - 1]);
    for (int r = kRounds - 2; r >= 0; --r) {
        linearInverse(x);
        substituteBlock(kSBoxInv.box[r % 8], x);
        addKey(x, m_roundKeys[r]);
    }
    return true;
}

std::array<uint8_t, CCipher::kBlockSize> CCipher::getBlock() const {
    std::array<uint8_t, kBlockSize> out{};
    for (int i = 0; i < 4; ++i)
        putLe32(out, 4 * i, m_block[i]);
    return out;
}

std::array<uint8_t, CCipher::kBlockSize> CCipher::encryptText(std::string_view text,
                                                               std::string_view keyText) {
    uint8_t block[kBlockSize] = {};
    // Same padding rule as the key: at most 16 bytes, and the rest zero.
    std::memcpy(block, text.data(), std::min(text.size(), kBlockSize));
    setKey(keyText);
    setBlock(block);
    encrypt();
    return getBlock();
}

std::string CCipher::decryptText(const uint8_t* cipher16, std::string_view keyText) {
    // All 16 bytes: an enciphered block holds zero bytes like any other value,
    // and cutting it there would garble the text.
    setKey(keyText);
    setBlock(cipher16);
    decrypt();
    auto plain = getBlock();
    size_t n = 0;
    while (n < kBlockSize && plain[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(plain.data()), n);
}
