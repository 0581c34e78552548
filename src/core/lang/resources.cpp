/*
 * Locates resource folders from where the running program sits. executableDirectory reads the
 * /proc/self/exe link, buildTreeDirectory climbs from that folder looking for the build mark,
 * resourceCandidates lists the places in search order, and resourceDirectory returns the first
 * that exists.
 */
#include "lang/resources.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* kProductDir = "orbina-q385";
// Programs of the build tree sit at most this deep below its top (src/gui/q385).
constexpr int kBuildTreeDepth = 3;

// An empty path becomes "/".
std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

}  // namespace

std::string executableDirectory() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty())
        return {};
    return withSlash(exe.parent_path().string());
}

std::string buildTreeDirectory() {
    const std::string exeDir = executableDirectory();
    if (exeDir.empty())
        return {};
    fs::path dir = fs::path(exeDir).parent_path();  // without the trailing slash
    // Checks the program's folder and up to kBuildTreeDepth parents: for /x/src/gui/q385 that is
    // q385, gui, src and /x.
    for (int up = 0; up <= kBuildTreeDepth && !dir.empty(); ++up) {
        std::error_code ec;
        if (fs::is_regular_file(dir / std::string(kBuildTreeMark), ec))
            return withSlash(dir.string());
        // The root is its own parent, so without this the loop would recheck it.
        if (dir == dir.root_path())
            break;
        dir = dir.parent_path();
    }
    return {};
}

std::vector<std::string> resourceCandidates(std::string_view name) {
    std::vector<std::string> out;
    const std::string exeDir = executableDirectory();
    if (exeDir.empty())
        return out;
    out.push_back(withSlash(exeDir + std::string(name)));
    // For /usr/bin/ and name Doc, normalising gives /usr/share/orbina-q385/Doc.
    const fs::path shared = fs::path(exeDir + "../share/" + kProductDir) / std::string(name);
    out.push_back(withSlash(shared.lexically_normal().string()));
    if (const std::string tree = buildTreeDirectory(); !tree.empty())
        out.push_back(withSlash(tree + "share/" + std::string(name)));
    return out;
}

std::string resourceDirectory(std::string_view name) {
    const std::vector<std::string> candidates = resourceCandidates(name);
    for (const std::string& c : candidates) {
        std::error_code ec;
        if (fs::is_directory(c, ec))
            return c;
    }
    // With no program folder, falls back to the bare name, relative to the working directory.
    return candidates.empty() ? withSlash(std::string(name)) : candidates.front();
}
