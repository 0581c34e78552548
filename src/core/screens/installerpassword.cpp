/*
 * Stores and checks the installer password as a PBKDF2-HMAC-SHA256 record "scheme$iterations$salt
 * hex$hash hex" in a registry store, falling back to a built-in record while none is stored.
 * verify re-derives the entry's hash with the stored salt and iteration count and compares the
 * result. Wrong entries are counted, with their time, in a second value, and from kFreeTries on
 * each check first sleeps a doubling delay. acceptInstallerPassword grants installer access only
 * on a correct entry.
 */
#include "screens/installerpassword.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

#include "app/installeraccess.h"
#include "errors/ierror.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "platform/registry.h"

namespace {

constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;
constexpr std::string_view kScheme = "pbkdf2-sha256";

// The maker's password under a fixed salt: what applies until a workshop sets
// its own. It is printed in every manual, so its iteration count guards
// nothing and stays as it was.
constexpr const char* kDefaultRecord =
    "pbkdf2-sha256$20000$6f7262696e612d713338352d696e7374$"
    "e180eb632f5b489b6b98be540c93d3bec52171aa30d01562192375fdb4f5c820";

// Lower-case hex, two digits per byte, high nibble first.
std::string hex(const unsigned char* p, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out.push_back(digits[p[i] >> 4]);
        out.push_back(digits[p[i] & 15]);
    }
    return out;
}

std::optional<std::vector<unsigned char>> unhex(std::string_view s) {
    // An odd length cannot be whole bytes. Upper- and lower-case digits are both accepted, and an
    // empty string gives an empty vector.
    if (s.size() % 2)
        return std::nullopt;
    std::vector<unsigned char> out;
    for (size_t i = 0; i < s.size(); i += 2) {
        auto nib = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        int a = nib(s[i]), b = nib(s[i + 1]);
        if (a < 0 || b < 0)
            return std::nullopt;
        out.push_back(static_cast<unsigned char>(a * 16 + b));
    }
    return out;
}

struct SParsed {
    int iterations = 0;
    std::string salt;  // hex
    std::string hash;  // hex
};

std::optional<SParsed> parse(std::string_view rec) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Splits on every '$', with i == size closing the last part, so "a$$b" yields three parts, one
    // of them empty.
    for (size_t i = 0; i <= rec.size(); ++i)
        if (i == rec.size() || rec[i] == '$') {
            parts.push_back(rec.substr(start, i - start));
            start = i + 1;
        }
    // A record needs exactly four parts and the known scheme name; anything else is not a record.
    if (parts.size() != 4 || parts[0] != kScheme)
        return std::nullopt;
    SParsed p;
    try {
        p.iterations = std::stoi(std::string(parts[1]));
    } catch (...) {
        logCaughtUnknown("installer password record");
        return std::nullopt;
    }
    // The iteration count must lie between 1000 and 10,000,000. The salt only needs to be valid
    // hex, while the hash must be exactly 64 hex digits.
    if (p.iterations < 1000 || p.iterations > 10000000 || !unhex(parts[2]) ||
        parts[3].size() != kHashBytes * 2 || !unhex(parts[3]))
        return std::nullopt;
    p.salt = parts[2];
    p.hash = parts[3];
    return p;
}

}  // namespace

// The clock gives milliseconds since the epoch, the unit in which failure times are stored. The
// sleep blocks the calling thread.
CInstallerPassword::CInstallerPassword(CRegistryStore* store)
    : m_store(store),
      m_clock([] {
          return std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
              .count();
      }),
      m_sleep([](std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); }) {}

std::chrono::milliseconds CInstallerPassword::delayAfter(int failures) {
    if (failures < kFreeTries)
        return std::chrono::milliseconds(0);
    // 1 s, 2 s, 4 s ... (the shift kept small enough not to overflow).
    const int doublings = std::min(failures - kFreeTries, 16);
    // Capped twice: the shift at 16 doublings, and the result at kLongestDelay.
    return std::min(kLongestDelay, kFirstDelay * (int64_t{1} << doublings));
}

std::pair<int, int64_t> CInstallerPassword::failures() const {
    // Kept as the text "count time", with the time in clock milliseconds, for example "3 5000".
    const std::optional<std::string> kept = store().getString(kFailuresName);
    int count = 0;
    long long time = 0;
    // Anything else than two numbers counts as no wrong entry.
    if (!kept || std::sscanf(kept->c_str(), "%d %lld", &count, &time) != 2 || count < 0)
        return {0, 0};
    return {count, static_cast<int64_t>(time)};
}

std::chrono::milliseconds CInstallerPassword::delayBeforeCheck() const {
    // An unreadable store gives no delay.
    if (store().state().state == SRegistryState::EState::Unreadable)
        return std::chrono::milliseconds(0);
    const auto [count, last] = failures();
    const std::chrono::milliseconds full = delayAfter(count);
    // A clock set back counts as no time passed.
    const std::chrono::milliseconds passed(std::max<int64_t>(0, m_clock() - last));
    // Example: a 4000 ms delay with 1500 ms passed since the last failure leaves a 2500 ms wait.
    return passed >= full ? std::chrono::milliseconds(0) : full - passed;
}

std::string passwordDelayText(std::chrono::milliseconds wait) {
    std::string text = translateMessage(msg::kPasswordCheckDelayed);
    // Rounded up to whole seconds: 2500 ms shows as 3, and 1 ms shows as 1.
    const std::string seconds = std::to_string((wait.count() + 999) / 1000);
    if (const size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, seconds);
    return text;
}

std::string CInstallerPassword::record(std::string_view password, std::string_view saltHex, int iterations) {
    // A salt that is not hex becomes an empty salt rather than an error.
    std::vector<unsigned char> salt = unhex(saltHex).value_or(std::vector<unsigned char>{});
    unsigned char out[kHashBytes];
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                      static_cast<int>(salt.size()), iterations, EVP_sha256(), kHashBytes, out);
    std::string rec = std::string(kScheme) + "$" + std::to_string(iterations) + "$" +
                      std::string(saltHex) + "$" + hex(out, kHashBytes);
    // Wipes the raw hash bytes from the stack; the hex copy inside the record remains.
    OPENSSL_cleanse(out, sizeof out);
    return rec;
}

CRegistryStore& CInstallerPassword::store() const {
    // Without a given store, a default one is built on first use and reused after that.
    if (m_store)
        return *m_store;
    if (!m_default)
        m_default.emplace();
    return *m_default;
}

std::string CInstallerPassword::unavailableReason() const {
    const SRegistryState st = store().state();
    std::string reason;
    if (st.state == SRegistryState::EState::Unreadable) {
        reason = st.reason;
    } else if (st.state == SRegistryState::EState::Readable) {
        const std::optional<std::string> v = store().getString(kValueName);
        // An empty stored value is not damage, because the built-in record then applies. Only a
        // non-empty value that fails to parse blocks the check.
        if (v && !v->empty() && !parse(*v))
            reason = translateMessage(msg::kPasswordValueDamaged);
    }
    if (reason.empty())
        return {};
    // The message carries the store's path, the reason and the way out.
    return translateMessage(msg::kConfigUnreadable) + store().path() + " (" + reason + ")\n" +
           translateMessage(msg::kConfigUnreadableWayOut);
}

CInstallerPassword::ECheck CInstallerPassword::verify(std::string_view entry, std::string* why) const {
    if (std::string reason = unavailableReason(); !reason.empty()) {
        if (why)
            *why = reason;
        return ECheck::Unavailable;
    }
    const std::optional<std::string> v = store().getString(kValueName);
    const bool own = v && !v->empty();
    // The built-in record stands in whenever no own value is stored.
    std::optional<SParsed> p = parse(own ? *v : std::string(kDefaultRecord));
    if (!p)
        return ECheck::Unavailable;
    if (const std::chrono::milliseconds wait = delayBeforeCheck(); wait.count() > 0)
        m_sleep(wait);
    const int before = failures().first;
    std::optional<SParsed> mine = parse(record(entry, p->salt, p->iterations));
    // Compares the 64 hex digits with CRYPTO_memcmp, whose running time does not depend on where
    // the digits differ.
    if (!mine || CRYPTO_memcmp(mine->hash.data(), p->hash.data(), p->hash.size()) != 0) {
        // The count is capped at a million before one is added. The time stored is now, which
        // restarts the delay.
        store().setString(kFailuresName, std::to_string(std::min(before, 1000000) + 1) + " " + std::to_string(m_clock()));
        return ECheck::Wrong;
    }
    if (before > 0)
        store().setString(kFailuresName, "");
    // A workshop's hash of an older, lower count is brought up to today's.
    if (own && p->iterations < kIterations)
        writeHash(entry);
    return ECheck::Correct;
}

bool CInstallerPassword::acceptable(std::string_view password) {
    if (password.size() < kMinLength || password.size() > kMaxLength)
        return false;
    for (unsigned char c : password)
        if (c < 0x20 || c == 0x7F)
            return false;
    return true;
}

// Short-circuit order: the store is checked only for an acceptable password, and nothing is
// written when either check fails.
bool CInstallerPassword::set(std::string_view password) {
    // A stored value that cannot be read is not written over either.
    return acceptable(password) && unavailableReason().empty() && writeHash(password);
}

bool CInstallerPassword::writeHash(std::string_view password) const {
    unsigned char salt[kSaltBytes];
    // Without random bytes nothing is written and the old value stays.
    if (RAND_bytes(salt, sizeof salt) != 1)
        return false;
    // Each write gets a fresh salt and the current kIterations.
    const std::string rec = record(password, hex(salt, sizeof salt), kIterations);
    return store().setString(kValueName, rec);
}

bool acceptInstallerPassword(CInstallerAccess& access, std::string_view entry, const CInstallerPassword& password,
                             std::string* why) {
    // Access is granted only on Correct. The why text is filled only when the check was
    // unavailable.
    if (password.verify(entry, why) != CInstallerPassword::ECheck::Correct)
        return false;
    access.grant();
    return true;
}

bool installerPasswordAccepted(const CInstallerAccess& access) { return access.accepted(); }
