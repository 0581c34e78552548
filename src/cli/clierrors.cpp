// q385ctl errors: the controller's error codes, read and decoded, or cleared.

#include <array>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/lpgdevdoc.h"
#include "cli/clicommand.h"
#include "cli/clijson.h"
#include "lang/messages.h"

namespace {

using json = nlohmann::ordered_json;

void addErrorsCommand(CLI::App& app, SCliOptions& o, SCliParseTexts&) {
    CLI::App* errors = app.add_subcommand("errors", "Read and decode the controller's error codes");
    errors->add_flag("--clear", o.clearErrors,
                     "Clear them: switch to petrol and restart the controller");
    errors->footer("\nPrints nothing but a note when the controller reports no fault.");

}

int runErrors(CCliSession& s) {
    const SCliOptions& o = s.options();
    CLPGDevDoc& doc = s.doc();
    if (int failed = s.connect(false))
        return failed;
    if (o.clearErrors)
        return doc.clearErrors() ? kExitOk : kExitFailed;
    std::string text;
    std::array<uint8_t, 4> word{};
    if (!doc.readErrors(text, &word))
        return kExitFailed;
    // One fault a line, without the decoder's spacing.
    std::vector<std::string> lines;
    {
        std::string plain = CCliUiHost::plainText(text), line;
        const std::string orWord = tr(msg::kOr);
        for (size_t i = 0; i <= plain.size(); ++i) {
            if (i == plain.size() || plain[i] == '\n') {
                size_t a = line.find_first_not_of(' '), b = line.find_last_not_of(' ');
                if (a != std::string::npos) {
                    std::string one = line.substr(a, b - a + 1);
                    // The window joins injector faults with " or"; a line of its
                    // own stands alone and ends without it.
                    if (one.size() > orWord.size() && one.compare(one.size() - orWord.size(), orWord.size(), orWord) == 0)
                        one.erase(one.size() - orWord.size());
                    lines.push_back(one);
                }
                line.clear();
            } else {
                line.push_back(plain[i]);
            }
        }
    }
    if (o.json) {
        json j;
        j["word"] = word;
        j["fault"] = !lines.empty();
        j["errors"] = lines;
        s.print(cliJsonText(j) + "\n");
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
