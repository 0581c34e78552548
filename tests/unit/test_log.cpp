// The log floor: level names, filtering by level, the stream sink, and the
// line of an error that was caught and dropped.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "errors/ierror.h"
#include "log/log.h"

namespace {

// Sends the log to a temporary file for one test and puts level and stream back.
class CLogCapture {
public:
    // Saves the current level so the destructor can restore it, and routes the log to an anonymous
    // temporary file.
    CLogCapture() : m_saved(q385log::level()), m_file(std::tmpfile()) { q385log::setStream(m_file); }
    ~CLogCapture() {
        // The stream is detached before the file is closed, so no later log line can reach a
        // closed FILE.
        q385log::setStream(nullptr);
        q385log::setLevel(m_saved);
        if (m_file)
            std::fclose(m_file);
    }
    // Copying is deleted because two copies would close the same FILE twice.
    CLogCapture(const CLogCapture&) = delete;
    CLogCapture& operator=(const CLogCapture&) = delete;

    // Everything written so far; the file is emptied.
    std::string take() {
        std::string text;
        // Buffered lines must be flushed to the file before it is rewound and read back from the
        // start.
        std::fflush(m_file);
        std::rewind(m_file);
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, m_file)) > 0)
            text.append(buf, n);
        // Reopening with "w+" truncates the file, so the next take() returns only newer lines. The
        // handle may change, so it is given to the log again.
        m_file = std::freopen(nullptr, "w+", m_file);
        q385log::setStream(m_file);
        return text;
    }

private:
    q385log::Level m_saved;
    std::FILE* m_file;
};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(Log, LevelNamesParseBothWaysAndOthersAreRefused) {
    using L = q385log::Level;
    for (L l : {L::Off, L::Error, L::Warn, L::Info, L::Debug}) {
        // Starts from a level different from the expected one, so a passing check proves
        // parseLevel wrote the value.
        L parsed = l == L::Off ? L::Debug : L::Off;
        ASSERT_TRUE(q385log::parseLevel(q385log::levelName(l), parsed)) << q385log::levelName(l);
        EXPECT_EQ(parsed, l);
    }
    // Only the exact names from levelName are accepted; other case, a trailing space, synonyms and
    // digits are refused.
    for (const char* bad : {"", "WARN", "warning", "trace", "debug ", "5"}) {
        L parsed = L::Info;
        EXPECT_FALSE(q385log::parseLevel(bad, parsed)) << '"' << bad << '"';
        EXPECT_EQ(parsed, L::Info) << "a refused name leaves the level alone";
    }
}

TEST(Log, OnlyLinesAtOrAboveTheLevelReachTheSink) {
    using L = q385log::Level;
    struct Case {
        L level;
        bool error, warn, info, debug;
    };
    const Case cases[] = {
        {L::Off, false, false, false, false},  {L::Error, true, false, false, false},
        {L::Warn, true, true, false, false},   {L::Info, true, true, true, false},
        {L::Debug, true, true, true, true},
    };
    // One capture serves every case, since take() empties the file between cases.
    CLogCapture capture;
    for (const Case& c : cases) {
        SCOPED_TRACE(q385log::levelName(c.level));
        q385log::setLevel(c.level);
        q385log::error("E{}", 1);
        q385log::warn("W{}", 2);
        q385log::info("I{}", 3);
        q385log::debug("D{}", 4);
        const std::string text = capture.take();
        EXPECT_EQ(has(text, "error: E1"), c.error) << text;
        EXPECT_EQ(has(text, "warning: W2"), c.warn) << text;
        EXPECT_EQ(has(text, "info: I3"), c.info) << text;
        EXPECT_EQ(has(text, "debug: D4"), c.debug) << text;
    }
}

TEST(Log, EachLineEndsWithANewlineInTheStreamGiven) {
    CLogCapture capture;
    q385log::setLevel(q385log::Level::Debug);
    q385log::debug("first");
    q385log::warn("second {}", "line");
    const std::string text = capture.take();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    // Both lines are found complete with their newline, and the first call's line comes before the
    // second's.
    EXPECT_LT(text.find("first\n"), text.find("second line\n")) << text;
}

TEST(Log, ACaughtErrorIsLoggedWithItsTextAndCauseAtInfoOnly) {
    CLogCapture capture;
    // The error carries a cause, so the logged line must show both links of the chain.
    CRSError e(1, "open /dev/ttyX", new CThreadError(0, "read failed", 42, "serialport"), 7, "probe");
    const std::string own = e.describe(), caused = e.cause()->describe();
    ASSERT_FALSE(own.empty());
    ASSERT_FALSE(caused.empty());

    // At Warn nothing is written, because caught errors are logged at info level.
    q385log::setLevel(q385log::Level::Warn);
    logCaughtError("port probe: open", &e);
    logCaughtUnknown("thread");
    EXPECT_EQ(capture.take(), "") << "nothing at the default level";

    q385log::setLevel(q385log::Level::Info);
    logCaughtError("port probe: open", &e);
    logCaughtUnknown("thread");
    const std::string text = capture.take();
    // Expected form: the context, "caught and dropped", then the class, code, describe() text,
    // message in parentheses, and the last two constructor arguments as [name:number]. The cause
    // follows after "<- ".
    EXPECT_TRUE(has(text, "info: port probe: open: caught and dropped: CRSError 1: " + own +
                              " (open /dev/ttyX) [probe:7] <- CThreadError 0: " + caused +
                              " (read failed) [serialport:42]\n"))
        << text;
    EXPECT_TRUE(has(text, "info: thread: caught and dropped: an exception of unknown type\n")) << text;
}
