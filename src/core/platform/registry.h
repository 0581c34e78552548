#pragma once
// The per-user store of the program's two remembered values (the "registry"):
// $XDG_CONFIG_HOME/orbina-q385/registry.ini, section [Software\ORBINA Q385],
// one `name=value` line per value. A missing or unreadable file reads as
// empty; an unreadable one is never written over. Every write replaces the
// file atomically (temp file in the same directory, fsync, rename), so a
// crash leaves either the old or the new file.
//
// Values are text. Line ends and backslashes inside a value are stored as
// \n, \r and \\ so that no value can break the file; a backslash before any
// other character is kept as it is.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class CPortCatalogue;

// What reading the store finds: no file yet, a file it can use, or one it
// cannot (not a regular file, over its size limit, a read error, or bytes no
// writer of the store leaves). Such a file is never replaced.
struct SRegistryState {
    enum class EState { Missing, Readable, Unreadable };
    EState state = EState::Missing;
    std::string reason;  // translated, for Unreadable
};

class CRegistryStore {
public:
    static constexpr const char* kSection = "Software\\ORBINA Q385";

    explicit CRegistryStore(std::string filePath = defaultPath());
    // The store's values of another section of the same file (a group of
    // settings of their own, such as the diagnosis thresholds).
    CRegistryStore(std::string filePath, std::string section);

    // $XDG_CONFIG_HOME/orbina-q385/registry.ini (default ~/.config/...).
    static std::string defaultPath();
    const std::string& path() const { return m_path; }

    SRegistryState state() const;
    // The value, or nothing when the file, the section or the value is missing.
    std::optional<std::string> getString(std::string_view name) const;
    // Stores the value, keeping everything else in the file. False when the
    // name is unusable (empty, '=', line end, '[' first), the file cannot be
    // read (state() Unreadable) or could not be replaced; the old file is then
    // left as it was.
    bool setString(std::string_view name, std::string_view value);

    // Test seam: runs after the temp file is complete and before it replaces
    // the store, with the temp file's path.
    using CommitHook = std::function<void(const std::string& tempPath)>;
    void setBeforeCommitHook(CommitHook hook) { m_beforeCommit = std::move(hook); }

private:
    std::string m_path;
    std::string m_section = kSection;
    CommitHook m_beforeCommit;
};

std::string escapeRegistryValue(std::string_view value);
std::string unescapeRegistryValue(std::string_view stored);

// The remembered values, in the store at its default place.
// "Last RS nr": the port of the last good connection, kept as its device path
// (a port's number changes with the ports named on the command line).
// getLastPort gives that path's number in the given port catalogue, 0 (no
// preference) when it is not listed now; an older value that holds a number
// ("3" or "COM3") is still taken as that number. Missing, empty or anything
// else: 0.
int getLastPort(const CPortCatalogue& ports);
// The stored path (empty when none, or when an older value holds a number).
std::string getLastPortPath();
// Stores the path of port n of the catalogue; 0 forgets the port; nothing when
// n is not listed. A write failure is ignored.
void setLastPort(const CPortCatalogue& ports, int port);
// "Mount Service Name": the workshop name offered for installation data;
// empty when missing (an empty value counts as missing).
std::string getMountServiceName();
void setMountServiceName(const std::string& name);  // a write failure is ignored
// "Workshop Name" and "Installer Name": the workshop and the fitter named in
// the head of the installation report; empty when missing.
std::string getWorkshopName();
std::string getInstallerName();
