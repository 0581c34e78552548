/*
 * Moves the simulated controller's persistent state between memory, JSON and a file.
 * simStateToJson writes blocks by name, memory chunks that are not all zero, the counters, the
 * error bytes, the programming pages and the device identity, with byte data as hex text.
 * simStateFromJson starts from the factory state and replaces only the sections the JSON has. It
 * checks every key, length and range, and reports any library exception as CSimStateError.
 * simLoadStateFile reads and parses a regular file. simSaveStateFile writes a temporary file in
 * the target's directory and renames it over the target.
 */
#include "simstate.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/regularfile.h"

using nlohmann::json;

namespace {

// The JSON "format" field must equal this tag exactly, or the file is refused.
constexpr const char* kFormat = "q385-sim-state";
constexpr int kFormatVersion = 1;

// The whole key must be a decimal number below limit, so "", "32a" and the limit itself are all
// refused.
unsigned long parseAddress(const std::string& key, unsigned long limit, const char* what) {
    char* end = nullptr;
    errno = 0;
    unsigned long v = std::strtoul(key.c_str(), &end, 10);
    if (key.empty() || errno != 0 || *end != '\0' || v >= limit)
        throw CSimStateError(std::string("bad ") + what + " address \"" + key + "\"");
    return v;
}

// Nonnegative integers parse as unsigned JSON numbers, so negatives and fractions such as 1.5 fail
// this check, and the cap keeps the caller's narrowing cast from wrapping.
uint64_t boundedNumber(const json& v, uint64_t limit, const char* what) {
    if (!v.is_number_unsigned() || v.get<uint64_t>() > limit)
        throw CSimStateError(std::string("bad ") + what + " value " + v.dump());
    return v.get<uint64_t>();
}

}  // namespace

// Two upper-case digits per byte, high nibble first: {0x0A, 0xFF} gives "0AFF".
std::string simHex(const uint8_t* bytes, size_t count) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        s.push_back(digits[bytes[i] >> 4]);
        s.push_back(digits[bytes[i] & 15]);
    }
    return s;
}

// Accepts either case and skips spaces, even inside a byte, so "0a ff" and "0 A F F" both give
// {0x0A, 0xFF}.
std::vector<uint8_t> simUnhex(const std::string& text) {
    std::vector<uint8_t> out;
    int high = -1;
    for (char ch : text) {
        int v;
        if (ch >= '0' && ch <= '9')
            v = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            v = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            v = ch - 'A' + 10;
        else if (ch == ' ')
            continue;
        else
            throw CSimStateError("not a hex digit in \"" + text.substr(0, 40) + "\"");
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<uint8_t>(high << 4 | v));
            high = -1;
        }
    }
    // A leftover nibble is an error rather than being dropped.
    if (high >= 0)
        throw CSimStateError("odd number of hex digits");
    return out;
}

json simStateToJson(const SSimPersistent& state, const SSimIdentity& identity) {
    json j;
    j["format"] = kFormat;
    j["formatVersion"] = kFormatVersion;
    json blocks = json::object();
    for (const auto& [block, bytes] : state.blocks)
        blocks[simBlockInfo(block).name] = simHex(bytes.data(), bytes.size());
    j["blocks"] = blocks;
    json memory = json::object();
    // All-zero chunks are left out because loading starts memory at zero. Keys are decimal byte
    // offsets, so the chunk at offset 64 is stored under "64".
    for (size_t a = 0; a + kSimChunk <= state.memory.size(); a += kSimChunk) {
        const uint8_t* chunk = state.memory.data() + a;
        bool zero = std::all_of(chunk, chunk + kSimChunk, [](uint8_t b) { return b == 0; });
        if (!zero)
            memory[std::to_string(a)] = simHex(chunk, kSimChunk);
    }
    j["memory"] = memory;
    j["statistics"] = {{"petrolHalfSeconds", state.petrolHalfSeconds},
                       {"gasHalfSeconds", state.gasHalfSeconds},
                       {"modifications", state.modifications}};
    j["errors"] = json::array({state.errors[0], state.errors[1], state.errors[2], state.errors[3]});
    json pages = json::object();
    for (const auto& [address, bytes] : state.pages)
        pages[std::to_string(address)] = simHex(bytes.data(), bytes.size());
    j["programmingPages"] = pages;
    j["programming"] = state.programming;
    j["device"] = {{"version", identity.version},
                   {"injectors", identity.injectors},
                   {"family", identity.family},
                   {"diagnostics", identity.diagnostics},
                   {"serialBytes", simHex(identity.serialBytes.data(), identity.serialBytes.size())}};
    return j;
}

SSimPersistent simStateFromJson(const json& j) {
    // Starting from the factory state means any section the file leaves out keeps its factory
    // value.
    SSimPersistent s = SSimPersistent::factory();
    try {
        if (!j.is_object() || j.value("format", std::string()) != kFormat)
            throw CSimStateError("not a simulated-controller state file");
        // Compared as a number of any kind: a huge or fractional value is simply another version.
        const auto version = j.find("formatVersion");
        if (version == j.end() || !version->is_number_integer() || version->get<int64_t>() != kFormatVersion)
            throw CSimStateError("unsupported state file version");
        if (j.contains("blocks")) {
            for (const auto& [name, value] : j.at("blocks").items()) {
                auto block = simBlockByName(name);
                // A block that exists but is not writable is refused with the same "unknown"
                // message.
                if (!block || !simBlockInfo(*block).writable)
                    throw CSimStateError("unknown block \"" + name + "\"");
                // get<std::string> throws a json exception on a non-string value; the handler
                // below turns it into a CSimStateError.
                auto bytes = simUnhex(value.get<std::string>());
                if (bytes.size() != simBlockInfo(*block).length)
                    throw CSimStateError("block \"" + name + "\" has " + std::to_string(bytes.size()) +
                                         " bytes, expected " + std::to_string(simBlockInfo(*block).length));
                s.blocks[*block] = bytes;
            }
        }
        if (j.contains("memory")) {
            // Only what the file names is taken; the rest of memory starts empty.
            s.memory.assign(kSimMemorySize, 0);
            for (const auto& [key, value] : j.at("memory").items()) {
                unsigned long a = parseAddress(key, kSimMemorySize, "memory");
                auto bytes = simUnhex(value.get<std::string>());
                // The chunk must start at a multiple of kSimChunk and hold exactly kSimChunk
                // bytes.
                if (a % kSimChunk != 0 || bytes.size() != kSimChunk)
                    throw CSimStateError("memory chunk \"" + key + "\" is not 32 aligned bytes");
                std::copy(bytes.begin(), bytes.end(), s.memory.begin() + static_cast<std::ptrdiff_t>(a));
            }
        }
        if (j.contains("statistics")) {
            const auto& st = j.at("statistics");
            if (st.contains("petrolHalfSeconds"))
                s.petrolHalfSeconds = static_cast<uint32_t>(boundedNumber(st.at("petrolHalfSeconds"), 0xFFFFFFFFu, "statistics"));
            if (st.contains("gasHalfSeconds"))
                s.gasHalfSeconds = static_cast<uint32_t>(boundedNumber(st.at("gasHalfSeconds"), 0xFFFFFFFFu, "statistics"));
            if (st.contains("modifications"))
                s.modifications = static_cast<uint16_t>(boundedNumber(st.at("modifications"), 0xFFFF, "statistics"));
        }
        if (j.contains("errors")) {
            const auto& e = j.at("errors");
            if (!e.is_array() || e.size() != 4)
                throw CSimStateError("errors must be four bytes");
            for (size_t i = 0; i < 4; ++i)
                s.errors[i] = static_cast<uint8_t>(boundedNumber(e.at(i), 255, "error byte"));
        }
        if (j.contains("programmingPages")) {
            for (const auto& [key, value] : j.at("programmingPages").items()) {
                // Page addresses must be below 0xB000, and each page must hold exactly 128 bytes.
                unsigned long a = parseAddress(key, 0xB000, "page");
                auto bytes = simUnhex(value.get<std::string>());
                if (bytes.size() != 128)
                    throw CSimStateError("programming page \"" + key + "\" is not 128 bytes");
                s.pages[static_cast<uint16_t>(a)] = bytes;
            }
        }
        if (j.contains("programming")) {
            if (!j.at("programming").is_boolean())
                throw CSimStateError("programming must be true or false");
            s.programming = j.at("programming").get<bool>();
        }
    } catch (const json::exception& e) {
        throw CSimStateError(std::string("malformed state file: ") + e.what());
    }
    return s;
}

namespace {

// A state holds the settings, the memory and at most one firmware image.
constexpr size_t kMaxStateFileBytes = size_t{64} << 20;

}  // namespace

// Returns false only when the file does not exist; every other read or content problem throws.
bool simLoadStateFile(const std::string& path, SSimPersistent& out) {
    // Only a regular file: a FIFO or a device named by mistake must not hang the start.
    std::string text;
    const SFileResult read = readRegularFile(path, kMaxStateFileBytes, text);
    if (!read.ok()) {
        if (read.check == EFileCheck::CannotOpen && read.error == ENOENT)
            return false;
        throw CSimStateError("cannot read " + fileProblemText(path, read));
    }
    // With exceptions off, a parse failure gives a discarded value instead of throwing.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded())
        throw CSimStateError(path + " is not valid JSON");
    try {
        // out is assigned only after the whole file has parsed, so a failure leaves the caller's
        // state unchanged.
        out = simStateFromJson(j);
    } catch (const CSimStateError& e) {
        throw CSimStateError(path + ": " + e.what());
    }
    return true;
}

void simSaveStateFile(const std::string& path, const json& j) {
    std::string text = j.dump(2) + "\n";
    // Through a symbolic link to its target; never over a device, FIFO or directory.
    std::string target;
    const SFileResult where = resolveWriteTarget(path, target);
    if (!where.ok())
        throw CSimStateError("cannot write " + fileProblemText(path, where));
    // A fresh name of its own in the target's directory, created exclusively
    // (never through a link or over a file someone placed there beforehand).
    std::string tmp = target + ".tmp.XXXXXX";
    // mkostemp fills in the X's with a unique suffix and creates the file exclusively, with mode
    // 0600.
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0)
        throw CSimStateError("cannot write " + target + ".tmp: " + std::strerror(errno));
    // A failed chmod is ignored; the state is still written, with tighter permissions.
    [[maybe_unused]] const int chmodded = ::fchmod(fd, 0644);  // as readable as before
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            throw CSimStateError("cannot write " + tmp + ": " + std::strerror(err));
        }
        done += static_cast<size_t>(n);
    }
    // Flushing before the rename makes the new name hold complete content after a crash.
    bool synced = ::fsync(fd) == 0;
    int err = errno;
    bool closed = ::close(fd) == 0;
    // If fsync failed, its errno is kept; if only close failed, close's errno is reported.
    if (!closed && synced)
        err = errno;
    if (!synced || !closed) {
        ::unlink(tmp.c_str());
        throw CSimStateError("cannot write " + tmp + ": " + std::strerror(err));
    }
    // Within one directory, rename replaces the target in one step, so readers see either the old
    // file or the whole new one; every failure path here unlinks the temporary file.
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        throw CSimStateError("cannot replace " + path + ": " + std::strerror(err));
    }
}
