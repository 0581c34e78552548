#pragma once
// The installer password that guards clearing the installation data. Only a
// salted hash of it is kept, in the per-user configuration store under
// "Installer Password"; until a workshop sets its own, the hash of the
// controller maker's password applies, so a fresh install accepts what the
// fitter knows. Entries are compared in constant time and never kept, logged
// or printed.
//
// A configuration that cannot be read (over its size limit, not a regular
// file, damaged, or a stored password that is no hash of ours) accepts no
// password at all, the maker's neither, and is never written over: the
// message names the file and the reason. A hash of an older, lower iteration
// count is still accepted and is replaced by one of the current count on the
// next correct entry.
//
// Guessing is slowed: after five wrong entries in a row each further check
// waits first, 1 s, then twice as long each time up to 30 s. The count and
// the time of the last wrong entry are kept in the store beside the hash, so
// that a new run of the program (each q385ctl asks once) waits as well; a
// correct entry clears them.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/registry.h"

class CInstallerAccess;

class CInstallerPassword {
public:
    static constexpr const char* kValueName = "Installer Password";
    // A new password: 4 to 64 printable characters, no line ends.
    static constexpr size_t kMinLength = 4;
    static constexpr size_t kMaxLength = 64;

    // The store at its default place when none is given.
    explicit CInstallerPassword(CRegistryStore* store = nullptr);

    // PBKDF2-SHA256 iterations of a new hash.
    static constexpr int kIterations = 600000;

    // Wrong entries in a row checked at once; the wait before the next one.
    static constexpr int kFreeTries = 5;
    static constexpr std::chrono::milliseconds kFirstDelay{1000};
    static constexpr std::chrono::milliseconds kLongestDelay{30000};
    // "COUNT TIME": wrong entries in a row, the last one's time (ms since the epoch).
    static constexpr const char* kFailuresName = "Installer Password Failures";
    // The wait the next check makes first: zero while fewer than kFreeTries
    // wrong entries came in a row, or once that much time has passed since the
    // last one.
    std::chrono::milliseconds delayBeforeCheck() const;
    // The wait after `failures` wrong entries in a row (zero below kFreeTries).
    static std::chrono::milliseconds delayAfter(int failures);
    // The clock (ms since the epoch) and the wait; the system's by default.
    void setClock(std::function<int64_t()> clock) { m_clock = std::move(clock); }
    void setSleep(std::function<void(std::chrono::milliseconds)> sleep) { m_sleep = std::move(sleep); }

    enum class ECheck { Correct, Wrong, Unavailable };
    // Correct when the entry is the password (case-sensitive, exact);
    // Unavailable when the configuration cannot be read (`why`, when given,
    // gets the translated message naming the file and the reason).
    ECheck verify(std::string_view entry, std::string* why = nullptr) const;
    // True when the entry is the password.
    bool check(std::string_view entry) const { return verify(entry) == ECheck::Correct; }
    static bool acceptable(std::string_view password);
    // Replaces the stored hash with a fresh salt. False when the password is
    // not acceptable or the store could not be read or written.
    bool set(std::string_view password);
    // The message of an unreadable configuration, or "" while it can be read.
    std::string unavailableReason() const;

    // "pbkdf2-sha256$ITERATIONS$SALT$HASH" (hex) for a password and salt.
    static std::string record(std::string_view password, std::string_view saltHex, int iterations);

private:
    CRegistryStore& store() const;
    bool writeHash(std::string_view password) const;
    // Wrong entries in a row and the last one's time, as the store keeps them.
    std::pair<int, int64_t> failures() const;
    CRegistryStore* m_store;
    mutable std::optional<CRegistryStore> m_default;
    std::function<int64_t()> m_clock;
    std::function<void(std::chrono::milliseconds)> m_sleep;
};

// The translated "wait" message of a delayed check, with the whole seconds.
std::string passwordDelayText(std::chrono::milliseconds wait);

// The password dialog's OK: a correct entry grants the access the document
// keeps (asked at most once per run). True when the entry was correct. With
// `why` an unreadable configuration leaves its message there.
bool acceptInstallerPassword(CInstallerAccess& access, std::string_view entry,
                             const CInstallerPassword& password = CInstallerPassword(),
                             std::string* why = nullptr);
// The flag is set: the dialog need not be shown.
bool installerPasswordAccepted(const CInstallerAccess& access);
