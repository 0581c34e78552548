/*
 * Checks the block cipher CCipher in several ways: pinned known-answer vectors for single 16-byte
 * blocks, and round trips over random keys and blocks. It also checks how keys longer or shorter
 * than 32 bytes are treated, that no work is done without a key, and the text helpers that
 * encipher a short text into one block and read it back up to its first zero. Each helper below
 * runs one block through a fresh CCipher, so no key or block carries over from one case to the
 * next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "data/cipher.h"
#include "data/rawrules.h"

namespace {

using Block = std::array<uint8_t, 16>;

// Sets the key, loads the block, enciphers in place and copies the block out. A failure of setKey
// or encrypt fails the test, but the helper still returns whatever the block then holds.
Block encryptBlock(std::string_view key, const Block& in) {
    CCipher c;
    EXPECT_TRUE(c.setKey(key));
    c.setBlock(in.data());
    EXPECT_TRUE(c.encrypt());
    return c.getBlock();
}

// The inverse of encryptBlock. Only decrypt's result is checked here.
Block decryptBlock(std::string_view key, const Block& in) {
    CCipher c;
    c.setKey(key);
    c.setBlock(in.data());
    EXPECT_TRUE(c.decrypt());
    return c.getBlock();
}

// Pinned once from this implementation and cross-checked against an independent
// bit-by-bit model of the algorithm whose S-boxes and linear transformation also
// reproduce the published Serpent vector (zero key, zero block).
TEST(CipherKnownAnswer, FixedVectors) {
    struct {
        std::string_view key;
        Block plain, cipher;
    } cases[] = {
        {kSerialKeyText,
         {'o', 'b', '0', '0', '1'},
         {0x86, 0x5B, 0x72, 0xDC, 0x06, 0x20, 0x88, 0x47, 0xDC, 0x03, 0x79, 0x82, 0xEE, 0xD5, 0xB7, 0x35}},
        {kSerialKeyText,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
         {0xF1, 0x18, 0xEC, 0xB8, 0x18, 0x1A, 0x7A, 0x4B, 0xBE, 0x74, 0x43, 0xE6, 0x7D, 0x40, 0xF3, 0x18}},
        {kSerialKeyText,
         {},
         {0x28, 0x5C, 0x70, 0x3A, 0x96, 0xA7, 0x50, 0x0D, 0x19, 0x02, 0x4F, 0xD3, 0xB1, 0x59, 0x50, 0x63}},
        {"abc",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
         {0x2E, 0x2D, 0x24, 0xC6, 0xF1, 0xB0, 0x21, 0xD5, 0xC8, 0xBA, 0x39, 0x92, 0xAB, 0x47, 0x40, 0xDB}},
        {"",
         {},
         {0x6C, 0x72, 0xAE, 0xBB, 0x66, 0x75, 0xCE, 0x61, 0x2D, 0x60, 0x62, 0x97, 0xA2, 0x47, 0x43, 0x1D}},
    };
    // Each vector is checked in both directions: encryption must give the pinned cipher block, and
    // decryption of that block must give the plain block back. The key labels any failure.
    for (const auto& c : cases) {
        EXPECT_EQ(encryptBlock(c.key, c.plain), c.cipher) << c.key;
        EXPECT_EQ(decryptBlock(c.key, c.cipher), c.plain) << c.key;
    }
    // "ob001" followed by zeros is the first case's plain block. So encryptText must give that
    // case's cipher block, and decryptText must stop at the first zero and return the five
    // characters.
    CCipher text;
    EXPECT_EQ(text.encryptText("ob001", kSerialKeyText), cases[0].cipher);
    EXPECT_EQ(text.decryptText(cases[0].cipher.data(), kSerialKeyText), "ob001");
}

TEST(CipherRoundTrip, ManyKeysAndBlocks) {
    // The fixed seed makes the 300 keys and blocks the same on every run, so a failing case index
    // can be reproduced. Keys are 0 to 40 bytes long, with any byte values including zero.
    std::mt19937 rng(385);
    std::uniform_int_distribution<int> byte(0, 255), len(0, 40);
    for (int i = 0; i < 300; ++i) {
        std::string key(len(rng), '\0');
        for (char& ch : key)
            ch = static_cast<char>(byte(rng));
        Block plain;
        for (auto& b : plain)
            b = static_cast<uint8_t>(byte(rng));
        Block cipher = encryptBlock(key, plain);
        // A cipher block equal to its plain block would show that encrypt left the block
        // untouched.
        ASSERT_NE(cipher, plain);
        ASSERT_EQ(decryptBlock(key, cipher), plain) << "case " << i;
    }
}

TEST(CipherKey, LongKeysUseTheFirst32ShortOnesArePadded) {
    const Block plain{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const std::string key32 = "0123456789abcdef0123456789ABCDEF";
    // Only the first 32 key bytes count: appending "tail" to a 32-byte key changes nothing, while
    // changing the 32nd byte changes the result.
    EXPECT_EQ(encryptBlock(key32 + "tail", plain), encryptBlock(key32, plain));
    EXPECT_EQ(encryptBlock(kSerialKeyText, plain), encryptBlock(kSerialKeyText.substr(0, 32), plain));
    EXPECT_NE(encryptBlock(key32, plain), encryptBlock(key32.substr(0, 31) + "X", plain));

    // A shorter key acts as if padded with zero bytes to 32, so "abc" matches "abc" plus 29 zeros.
    // The explicit length 32 keeps the embedded zeros, which a string built from the bare literal
    // would cut at the first one.
    const std::string padded("abc\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 32);
    EXPECT_EQ(encryptBlock("abc", plain), encryptBlock(padded, plain));
    EXPECT_NE(encryptBlock("abc", plain), encryptBlock("abd", plain));
}

// Without setKey, both directions return false and leave the loaded block (1 followed by fifteen
// zeros) as it was.
TEST(CipherState, NoKeyNoWork) {
    CCipher c;
    Block b{1};
    c.setBlock(b.data());
    EXPECT_FALSE(c.encrypt());
    EXPECT_FALSE(c.decrypt());
    EXPECT_EQ(c.getBlock(), b);
}

TEST(CipherText, DecryptReadsAllSixteenBytesEvenPastAZero) {
    // Serials whose enciphered form holds a zero byte before its end (about one
    // in eighteen) read back whole: the bytes after the zero count.
    std::vector<std::string> withZero;
    // Tries SN000000, SN000001 and so on until six texts are found whose cipher block holds a zero
    // before its last byte. The bound of 2000 ends the search if such texts were rarer than
    // expected.
    for (int n = 0; withZero.size() < 6 && n < 2000; ++n) {
        char text[16];
        std::snprintf(text, sizeof text, "SN%06d", n);
        CCipher c;
        Block cipher = c.encryptText(text, kSerialKeyText);
        // The search stops short of the last byte, so a zero only in byte 15 does not count. Such
        // a block would not show that bytes after a zero are read.
        if (std::find(cipher.begin(), cipher.end() - 1, 0) == cipher.end() - 1)
            continue;
        withZero.push_back(text);
        EXPECT_EQ(c.decryptText(cipher.data(), kSerialKeyText), text);
    }
    ASSERT_EQ(withZero.size(), 6u);
    // Pinning the first hit makes any change in the key or the cipher show up here too.
    EXPECT_EQ(withZero[0], "SN000027");
    // A 16-character serial fills the block and still reads back whole.
    CCipher c;
    // Sixteen characters fill the block with no zero left to end the text, so decryptText must
    // return all 16 bytes.
    Block full = c.encryptText("SN00002700000027", kSerialKeyText);
    EXPECT_EQ(c.decryptText(full.data(), kSerialKeyText), "SN00002700000027");
}

TEST(CipherText, ResultEndsAtTheFirstZeroOfThePlainText) {
    CCipher c;
    struct {
        std::string in, out;
    } cases[] = {
        {"ab", "ab"},
        {std::string("ab\0cd", 5), "ab"},
        {"0123456789abcdef", "0123456789abcdef"},
        {"0123456789abcdefXYZ", "0123456789abcdef"},
        {"", ""},
    };
    for (const auto& t : cases) {
        Block cipher = c.encryptText(t.in, "key");
        // A cipher block containing a zero would mix that effect into this case, which is only
        // about zeros in the plain text. A key that produced one fails here with a message asking
        // for another key.
        ASSERT_EQ(std::find(cipher.begin(), cipher.end(), 0), cipher.end()) << "pick another key";
        // Text is cut at its first zero ("ab\0cd" reads back as "ab") and at 16 characters ("…XYZ"
        // is dropped).
        EXPECT_EQ(c.decryptText(cipher.data(), "key"), t.out);
    }
}

}  // namespace
