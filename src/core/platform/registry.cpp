#include "platform/registry.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "lang/messages.h"
#include "lang/translate.h"
#include "platform/directories.h"
#include "platform/portcatalogue.h"
#include "platform/regularfile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLastPort = "Last RS nr";
constexpr const char* kMountServiceName = "Mount Service Name";
// Nothing sensible is this large; a bigger file is treated as unreadable.
constexpr off_t kMaxFileSize = 1 << 20;

// One writer at a time inside the process; other processes are kept out by
// the lock file.
std::mutex g_writeLock;

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Why a read found nothing usable.
enum class EReadFailure { None, Missing, NotRegular, TooLarge, System };

bool readWhole(const std::string& path, std::string& out, EReadFailure* why = nullptr, int* error = nullptr) {
    out.clear();
    auto fail = [&](EReadFailure f, int e) {
        if (why)
            *why = f;
        if (error)
            *error = e;
        out.clear();
        return false;
    };
    if (why)
        *why = EReadFailure::None;
    // Non-blocking: a FIFO at the configuration's name must not hang the start.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return fail(errno == ENOENT ? EReadFailure::Missing : EReadFailure::System, errno);
    struct stat st;
    if (fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        return fail(EReadFailure::System, e);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(EReadFailure::NotRegular, 0);
    }
    if (st.st_size > kMaxFileSize) {
        ::close(fd);
        return fail(EReadFailure::TooLarge, 0);
    }
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            return fail(EReadFailure::System, e);
        }
        if (n == 0)
            break;
        out.append(buf, static_cast<size_t>(n));
        if (out.size() > static_cast<size_t>(kMaxFileSize)) {
            ::close(fd);
            return fail(EReadFailure::TooLarge, 0);
        }
    }
    ::close(fd);
    return true;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Every CR before the line end goes: a line is written back with a bare
        // LF, and must read the same then ("[Other]\r\r\n" is a header either way).
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// A section header's name, or nothing when the line is not a header.
std::optional<std::string_view> sectionOf(std::string_view line) {
    line = trim(line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    return trim(line.substr(1, line.size() - 2));
}

bool isComment(std::string_view line) {
    line = trim(line);
    return !line.empty() && (line.front() == ';' || line.front() == '#');
}

// Name of an entry line, or nothing.
std::optional<std::string_view> entryName(std::string_view line) {
    if (isComment(line) || sectionOf(line))
        return std::nullopt;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return trim(line.substr(0, eq));
}

std::string_view entryValue(std::string_view line) {
    return line.substr(line.find('=') + 1);
}

// Bytes no writer of this store leaves: a NUL, or a line that is neither
// blank, a comment, a section header nor a name=value entry.
bool looksDamaged(const std::string& text) {
    if (text.find('\0') != std::string::npos)
        return true;
    for (const std::string& line : splitLines(text)) {
        if (trim(line).empty() || isComment(line) || sectionOf(line))
            continue;
        if (line.find('=') == std::string::npos)
            return true;
    }
    return false;
}

bool usableName(std::string_view name) {
    if (trim(name).empty() || trim(name) != name)
        return false;
    if (name.front() == '[' || name.front() == ';' || name.front() == '#')
        return false;
    return name.find_first_of("=\r\n") == std::string_view::npos;
}

// By the rule of every file the program writes (COutputFile): a temporary
// file beside the store, synced, renamed over it; a store that is a link
// (kept with the user's dotfiles) stays a link. The store holds the installer
// password: a new one is its owner's only.
bool replaceFile(const std::string& storePath, const std::string& content,
                 const CRegistryStore::CommitHook& beforeCommit) {
    COutputFile out;
    if (!out.begin(storePath, EFileAccess::Private).ok() || !out.write(content))
        return false;
    if (beforeCommit)
        beforeCommit(out.tempPath());
    return out.commit().ok();
}

}  // namespace

std::string escapeRegistryValue(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::string unescapeRegistryValue(std::string_view stored) {
    std::string out;
    out.reserve(stored.size());
    for (size_t i = 0; i < stored.size(); ++i) {
        char c = stored[i];
        if (c == '\\' && i + 1 < stored.size()) {
            char n = stored[i + 1];
            if (n == '\\' || n == 'n' || n == 'r') {
                out += n == 'n' ? '\n' : n == 'r' ? '\r' : '\\';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

CRegistryStore::CRegistryStore(std::string filePath) : m_path(std::move(filePath)) {}

CRegistryStore::CRegistryStore(std::string filePath, std::string section)
    : m_path(std::move(filePath)), m_section(std::move(section)) {}

std::string CRegistryStore::defaultPath() {
    return configHome() + "/orbina-q385/registry.ini";
}

SRegistryState CRegistryStore::state() const {
    SRegistryState st;
    std::string text;
    EReadFailure why = EReadFailure::None;
    int error = 0;
    if (readWhole(m_path, text, &why, &error)) {
        if (!looksDamaged(text)) {
            st.state = SRegistryState::EState::Readable;
            return st;
        }
        st.state = SRegistryState::EState::Unreadable;
        st.reason = translateMessage(msg::kFileDamaged);
        return st;
    }
    if (why == EReadFailure::Missing)
        return st;
    st.state = SRegistryState::EState::Unreadable;
    switch (why) {
    case EReadFailure::NotRegular: st.reason = translateMessage(msg::kFileNotRegular); break;
    case EReadFailure::TooLarge: st.reason = translateMessage(msg::kFileTooLarge); break;
    default: st.reason = std::strerror(error); break;
    }
    return st;
}

std::optional<std::string> CRegistryStore::getString(std::string_view name) const {
    std::string text;
    if (!readWhole(m_path, text))
        return std::nullopt;
    bool inSection = false;
    for (const std::string& line : splitLines(text)) {
        if (auto section = sectionOf(line)) {
            inSection = *section == m_section;
            continue;
        }
        if (!inSection)
            continue;
        if (auto n = entryName(line); n && *n == name)
            return unescapeRegistryValue(entryValue(line));
    }
    return std::nullopt;
}

bool CRegistryStore::setString(std::string_view name, std::string_view value) {
    if (!usableName(name))
        return false;
    std::lock_guard lock(g_writeLock);

    const fs::path target(m_path);
    std::error_code ec;
    if (!target.parent_path().empty())
        fs::create_directories(target.parent_path(), ec);

    // Read-modify-write under a lock file, so two running programs do not lose
    // each other's value. Without the lock the write still happens.
    int lockFd = ::open((m_path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd >= 0) {
        while (flock(lockFd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }

    // A store that cannot be read is never replaced: what it holds (the
    // installer password among it) would be lost.
    if (state().state == SRegistryState::EState::Unreadable) {
        if (lockFd >= 0)
            ::close(lockFd);
        return false;
    }
    std::string text;
    readWhole(m_path, text);
    std::vector<std::string> lines = splitLines(text);
    const std::string entry = std::string(name) + "=" + escapeRegistryValue(value);

    // Locate the section and, inside it, the entry (later duplicates go).
    long sectionAt = -1, sectionEnd = -1, entryAt = -1;
    bool inSection = false;
    for (size_t i = 0; i < lines.size();) {
        if (auto section = sectionOf(lines[i])) {
            if (inSection)
                break;
            inSection = *section == m_section;
            if (inSection)
                sectionAt = sectionEnd = static_cast<long>(i);
            ++i;
            continue;
        }
        if (inSection) {
            auto n = entryName(lines[i]);
            if (n && *n == name) {
                if (entryAt < 0) {
                    entryAt = static_cast<long>(i);
                } else {
                    lines.erase(lines.begin() + static_cast<long>(i));
                    continue;
                }
            }
            if (!trim(lines[i]).empty())
                sectionEnd = static_cast<long>(i);
        }
        ++i;
    }

    if (entryAt >= 0) {
        lines[static_cast<size_t>(entryAt)] = entry;
    } else if (sectionAt >= 0) {
        lines.insert(lines.begin() + sectionEnd + 1, entry);
    } else {
        if (!lines.empty() && !trim(lines.back()).empty())
            lines.emplace_back();
        lines.push_back("[" + m_section + "]");
        lines.push_back(entry);
    }

    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    const bool ok = replaceFile(m_path, out, m_beforeCommit);

    if (lockFd >= 0)
        ::close(lockFd);  // releases the lock
    return ok;
}

namespace {

// A number as older versions stored it: "3" or "COM3".
std::optional<int> storedPortNumber(std::string_view s) {
    if (s.size() > 3 && (s.substr(0, 3) == "COM" || s.substr(0, 3) == "com"))
        s.remove_prefix(3);
    int port = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), port);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || port < 0)
        return std::nullopt;
    return port;
}

}  // namespace

int getLastPort(const CPortCatalogue& ports) {
    const std::optional<std::string> v = CRegistryStore().getString(kLastPort);
    if (!v)
        return 0;
    const std::string_view s = trim(*v);
    if (std::optional<int> number = storedPortNumber(s))
        return *number;
    if (s.empty() || s.front() != '/')
        return 0;
    return ports.numberOf(std::string(s));
}

std::string getLastPortPath() {
    const std::optional<std::string> v = CRegistryStore().getString(kLastPort);
    if (!v)
        return {};
    const std::string_view s = trim(*v);
    return !s.empty() && s.front() == '/' ? std::string(s) : std::string();
}

void setLastPort(const CPortCatalogue& ports, int port) {
    if (port <= 0) {
        CRegistryStore().setString(kLastPort, "");
        return;
    }
    const std::string path = ports.path(port);
    if (!path.empty())
        CRegistryStore().setString(kLastPort, path);
}

std::string getMountServiceName() {
    return CRegistryStore().getString(kMountServiceName).value_or(std::string());
}

void setMountServiceName(const std::string& name) {
    CRegistryStore().setString(kMountServiceName, name);
}

std::string getWorkshopName() { return CRegistryStore().getString("Workshop Name").value_or(std::string()); }

std::string getInstallerName() { return CRegistryStore().getString("Installer Name").value_or(std::string()); }
