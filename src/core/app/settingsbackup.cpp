#include "app/settingsbackup.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "data/settingsfile.h"
#include "platform/directories.h"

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

std::vector<SBackupEntry> listFolder(const fs::path& folder, const std::string& serial) {
    std::vector<std::pair<std::string, SBackupEntry>> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string stem = backupStem(name);
        if (stem.empty() || !it->is_regular_file(ec))
            continue;
        found.push_back({orderKey(stem), {it->path().string(), serial, displayDate(stem)}});
    }
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<SBackupEntry> out;
    out.reserve(found.size());
    for (auto& f : found)
        out.push_back(std::move(f.second));
    return out;
}

// The temporary files of backup writes that never finished (a killed
// program): "<backup>.ssf.tmp<digits>" older than ten minutes. A write under way
// keeps its file for milliseconds, so a file that old has no writer left.
void removeStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t mark = name.rfind(".ssf.tmp");
        if (mark == std::string::npos || backupStem(name.substr(0, mark + 4)).empty() ||
            !isDigits(name, mark + 8, name.size() - mark - 8) || name.size() == mark + 8 ||
            !it->is_regular_file(ec))
            continue;
        const auto written = fs::last_write_time(it->path(), ec);
        if (!ec && now - written > std::chrono::minutes(10))
            stale.push_back(it->path());
    }
    for (const fs::path& p : stale)
        fs::remove(p, ec);
}

}  // namespace

std::string backupsDirectory() { return dataHome() + "/orbina-q385/Backups/"; }

std::string backupFolderName(const std::string& serial) {
    std::string out;
    for (unsigned char c : serial)
        out += (std::isalnum(c) || c == '-' || c == '_') ? static_cast<char>(c) : '_';
    // "." and ".." cannot arise: dots are replaced.
    return out.empty() ? std::string("unknown") : out;
}

std::vector<SBackupEntry> listBackups(const std::string& serial) {
    const std::string folder = backupFolderName(serial);
    return listFolder(fs::path(backupsDirectory()) / folder, folder);
}

std::vector<SBackupEntry> listAllBackups() {
    std::vector<std::string> folders;
    std::error_code ec;
    for (fs::directory_iterator it(backupsDirectory(), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec))
            folders.push_back(it->path().filename().string());
    std::sort(folders.begin(), folders.end());
    std::vector<SBackupEntry> out;
    for (const std::string& f : folders) {
        auto part = listFolder(fs::path(backupsDirectory()) / f, f);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

EBackupResult writeBackup(const CLPGSettings& settings, std::string& path, std::string* problem) {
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

    // Two connections within one second get a counter rather than one file.
    std::string name = std::string(stem) + ".ssf";
    for (int n = 1; fs::exists(folder / name, ec) && n < 100; ++n) {
        const std::string counter = (n < 10 ? "-0" : "-") + std::to_string(n);
        name = std::string(stem) + counter + ".ssf";
    }
    removeStaleTemporaries(folder);
    path = (folder / name).string();
    CLPGSettings copy = settings;
    copy.m_timeStamp = stamp;
    if (fs::exists(path, ec)) {
        if (problem)
            *problem = path + ": " + std::make_error_code(std::errc::file_exists).message();
        return EBackupResult::WriteFailed;
    }
    if (!writeSettingsFile(path, copy, problem))
        return EBackupResult::WriteFailed;

    const std::vector<SBackupEntry> all = listFolder(folder, folder.filename().string());
    for (size_t i = kBackupsKept; i < all.size(); ++i)
        fs::remove(all[i].path, ec);
    return EBackupResult::Written;
}

std::vector<SSettingsDifference> settingsDifferences(const CLPGSettings& first,
                                                     const CLPGSettings& second) {
    const auto a = settingsFileEntries(first);
    const auto b = settingsFileEntries(second);
    std::vector<SSettingsDifference> out;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i].first == "m_timeStamp")
            continue;
        if (a[i].second != b[i].second)
            out.push_back({a[i].first, a[i].second, b[i].second});
    }
    return out;
}
