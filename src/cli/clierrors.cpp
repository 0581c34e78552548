// q385ctl errors: the controller's error codes, read and decoded, or cleared.

#include <array>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "screens/devicedoor.h"
#include "cli/clicommand.h"
#include "cli/clijson.h"
#include "lang/messages.h"
#include "screens/reportfill.h"

namespace {

using json = nlohmann::ordered_json;

// Registers errors with the --clear flag; the parse texts go unused.
void addErrorsCommand(CLI::App& app, SCliOptions& o, SCliParseTexts&) {
    CLI::App* errors = app.add_subcommand("errors", "Read and decode the controller's error codes");
    errors->add_flag("--clear", o.clearErrors,
                     "Clear them: switch to petrol and restart the controller");
    errors->footer("\nPrints nothing but a note when the controller reports no fault.");

}

int runErrors(CCliSession& s) {
    const SCliOptions& o = s.options();
    CDeviceDoor& door = s.door();
    if (int failed = s.connect(false))
        return failed;
    if (o.clearErrors)
        return door.clearErrors() ? kExitOk : kExitFailed;
    std::string text;
    std::array<uint8_t, 4> word{};
    if (!door.readErrors(text, &word))
        return kExitFailed;
    // One fault a line, without the decoder's spacing.
    const std::vector<std::string> lines = reportErrorLinesOf(CCliUiHost::plainText(text));
    if (o.json) {
        json j;
        j["word"] = word;
        // fault is true when at least one line was decoded. In text mode an empty list prints the
        // no-errors note instead.
        j["fault"] = !lines.empty();
        j["errors"] = lines;
        s.print(cliJsonText(j) + "\n");
        // Faults found still end with kExitOk; only a failed connect, read or clear gives another
        // status.
        return kExitOk;
    }
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    if (lines.empty())
        out = tr(msg::kCliNoErrors) + "\n";
    s.print(out);
    return kExitOk;
}

}  // namespace

SCliCommand errorsCommand() {
    SCliCommand c;
    c.names = {"errors"};
    c.add = addErrorsCommand;
    c.run = runErrors;
    return c;
}
