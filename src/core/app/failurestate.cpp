/*
 * Builds the text shown after a failed flash or a failed write of the settings groups. The flash
 * text gives the pages sent out of the total and whether the controller is known to be in its
 * loader. It then says how to recover: a shell command on the command line, or a pointer to the
 * window otherwise. The write text names the groups written and not written, then advises writing
 * again from factory settings or from the file. Local helpers join names with commas and quote
 * words for a POSIX shell.
 */
#include "app/failurestate.h"

#include "lang/messages.h"
#include "lang/translate.h"

namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        if (!out.empty())
            out += ", ";
        out += n;
    }
    return out;
}

// A word a POSIX shell takes as it is; anything else goes in single quotes.
std::string shellWord(const std::string& s) {
    // An empty string is never plain, so it comes back as '' and the shell still sees one
    // argument.
    bool plain = !s.empty();
    for (char c : s) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '/' || c == '.' || c == '_' || c == '-' || c == '+' || c == ':' ||
                          c == ',' || c == '@' || c == '%' || c == '=';
        if (!safe)
            plain = false;
    }
    if (plain)
        return s;
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

std::string flashRecoverCommand(const std::string& file, const std::string& port) {
    // The port by its path: a number means another device in another run.
    const std::string where = port.empty() ? std::string() : "--port " + shellWord(port) + " ";
    return "q385ctl " + where + "flash " + shellWord(file) + " --recover";
}

std::string flashFailureState(const SFlashFailure& failure, ERecoveryFace face, const std::string& file,
                              const std::string& port) {
    std::string text = translateMessage(msg::kFlashStatePages) + std::to_string(failure.pagesSent) + "/" +
                       std::to_string(failure.pagesTotal) + "\n";
    text += translateMessage(failure.inLoader ? msg::kFlashStateInLoader : msg::kFlashStateMaybeInLoader);
    text += "\n";
    if (face == ERecoveryFace::CommandLine)
        text += translateMessage(msg::kFlashRecoverCommand) + flashRecoverCommand(file, port);
    else
        text += translateMessage(msg::kFlashRecoverWindow);
    return text;
}

std::string writeFailureState(const std::vector<std::string>& written,
                              const std::vector<std::string>& notWritten, EWriteAllKind kind) {
    if (written.empty())
        return translateMessage(msg::kWriteStateNothing);
    std::string text = translateMessage(msg::kWriteStateWritten) + joined(written) + "\n";
    // Every group was written, so the failure is told as the restart's, with no advice to write
    // again.
    if (notWritten.empty())
        return text + translateMessage(msg::kWriteStateRestartFailed);
    text += translateMessage(msg::kWriteStateNotWritten) + joined(notWritten) + "\n";
    text += translateMessage(kind == EWriteAllKind::FactorySettings ? msg::kWriteStateAgainFactory
                                                                    : msg::kWriteStateAgainFile);
    return text;
}
