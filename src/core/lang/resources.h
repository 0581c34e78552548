#pragma once
// Where the program's shared files are: the folders of the manual ("Doc"), the
// language files ("OB_Lang") and the firmware images ("Firmware"). They are
// found from where the running program is, never from a path compiled in, so
// an installed program carries no trace of the tree it was built in. The
// language files are the first of them a program reads, hence their place here.

#include <string>
#include <string_view>
#include <vector>

// Directory of the running program (from /proc/self/exe), with a trailing
// slash; empty when it cannot be found.
std::string executableDirectory();

// The build tree the running program was built in, with a trailing slash, when
// it runs from there: the nearest of its folder and the three above it that
// holds the build's mark (kBuildTreeMark, written by the build's configuration).
// Empty for an installed program.
inline constexpr std::string_view kBuildTreeMark = ".q385-build-tree";
std::string buildTreeDirectory();

// Where a resource directory is looked for, in order: beside the program,
// ../share/orbina-q385/ from it, and, for a program run from the build tree,
// that tree's share/ (where the build makes the language files and links the
// sources' manual and firmware). Each ends with a slash.
std::vector<std::string> resourceCandidates(std::string_view name);
// The first candidate that exists as a directory, else the first candidate.
std::string resourceDirectory(std::string_view name);
