// q385ctl ports, info and fuel: the serial ports as the program numbers them,
// what the controller reports about itself, and the fuel it runs on.

#include <CLI/CLI.hpp>

#include "screens/devicedoor.h"
#include "cli/clicommand.h"
#include "cli/clijson.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "lang/utf.h"
#include "platform/portcatalogue.h"
#include "screens/devinfo.h"
#include "screens/stripformat.h"

namespace {

// Only registers the two subcommands and their help footers; neither takes options of its own, so
// the parse texts go unused.
void addConnectionCommands(CLI::App& app, SCliOptions& o, SCliParseTexts&) {
    CLI::App* ports = app.add_subcommand(
        "ports", "List the serial ports as the program numbers them (number, path)");
    ports->footer("\nThe number n is what the program calls COMn; nothing is opened.");

    CLI::App* info = app.add_subcommand(
        "info", "Identify the controller and print what it reports about itself");
    info->footer(
        "\nConnects, reads the settings and the working-time counters, and prints the\n"
        "firmware version, number of injectors, serial number, production date,\n"
        "working times on petrol and on gas, whether the controller delivers live\n"
        "diagnostics, and the port it answered on. With --json one object with the\n"
        "keys port, version, injCount, serial, prodDate, deviceID, flags1, flags2,\n"
        "statistic {gas, lpg, modify} (units of 0.5 s), diagCapable and demo.");

}

// Numbers the entries from 1 in the catalogue's order, the n of COMn, and opens no port, which is
// why needsNoPort below lets this command run without one.
int runPorts(CCliSession& s) {
    const SCliOptions& o = s.options();
    const std::vector<std::string> entries = s.ports().entries();
    if (o.json) {
        s.print(cliJsonText(portsJson(entries)) + "\n");
    } else {
        std::string out;
        // Example: two entries print as "1\t<path>" and "2\t<path>", each path escaped for output.
        for (size_t i = 0; i < entries.size(); ++i)
            out += std::to_string(i + 1) + "\t" + utf8Escaped(entries[i]) + "\n";
        s.print(out);
    }
    return kExitOk;
}

// The status can be kExitFailed while output is still printed: a failed statistics read or an
// unread Version group marks the failure, but the values at hand are shown anyway.
int runInfo(CCliSession& s) {
    const SCliOptions& o = s.options();
    CDeviceDoor& door = s.door();
    // Any nonzero status from connect ends the command with that status; nothing is read or
    // printed.
    if (int failed = s.connect(false))
        return failed;
    int status = kExitOk;
    if (!door.readStatistic()) {
        s.say(msg::kSettingsReadFailed);
        status = kExitFailed;
    }
    // What could be read is shown (the connection named the groups that could
    // not); without the device information itself the command failed.
    if (!door.isGroupRead(EBlock::Version))
        status = kExitFailed;
    const CDevInfo& d = door.record().m_devInfo;
    if (o.json) {
        const SControllerTraits& kind = door.controllerTraits();
        // The port path goes into the JSON only for a controller whose traits say it sits on a
        // port; otherwise the port is left empty.
        const std::optional<std::string> port =
            kind.onPort ? std::optional<std::string>(door.portPath()) : std::nullopt;
        s.print(cliJsonText(devInfoJson(d, port, door.isDiagCapable(), kind.cannedAnswers)) + "\n");
        return status;
    }
    const std::vector<std::pair<std::string, std::string>> rows = {
        {tr(msg::kFirmwareVersion), firmwareVersionText(d.m_version)},
        {tr(msg::kInjectorCount), std::to_string(d.m_injCount)},
        {tr(msg::kCliSerialNumber), textFrom8bit(d.m_serial)},
        {tr(msg::kProductionDate), textFrom8bit(d.m_prodDate)},
        {tr(msg::kPetrolWorkTime), workingTimeText(d.m_statistic.gas)},
        {tr(msg::kLpgWorkTime), workingTimeText(d.m_statistic.lpg)},
        {tr(msg::kCliLiveDiagnostics), tr(door.isDiagCapable() ? msg::kCliYes : msg::kCliNo)},
        {tr(msg::kCliSerialPort),
         door.controllerTraits().cannedAnswers ? tr(msg::kCliDemoMode) : utf8Escaped(door.portDescription())},
    };
    // Labels are padded by display width in code points, not bytes, so translated labels with
    // multi-byte characters still line up; each value starts two columns past the widest label.
    // Example: with a widest label of 14, a label of width 10 gets 6 spaces after its colon and
    // the widest gets 2.
    size_t width = 0;
    for (const auto& [label, value] : rows)
        width = std::max(width, textWidth(label));
    std::string out;
    for (const auto& [label, value] : rows)
        out += label + ":" + std::string(width - textWidth(label) + 2, ' ') + value + "\n";
    s.print(out);
    return status;
}

// Any command other than "ports" is taken as "info", the only other name this family registers.
int runConnectionCommand(CCliSession& s) {
    return s.options().command == "ports" ? runPorts(s) : runInfo(s);
}

// The IsMember check refuses any mode outside the three words at parse time, before a port is
// opened.
void addFuelCommand(CLI::App& app, SCliOptions& o, SCliParseTexts&) {
    CLI::App* fuel = app.add_subcommand("fuel", "Switch the controller to petrol, LPG or automatic mode");
    fuel->add_option("mode", o.fuel, "petrol, lpg or auto")
        ->type_name("petrol|lpg|auto")
        ->required()
        ->check(CLI::Validator(CLI::IsMember({"petrol", "lpg", "auto"})).description(""));
    fuel->footer(
        "\nauto switches to petrol first and then to automatic mode, in which the\n"
        "controller goes over to gas by itself once the engine is warm.\n"
        "Prints the fuel switched to (PETROL, LPG); for auto AUTO, followed by the\n"
        "fuel the controller runs on when a live sample says so (AUTO, now PETROL).");

}

int runFuel(CCliSession& s) {
    const SCliOptions& o = s.options();
    CCliUiHost& host = s.host();
    CDeviceDoor& door = s.door();
    if (int failed = s.connect(false))
        return failed;
    using F = EFuelSwitch;
    // Anything other than "lpg" or "auto" maps to petrol; with the check above that can only be
    // "petrol".
    const F which = o.fuel == "lpg" ? F::Lpg : o.fuel == "auto" ? F::Auto : F::Petrol;
    const SFuelSwitchResult r = door.switchFuel(which);
    // On a failed switch the door's notice is told when it has one; either way only the status
    // reports the failure.
    if (!r.done) {
        if (!r.notice.empty())
            host.tell(r.notice);
        return kExitFailed;
    }
    if (which != F::Auto) {
        // The word printed follows showLpg from the result, not the mode asked for.
        s.print(tr(r.showLpg ? msg::kLpg : msg::kPetrolCaps) + "\n");
        return kExitOk;
    }
    // Automatic mode: the controller chooses the fuel itself, and a sample says
    // which one it runs on now (nothing more is said without one).
    CDiag sample;
    // Without live diagnostics, or when the sample cannot be read, only the plain automatic-mode
    // message is printed; the command still succeeds, as the switch itself was done.
    if (door.isDiagCapable() && door.readSample(sample)) {
        const bool petrol = fuelShownFromState(sample.fuelState()) == EFuelShown::Petrol;
        s.print(filledText(tr(msg::kFuelAutoInUse), {tr(petrol ? msg::kPetrolCaps : msg::kLpg)}) + "\n");
    } else {
        s.print(tr(msg::kFuelAuto) + "\n");
    }
    return kExitOk;
}

}  // namespace

SCliCommand connectionCommands() {
    SCliCommand c;
    c.names = {"ports", "info"};
    c.add = addConnectionCommands;
    // Only "ports" runs without a port; "info" always connects.
    c.needsNoPort = [](const SCliOptions& o) { return o.command == "ports"; };
    c.run = runConnectionCommand;
    return c;
}

SCliCommand fuelCommand() {
    SCliCommand c;
    c.names = {"fuel"};
    c.add = addFuelCommand;
    c.run = runFuel;
    return c;
}
