#pragma once
// The program's log: one level and one sink for the whole process. Lines go
// to stderr unless a stream is given; stdout is never written. The frame-level
// view of the line is the link trace, not this.
//
//   error  a failure that was caught and not shown to the user
//   warn   something the user may want to know (the default level)
//   info   caught errors that the program recovers from by design
//   debug  connection steps, retries and reconnections

#include <cstdio>
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace q385log {

enum class Level { Off = 0, Error, Warn, Info, Debug };

// "off", "error", "warn", "info", "debug".
const char* levelName(Level level);
// False when `text` names no level; `level` is then left alone.
bool parseLevel(std::string_view text, Level& level);
// The names joined by '|', for help texts.
const char* levelNames();

void setLevel(Level level);
Level level();
inline bool enabled(Level l) { return l != Level::Off && l <= level(); }

// Lines go to `stream` from now on (not owned; nullptr: stderr again).
void setStream(std::FILE* stream);

// Writes one line at `level` when that level is enabled.
void write(Level level, std::string_view text);

template <class... Args>
void error(fmt::format_string<Args...> f, Args&&... args) {
    if (enabled(Level::Error))
        write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void warn(fmt::format_string<Args...> f, Args&&... args) {
    if (enabled(Level::Warn))
        write(Level::Warn, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> f, Args&&... args) {
    if (enabled(Level::Info))
        write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void debug(fmt::format_string<Args...> f, Args&&... args) {
    if (enabled(Level::Debug))
        write(Level::Debug, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace q385log
