#include "cli/clirun.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "cli/clicommand.h"
#include "lang/messages.h"
#include "lang/utf.h"
#include "link/linktrace.h"
#include "log/log.h"
#include "platform/regularfile.h"

namespace {

void traceFailed(const std::string& problem) {
    std::fprintf(stderr, "%s%s\n", translateMessage(msg::kTraceFileFailed).c_str(), utf8Escaped(problem).c_str());
}

// Everything written to stdout must have arrived: the last buffered bytes are
// flushed here and a failure ends the program with a file error. `said`: the
// session has already reported a failed write.
int finishStandardOutput(int status, bool said) {
    std::cout.flush();
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (said || (flushed && std::cout && !std::ferror(stdout)))
        return status;
    if (error == EPIPE)
        return status;
    std::fprintf(stderr, "%s%s\n", translateMessage(msg::kStdoutWriteFailed).c_str(),
                 std::strerror(error ? error : EIO));
    return kExitFileError;
}

}  // namespace

int runCli(int argc, char** argv) {
    // Help and version texts are written here, so that a failed write is seen with its reason.
    std::ostringstream help;
    SCliParse parsed = parseCommandLine(argc, argv, help, std::cerr);
    // Whatever is said from here on is said in the run's language.
    chooseCliLanguage(parsed.options);
    const std::string helpText = help.str();
    if (!helpText.empty()) {
        errno = 0;
        if (std::fwrite(helpText.data(), 1, helpText.size(), stdout) != helpText.size() ||
            std::fflush(stdout) != 0) {
            const int error = errno ? errno : EIO;
            if (error != EPIPE) {
                std::fprintf(stderr, "%s%s\n", translateMessage(msg::kStdoutWriteFailed).c_str(),
                             std::strerror(error));
                return kExitFileError;
            }
        }
    }
    if (!parsed.run)
        return finishStandardOutput(parsed.exitCode, false);
    const SCliOptions& o = parsed.options;
    q385log::Level logLevel = q385log::Level::Warn;
    q385log::parseLevel(o.logLevel, logLevel);
    q385log::setLevel(logLevel);
    // The line trace lives as long as the session.
    CTraceFile traceFile;
    std::unique_ptr<CLinkTrace> trace;
    if (!o.traceFile.empty()) {
        SFileResult why;
        if (!traceFile.open(o.traceFile, why)) {
            traceFailed(fileProblemText(o.traceFile, why));
            return kExitFileError;
        }
        trace = std::make_unique<CLinkTrace>(traceFile.stream());
    } else if (o.trace) {
        trace = std::make_unique<CLinkTrace>(stderr);
    }
    setLinkTrace(trace.get());
    CCliSession session(o);
    int status = session.run();
    setLinkTrace(nullptr);
    if (traceFile.stream()) {
        // A trace that did not reach its file is a failed command.
        const SFileResult closed = traceFile.close(trace->writeError());
        if (!closed.ok()) {
            traceFailed(fileProblemText(o.traceFile, closed));
            if (status == kExitOk)
                status = kExitFileError;
        }
    }
    return finishStandardOutput(status, session.stdoutError() != 0);
}
