#pragma once
// Where the program keeps its files on this system: the per-user base
// directories, the settings directory and, from lang/resources.h, the
// program's resource directories (manual, language files, firmware).

#include <string>

#include "lang/resources.h"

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
