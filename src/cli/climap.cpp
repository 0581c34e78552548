// q385ctl map: the injection map shown, a region of it or one cell changed.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "screens/devicedoor.h"
#include "screens/livevalues.h"
#include "calib/injmap.h"
#include "calib/mapedit.h"
#include "cli/clicommand.h"
#include "cli/clidrive.h"
#include "cli/clijson.h"
#include "lang/messages.h"

namespace {

using json = nlohmann::ordered_json;

// Builds the map command and its subcommands on the CLI11 parser. Every option is bound to a raw
// text in `t`, and convertMap checks and converts these texts after parsing.
void addMapCommand(CLI::App& app, SCliOptions& o, SCliParseTexts& t) {
    CLI::App* map = app.add_subcommand(
        "map", "Show the injection map, change, interpolate, smooth or scale a region, copy and paste blocks");
    // Exactly one action must be named, because convertMap and runMap branch on that single
    // subcommand.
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
        "shown: the group is named and the status is 1 (writing a settings file repairs it).\n"
        "A label is the upper edge of the band it covers: 2500 covers 2000-2499 rpm, 6 covers 5.00-5.99 ms.\n"
        "The engine's last operating point (one live sample) is named under the map with its cell;\n"
        "with --json \"operating_point\": the cell's labels and the sample (null when none came).");
    const char* regionFooter =
        "\n--rpm and --ms name bands by their labels, inclusive (1500-3000, or one value).\n"
        "add and sub take 0..50 (more counts as 50, a negative number is refused);\n"
        "set brings its value into -50..+50; every cell stays within -50..+50.";
    // add, sub, set and clear share the same region options and footer. Only clear takes no VALUE.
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
    // This result text is shared by the subcommands that compute an edit (interpolate, smooth,
    // scale) and by paste, which adds its own lead-in.
    const std::string resultFooter =
        "Every result is rounded half away from zero to a whole percent and brought into\n"
        "-50..+50; each cell that had to be brought in is named before the map.\n"
        "The edit is sent as the fewest region and cell commands that give exactly the\n"
        "computed cells, then one commit; the map printed is read back from the controller.\n"
        "With --json the map as map show --json prints it, and \"brought_in\": the cells\n"
        "brought in (rpm, ms, computed, value).";
    const std::string selectionFooter =
        "\n--rpm and --ms name bands by their labels, inclusive (1500-3000, or one value).\n" + resultFooter;
    CLI::App* interpolate = map->add_subcommand(
        "interpolate", "Fill a region straight between its edge cells");
    interpolate->add_option("--rpm", t.rpm, "Engine-speed rows, e.g. 1500-3000")->type_name("A-B")->required();
    interpolate->add_option("--ms", t.ms, "Petrol-time columns, e.g. 3-6")->type_name("C-D")->required();
    // This option is not required. When it is left empty, computeSelectionEdit falls back to
    // bilinear, the same as "both".
    interpolate->add_option("--along", t.along, "both (default): bilinear from the four corners; rows: each row "
                                                "between its first and last cell; columns: each column between "
                                                "its lowest- and highest-rpm cell")
        ->type_name("both|rows|columns")
        ->check(CLI::IsMember({"both", "rows", "columns"}));
    interpolate->footer(selectionFooter);
    CLI::App* smooth = map->add_subcommand(
        "smooth", "Each inner cell of a region becomes the mean of its 3 x 3 neighbourhood");
    smooth->add_option("--rpm", t.rpm, "Engine-speed rows, e.g. 1500-3000")->type_name("A-B")->required();
    smooth->add_option("--ms", t.ms, "Petrol-time columns, e.g. 3-6")->type_name("C-D")->required();
    smooth->footer("\nThe means are taken from the values before the edit; the cells on the\n"
                   "region's edge stay as they are." + selectionFooter);
    CLI::App* scale = map->add_subcommand("scale", "Multiply every cell of a region by (1 + PCT / 100)");
    scale->add_option("pct", t.mapValue, "Percent, e.g. 20 or -12.5 (-100..1000, two decimals at most)")
        ->type_name("PCT")
        ->required();
    scale->add_option("--rpm", t.rpm, "Engine-speed rows, e.g. 1500-3000")->type_name("A-B")->required();
    scale->add_option("--ms", t.ms, "Petrol-time columns, e.g. 3-6")->type_name("C-D")->required();
    scale->footer(selectionFooter);
    CLI::App* copy = map->add_subcommand(
        "copy", "Print a region as tab-separated whole percentages, one line per engine speed");
    copy->add_option("--rpm", t.rpm, "Engine-speed rows, e.g. 1500-3000")->type_name("A-B")->required();
    copy->add_option("--ms", t.ms, "Petrol-time columns, e.g. 3-6")->type_name("C-D")->required();
    copy->footer(
        "\nLines go from the lowest rpm up, as map show orders its rows; values from the\n"
        "shortest petrol time on. map paste reads the same text. With --json the block\n"
        "as map show --json prints the map: rpm, ms (its labels) and map (its rows).");
    CLI::App* paste = map->add_subcommand(
        "paste", "Put a block read on standard input with its first value on the cell RPM x MS");
    paste->add_option("rpm", t.cellRpm, "Row label of the block's first line, 1000..8000")
        ->type_name("RPM")
        ->required();
    paste->add_option("ms", t.cellMs, "Column label of the block's first value, 2..20")->type_name("MS")->required();
    paste->footer(
        "\nThe block is what map copy prints: whole percentages separated by tabs, one\n"
        "line per engine speed from RPM up, every line as long as the first. A block that\n"
        "is not such text or does not fit in the map from RPM x MS ends with status 2\n"
        "and nothing is sent.\n" + resultFooter);
    CLI::App* mapCell = map->add_subcommand("cell", "Set one cell: map cell RPM MS VALUE");
    mapCell->add_option("rpm", t.cellRpm, "Row label, 1000..8000")->type_name("RPM")->required();
    mapCell->add_option("ms", t.cellMs, "Column label, 2..20")->type_name("MS")->required();
    mapCell->add_option("value", t.mapValue, "Percent, -50..+50 (beyond counts as the limit)")
        ->type_name("VALUE")
        ->required();
    // The from-drive subcommand is added by its own module. It shares `o` rather than `t`.
    addMapFromDriveCommand(*map, o);
}
// "1500-3000" or "2000": bands by their labels, inclusive. False with a reason.
// `name` is how the command line calls the bands: "--rpm" and "--ms" for a
// region, "RPM" and "MS" for map cell.
bool parseMapBands(const std::string& text, bool speed, int& first, int& last, std::string& why,
                   const char* name) {
    // A part must be 1 to 6 decimal digits, so stoi cannot throw or overflow. The label is then
    // mapped to a band index, and a label that is not a band gives nullopt.
    auto band = [speed](const std::string& part) -> std::optional<int> {
        if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 6)
            return std::nullopt;
        int n = std::stoi(part);
        return speed ? mapSpeedBandOfLabel(n) : mapPetrolBandOfLabel(n);
    };
    // With no dash, substr(0, npos) is the whole text and b repeats a, so "2000" gives first ==
    // last.
    size_t dash = text.find('-');
    std::optional<int> a = band(text.substr(0, dash));
    std::optional<int> b = dash == std::string::npos ? a : band(text.substr(dash + 1));
    // A reversed range such as "3000-1500" is refused in the same way as a bad label.
    if (!a || !b || *b < *a) {
        // Names without a leading '-' ("RPM", "MS") belong to single-cell commands, so the message
        // asks for one value instead of a range.
        const bool one = name[0] != '-';
        why = std::string(name) +
              (speed ? " takes engine speeds from the map's rows, 1000..8000 in steps of 500"
                     : " takes petrol times from the map's columns, 2..20") +
              (one ? std::string(", one value") : speed ? std::string(", as A-B (A <= B) or one value")
                                                        : std::string(", as C-D (C <= D) or one value")) +
              "; got '" + text + "'";
        return false;
    }
    // Band indices are written only on success. On failure, first and last keep whatever they
    // held.
    first = *a;
    last = *b;
    return true;
}

// The map value of a command: a whole number, by the rules of the window's dialogs.
bool parseMapValue(const std::string& text, EMapRegionOp op, bool cell, SCliOptions& o, std::string& why) {
    size_t used = 0;
    long v = 0;
    try {
        // `used` counts the characters stol consumed. It is reset to 0 on a throw, so an
        // unreadable value takes the same refusal path as trailing junk such as "5x".
        v = std::stol(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The ±1000 bound is checked before the cast to int. Values within it still go through the map
    // rules below.
    if (used == 0 || used != text.size() || v < -1000 || v > 1000) {
        why = "the value must be a whole number of percent, got '" + text + "'";
        return false;
    }
    int n = static_cast<int>(v);
    // A cell value is clamped to the map's range instead of refused. A region amount goes through
    // acceptMapAmount, which can refuse it for the given op.
    std::optional<int> accepted = cell ? std::optional<int>(clampMapValue(n)) : acceptMapAmount(op, n);
    if (!accepted) {
        why = "add and sub take a positive number (0..50), got '" + text + "'";
        return false;
    }
    // The converted value replaces the text-bound option in `o` only when it is accepted.
    o.mapValue = *accepted;
    return true;
}

// A whole map as text is under 2 KiB; far more is no block.
constexpr size_t kMaxBlockText = 64 * 1024;

// The map action and its bands and value, from their texts.
bool convertMap(const SCliParseTexts& t, SCliOptions& o, std::ostream& err) {
    // The action is the command's own subcommand.
    o.mapAction = o.correctionsAction;
    // `why` is set by whichever check fails first. Because of the && chains, later checks are then
    // skipped.
    std::string why;
    bool ok = true;
    const std::string& a = o.mapAction;
    if (a == "add" || a == "sub" || a == "set" || a == "clear") {
        EMapRegionOp op = a == "add" ? EMapRegionOp::Add
                        : a == "sub" ? EMapRegionOp::Subtract
                        : a == "set" ? EMapRegionOp::Set
                                     : EMapRegionOp::Clear;
        // Both band ranges are checked before the value. Clear is the only region action that
        // takes no value.
        ok = parseMapBands(t.rpm, true, o.mapFirstSpeedBand, o.mapLastSpeedBand, why, "--rpm") &&
             parseMapBands(t.ms, false, o.mapFirstPetrolBand, o.mapLastPetrolBand, why, "--ms") &&
             (op == EMapRegionOp::Clear || parseMapValue(t.mapValue, op, false, o, why));
    } else if (a == "from-drive") {
        // from-drive has its own checks, which fill `why` in the same way.
        ok = checkMapFromDrive(o, why);
    } else if (a == "interpolate" || a == "smooth" || a == "scale" || a == "copy") {
        ok = parseMapBands(t.rpm, true, o.mapFirstSpeedBand, o.mapLastSpeedBand, why, "--rpm") &&
             parseMapBands(t.ms, false, o.mapFirstPetrolBand, o.mapLastPetrolBand, why, "--ms");
        // The along text is copied for all four actions. Only interpolate reads it.
        o.mapAlong = t.along;
        if (ok && a == "scale") {
            // The scale percent is read by parseMapPercent into the hundredths stored in
            // mapPctHundredths, since scale allows decimals while add, sub and set do not.
            std::optional<int> pct = parseMapPercent(t.mapValue);
            if (!pct) {
                ok = false;
                why = "PCT must be a percent within -100..1000 with two decimals at most, got '" + t.mapValue + "'";
            } else {
                o.mapPctHundredths = *pct;
            }
        }
    } else if (a == "paste") {
        // The paste target is parsed with the band parser, so a range is accepted here and then
        // refused below.
        ok = parseMapBands(t.cellRpm, true, o.mapFirstSpeedBand, o.mapLastSpeedBand, why, "RPM") &&
             parseMapBands(t.cellMs, false, o.mapFirstPetrolBand, o.mapLastPetrolBand, why, "MS");
        if (ok && (o.mapFirstSpeedBand != o.mapLastSpeedBand || o.mapFirstPetrolBand != o.mapLastPetrolBand)) {
            ok = false;
            why = "map paste takes one engine speed and one petrol time";
        }
        if (ok) {
            // The block comes before any port is opened: one that is not a block,
            // or does not fit, sends nothing.
            std::string text;
            // Reading stops once the text is longer than kMaxBlockText, so input past one extra
            // character is never read and an oversized input shows up as size > limit.
            for (int c; text.size() <= kMaxBlockText && (c = std::cin.get()) != std::char_traits<char>::eof();)
                text += static_cast<char>(c);
            // The size check sets `why`, and the && in the next line keeps parseMapBlock from
            // overwriting it.
            ok = text.size() <= kMaxBlockText;
            if (!ok)
                why = "standard input holds more than a map's block";
            ok = ok && parseMapBlock(text, o.mapBlock, why);
            // The block must fit entirely from the start cell. For example, a 2-row block starting
            // on the last rpm row does not fit.
            if (ok && !mapBlockFits(o.mapBlock, o.mapFirstSpeedBand, o.mapFirstPetrolBand)) {
                ok = false;
                why = "a block of " + std::to_string(o.mapBlock.size()) + " x " +
                      std::to_string(o.mapBlock.front().size()) + " does not fit in the map from " + t.cellRpm +
                      " rpm x " + t.cellMs + " ms (the map ends at 8000 rpm and 20 ms); nothing was sent";
            }
        }
    } else if (a == "cell") {
        // For a cell, the value goes through parseMapValue as a Set clamped to the map's range.
        ok = parseMapBands(t.cellRpm, true, o.mapFirstSpeedBand, o.mapLastSpeedBand, why, "RPM") &&
             parseMapBands(t.cellMs, false, o.mapFirstPetrolBand, o.mapLastPetrolBand, why, "MS") &&
             parseMapValue(t.mapValue, EMapRegionOp::Set, true, o, why);
        if (ok && (o.mapFirstSpeedBand != o.mapLastSpeedBand || o.mapFirstPetrolBand != o.mapLastPetrolBand)) {
            ok = false;
            why = "map cell takes one engine speed and one petrol time";
        }
    }
    // Every refusal ends here with one line naming the action, and no port is opened.
    if (!ok) {
        err << "q385ctl map " << a << ": " << why << "\n";
        return false;
    }
    return true;
}

// Writes a rectangle of the map as labels plus rows. rpm labels come from rpmOfSpeedBand, and ms
// labels are the band index plus kPetrolBandFirstMs. Each row is the slice of petrolBands columns
// that starts at petrolBand, so a 3 x 2 rect gives 3 rows of 2 values.
json mapJson(const TMapValues& values, const SMapRect& rect) {
    json j;
    json rpm = json::array(), ms = json::array(), rows = json::array();
    for (int speedBand = rect.speedBand; speedBand < rect.speedBand + rect.speedBands; ++speedBand)
        rpm.push_back(rpmOfSpeedBand(speedBand));
    for (int petrolBand = rect.petrolBand; petrolBand < rect.petrolBand + rect.petrolBands; ++petrolBand)
        ms.push_back(petrolBand + kPetrolBandFirstMs);
    for (int speedBand = rect.speedBand; speedBand < rect.speedBand + rect.speedBands; ++speedBand)
        rows.push_back(json(std::vector<int>(values[speedBand].begin() + rect.petrolBand,
                                             values[speedBand].begin() + rect.petrolBand + rect.petrolBands)));
    j["rpm"] = rpm;
    j["ms"] = ms;
    j["map"] = rows;
    return j;
}

// The rectangle starting at band 0,0 and covering every row and column. map show prints this.
const SMapRect kWholeMap{0, 0, kMapGridRows, kMapGridCols};

// The map the settings hold; after an edit the cells it had to bring in are
// named first (text) or listed as "brought_in" (--json).
// `marked`: the grid's marked cell is the engine's last operating point.
// The engine's last operating point: what the sample said and the cell it falls in.
struct SOperatingPoint {
    // Sample values kept for printing. The cell is taken from the grid's marked cell rather than
    // recomputed.
    double rpm = 0, petrolMs = 0;
    CInjMapGrid grid;  // its marked cell
};

// Reads the map from the settings record held by the door, not from any edit result. After a
// write, what is printed is what that record holds.
bool printMap(CCliSession& s, const std::vector<SMapBroughtIn>* broughtIn = nullptr,
              const SOperatingPoint* point = nullptr) {
    const SCliOptions& o = s.options();
    CDeviceDoor& door = s.door();
    CInjMapGrid grid;
    grid.loadFromSettings(door.record());
    auto values = grid.values();
    if (o.json) {
        json j = mapJson(values, kWholeMap);
        // The operating point appears only when no edit was made. After an edit, brought_in takes
        // its place, and is an empty list when no cell had to be brought in.
        if (!broughtIn)
            j["operating_point"] = point ? json{{"rpm", rpmOfSpeedBand(point->grid.markedSpeedBand())},
                                                {"ms", point->grid.markedPetrolBand() + kPetrolBandFirstMs},
                                                {"sample_rpm", point->rpm},
                                                {"sample_ms", point->petrolMs}}
                                         : json(nullptr);
        if (broughtIn) {
            json list = json::array();
            for (const auto& b : *broughtIn)
                list.push_back({{"rpm", rpmOfSpeedBand(b.speedBand)},
                                {"ms", b.petrolBand + kPetrolBandFirstMs},
                                {"computed", b.computed},
                                {"value", b.kept}});
            j["brought_in"] = list;
        }
        // One compact line per document.
        return s.print(cliJsonText(j, -1) + "\n");
    }
    std::string out;
    // In text form, the brought-in header is printed only when at least one cell was brought in.
    if (broughtIn && !broughtIn->empty()) {
        out += tr(msg::kMapBroughtIn) + "\n";
        for (const auto& b : *broughtIn)
            out += "  " + mapRectLabel({b.speedBand, b.petrolBand, 1, 1}) + ": " + std::to_string(b.computed) +
                   " -> " + std::to_string(b.kept) + "\n";
    }
    // rpm down the left, ms across the top, each value right-aligned in 4.
    out += "rpm\\ms";
    for (int petrolBand = 0; petrolBand < kPetrolBands; ++petrolBand) {
        std::string label = mapPetrolLabel(petrolBand);
        out += std::string(4 - label.size(), ' ') + label;
    }
    out += "\n";
    for (int speedBand = 0; speedBand < kSpeedBands; ++speedBand) {
        std::string label = mapSpeedLabel(speedBand);
        // The row label is padded to 6 characters, the width of "rpm\ms", so values line up under
        // the column labels.
        out += label + std::string(6 - label.size(), ' ');
        for (int petrolBand = 0; petrolBand < kPetrolBands; ++petrolBand) {
            std::string v = std::to_string(values[speedBand][petrolBand]);
            out += std::string(4 - v.size(), ' ') + v;
        }
        out += "\n";
    }
    // The cell marked, with the sample it comes from (the rule: the band whose
    // label is the next one up).
    if (point) {
        char sample[64];
        // The sample is shown as whole rpm and milliseconds to two decimals. 64 bytes holds both.
        std::snprintf(sample, sizeof sample, "%.0f rpm, %.2f ms", point->rpm, point->petrolMs);
        out += tr(msg::kMapOperatingPoint) + " " + sample + " -> " +
               mapRectLabel({point->grid.markedSpeedBand(), point->grid.markedPetrolBand(), 1, 1}) + "\n";
    }
    return s.print(out);
}

// The edit an action names, computed on the map the controller holds.
SMapComputed computeSelectionEdit(const SCliOptions& o, const TMapValues& before, SMapRect& rect, std::string& what) {
    // Bands are inclusive: rows 2..4 give speedBands = 3.
    rect = {o.mapFirstSpeedBand, o.mapFirstPetrolBand, o.mapLastSpeedBand - o.mapFirstSpeedBand + 1,
            o.mapLastPetrolBand - o.mapFirstPetrolBand + 1};
    const std::string& a = o.mapAction;
    if (a == "paste") {
        // For paste the rectangle comes from the block's size at the start cell, not from the
        // parsed bands.
        rect = mapBlockRect(o.mapBlock, o.mapFirstSpeedBand, o.mapFirstPetrolBand);
        what = "paste " + mapRectLabel(rect);
        return mapPaste(before, o.mapFirstSpeedBand, o.mapFirstPetrolBand, o.mapBlock);
    }
    if (a == "smooth") {
        what = "smooth " + mapRectLabel(rect);
        return mapSmooth(before, rect);
    }
    if (a == "scale") {
        what = "scale " + mapPercentText(o.mapPctHundredths) + " " + mapRectLabel(rect);
        return mapScale(before, rect, o.mapPctHundredths);
    }
    // Any along text other than "rows" or "columns", including an empty one, means Both.
    const EMapAlong along = o.mapAlong == "rows"      ? EMapAlong::Rows
                            : o.mapAlong == "columns" ? EMapAlong::Columns
                                                      : EMapAlong::Both;
    // `what` describes the edit, and only non-default along modes are named in it.
    what = "interpolate " + (along == EMapAlong::Both ? std::string() : o.mapAlong + " ") + mapRectLabel(rect);
    return mapInterpolate(before, rect, along);
}

// An edit on a selection: computed on the map read from the controller, sent,
// committed, read back; the map printed is what the controller holds.
int runSelectionEdit(CCliSession& s) {
    const SCliOptions& o = s.options();
    CDeviceDoor& door = s.door();
    // The edit is computed on the values the door's record holds. The same `before` is given to
    // sendMapEdit along with the computed cells.
    const TMapValues before = mapValuesOf(door.record());
    SMapRect rect;
    std::string what;
    const SMapComputed edit = computeSelectionEdit(o, before, rect, what);
    const EMapEditResult result = door.sendMapEdit(before, edit.cells, what);
    // Any result other than Written reports the unconfirmed stage and the selection way out, and
    // nothing is printed.
    if (result != EMapEditResult::Written) {
        s.host().messageBox(tr(msg::kMapWriteFailed) + "\n" +
                                tr(result == EMapEditResult::CommitUnconfirmed ? msg::kMapCutCommitUnconfirmed
                                                                                : msg::kMapCutRegionUnconfirmed) +
                                "\n" + tr(msg::kMapSelectionWayOut),
                            EMsgIcon::Error);
        return kExitFailed;
    }
    // Success prints the map read back, with the cells the computation brought in.
    return printMap(s, &edit.broughtIn) ? kExitOk : kExitFailed;
}

// map copy: the block as text, or as map show --json prints the map.
bool printBlock(CCliSession& s) {
    const SCliOptions& o = s.options();
    const TMapValues values = mapValuesOf(s.door().record());
    // The same inclusive rectangle as computeSelectionEdit builds for a region.
    const SMapRect rect{o.mapFirstSpeedBand, o.mapFirstPetrolBand, o.mapLastSpeedBand - o.mapFirstSpeedBand + 1,
                        o.mapLastPetrolBand - o.mapFirstPetrolBand + 1};
    if (o.json)
        return s.print(cliJsonText(mapJson(values, rect), -1) + "\n");
    return s.print(mapBlockText(values, rect));
}

// Runs the action convertMap prepared. from-drive returns before any connection is made. Every
// other action connects first and needs the injection-map group before it reads or writes.
int runMap(CCliSession& s) {
    const SCliOptions& o = s.options();
    CCliUiHost& host = s.host();
    CDeviceDoor& door = s.door();
    if (o.mapAction == "from-drive")
        return runMapFromDrive(s);
    // A nonzero value from connect is the exit status and is returned as it is.
    if (int failed = s.connect(o.mapAction == "show"))
        return failed;
    if (o.mapAction == "show") {
        if (!door.requireGroups({EBlock::InjMap}))
            return kExitFailed;
        // The engine's last operating point, when a live sample comes within a second.
        std::optional<CDiag> sample;
        // Waits up to 1000 ms in 20 ms steps, about 50 tries, for a live sample. The loop ends as
        // soon as one arrives.
        for (int waited = 0; !o.demo && waited < 1000 && !(sample = door.newestSample()); waited += 20)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // In demonstration mode the wait is skipped and the newest sample is taken once.
        if (o.demo)
            sample = door.newestSample();
        SOperatingPoint point;
        if (sample) {
            const SLiveValues v = liveValuesFromSample(*sample, door.diagSettings());
            point.rpm = v.rpm;
            point.petrolMs = v.petrolTimeMs;
            // The grid marks the band the sample falls in. printMap shows that cell and the raw
            // sample.
            point.grid.markOperatingPoint(v.rpm, v.petrolTimeMs);
        }
        // Without a sample, no point is passed: the text form shows no line and the JSON form
        // shows null.
        return printMap(s, nullptr, sample ? &point : nullptr) ? kExitOk : kExitFailed;
    }
    if (o.mapAction == "copy") {
        if (!door.requireGroups({EBlock::InjMap}))
            return kExitFailed;
        return printBlock(s) ? kExitOk : kExitFailed;
    }
    if (o.mapAction == "interpolate" || o.mapAction == "smooth" || o.mapAction == "scale" ||
        o.mapAction == "paste") {
        if (!door.requireGroups({EBlock::InjMap}))
            return kExitFailed;
        return runSelectionEdit(s);
    }

    // add, sub, set, clear and cell work through a grid loaded from the record, as the window's
    // grid does.
    CInjMapGrid grid;
    grid.loadFromSettings(door.record());
    EMapEditResult result;
    if (o.mapAction == "cell") {
        // The value goes to the door as text; it was already clamped by parseMapValue.
        result = door.mapCellOperation(grid, o.mapFirstSpeedBand, o.mapFirstPetrolBand,
                                       std::to_string(o.mapValue));
    } else {
        const std::string& a = o.mapAction;
        EMapRegionOp op = a == "add" ? EMapRegionOp::Add
                        : a == "sub" ? EMapRegionOp::Subtract
                        : a == "set" ? EMapRegionOp::Set
                                     : EMapRegionOp::Clear;
        // The span uses the inclusive first and last bands from convertMap.
        grid.selectSpan(o.mapFirstSpeedBand, o.mapFirstPetrolBand, o.mapLastSpeedBand,
                        o.mapLastPetrolBand);
        result = door.mapRegionOperation(grid, op, o.mapValue);
    }
    // LocalOnly reports that nothing was sent.
    if (result == EMapEditResult::LocalOnly) {
        host.messageBox(tr(msg::kMapWriteFailed) + "\n" + tr(msg::kServiceNothingSent), EMsgIcon::Error);
        return kExitFailed;
    }
    // The remaining results report a partial write with the map way out.
    if (result != EMapEditResult::Written) {
        // What the controller may hold now, and the way out.
        host.messageBox(tr(msg::kMapWriteFailed) + "\n" +
                            tr(result == EMapEditResult::CommitUnconfirmed ? msg::kMapCutCommitUnconfirmed
                                                                            : msg::kMapCutRegionUnconfirmed) +
                            "\n" + tr(msg::kMapCutWayOut),
                        EMsgIcon::Error);
        return kExitFailed;
    }
    // After a confirmed write the map is printed without brought-in cells or an operating point.
    return printMap(s) ? kExitOk : kExitFailed;
}

}  // namespace

// Registers the map command. add builds the parser, convert checks the texts before any port is
// opened, and run performs the action.
SCliCommand mapCommand() {
    SCliCommand c;
    c.names = {"map"};
    c.add = addMapCommand;
    c.convert = convertMap;
    c.run = runMap;
    return c;
}
