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

void setLevel(Level level);
Level level();
inline bool enabled(Level l) { return l != Level::Off && l <= level(); }

// Lines go to `stream` from now on (not owned; nullptr: stderr again).
void setStream(std::FILE* stream);

// Writes one line at `level` when that level is enabled. Never throws: a line
// that cannot be made or written is lost, and the caller goes on as before.
void write(Level level, std::string_view text) noexcept;

// The lines below are written from wherever an error is being handled, so
// they never add a failure of their own.
namespace detail {
template <class TMake>
void write(Level level, TMake&& make) noexcept {
    try {
        q385log::write(level, make());
    } catch (...) {
    }
}
}  // namespace detail

template <class... Args>
void error(fmt::format_string<Args...> f, Args&&... args) noexcept {
    if (enabled(Level::Error))
        detail::write(Level::Error, [&] { return fmt::format(f, std::forward<Args>(args)...); });
}
template <class... Args>
void warn(fmt::format_string<Args...> f, Args&&... args) noexcept {
    if (enabled(Level::Warn))
        detail::write(Level::Warn, [&] { return fmt::format(f, std::forward<Args>(args)...); });
}
template <class... Args>
void info(fmt::format_string<Args...> f, Args&&... args) noexcept {
    if (enabled(Level::Info))
        detail::write(Level::Info, [&] { return fmt::format(f, std::forward<Args>(args)...); });
}
template <class... Args>
void debug(fmt::format_string<Args...> f, Args&&... args) noexcept {
    if (enabled(Level::Debug))
        detail::write(Level::Debug, [&] { return fmt::format(f, std::forward<Args>(args)...); });
}

}  // namespace q385log
