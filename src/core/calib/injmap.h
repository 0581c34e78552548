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
// Grid row r is the settings' speed index, grid column p the petrol-time index:
// cell (r, p) is m_injMapTable[p][r]. The controller counts in its own image,
// whose rows are petrol times and whose columns are engine speeds, so a
// request names the speed band first: [speed][petrol][speeds][petrols].

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/lpgsettings.h"
#include "link/lpgdevice.h"

inline constexpr int kMapGridRows = kRpmColumns;  // engine-speed bands
inline constexpr int kMapGridCols = kMapRows;     // petrol-time bands
inline constexpr int kMapValueLimit = 50;         // every cell lies in -50..+50

// ---- axes ---------------------------------------------------------------------------------
// Row r covers [500 (r + 1), 500 (r + 2)) rpm, column p covers [p + 1, p + 2) ms;
// each is labelled by its upper edge. Out-of-range points go to the nearest edge.
int mapSpeedBand(double rpm);
int mapPetrolBand(double petrolMs);
std::string mapRowLabel(int row);     // "1000" .. "8000"
std::string mapColumnLabel(int col);  // "2" .. "20"
// The row or column whose label is the given number; nothing for any other number.
std::optional<int> mapRowOfLabel(int rpm);
std::optional<int> mapColumnOfLabel(int ms);

// ---- value rules ----------------------------------------------------------------------------
int clampMapValue(int v);
// The amount a value dialog accepts: add and subtract refuse a negative number
// and cap at 50; set clamps to -50..+50; clear takes no amount (0).
std::optional<int> acceptMapAmount(EMapRegionOp op, int entered);
// A cell after an operation with an accepted amount, clamped.
int applyMapOp(EMapRegionOp op, int cell, int amount);

// A rectangle of cells in grid terms.
struct SMapRect {
    int row = 0, col = 0;  // first (top-left) cell
    int rows = 0, cols = 0;
    bool operator==(const SMapRect&) const = default;
};

// The six request bytes of a region command for a rectangle (controller terms).
std::array<uint8_t, 6> mapRegionBytes(const SMapRect& rect, EMapRegionOp op, int amount);
// The four request bytes that set cell (row, col) to v.
std::array<uint8_t, 4> mapCellBytes(int row, int col, int v);

class CInjMapGrid {
public:
    CInjMapGrid();

    // ---- cells ----------------------------------------------------------------------------
    const std::string& text(int row, int col) const { return m_text[row][col]; }
    // atof of the cell text ("12%" reads as 12).
    double cellValue(int row, int col) const;
    // Writes v with "%.0f".
    void setCellValue(int row, int col, double v);
    void loadFromSettings(const CLPGSettings& s);
    // Every cell, clamped to -50..+50, into m_injMapTable.
    void copyToSettings(CLPGSettings& s) const;
    // The cells as they would be stored (what copyToSettings writes).
    std::array<std::array<int, kMapGridCols>, kMapGridRows> values() const;

    // ---- selection ------------------------------------------------------------------------
    bool isSelected(int row, int col) const { return m_selected[row][col]; }
    void setSelected(int row, int col, bool on) { m_selected[row][col] = on; }
    void clearSelection();
    // Selects the rectangle spanned by two corner cells (in any order).
    void selectSpan(int row1, int col1, int row2, int col2, bool on = true);
    bool hasSelection() const;
    // The selection as maximal rectangles: each row's runs of selected cells,
    // with runs of equal extent in consecutive rows merged. Every selected
    // cell lies in exactly one of them; top to bottom, left to right.
    std::vector<SMapRect> selectionRectangles() const;

    // ---- operating point ------------------------------------------------------------------
    // Moves the marked cell to the band of (rpm, petrol time).
    void markOperatingPoint(double rpm, double petrolMs);
    int markedRow() const { return m_markedRow; }
    int markedCol() const { return m_markedCol; }
    bool isMarked(int row, int col) const { return row == m_markedRow && col == m_markedCol; }

    // ---- local edits ----------------------------------------------------------------------
    // Applies an accepted amount to every selected cell ("%.0f").
    void applyToSelection(EMapRegionOp op, int amount);
    // The in-place editor's commit: an empty text gives 0 and leaves the cell
    // empty; otherwise the cell shows "%d%%" of atoi(text) clamped. Returns the
    // value the controller is to be sent.
    int commitEdit(int row, int col, const std::string& editText);

private:
    std::array<std::array<std::string, kMapGridCols>, kMapGridRows> m_text;
    std::array<std::array<bool, kMapGridCols>, kMapGridRows> m_selected{};
    int m_markedRow = 0;
    int m_markedCol = 0;
};

// ---- the controller side (safe on a worker thread) -------------------------------------------
// One region command per rectangle, then one commitInjMap. False at the first
// refusal (nothing is committed then); the map is then read back from the
// controller into the settings (kept as they were when that read fails too),
// so that the settings hold what the controller holds.
bool sendMapRegions(CLPGDevice& device, const std::vector<SMapRect>& rects, EMapRegionOp op,
                    int amount);
// One cell command, then commitInjMap; the same read-back after a refusal.
bool sendMapCell(CLPGDevice& device, int row, int col, int value);

// A whole region operation on one thread (q385ctl): the local change to the
// selection, and when the link is up the commands and the settle below.
enum class EMapEditResult { LocalOnly, Written, Refused };
EMapEditResult mapRegionOperation(CInjMapGrid& grid, CLPGDevice& device, EMapRegionOp op, int amount);
// The same for one cell (the in-place editor's commit).
EMapEditResult mapCellOperation(CInjMapGrid& grid, CLPGDevice& device, int row, int col,
                                const std::string& editText);

// After the controller answered an edit (UI thread): written, the settings take
// the grid; refused, the grid shows the settings again.
void settleMapEdit(CInjMapGrid& grid, CLPGSettings& settings, bool written);
