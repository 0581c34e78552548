// The registry of q385ctl's commands: the families in the order --help lists
// their commands.

#include <algorithm>

#include "cli/clicommand.h"

// The list is built once, on the first call, as a function-local static, so every family's factory
// runs only then and the pointers cliCommand hands out stay valid for the rest of the run.
const std::vector<SCliCommand>& cliCommands() {
    static const std::vector<SCliCommand> all = {
        connectionCommands(),  readCommand(),     getCommand(),         writeCommand(),
        factoryResetCommand(), fuelCommand(),     errorsCommand(),      monitorCommands(),
        firmwareCommands(),    mapCommand(),      correctionsCommand(), setCommand(),
        calibrationCommands(), serviceCommands(), backupsCommand(),     workshopDbCommands(),
        diffCommand(),         reportCommand(),     diagnoseCommand(),
    };
    return all;
}

// Searches the families in registry order; if two families listed the same name, the earlier one
// would win.
const SCliCommand* cliCommand(const std::string& name) {
    for (const SCliCommand& c : cliCommands())
        if (std::find(c.names.begin(), c.names.end(), name) != c.names.end())
            return &c;
    return nullptr;
}
