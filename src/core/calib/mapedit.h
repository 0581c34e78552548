#pragma once
// Edits over a rectangle of the injection map (interpolate, smooth, scale,
// paste), the text block that copy and paste carry, and the planner that
// turns "these cells become those values" into the fewest region and cell
// commands giving exactly those cells.
//
// Every computed cell is rounded half away from zero to a whole percent and
// brought into -50..+50; a cell that had to be brought in is listed, so that
// the fitter sees it instead of a silent clamp. Cells outside the rectangle
// are never changed.
//
// The window and q385ctl both come here (through the door), so they compute
// the same cells and send the same commands.

#include <optional>
#include <string>
#include <vector>

#include "calib/injmap.h"

class CLPGDevice;

// How interpolate fills the rectangle: Rows, each speed band straight between
// its first and last petrol band; Columns, each petrol band straight between
// its lowest and highest speed band; Both, every cell bilinear from the four
// corner cells.
enum class EMapAlong { Both, Rows, Columns };

// A cell whose computed value lay outside -50..+50 and was brought in.
struct SMapBroughtIn {
    int speedBand = 0, petrolBand = 0;
    int computed = 0;  // rounded, before it was brought in
    int kept = 0;      // what the cell gets: -50 or +50
    bool operator==(const SMapBroughtIn&) const = default;
};

// The map an edit leaves, and the cells it had to bring in.
struct SMapComputed {
    TMapValues cells{};
    std::vector<SMapBroughtIn> broughtIn;
};

// num / den rounded half away from zero (den > 0).
long long roundHalfAwayDiv(long long num, long long den);

SMapComputed mapInterpolate(const TMapValues& map, const SMapRect& rect, EMapAlong along);
// Each cell not on the rectangle's edge becomes the mean of its 3 x 3
// neighbourhood (the values before the edit); the edge cells stay.
SMapComputed mapSmooth(const TMapValues& map, const SMapRect& rect);
// Each cell becomes cell x (1 + pct / 100); pct is given in hundredths of a
// percent (1250 is 12.5 %), so the product is exact.
SMapComputed mapScale(const TMapValues& map, const SMapRect& rect, int pctHundredths);

// Hundredths of a percent as text: "+12.5%", "-20%".
std::string mapPercentText(int hundredths);
// A percent as typed for scale: "-12.5", "+20", "7,25"; up to two decimals,
// within -100..+1000. In hundredths; nothing for anything else.
std::optional<int> parseMapPercent(const std::string& text);

// The block of a rectangle as text: one line per speed band from the lowest
// rpm up, the petrol bands left to right, whole percentages separated by tabs.
std::string mapBlockText(const TMapValues& map, const SMapRect& rect);
// Such a block read back: rows of whole numbers, every row as long as the
// first. False with the reason (in English, for the log) otherwise.
bool parseMapBlock(const std::string& text, std::vector<std::vector<int>>& rows, std::string& why);
// Whether a block of that many rows and columns fits with its first cell at
// (speedBand, petrolBand).
bool mapBlockFits(const std::vector<std::vector<int>>& rows, int speedBand, int petrolBand);
// The block put with its first value on (speedBand, petrolBand); the caller
// checked that it fits.
SMapComputed mapPaste(const TMapValues& map, int speedBand, int petrolBand, const std::vector<std::vector<int>>& rows);
// The rectangle a block covers from (speedBand, petrolBand).
SMapRect mapBlockRect(const std::vector<std::vector<int>>& rows, int speedBand, int petrolBand);

// "2000–3500 rpm × 4–7 ms" (one label where the rectangle is one band wide).
std::string mapRectLabel(const SMapRect& rect);

// ---- the commands ----------------------------------------------------------------------------

// One command on the line: a cell command (one cell set) or a region command.
struct SMapCommand {
    bool cell = false;
    SMapRect rect;                            // for a cell: one band of each
    EMapRegionOp op = EMapRegionOp::Set;      // region: Set, Add or Subtract
    int value = 0;                            // set: the value; add, subtract: the amount
    bool operator==(const SMapCommand&) const = default;
};

// The request bytes of a command, as they go on the line.
std::vector<uint8_t> mapCommandBytes(const SMapCommand& command);
// The map after the commands, as the controller applies them (each cell kept
// within what its byte holds).
TMapValues applyMapCommands(TMapValues map, const std::vector<SMapCommand>& commands);
// The fewest commands found that take `from` to `to` exactly: cells that do
// not differ are left alone (or set to what they already hold). A target
// outside -50..+50 is brought in, as the controller keeps it.
std::vector<SMapCommand> planMapCommands(const TMapValues& from, const TMapValues& to);

// Sends the plan from `from` to `to`, then one commit, then reads the map back
// so that the settings hold what the controller holds. The edit is recorded in
// the visit as a "map" event with `what` ("smooth 2000–3500 rpm × 4–7 ms").
// Nothing to send is Written with no command. Safe on a worker thread.
EMapEditResult sendMapEdit(CLPGDevice& device, const TMapValues& from, const TMapValues& to, const std::string& what);
