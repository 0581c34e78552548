#pragma once
// The injection map as the fitter edits it: a grid of 15 engine-speed rows
// ("1000" .. "8000" rpm) by 19 petrol-time columns ("2" .. "20" ms), each cell
// a whole percentage in -50..+50 added to the gas time at that operating point.
//
// CInjMapGrid holds what the window's grid shows (cell texts, the selection,
// the marked operating point) and the local side of every edit; the functions
// below it send an edit to the controller. The window and q385ctl both use
// them, so they apply the same value rules and send the same commands.
//
// The grid's rows are speed bands and its columns petrol bands: cell
// (speedBand, petrolBand) is m_injMapTable[petrolBand][speedBand]. The map
// commands name a cell as the grid does, column first: [petrol band][speed band],
// and a region as [first petrol band][first speed band][petrol bands][speed bands].

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/lpgsettings.h"
#include "link/lpgdevice.h"

inline constexpr int kMapGridRows = kSpeedBands;   // the grid's rows: speed bands
inline constexpr int kMapGridCols = kPetrolBands;  // the grid's columns: petrol bands
inline constexpr int kMapValueLimit = 50;         // every cell the program writes lies in -50..+50
// What a cell's byte can hold (value + 100 in 0..255). A controller may hold
// cells outside -50..+50 (erased, or set by another tool): they are kept as
// they are, shown as out of range, and changed only when the fitter edits them.
inline constexpr int kMapHeldLow = -100;
inline constexpr int kMapHeldHigh = 155;

// ---- axes ---------------------------------------------------------------------------------
// Speed band r covers [500 (r + 1), 500 (r + 2)) rpm, petrol band p covers
// [p + 1, p + 2) ms; each is labelled by its upper edge. Out-of-range points go to
// the nearest edge.
int mapSpeedBand(double rpm);
int mapPetrolBand(double petrolMs);
std::string mapSpeedLabel(int speedBand);    // "1000" .. "8000"
std::string mapPetrolLabel(int petrolBand);  // "2" .. "20"
// The band whose label is the given number; nothing for any other number.
std::optional<int> mapSpeedBandOfLabel(int rpm);
std::optional<int> mapPetrolBandOfLabel(int ms);

// ---- value rules ----------------------------------------------------------------------------
int clampMapValue(int v);
// The amount a value dialog accepts: add and subtract refuse a negative number
// and cap at 50; set clamps to -50..+50; clear takes no amount (0).
std::optional<int> acceptMapAmount(EMapRegionOp op, int entered);
// A cell after an operation with an accepted amount, clamped.
int applyMapOp(EMapRegionOp op, int cell, int amount);

// A rectangle of cells: its first (top-left) cell and its extent in bands.
struct SMapRect {
    int speedBand = 0, petrolBand = 0;
    int speedBands = 0, petrolBands = 0;
    bool operator==(const SMapRect&) const = default;
};

// The six request bytes of a region command for a rectangle:
// [first petrol band][first speed band][petrol bands][speed bands][op][value].
std::array<uint8_t, 6> mapRegionBytes(const SMapRect& rect, EMapRegionOp op, int amount);
// The four request bytes that set one cell to v: [petrol band][speed band][v + 100][0].
std::array<uint8_t, 4> mapCellBytes(int speedBand, int petrolBand, int v);

// Whole cells by grid position: [speed band][petrol band].
using TMapValues = std::array<std::array<int, kMapGridCols>, kMapGridRows>;
using TMapMask = std::array<std::array<bool, kMapGridCols>, kMapGridRows>;
// The map the settings hold, each cell within what its byte holds.
TMapValues mapValuesOf(const CLPGSettings& s);
// The marked cells as maximal rectangles: each row's runs, with runs of equal
// extent in consecutive rows merged. Every marked cell lies in exactly one of
// them; top to bottom, left to right.
std::vector<SMapRect> mapRectanglesOf(const TMapMask& mask);

// One region command that sets a rectangle to a value.
struct SMapSetRegion {
    SMapRect rect;
    int value = 0;
    bool operator==(const SMapSetRegion&) const = default;
};
// The set commands that take the cells where `from` and `to` differ to their
// `to` values (brought into -50..+50, as the controller keeps them): for each
// value, the rectangles of the cells that get it. Cells equal in both are not
// named, so a change made elsewhere in the map meanwhile stays.
std::vector<SMapSetRegion> mapRestoreRegions(const TMapValues& from, const TMapValues& to);

class CInjMapGrid {
public:
    CInjMapGrid();

    // ---- cells ----------------------------------------------------------------------------
    const std::string& text(int speedBand, int petrolBand) const { return m_text[speedBand][petrolBand]; }
    // atof of the cell text ("12%" reads as 12).
    double cellValue(int speedBand, int petrolBand) const;
    // Writes v with "%.0f".
    void setCellValue(int speedBand, int petrolBand, double v);
    void loadFromSettings(const CLPGSettings& s);
    // Every cell into m_injMapTable, within what its byte holds: a cell the
    // controller holds outside -50..+50 stays as it is (edits clamp to -50..+50).
    void copyToSettings(CLPGSettings& s) const;
    // The cells as they would be stored (what copyToSettings writes).
    std::array<std::array<int, kMapGridCols>, kMapGridRows> values() const;
    // A cell outside -50..+50: held so by the controller, never written so here.
    bool isOutOfRange(int speedBand, int petrolBand) const;

    // ---- selection ------------------------------------------------------------------------
    bool isSelected(int speedBand, int petrolBand) const { return m_selected[speedBand][petrolBand]; }
    void setSelected(int speedBand, int petrolBand, bool on) { m_selected[speedBand][petrolBand] = on; }
    void clearSelection();
    // Selects the rectangle spanned by two corner cells (in any order).
    void selectSpan(int speedBand1, int petrolBand1, int speedBand2, int petrolBand2, bool on = true);
    bool hasSelection() const;
    // The selection as maximal rectangles: each row's runs of selected cells,
    // with runs of equal extent in consecutive rows merged. Every selected
    // cell lies in exactly one of them; top to bottom, left to right.
    std::vector<SMapRect> selectionRectangles() const;

    // ---- operating point ------------------------------------------------------------------
    // Moves the marked cell to the band of (rpm, petrol time).
    void markOperatingPoint(double rpm, double petrolMs);
    int markedSpeedBand() const { return m_markedSpeedBand; }
    int markedPetrolBand() const { return m_markedPetrolBand; }
    bool isMarked(int speedBand, int petrolBand) const {
        return speedBand == m_markedSpeedBand && petrolBand == m_markedPetrolBand;
    }

    // ---- local edits ----------------------------------------------------------------------
    // Applies an accepted amount to every selected cell ("%.0f").
    void applyToSelection(EMapRegionOp op, int amount);
    // The in-place editor's commit: an empty text gives 0 and leaves the cell
    // empty; otherwise the cell shows "%d%%" of atoi(text) clamped. Returns the
    // value the controller is to be sent.
    int commitEdit(int speedBand, int petrolBand, const std::string& editText);

private:
    std::array<std::array<std::string, kMapGridCols>, kMapGridRows> m_text;
    std::array<std::array<bool, kMapGridCols>, kMapGridRows> m_selected{};
    int m_markedSpeedBand = 0;
    int m_markedPetrolBand = 0;
};

// ---- the controller side (safe on a worker thread) -------------------------------------------
// One region command per rectangle, then one commitInjMap. False at the first
// refusal (nothing is committed then); the map is then read back from the
// controller into the settings (kept as they were when that read fails too),
// so that the settings hold what the controller holds.
bool sendMapRegions(CLPGDevice& device, const std::vector<SMapRect>& rects, EMapRegionOp op,
                    int amount);
// One cell command, then commitInjMap; the same read-back after a refusal.
bool sendMapCell(CLPGDevice& device, int speedBand, int petrolBand, int value);
// The set commands, then one commitInjMap; the same read-back after a refusal.
// Nothing to send is no write (true). The write is recorded in the visit as a
// "map" event whose detail starts with `why` ("undo", "redo").
bool sendMapSetRegions(CLPGDevice& device, const std::vector<SMapSetRegion>& regions, const std::string& why);
// Takes the cells where `from` and `to` differ to their `to` values as one edit
// (sendMapSetRegions), then reads the map back when the write was taken, so
// that the settings hold what the controller holds either way.
bool sendMapChange(CLPGDevice& device, const TMapValues& from, const TMapValues& to, const std::string& why);

// A whole region operation on one thread (q385ctl): the local change to the
// selection, and when the link is up the commands and the settle below.
// Refused: a region (or cell) command was not confirmed, so whether the
// controller took it is not known; CommitUnconfirmed: every region command was
// confirmed but the commit was not, so whether the changed map is in effect is
// not known.
enum class EMapEditResult { LocalOnly, Written, Refused, CommitUnconfirmed };
EMapEditResult mapRegionOperation(CInjMapGrid& grid, CLPGDevice& device, EMapRegionOp op, int amount);
// The same for one cell (the in-place editor's commit).
EMapEditResult mapCellOperation(CInjMapGrid& grid, CLPGDevice& device, int speedBand, int petrolBand,
                                const std::string& editText);

// After the controller answered an edit (UI thread): written, the settings take
// the grid; refused, the grid shows the settings again.
void settleMapEdit(CInjMapGrid& grid, CLPGSettings& settings, bool written);
