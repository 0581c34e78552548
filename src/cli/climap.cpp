// q385ctl map: the injection map shown, a region of it or one cell changed.

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "screens/devicedoor.h"
#include "calib/injmap.h"
#include "cli/clicommand.h"
#include "cli/clidrive.h"
#include "cli/clijson.h"
#include "lang/messages.h"

namespace {

using json = nlohmann::ordered_json;

void addMapCommand(CLI::App& app, SCliOptions& o, SCliParseTexts& t) {
    CLI::App* map = app.add_subcommand(
        "map", "Show the injection map, or change a region or one cell of it");
    map->require_subcommand(1);
    map->footer(
        "\nThe map holds a correction of the gas injection time in percent (-50..+50)\n"
        "for each engine speed (rows 1000..8000 rpm) and petrol injection time\n"
        "(columns 2..20 ms). Each label is the upper edge of its band. A change is\n"
        "sent to the controller as the window sends it and takes effect at once.\n"
        "A change the controller does not confirm (status 1) names how far it got and\n"
        "the way out: check the map with map show before repeating add or sub.");
    CLI::App* mapShow = map->add_subcommand("show", "Print the map: rows 1000..8000 rpm, columns 2..20 ms");
    mapShow->footer(
        "\nWith --json one object: rpm (row labels), ms (column labels), map (rows of values).\n"
        "A map that cannot be read, or fails its check value after a cut write, is not\n"
        "shown: the group is named and the status is 1 (writing a settings file repairs it).");
    const char* regionFooter =
        "\n--rpm and --ms name bands by their labels, inclusive (1500-3000, or one value).\n"
        "add and sub take 0..50 (more counts as 50, a negative number is refused);\n"
        "set brings its value into -50..+50; every cell stays within -50..+50.";
    for (const char* name : {"add", "sub", "set", "clear"}) {
        std::string n = name;
        CLI::App* sub = map->add_subcommand(
            n, n == "add"   ? "Add VALUE percent to every cell of a region"
             : n == "sub"   ? "Subtract VALUE percent from every cell of a region"
             : n == "set"   ? "Set every cell of a region to VALUE percent"
                            : "Clear every cell of a region to 0");
        if (n != "clear")
            sub->add_option("value", t.mapValue, "Percent")->type_name("VALUE")->required();
        sub->add_option("--rpm", t.rpm, "Engine-speed rows, e.g. 1500-3000")->type_name("A-B")->required();
        sub->add_option("--ms", t.ms, "Petrol-time columns, e.g. 3-6")->type_name("C-D")->required();
        sub->footer(regionFooter);
    }
    CLI::App* mapCell = map->add_subcommand("cell", "Set one cell: map cell RPM MS VALUE");
    mapCell->add_option("rpm", t.cellRpm, "Row label, 1000..8000")->type_name("RPM")->required();
    mapCell->add_option("ms", t.cellMs, "Column label, 2..20")->type_name("MS")->required();
    mapCell->add_option("value", t.mapValue, "Percent, -50..+50 (beyond counts as the limit)")
        ->type_name("VALUE")
        ->required();
    addMapFromDriveCommand(*map, o);
}
// "1500-3000" or "2000": bands by their labels, inclusive. False with a reason.
// `name` is how the command line calls the bands: "--rpm" and "--ms" for a
// region, "RPM" and "MS" for map cell.
bool parseMapBands(const std::string& text, bool speed, int& first, int& last, std::string& why,
                   const char* name) {
    auto band = [speed](const std::string& part) -> std::optional<int> {
        if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 6)
            return std::nullopt;
        int n = std::stoi(part);
        return speed ? mapSpeedBandOfLabel(n) : mapPetrolBandOfLabel(n);
    };
    size_t dash = text.find('-');
    std::optional<int> a = band(text.substr(0, dash));
    std::optional<int> b = dash == std::string::npos ? a : band(text.substr(dash + 1));
    if (!a || !b || *b < *a) {
        const bool one = name[0] != '-';
        why = std::string(name) +
              (speed ? " takes engine speeds from the map's rows, 1000..8000 in steps of 500"
                     : " takes petrol times from the map's columns, 2..20") +
              (one ? std::string(", one value") : speed ? std::string(", as A-B (A <= B) or one value")
                                                        : std::string(", as C-D (C <= D) or one value")) +
              "; got '" + text + "'";
        return false;
    }
    first = *a;
    last = *b;
    return true;
}

// The map value of a command: a whole number, by the rules of the window's dialogs.
bool parseMapValue(const std::string& text, EMapRegionOp op, bool cell, SCliOptions& o, std::string& why) {
    size_t used = 0;
    long v = 0;
    try {
        v = std::stol(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || v < -1000 || v > 1000) {
        why = "the value must be a whole number of percent, got '" + text + "'";
        return false;
    }
    int n = static_cast<int>(v);
    std::optional<int> accepted = cell ? std::optional<int>(clampMapValue(n)) : acceptMapAmount(op, n);
    if (!accepted) {
        why = "add and sub take a positive number (0..50), got '" + text + "'";
        return false;
    }
    o.mapValue = *accepted;
    return true;
}

// The map action and its bands and value, from their texts.
bool convertMap(const SCliParseTexts& t, SCliOptions& o, std::ostream& err) {
    // The action is the command's own subcommand.
    o.mapAction = o.correctionsAction;
    std::string why;
    bool ok = true;
    const std::string& a = o.mapAction;
    if (a == "add" || a == "sub" || a == "set" || a == "clear") {
        EMapRegionOp op = a == "add" ? EMapRegionOp::Add
                        : a == "sub" ? EMapRegionOp::Subtract
                        : a == "set" ? EMapRegionOp::Set
                                     : EMapRegionOp::Clear;
        ok = parseMapBands(t.rpm, true, o.mapFirstSpeedBand, o.mapLastSpeedBand, why, "--rpm") &&
             parseMapBands(t.ms, false, o.mapFirstPetrolBand, o.mapLastPetrolBand, why, "--ms") &&
             (op == EMapRegionOp::Clear || parseMapValue(t.mapValue, op, false, o, why));
    } else if (a == "from-drive") {
        ok = checkMapFromDrive(o, why);
    } else if (a == "cell") {
        ok = parseMapBands(t.cellRpm, true, o.mapFirstSpeedBand, o.mapLastSpeedBand, why, "RPM") &&
             parseMapBands(t.cellMs, false, o.mapFirstPetrolBand, o.mapLastPetrolBand, why, "MS") &&
             parseMapValue(t.mapValue, EMapRegionOp::Set, true, o, why);
        if (ok && (o.mapFirstSpeedBand != o.mapLastSpeedBand || o.mapFirstPetrolBand != o.mapLastPetrolBand)) {
            ok = false;
            why = "map cell takes one engine speed and one petrol time";
        }
    }
    if (!ok) {
        err << "q385ctl map " << a << ": " << why << "\n";
        return false;
    }
    return true;
}

bool printMap(CCliSession& s) {
    const SCliOptions& o = s.options();
    CDeviceDoor& door = s.door();
    CInjMapGrid grid;
    grid.loadFromSettings(door.record());
    auto values = grid.values();
    if (o.json) {
        json j;
        json rpm = json::array(), ms = json::array(), rows = json::array();
        for (int speedBand = 0; speedBand < kSpeedBands; ++speedBand)
            rpm.push_back(rpmOfSpeedBand(speedBand));
        for (int petrolBand = 0; petrolBand < kPetrolBands; ++petrolBand)
            ms.push_back(petrolBand + kPetrolBandFirstMs);
        for (const auto& row : values)
            rows.push_back(json(std::vector<int>(row.begin(), row.end())));
        j["rpm"] = rpm;
        j["ms"] = ms;
        j["map"] = rows;
        return s.print(cliJsonText(j, -1) + "\n");
    }
    // rpm down the left, ms across the top, each value right-aligned in 4.
    std::string out = "rpm\\ms";
    for (int petrolBand = 0; petrolBand < kPetrolBands; ++petrolBand) {
        std::string label = mapPetrolLabel(petrolBand);
        out += std::string(4 - label.size(), ' ') + label;
    }
    out += "\n";
    for (int speedBand = 0; speedBand < kSpeedBands; ++speedBand) {
        std::string label = mapSpeedLabel(speedBand);
        out += label + std::string(6 - label.size(), ' ');
        for (int petrolBand = 0; petrolBand < kPetrolBands; ++petrolBand) {
            std::string v = std::to_string(values[speedBand][petrolBand]);
            out += std::string(4 - v.size(), ' ') + v;
        }
        out += "\n";
    }
    return s.print(out);
}

int runMap(CCliSession& s) {
    const SCliOptions& o = s.options();
    CCliUiHost& host = s.host();
    CDeviceDoor& door = s.door();
    if (o.mapAction == "from-drive")
        return runMapFromDrive(s);
    if (int failed = s.connect(false))
        return failed;
    if (o.mapAction == "show") {
        if (!door.requireGroups({EBlock::InjMap}))
            return kExitFailed;
        return printMap(s) ? kExitOk : kExitFailed;
    }

    CInjMapGrid grid;
    grid.loadFromSettings(door.record());
    EMapEditResult result;
    if (o.mapAction == "cell") {
        result = door.mapCellOperation(grid, o.mapFirstSpeedBand, o.mapFirstPetrolBand,
                                       std::to_string(o.mapValue));
    } else {
        const std::string& a = o.mapAction;
        EMapRegionOp op = a == "add" ? EMapRegionOp::Add
                        : a == "sub" ? EMapRegionOp::Subtract
                        : a == "set" ? EMapRegionOp::Set
                                     : EMapRegionOp::Clear;
        grid.selectSpan(o.mapFirstSpeedBand, o.mapFirstPetrolBand, o.mapLastSpeedBand,
                        o.mapLastPetrolBand);
        result = door.mapRegionOperation(grid, op, o.mapValue);
    }
    if (result == EMapEditResult::LocalOnly) {
        host.messageBox(tr(msg::kMapWriteFailed) + "\n" + tr(msg::kServiceNothingSent), EMsgIcon::Error);
        return kExitFailed;
    }
    if (result != EMapEditResult::Written) {
        // What the controller may hold now, and the way out.
        host.messageBox(tr(msg::kMapWriteFailed) + "\n" +
                            tr(result == EMapEditResult::CommitUnconfirmed ? msg::kMapCutCommitUnconfirmed
                                                                            : msg::kMapCutRegionUnconfirmed) +
                            "\n" + tr(msg::kMapCutWayOut),
                        EMsgIcon::Error);
        return kExitFailed;
    }
    return printMap(s) ? kExitOk : kExitFailed;
}

}  // namespace

SCliCommand mapCommand() {
    SCliCommand c;
    c.names = {"map"};
    c.add = addMapCommand;
    c.convert = convertMap;
    c.run = runMap;
    return c;
}
