#pragma once
// Where the program keeps its files on this system: the per-user base
// directories, the settings directory and the program's resource directories.

#include <string>
#include <string_view>
#include <vector>

// $HOME, else the password database's home, else ".".
std::string homeDirectory();
// $XDG_CONFIG_HOME when set and absolute, else ~/.config (no trailing slash).
std::string configHome();
// $XDG_DATA_HOME when set and absolute, else ~/.local/share (no trailing slash).
std::string dataHome();

// $XDG_DATA_HOME/orbina-q385 (no trailing slash), the program's data folder:
// created for its owner only (0700) when missing, as everything below it
// holds customer data. A failure to create it is left to whoever writes there.
std::string dataDirectory();
// A new empty file readable by its owner only (0600) in the data folder,
// "<stem>-XXXXXX<suffix>", for customer data that must pass through a file;
// its descriptor in `fd`. Empty (fd -1, errno set) when none could be made.
// The caller removes it after use.
std::string privateTemporaryFile(const std::string& stem, const std::string& suffix, int& fd);

// $XDG_DATA_HOME/orbina-q385/Settings/ with the trailing slash. Created every
// time it is asked for; a failure to create it is ignored.
std::string settingsDirectory();

// Directory of the running program (from /proc/self/exe), with a trailing
// slash; empty when it cannot be found.
std::string executableDirectory();

// Where a resource directory ("Doc", "OB_Lang", "Firmware") is looked for, in
// order: beside the program, ../share/orbina-q385/ from it, and the source
// tree's share/ (the build tree's for "OB_Lang", which the build makes) so that
// a program run from the build tree finds its files.
// Each ends with a slash.
std::vector<std::string> resourceCandidates(std::string_view name);
// The first candidate that exists as a directory, else the first candidate.
std::string resourceDirectory(std::string_view name);
