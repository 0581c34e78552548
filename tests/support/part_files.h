#pragma once
// The .part files a recording leaves beside its name: "<name>.XXXXXX.part",
// a new one for every recording.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The .part files of a recording of `path` (its link's target's, when a link),
// sorted; empty when none is there.
inline std::vector<std::string> partFilesOf(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path name = fs::is_symlink(path, ec) ? fs::path(path).parent_path() / fs::read_symlink(path, ec)
                                                    : fs::path(path);
    const std::string stem = name.filename().string() + ".";
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(name.parent_path(), ec)) {
        const std::string file = e.path().filename().string();
        // The stem, six characters of mkstemp, ".part".
        if (file.size() == stem.size() + 11 && file.rfind(stem, 0) == 0 &&
            file.compare(file.size() - 5, 5, ".part") == 0)
            out.push_back((name.parent_path() / file).string());
    }
    std::sort(out.begin(), out.end());
    return out;
}
