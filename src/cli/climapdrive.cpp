// q385ctl map from-drive: the map corrections per cell that a test drive on
// both fuels asks for, shown beside the controller's map, and with --apply
// sent to the controller as one edit.

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <CLI/CLI.hpp>

#include "analysis/mapfromdrive.h"
#include "calib/injmap.h"
#include "cli/clicommand.h"
#include "cli/clidrive.h"
#include "cli/clijson.h"
#include "lang/messages.h"
#include "screens/devicedoor.h"
#include "screens/mapdrive.h"

namespace {

// What the edit is recorded as in the visit.
constexpr const char* kEditName = "from drive";
constexpr int kMaxMinSamples = 100000;

// Pads by the width that textWidth measures rather than by byte count, so a multibyte character
// such as "·" can count as one column; text already at or past the width is returned whole and
// never cut.
std::string padLeft(const std::string& text, size_t width) {
    const size_t w = textWidth(text);
    return w >= width ? text : std::string(width - w, ' ') + text;
}

// The right-padding twin of padLeft, with the same width measure and the same rule that text at or
// past the width is returned whole.
std::string padRight(const std::string& text, size_t width) {
    const size_t w = textWidth(text);
    return w >= width ? text : text + std::string(width - w, ' ');
}

// One map row's cells, each right-aligned in 4; "·" where a cell has no value.
template <typename TCell>
std::string rowCells(const std::array<TCell, kPetrolBands>& row) {
    // With 4 columns per cell, the int 7 becomes "   7" and an empty optional cell becomes "   ·".
    std::string out;
    for (const TCell& cell : row) {
        // Int rows, such as the controller's map, are printed as they are; any other cell type is
        // tested and dereferenced like an optional, as the proposal's cells are.
        if constexpr (std::is_same_v<TCell, int>)
            out += padLeft(std::to_string(cell), 4);
        else
            out += padLeft(cell ? std::to_string(*cell) : std::string("·"), 4);
    }
    return out;
}

// Row labels take 6 columns, and each petrol band takes 4, so one printed map block is kLabelWidth
// + 4 × kPetrolBands columns wide; sideBySide pads its left heading to that width.
constexpr size_t kLabelWidth = 6;
constexpr size_t kMapWidth = kLabelWidth + 4 * kPetrolBands;

// The column headings: one label per petrol band, right-aligned in 4 columns so they stand above
// the cells that rowCells prints.
std::string axisLine() {
    std::string out;
    for (int p = 0; p < kPetrolBands; ++p)
        out += padLeft(mapPetrolLabel(p), 4);
    return out;
}

// The controller's map (left) beside the proposal (right).
std::string sideBySide(const SMapProposal& m) {
    // The left heading is padded to a full map block's width, so the proposed heading starts above
    // the right block's cells, after the gap and a blank label column.
    const std::string gap = "   |";
    std::string out = padRight(tr(msg::kMapDriveCurrent), kMapWidth) + gap + std::string(kLabelWidth, ' ') +
                      tr(msg::kMapDriveProposed) + "\n";
    // The "rpm\ms" corner labels only the left block; the right block gets a blank label of the
    // same width so its axis lines up.
    out += padRight("rpm\\ms", kLabelWidth) + axisLine() + gap + padRight("", kLabelWidth) + axisLine() + "\n";
    // Each speed band's label is printed on both sides, so a row of the proposal can be read
    // without looking back at the left block.
    for (int r = 0; r < kSpeedBands; ++r) {
        const std::string label = padRight(mapSpeedLabel(r), kLabelWidth);
        out += label + rowCells(m.current[static_cast<size_t>(r)]) + gap + label +
               rowCells(m.proposed[static_cast<size_t>(r)]) + "\n";
    }
    return out;
}

// A single map laid out like one half of sideBySide; runMapFromDrive uses it for the map read back
// after an edit was sent.
std::string mapText(const TMapValues& map) {
    std::string out = padRight("rpm\\ms", kLabelWidth) + axisLine() + "\n";
    for (int r = 0; r < kSpeedBands; ++r)
        out += padRight(mapSpeedLabel(r), kLabelWidth) + rowCells(map[static_cast<size_t>(r)]) + "\n";
    return out;
}

// The headline, a blank line, the two maps side by side, then the evidence text.
std::string proposalText(const SMapProposal& m) {
    return mapProposalHeadline(m) + "\n\n" + sideBySide(m) + mapProposalEvidence(m);
}

// Each row becomes a plain int array; this serves both the controller's current map and the map
// held after sending.
TCliJson rowsJson(const TMapValues& map) {
    TCliJson rows = TCliJson::array();
    for (const auto& row : map)
        rows.push_back(TCliJson(std::vector<int>(row.begin(), row.end())));
    return rows;
}

// Builds the JSON that the footer describes. Band indices are turned into real axes: rows by
// rpmOfSpeedBand, and columns by adding kPetrolBandFirstMs, so band 0 is reported as
// kPetrolBandFirstMs ms.
TCliJson proposalJson(const SMapProposal& m, bool applied, const std::optional<TMapValues>& held) {
    TCliJson j;
    TCliJson rpm = TCliJson::array(), ms = TCliJson::array();
    for (int r = 0; r < kSpeedBands; ++r)
        rpm.push_back(rpmOfSpeedBand(r));
    for (int p = 0; p < kPetrolBands; ++p)
        ms.push_back(p + kPetrolBandFirstMs);
    j["rpm"] = rpm;
    j["ms"] = ms;
    j["minSamples"] = m.minSamples;
    j["samples"] = m.samples;
    j["filed"] = m.filed;
    j["current"] = rowsJson(m.current);
    // Cells with no proposal become JSON null rather than a number, matching the dot in the text
    // output.
    TCliJson proposed = TCliJson::array();
    for (const auto& row : m.proposed) {
        TCliJson cells = TCliJson::array();
        for (const auto& cell : row)
            cells.push_back(cell ? TCliJson(*cell) : TCliJson(nullptr));
        proposed.push_back(cells);
    }
    j["proposed"] = proposed;
    TCliJson cells = TCliJson::array();
    // One entry per corrected cell; c is rounded to 2 decimals for output only.
    for (const SCellCorrection& c : m.cells) {
        TCliJson x;
        x["rpm"] = rpmOfSpeedBand(c.speedBand);
        x["ms"] = c.petrolBand + kPetrolBandFirstMs;
        x["bins"] = c.bins;
        x["samples"] = c.samples;
        x["c"] = roundedTo(c.c, 2);
        x["current"] = c.current;
        x["proposed"] = c.proposed;
        x["clamped"] = c.clamped();
        cells.push_back(x);
    }
    j["cells"] = cells;
    TCliJson bins = TCliJson::array();
    // One entry per speed band and load bin that had enough samples; the bin index times
    // kMapBinKpa gives the load in kPa, and P and G are kept to 3 decimals.
    for (const SLoadBinCorrection& b : m.bins) {
        TCliJson x;
        x["rpm"] = rpmOfSpeedBand(b.speedBand);
        x["kPa"] = b.bin * kMapBinKpa;
        x["ms"] = b.petrolBand + kPetrolBandFirstMs;
        x["P"] = roundedTo(b.petrolMs, 3);
        x["G"] = roundedTo(b.gasMs, 3);
        x["petrolSamples"] = b.petrolSamples;
        x["gasSamples"] = b.gasSamples;
        x["c"] = roundedTo(b.c, 2);
        bins.push_back(x);
    }
    j["bins"] = bins;
    TCliJson clamped = TCliJson::array();
    // The cells whose wanted value was brought into range, with both the wanted value and the
    // value that was proposed.
    for (const SCellCorrection& c : m.clamped()) {
        TCliJson x;
        x["rpm"] = rpmOfSpeedBand(c.speedBand);
        x["ms"] = c.petrolBand + kPetrolBandFirstMs;
        x["wanted"] = c.wanted;
        x["proposed"] = c.proposed;
        clamped.push_back(x);
    }
    j["clamped"] = clamped;
    j["applied"] = applied;
    // held is null unless a send was tried, which happens only with --apply and at least one
    // changed cell.
    j["held"] = held ? rowsJson(*held) : TCliJson(nullptr);
    return j;
}

}  // namespace

// Registers the subcommand, with its options written straight into the shared SCliOptions.
void addMapFromDriveCommand(CLI::App& map, SCliOptions& o) {
    CLI::App* sub = map.add_subcommand(
        "from-drive", "Propose map corrections per cell from a drive on both fuels; --apply sends them");
    sub->add_option("files", o.recordings, "Recordings of the drive, in the order they were made")->type_name("FILE");
    sub->add_option("--visit", o.mapDriveVisit, "The drive kept with this visit of the workshop database")
        ->type_name("ID")
        ->check(CLI::Validator(CLI::Range(1LL, 9223372036854775807LL)).description(""));
    sub->add_flag("--apply", o.mapDriveApply, "Send the proposed cells to the controller as one edit");
    sub->add_option("--min-samples", o.mapDriveMinSamples,
                    "Samples needed on each fuel in a speed band and 2 kPa load bin (default 11)")
        ->type_name("N")
        ->check(CLI::Range(1, kMaxMinSamples));
    sub->footer(
        "\nThe samples are filed by engine-speed band (the map's rows), by load (vacuum\n"
        "in 2 kPa bins) and by fuel. In each speed band and load bin with at least N\n"
        "samples on each fuel, P and G are the means of the petrol times on petrol and\n"
        "on gas within 15 % of their bin's mean, and c = (G - P) x 100 / P goes to the\n"
        "cell of that row and of P's petrol-time column; a cell given several values\n"
        "takes their mean. The proposal is the cell's value + c, rounded (halves away\n"
        "from zero) and brought into -50..+50 (such cells are named). Cells without\n"
        "data are left alone (shown as a dot, null in JSON). Without --apply nothing is\n"
        "sent; with it the changed cells go to the controller as one edit (set commands\n"
        "over rectangles of equal values, one commit), and the map is read back.\n"
        "With --json {rpm, ms, minSamples, samples, filed, current, proposed, cells:\n"
        "[{rpm, ms, bins, samples, c, current, proposed, clamped}], bins: [{rpm, kPa,\n"
        "ms, P, G, petrolSamples, gasSamples, c}], clamped: [{rpm, ms, wanted,\n"
        "proposed}], applied, held}. Exit status 0: done, 1: the controller did not\n"
        "take the edit, 4: a file or the visit cannot be read or holds no sample.");
}

bool checkMapFromDrive(SCliOptions& o, std::string& why) {
    // The two sides are equal when both sources are given (false == false) and when neither is
    // (true == true), so either case is refused and exactly one source is accepted.
    if (o.recordings.empty() == (o.mapDriveVisit == 0)) {
        why = "give the recordings of a drive or --visit ID, not both";
        return false;
    }
    return true;
}

int runMapFromDrive(CCliSession& s) {
    const SCliOptions& o = s.options();
    CCliUiHost& host = s.host();
    // The drive first: a file that cannot be read needs no controller.
    TDrive drive;
    int skipped = 0;
    // A nonzero result is already an exit status and is passed on unchanged.
    if (int failed = readDriveArgument(s, o.recordings, o.mapDriveVisit, drive, skipped))
        return failed;
    if (skipped > 0)
        host.messageBox(tr(msg::kReplayDamagedLines) + std::to_string(skipped), EMsgIcon::Warning);
    if (int failed = s.connect(false))
        return failed;
    CDeviceDoor& door = s.door();
    // Without the injection map block in the record there is nothing to compare against, so the
    // run fails with kExitFailed.
    if (!door.requireGroups({EBlock::InjMap}))
        return kExitFailed;
    // The proposal is built against the map as the controller's record holds it at this moment.
    const SMapProposal m = proposeMapFromDrive(drive, mapValuesOf(door.record()), o.mapDriveMinSamples);

    bool applied = false;
    std::optional<TMapValues> held;
    int status = kExitOk;
    // Nothing is sent, and held stays empty, unless --apply was given and at least one cell's
    // value would change.
    if (o.mapDriveApply && m.changedCells() > 0) {
        bool ok = false;
        {
            // The guard lives only for the scope of sendMapChange.
            CUninterruptible keep;
            ok = door.sendMapChange(m.current, m.target(), kEditName);
        }
        // Taken or not, the record holds what the controller holds now.
        held = mapValuesOf(door.record());
        // On failure the proposal is still printed below, but the exit status becomes kExitFailed.
        applied = ok;
        if (!ok) {
            host.messageBox(tr(msg::kMapWriteFailed) + "\n" + tr(msg::kMapDriveNotTaken), EMsgIcon::Error);
            status = kExitFailed;
        }
    }
    if (o.json)
        return s.print(cliJsonText(proposalJson(m, applied, held)) + "\n") ? status : s.printFailedStatus();
    std::string out = proposalText(m);
    // Shown when cells had corrections but, after rounding and bringing into range, none of them
    // changes a value.
    if (o.mapDriveApply && m.changedCells() == 0 && !m.cells.empty())
        out += "\n" + tr(msg::kMapDriveNothingToSend) + "\n";
    // The message reports applied or held depending on the send's result, filled with the count of
    // changed cells, and is followed by the map read back.
    if (held)
        out += "\n" + filledText(tr(applied ? msg::kMapDriveApplied : msg::kMapDriveHeld),
                                 {std::to_string(m.changedCells())}) +
               "\n" + mapText(*held);
    return s.print(out) ? status : s.printFailedStatus();
}
