/*
 * Sends log text to one lazily built spdlog logger whose sink writes to a C stream that can be
 * switched at run time. write checks enabled(level) first and maps Error, Warn and Info to spdlog
 * levels, sending every other level as debug. The spdlog logger passes everything from trace up,
 * so only g_level filters. setStream may be called at any time; the sink's mutex orders it against
 * writes.
 */
#include "log/log.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>

namespace q385log {
namespace {

// Writes formatted lines to a C stream chosen at run time (stderr by default).
class CStreamSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    void setStream(std::FILE* stream) {
        // base_sink calls sink_it_ under this same mutex, so swapping the stream cannot race a
        // line being written.
        std::lock_guard<std::mutex> lock(mutex_);
        m_stream = stream;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        // A null stream means stderr; each line is flushed at once so none waits in the stream's
        // buffer.
        std::FILE* out = m_stream ? m_stream : stderr;
        std::fwrite(line.data(), 1, line.size(), out);
        std::fflush(out);
    }
    void flush_() override { std::fflush(m_stream ? m_stream : stderr); }

private:
    std::FILE* m_stream = nullptr;
};

std::atomic<Level> g_level{Level::Warn};

struct SLogger {
    std::shared_ptr<CStreamSink> sink = std::make_shared<CStreamSink>();
    spdlog::logger logger{"q385", sink};
    SLogger() {
        logger.set_pattern("%H:%M:%S.%e %l: %v");
        // Passes every message, leaving g_level as the only filter.
        logger.set_level(spdlog::level::trace);
    }
};

SLogger& theLogger() {
    // A function-local static is built on first use, and C++ makes its construction thread-safe.
    static SLogger l;
    return l;
}

// The position of each name is the Level value it stands for, both in levelName and in parseLevel.
constexpr const char* kNames[] = {"off", "error", "warn", "info", "debug"};

}  // namespace

const char* levelName(Level level) { return kNames[static_cast<int>(level)]; }

bool parseLevel(std::string_view text, Level& level) {
    // Matching is exact and case-sensitive: "WARN" returns false and leaves level untouched.
    for (int i = 0; i < 5; ++i) {
        if (text == kNames[i]) {
            level = static_cast<Level>(i);
            return true;
        }
    }
    return false;
}

void setLevel(Level level) { g_level.store(level); }
Level level() { return g_level.load(); }

void setStream(std::FILE* stream) { theLogger().sink->setStream(stream); }

void write(Level level, std::string_view text) noexcept {
    if (!enabled(level))
        return;
    // Any exception from formatting or writing is swallowed, so a log call cannot break its
    // noexcept promise.
    try {
        spdlog::level::level_enum l = spdlog::level::debug;
        switch (level) {
        case Level::Error: l = spdlog::level::err; break;
        case Level::Warn: l = spdlog::level::warn; break;
        case Level::Info: l = spdlog::level::info; break;
        default: break;
        }
        theLogger().logger.log(l, text);
    } catch (...) {
    }
}

}  // namespace q385log
