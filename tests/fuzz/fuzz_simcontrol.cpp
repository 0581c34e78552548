// The simulator's control lines against any text: every line is answered
// with "OK", "ERROR: ..." or a JSON dump that parses, on a running simulated
// controller, without a crash; "quit" is the only line that asks to end.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "simcontroller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One controller for the whole run; libFuzzer ends the process without tearing it down.
    static CSimController* sim = [] {
        SSimOptions options;
        options.seed = 1;
        auto* s = new CSimController(options);
        s->start();
        return s;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= text.size()) {
        size_t eol = text.find('\n', start);
        if (eol == std::string_view::npos)
            eol = text.size();
        const std::string line(text.substr(start, eol - start));
        start = eol + 1;
        bool quit = false;
        const std::string answer = sim->command(line, &quit);
        if (answer.rfind("OK", 0) != 0 && answer.rfind("ERROR: ", 0) != 0) {
            if (!nlohmann::json::accept(answer))
                std::abort();
        }
        if (answer.find('\n') != std::string::npos)
            std::abort();  // one line per answer: the reader of stdout counts on it
    }
    // Back to a quiet, answering controller for the next input.
    sim->command("silent off");
    sim->command("refuse 0");
    sim->command("drop 0");
    return 0;
}
