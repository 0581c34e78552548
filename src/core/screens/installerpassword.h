#pragma once
// The installer password that guards clearing the installation data. Only a
// salted hash of it is kept, in the per-user configuration store under
// "Installer Password"; until a workshop sets its own, the hash of the
// controller maker's password applies, so a fresh install accepts what the
// fitter knows. Entries are compared in constant time and never kept, logged
// or printed.

#include <optional>
#include <string>
#include <string_view>

class CRegistryStore;
class CLPGDevDoc;

class CInstallerPassword {
public:
    static constexpr const char* kValueName = "Installer Password";
    // A new password: 4 to 64 printable characters, no line ends.
    static constexpr size_t kMinLength = 4;
    static constexpr size_t kMaxLength = 64;

    // The store at its default place when none is given.
    explicit CInstallerPassword(CRegistryStore* store = nullptr);

    // True when the entry is the password (case-sensitive, exact).
    bool check(std::string_view entry) const;
    static bool acceptable(std::string_view password);
    // Replaces the stored hash with a fresh salt. False when the password is
    // not acceptable or the store could not be written.
    bool set(std::string_view password);

    // "pbkdf2-sha256$ITERATIONS$SALT$HASH" (hex) for a password and salt.
    static std::string record(std::string_view password, std::string_view saltHex, int iterations);

private:
    std::string storedRecord() const;
    CRegistryStore* m_store;
};

// The password dialog's OK: a correct entry sets the document's flag
// (asked at most once per run). True when the entry was correct.
bool acceptInstallerPassword(CLPGDevDoc& doc, std::string_view entry,
                             const CInstallerPassword& password = CInstallerPassword());
// The flag is set: the dialog need not be shown.
bool installerPasswordAccepted(const CLPGDevDoc& doc);
