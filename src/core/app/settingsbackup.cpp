#include "app/settingsbackup.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "data/parammeta.h"
#include "data/settingsfile.h"
#include "platform/directories.h"
#include "platform/regularfile.h"

namespace fs = std::filesystem;

namespace {

// "YYYY-MM-DD-HHMMSS" and, when a second already had one, "-NN" after it.
constexpr size_t kStemLength = 17;

bool isDigits(const std::string& s, size_t from, size_t count) {
    if (from + count > s.size())
        return false;
    for (size_t i = from; i < from + count; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i])))
            return false;
    return true;
}

// The stem of a backup's file name, or empty when the name is not one.
std::string backupStem(const std::string& fileName) {
    if (fileName.size() < 4 || fileName.compare(fileName.size() - 4, 4, ".ssf") != 0)
        return {};
    const std::string stem = fileName.substr(0, fileName.size() - 4);
    const bool shape = isDigits(stem, 0, 4) && stem[4] == '-' && isDigits(stem, 5, 2) &&
                       stem[7] == '-' && isDigits(stem, 8, 2) && stem[10] == '-' &&
                       isDigits(stem, 11, 6);
    if (!shape)
        return {};
    if (stem.size() == kStemLength)
        return stem;
    if (stem.size() == kStemLength + 3 && stem[kStemLength] == '-' && isDigits(stem, kStemLength + 1, 2))
        return stem;
    return {};
}

// Sorts in time order: a stem without a counter comes before its "-NN" ones.
std::string orderKey(const std::string& stem) {
    return stem.size() == kStemLength ? stem + "-00" : stem;
}

std::string displayDate(const std::string& stem) {
    // YYYY-MM-DD-HHMMSS -> YYYY-MM-DD HH:MM:SS
    return stem.substr(0, 10) + " " + stem.substr(11, 2) + ":" + stem.substr(13, 2) + ":" +
           stem.substr(15, 2);
}

using TKeyedBackup = std::pair<std::string, SBackupEntry>;  // the time order key, the entry

// The backups in a folder, in no order; `serial` is what each entry names
// when its file does not say (see fileSerial()).
std::vector<TKeyedBackup> backupsIn(const fs::path& folder, const std::string& serial) {
    std::vector<TKeyedBackup> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string stem = backupStem(name);
        if (stem.empty() || !it->is_regular_file(ec))
            continue;
        found.push_back({orderKey(stem), {it->path().string(), serial, displayDate(stem)}});
    }
    return found;
}

std::vector<SBackupEntry> newestFirst(std::vector<TKeyedBackup> found) {
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<SBackupEntry> out;
    out.reserve(found.size());
    for (auto& f : found)
        out.push_back(std::move(f.second));
    return out;
}

// ---- whose backup a file is ----

const std::string kSerialKey = "m_devInfo.m_serial";

// The serial a backup file names, as the settings file holds it; nothing for
// a file that cannot be read or names none.
std::optional<std::string> fileSerial(const std::string& path) {
    CSettingsFile file;
    std::string serial;
    if (!file.open(path, false) || !file.findValue(kSerialKey, serial))
        return std::nullopt;
    return serial;
}

// The folder name the program gave a serial before names were one-to-one:
// every byte outside [A-Za-z0-9_-] became '_', so "ABC1#1" and "ABC1$1"
// shared a folder. Their backups made then are still found there.
std::string sharedFolderName(const std::string& serial) {
    std::string out;
    for (unsigned char c : serial)
        out += (std::isalnum(c) || c == '-' || c == '_') ? static_cast<char>(c) : '_';
    return out.empty() ? std::string("unknown") : out;
}

bool plainFolderByte(unsigned char c) { return (c < 0x80 && std::isalnum(c)) || c == '-' || c == '_'; }

// The backups of one controller: those in its folder and, for a serial whose
// folder name was once shared, those in the shared folder; only files that
// name this serial (in its own folder also those that name none).
std::vector<TKeyedBackup> backupsOf(const std::string& serial) {
    const std::string own = backupFolderName(serial), shared = sharedFolderName(serial);
    const std::string held = settingsTextValue(serial);
    std::vector<TKeyedBackup> out;
    for (const std::string& folder : own == shared ? std::vector{own} : std::vector{own, shared})
        for (TKeyedBackup& b : backupsIn(fs::path(backupsDirectory()) / folder, serial)) {
            const std::optional<std::string> named = fileSerial(b.second.path);
            if (named ? *named == held : folder == own)
                out.push_back(std::move(b));
        }
    return out;
}

// ---- the lines beside the record ----

const std::string kExtraPrefix = "m_backup.";
const std::string kOrderKey = kExtraPrefix + "m_order";
const std::string kMapDamagedKey = kExtraPrefix + "m_mapDamaged";

// The shortest text that reads back as the same double, whatever the locale.
std::string exactNumber(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// A whole number 0..max from a value text, nothing else.
std::optional<uint64_t> wholeNumber(const std::string& text, uint64_t max) {
    uint64_t v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end || text.empty() || v > max)
        return std::nullopt;
    return v;
}

std::optional<double> finiteNumber(const std::string& text) {
    double v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end || text.empty() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// A field's value as a backup line holds it: a text as it is, a whole number
// in decimal, a fraction as the shortest text that reads back the same.
std::string valueText(const SFieldRef& f) {
    switch (f.type) {
    case SFieldRef::EType::Text: return f.text();
    case SFieldRef::EType::Double: return exactNumber(f.number());
    default: return std::to_string(static_cast<int64_t>(f.number()));
    }
}

// Stores a backup line's value into element `i` of the row's field in `into`:
// a text as it is, a fraction when finite, a whole number within the row's
// raw range. False (the field untouched) for a value it cannot hold.
bool takeValue(const SParamMeta& p, int i, const std::string& text, CLPGSettings& into) {
    const SFieldRef f = p.ref(into, i);
    if (f.isText()) {
        f.text() = text;
        return true;
    }
    std::optional<double> v;
    if (f.type == SFieldRef::EType::Double)
        v = finiteNumber(text);
    else if (const auto n = wholeNumber(text, static_cast<uint64_t>(p.rawHigh));
             n && static_cast<int64_t>(*n) >= p.rawLow)
        v = static_cast<double>(*n);
    if (!v)
        return false;
    f.setNumber(*v);
    return true;
}

// The order a backup was made in (0 for one without it), read from its file.
uint64_t backupOrder(const std::string& path) { return readBackupExtras(path).order; }

// Whether a name is a temporary file of a backup write: "<backup>.ssf.tmp-XXXXXX"
// (COutputFile), or "<backup>.ssf.tmp<digits>" of older programs.
bool isBackupTemporary(const std::string& name) {
    const size_t mark = name.rfind(".ssf.tmp");
    if (mark == std::string::npos || backupStem(name.substr(0, mark + 4)).empty())
        return false;
    const size_t rest = mark + 8;
    if (name.compare(mark + 4, 5, COutputFile::kTempMark) == 0 && name.size() == rest + 7)
        return std::all_of(name.begin() + static_cast<long>(rest) + 1, name.end(),
                           [](unsigned char c) { return std::isalnum(c) != 0; });
    return name.size() > rest && isDigits(name, rest, name.size() - rest);
}

// The temporary files of backup writes that never finished (a killed
// program) older than ten minutes. A write under way keeps its file for
// milliseconds, so a file that old has no writer left.
void removeStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isBackupTemporary(name) || !it->is_regular_file(ec))
            continue;
        const auto written = fs::last_write_time(it->path(), ec);
        if (!ec && now - written > std::chrono::minutes(10))
            stale.push_back(it->path());
    }
    for (const fs::path& p : stale)
        fs::remove(p, ec);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> backupExtraLines(const CLPGSettings& settings,
                                                                  bool mapDamaged, uint64_t order) {
    std::vector<std::pair<std::string, std::string>> out;
    out.emplace_back(kOrderKey, std::to_string(order));
    out.emplace_back(kMapDamagedKey, mapDamaged ? "1" : "0");
    for (const SParamEntry& e : backupOnlyParams())
        out.emplace_back(kExtraPrefix + e.key, valueText(e.meta->ref(settings, e.index)));
    return out;
}

namespace {

SBackupExtras extrasOf(const CSettingsFile& file) {
    SBackupExtras e;
    std::string text;
    if (file.findValue(kOrderKey, text))
        e.order = wholeNumber(text, UINT64_MAX).value_or(0);
    if (file.findValue(kMapDamagedKey, text))
        e.mapDamaged = text == "1";
    bool whole = true;
    for (const SParamEntry& entry : backupOnlyParams())
        whole = file.findValue(kExtraPrefix + entry.key, text) && takeValue(*entry.meta, entry.index, text, e.held) &&
                whole;
    e.fields = whole;
    return e;
}

}  // namespace

SBackupExtras readBackupExtras(const std::string& path) {
    CSettingsFile file;
    if (!file.open(path, false))
        return SBackupExtras{};
    return extrasOf(file);
}

SBackupExtras readBackupExtrasText(std::string_view bytes) {
    CSettingsFile file;
    file.openText(bytes);
    return extrasOf(file);
}

void applyBackupExtras(const SBackupExtras& extras, CLPGSettings& target) {
    if (!extras.fields)
        return;
    for (const SParamEntry& e : backupOnlyParams()) {
        const SFieldRef from = e.meta->ref(extras.held, e.index), to = e.meta->ref(target, e.index);
        if (from.isText())
            to.text() = from.text();
        else
            to.setNumber(from.number());
    }
}

std::string backupsDirectory() { return dataDirectory() + "/Backups/"; }

std::string backupFolderName(const std::string& serial) {
    if (serial.empty())
        return "unknown";
    std::string out;
    bool replaced = false;
    for (unsigned char c : serial)
        replaced = replaced || !plainFolderByte(c);
    if (!replaced)
        return serial;
    // Every other byte as %XX: no plain name holds a '%', and the escape reads
    // back to one serial only. "." and ".." cannot arise: dots are escaped.
    static const char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : serial) {
        if (plainFolderByte(c))
            out += static_cast<char>(c);
        else
            out += {'%', kHex[c >> 4], kHex[c & 0x0F]};
    }
    return out;
}

std::vector<SBackupEntry> listBackups(const std::string& serial) { return newestFirst(backupsOf(serial)); }

std::vector<SBackupEntry> listAllBackups() {
    std::vector<std::string> folders;
    std::error_code ec;
    for (fs::directory_iterator it(backupsDirectory(), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec))
            folders.push_back(it->path().filename().string());
    std::sort(folders.begin(), folders.end());
    std::vector<SBackupEntry> out;
    for (const std::string& f : folders) {
        std::vector<SBackupEntry> part = newestFirst(backupsIn(fs::path(backupsDirectory()) / f, f));
        // Each under the serial its file names (a folder may be one that
        // serials once shared).
        for (SBackupEntry& b : part)
            if (const std::optional<std::string> named = fileSerial(b.path); named && !named->empty())
                b.serial = *named;
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

EBackupResult writeBackup(const CLPGSettings& settings, std::string& path, bool mapDamaged,
                          std::string* problem) {
    const fs::path folder = fs::path(backupsDirectory()) / backupFolderName(settings.m_devInfo.m_serial);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        path = folder.string();
        return EBackupResult::NoDirectory;
    }
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stem[32];
    std::strftime(stem, sizeof stem, "%Y-%m-%d-%H%M%S", &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%d-%m-%Y-%H:%M:%S", &tm);

    removeStaleTemporaries(folder);

    // The order of making: after every backup there is, whatever their dates say
    // (a clock that ran ahead and was put right names older files later).
    struct SMade {
        uint64_t order;
        std::string key;  // the name's time order, for backups made before orders were kept
        std::string path;
    };
    std::vector<SMade> made;
    uint64_t last = 0;
    // Only this controller's backups count and go: a folder serials once
    // shared holds others' too.
    for (const SBackupEntry& b : newestFirst(backupsOf(settings.m_devInfo.m_serial))) {
        const uint64_t order = backupOrder(b.path);
        last = std::max(last, order);
        made.push_back({order, orderKey(backupStem(fs::path(b.path).filename().string())), b.path});
    }

    // The name is taken by creating the file, after the listing above: two
    // programs backing up one controller within a second get a counter each,
    // never one file between them.
    int fd = -1;
    for (int n = 0; n < 100 && fd < 0; ++n) {
        const std::string counter = n == 0 ? "" : (n < 10 ? "-0" : "-") + std::to_string(n);
        path = (folder / (std::string(stem) + counter + ".ssf")).string();
        // The owner's only: the settings name the car's owner. The file
        // that replaces it keeps that mode.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        if (problem)
            *problem = path + ": " + std::generic_category().message(errno);
        return EBackupResult::WriteFailed;
    }
    ::close(fd);

    CLPGSettings copy = settings;
    copy.m_timeStamp = stamp;
    if (!writeSettingsFile(path, copy, problem, backupExtraLines(copy, mapDamaged, last + 1))) {
        fs::remove(path, ec);
        return EBackupResult::WriteFailed;
    }

    // The new one is kept; of the others, those made last.
    std::sort(made.begin(), made.end(), [](const SMade& a, const SMade& b) {
        return a.order != b.order ? a.order > b.order : a.key > b.key;
    });
    for (size_t i = kBackupsKept - 1; i < made.size(); ++i)
        fs::remove(made[i].path, ec);
    return EBackupResult::Written;
}

std::vector<SSettingsDifference> settingsDifferences(const CLPGSettings& first,
                                                     const CLPGSettings& second) {
    const auto a = settingsFileEntries(first);
    const auto b = settingsFileEntries(second);
    std::vector<SSettingsDifference> out;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i].first == "m_timeStamp" || a[i].first.rfind("m_devInfo.m_statistic.", 0) == 0)
            continue;
        if (a[i].second != b[i].second)
            out.push_back({a[i].first, a[i].second, b[i].second});
    }
    return out;
}
