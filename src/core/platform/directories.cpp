#include "platform/directories.h"

#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kProductDir = "orbina-q385";

// XDG base directory variables count only when set to an absolute path.
std::string xdgOr(const char* variable, const char* fallbackUnderHome) {
    const char* v = std::getenv(variable);
    if (v && v[0] == '/')
        return v;
    return homeDirectory() + "/" + fallbackUnderHome;
}

}  // namespace

std::string homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    struct passwd pw;
    struct passwd* found = nullptr;
    char buf[4096];
    if (getpwuid_r(getuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_dir &&
        *found->pw_dir)
        return found->pw_dir;
    return ".";
}

std::string configHome() {
    return xdgOr("XDG_CONFIG_HOME", ".config");
}

std::string dataHome() {
    return xdgOr("XDG_DATA_HOME", ".local/share");
}

std::string dataDirectory() {
    const std::string dir = dataHome() + "/" + kProductDir;
    // The folders above it as the user's mask makes them; the program's own
    // folder for its owner only (it holds customers' names and phone numbers).
    std::error_code ec;
    fs::create_directories(dataHome(), ec);
    // One that cannot be made is reported by whoever writes there. A folder an
    // earlier version made open to others (0755) is closed now: the files in it
    // are reachable only through it. Only our own real folder is changed.
    if (::mkdir(dir.c_str(), 0700) != 0) {
        struct stat st {};
        if (::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
            (st.st_mode & 077) != 0)
            (void)::chmod(dir.c_str(), st.st_mode & 0700);
    }
    return dir;
}

std::string settingsDirectory() {
    const std::string dir = dataDirectory() + "/Settings/";
    std::error_code ec;
    fs::create_directories(dir, ec);  // failure ignored: dialogs then start elsewhere
    return dir;
}

std::string privateTemporaryFile(const std::string& stem, const std::string& suffix, int& fd) {
    std::string name = dataDirectory() + "/" + stem + "-XXXXXX" + suffix;
    fd = ::mkostemps(name.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    return fd >= 0 ? name : std::string();
}
