/*
 * Holds the injection map's band arithmetic, its on-screen grid and the way map edits reach the
 * controller. Operating points map to speed and petrol bands. A set of cells (a mask) is split
 * into rectangles, so that one region command can cover many cells. CInjMapGrid keeps each cell as
 * text, together with a selection; an edit is applied to the grid first, then sent as region or
 * cell commands followed by a commit. When the controller confirms everything, the grid is copied
 * into the settings record; otherwise the map is read back and the grid is reloaded from the
 * record, and each send is logged as a "map" event.
 */
#include "calib/injmap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Band = trunc(rpm/500 − 1), held within the grid's rows: 1800 rpm gives 2.6, so band 2; 400 rpm
// gives −0.2, which truncates to 0 and stays 0.
int mapSpeedBand(double rpm) {
    double band = std::trunc(rpm / 500.0 - 1.0);
    return static_cast<int>(std::clamp(band, 0.0, double(kMapGridRows - 1)));
}

// Band = whole milliseconds minus one, held within the grid's columns: 3.7 ms floors to 3, so band
// 2; anything under 2 ms lands in band 0.
int mapPetrolBand(double petrolMs) {
    double band = std::trunc(std::floor(petrolMs) - 1.0);
    return static_cast<int>(std::clamp(band, 0.0, double(kMapGridCols - 1)));
}

std::string mapSpeedLabel(int speedBand) { return std::to_string(rpmOfSpeedBand(speedBand)); }

std::string mapPetrolLabel(int petrolBand) { return std::to_string(petrolBand + kPetrolBandFirstMs); }

// Accepts only an rpm that is one of the grid's labels: at or above the first band's rpm, on its
// step, and naming a band that exists; anything else gives nothing.
std::optional<int> mapSpeedBandOfLabel(int rpm) {
    if (rpm < kSpeedBandFirstRpm || (rpm - kSpeedBandFirstRpm) % kSpeedBandStepRpm != 0)
        return std::nullopt;
    int speedBand = speedBandOfRpm(rpm);
    return speedBand < kSpeedBands ? std::optional<int>(speedBand) : std::nullopt;
}

// Accepts a millisecond label only when its band falls in 0 .. kPetrolBands−1.
std::optional<int> mapPetrolBandOfLabel(int ms) {
    int petrolBand = petrolBandOfMs(ms);
    return petrolBand >= 0 && petrolBand < kPetrolBands ? std::optional<int>(petrolBand) : std::nullopt;
}

int clampMapValue(int v) { return std::clamp(v, -kMapValueLimit, kMapValueLimit); }

// Checks an amount typed for a region operation: Add and Subtract refuse a negative amount and cap
// it at kMapValueLimit, Set holds it within ±kMapValueLimit, and Clear ignores it and uses 0. The
// final return is reached only by a value outside the enum.
std::optional<int> acceptMapAmount(EMapRegionOp op, int entered) {
    switch (op) {
    case EMapRegionOp::Add:
    case EMapRegionOp::Subtract:
        if (entered < 0)
            return std::nullopt;
        return std::min(entered, kMapValueLimit);
    case EMapRegionOp::Set: return clampMapValue(entered);
    case EMapRegionOp::Clear: return 0;
    }
    return std::nullopt;
}

// The new value of one cell, always within ±kMapValueLimit; for example, a cell at kMapValueLimit
// − 2 with Add 5 ends at kMapValueLimit. An op outside the enum leaves the cell unchanged.
int applyMapOp(EMapRegionOp op, int cell, int amount) {
    switch (op) {
    case EMapRegionOp::Add: return clampMapValue(cell + amount);
    case EMapRegionOp::Subtract: return clampMapValue(cell - amount);
    case EMapRegionOp::Set: return clampMapValue(amount);
    case EMapRegionOp::Clear: return 0;
    }
    return cell;
}

// The request takes the petrol band (column) before the speed band (row), and the counts in the
// same order, the reverse of the grid's [row][column] indexing.
std::array<uint8_t, 6> mapRegionBytes(const SMapRect& rect, EMapRegionOp op, int amount) {
    return CLPGDevice::mapRegionRequest(static_cast<uint8_t>(rect.petrolBand), static_cast<uint8_t>(rect.speedBand),
                                        static_cast<uint8_t>(rect.petrolBands), static_cast<uint8_t>(rect.speedBands),
                                        op, amount);
}

// The same column-first order applies to a single cell; the value is clamped before it is encoded.
std::array<uint8_t, 4> mapCellBytes(int speedBand, int petrolBand, int v) {
    return CLPGDevice::mapCellRequest(static_cast<uint8_t>(petrolBand), static_cast<uint8_t>(speedBand),
                                      clampMapValue(v));
}

// Splits a mask into rectangles row by row: each row is cut into runs of set cells, and a run that
// starts at the same column with the same width as a rectangle still open from the row above
// extends that rectangle one row down. Open rectangles that no run extends are finished. Example:
// columns 2..4 set in rows 0 and 1, and columns 2..3 in row 2, give rows 0..1 x columns 2..4 and
// row 2 x columns 2..3. The result is sorted by first row, then first column.
std::vector<SMapRect> mapRectanglesOf(const TMapMask& mask) {
    std::vector<SMapRect> done;
    std::vector<SMapRect> open;  // rectangles that reach the previous row
    // The extra pass at r == kMapGridRows finds no runs, so it only moves every still-open
    // rectangle into done.
    for (int r = 0; r <= kMapGridRows; ++r) {
        std::vector<SMapRect> runs;
        if (r < kMapGridRows) {
            for (int c = 0; c < kMapGridCols;) {
                if (!mask[r][c]) {
                    ++c;
                    continue;
                }
                int start = c;
                while (c < kMapGridCols && mask[r][c])
                    ++c;
                runs.push_back({r, start, 1, c - start});
            }
        }
        std::vector<SMapRect> next;
        for (auto& run : runs) {
            auto same = std::find_if(open.begin(), open.end(), [&](const SMapRect& o) {
                return o.petrolBand == run.petrolBand && o.petrolBands == run.petrolBands;
            });
            if (same != open.end()) {
                SMapRect grown = *same;
                ++grown.speedBands;
                // Erasing the match keeps an open rectangle from being grown twice in the same
                // row.
                open.erase(same);
                next.push_back(grown);
            } else {
                next.push_back(run);
            }
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    std::sort(done.begin(), done.end(), [](const SMapRect& a, const SMapRect& b) {
        return a.speedBand != b.speedBand ? a.speedBand < b.speedBand : a.petrolBand < b.petrolBand;
    });
    return done;
}

// The settings table is indexed [petrol][speed]; this transposes it to [speed][petrol], holds each
// value within kMapHeldLow .. kMapHeldHigh and truncates it to an int.
TMapValues mapValuesOf(const CLPGSettings& s) {
    TMapValues out{};
    for (int r = 0; r < kMapGridRows; ++r)
        for (int p = 0; p < kMapGridCols; ++p)
            out[r][p] = static_cast<int>(std::clamp(s.m_injMapTable[p][r], double(kMapHeldLow), double(kMapHeldHigh)));
    return out;
}

// Builds Set commands that turn `from` into `to`: only differing cells count, they are grouped by
// clamped target value, and each group's mask is split into rectangles. Example: in one row, two
// adjacent changed cells targeting 5 and one targeting 7 give one two-cell region of 5 and one
// single-cell region of 7. Equal maps give no regions.
std::vector<SMapSetRegion> mapRestoreRegions(const TMapValues& from, const TMapValues& to) {
    std::vector<int> values;
    for (int r = 0; r < kMapGridRows; ++r)
        for (int p = 0; p < kMapGridCols; ++p)
            if (from[r][p] != to[r][p])
                values.push_back(clampMapValue(to[r][p]));
    // Sorting and removing duplicates leaves each target value once, so each value gets one mask,
    // and the regions come out in ascending order of value.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::vector<SMapSetRegion> out;
    for (int v : values) {
        TMapMask mask{};
        for (int r = 0; r < kMapGridRows; ++r)
            for (int p = 0; p < kMapGridCols; ++p)
                mask[r][p] = from[r][p] != to[r][p] && clampMapValue(to[r][p]) == v;
        for (const SMapRect& rect : mapRectanglesOf(mask))
            out.push_back({rect, v});
    }
    return out;
}

// ---- the grid ---------------------------------------------------------------------------------

namespace {
// Rounds to a whole number ("%.0f"), so a fractional settings value shows as an integer.
std::string formatWhole(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}
}  // namespace

// Cells hold text, as typed or formatted, and the number is read from that text when needed; every
// cell starts as "0".
CInjMapGrid::CInjMapGrid() {
    for (auto& row : m_text)
        row.fill("0");
}

// atof reads the leading number, so a cell written by commitEdit with its "%" suffix still reads
// as its value, and an empty cell reads as 0.
double CInjMapGrid::cellValue(int speedBand, int petrolBand) const {
    return std::atof(m_text[speedBand][petrolBand].c_str());
}

void CInjMapGrid::setCellValue(int speedBand, int petrolBand, double v) {
    m_text[speedBand][petrolBand] = formatWhole(v);
}

void CInjMapGrid::loadFromSettings(const CLPGSettings& s) {
    for (int speedBand = 0; speedBand < kSpeedBands; ++speedBand)
        for (int petrolBand = 0; petrolBand < kPetrolBands; ++petrolBand)
            setCellValue(speedBand, petrolBand, s.m_injMapTable[petrolBand][speedBand]);
}

// Returns the grid as integers in [speed][petrol] order, held within kMapHeldLow .. kMapHeldHigh
// like mapValuesOf, so the two can be compared cell by cell.
std::array<std::array<int, kMapGridCols>, kMapGridRows> CInjMapGrid::values() const {
    std::array<std::array<int, kMapGridCols>, kMapGridRows> out{};
    for (int r = 0; r < kMapGridRows; ++r)
        for (int p = 0; p < kMapGridCols; ++p)
            out[r][p] = static_cast<int>(std::clamp(cellValue(r, p), double(kMapHeldLow), double(kMapHeldHigh)));
    return out;
}

// loadFromSettings formats the record's values without clamping them to ±kMapValueLimit, so a cell
// beyond that bound can appear on the grid.
bool CInjMapGrid::isOutOfRange(int speedBand, int petrolBand) const {
    return std::fabs(cellValue(speedBand, petrolBand)) > kMapValueLimit;
}

// Writes the grid back, transposed, into the record's [petrol][speed] table, each value held
// within kMapHeldLow .. kMapHeldHigh.
void CInjMapGrid::copyToSettings(CLPGSettings& s) const {
    for (int speedBand = 0; speedBand < kSpeedBands; ++speedBand)
        for (int petrolBand = 0; petrolBand < kPetrolBands; ++petrolBand)
            s.m_injMapTable[petrolBand][speedBand] =
                std::clamp(cellValue(speedBand, petrolBand), double(kMapHeldLow), double(kMapHeldHigh));
}

void CInjMapGrid::clearSelection() {
    for (auto& row : m_selected)
        row.fill(false);
}

// The two corners may come in any order and are clamped to the grid, so a span reaching past the
// grid selects up to its edge.
void CInjMapGrid::selectSpan(int speedBand1, int petrolBand1, int speedBand2, int petrolBand2, bool on) {
    int r0 = std::clamp(std::min(speedBand1, speedBand2), 0, kMapGridRows - 1);
    int r1 = std::clamp(std::max(speedBand1, speedBand2), 0, kMapGridRows - 1);
    int c0 = std::clamp(std::min(petrolBand1, petrolBand2), 0, kMapGridCols - 1);
    int c1 = std::clamp(std::max(petrolBand1, petrolBand2), 0, kMapGridCols - 1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            m_selected[r][c] = on;
}

bool CInjMapGrid::hasSelection() const {
    for (const auto& row : m_selected)
        for (bool b : row)
            if (b)
                return true;
    return false;
}

std::vector<SMapRect> CInjMapGrid::selectionRectangles() const { return mapRectanglesOf(m_selected); }

void CInjMapGrid::markOperatingPoint(double rpm, double petrolMs) {
    m_markedSpeedBand = mapSpeedBand(rpm);
    m_markedPetrolBand = mapPetrolBand(petrolMs);
}

// Only selected cells change; each is read with atoi (text that is not a number counts as 0) and
// rewritten through setCellValue, which drops the "%" suffix of an edited cell.
void CInjMapGrid::applyToSelection(EMapRegionOp op, int amount) {
    for (int r = 0; r < kMapGridRows; ++r)
        for (int p = 0; p < kMapGridCols; ++p)
            if (m_selected[r][p])
                setCellValue(r, p, applyMapOp(op, std::atoi(m_text[r][p].c_str()), amount));
}

// Empty text empties the cell and returns 0, which is then the value sent; otherwise the leading
// number is clamped to ±kMapValueLimit and shown with a "%" suffix, so "37abc" becomes 37.
int CInjMapGrid::commitEdit(int speedBand, int petrolBand, const std::string& editText) {
    if (editText.empty()) {
        m_text[speedBand][petrolBand].clear();
        return 0;
    }
    int v = clampMapValue(std::atoi(editText.c_str()));
    m_text[speedBand][petrolBand] = std::to_string(v) + "%";
    return v;
}

// ---- the controller side ------------------------------------------------------------------------

namespace {
// Always returns false, so it can end a failure path such as `ok || readBackAfterRefusal(device)`;
// with the line down nothing is read.
bool readBackAfterRefusal(CLPGDevice& device) {
    if (device.isConnected())
        device.readInjMapTable();
    return false;
}
}  // namespace

namespace {
const char* mapOpName(EMapRegionOp op) {
    switch (op) {
    case EMapRegionOp::Set: return "set";
    case EMapRegionOp::Add: return "add";
    case EMapRegionOp::Subtract: return "subtract";
    case EMapRegionOp::Clear: return "clear";
    }
    return "?";
}
}  // namespace

namespace {

// "rpm 1000-1500 x petrol 2-4 ms", as the map's labels name the rectangle.
std::string mapRectText(const SMapRect& rect) {
    return "rpm " + mapSpeedLabel(rect.speedBand) + "-" + mapSpeedLabel(rect.speedBand + rect.speedBands - 1) +
           " x petrol " + mapPetrolLabel(rect.petrolBand) + "-" + mapPetrolLabel(rect.petrolBand + rect.petrolBands - 1) +
           " ms";
}

// How far a map edit got: which step the controller did not confirm.
enum class EMapSend { Done, RegionUnconfirmed, CommitUnconfirmed };

// A refused region or cell write maps to Refused; only a refused commit is reported separately.
EMapEditResult editResultOf(EMapSend sent) {
    switch (sent) {
    case EMapSend::Done: return EMapEditResult::Written;
    case EMapSend::RegionUnconfirmed: return EMapEditResult::Refused;
    case EMapSend::CommitUnconfirmed: return EMapEditResult::CommitUnconfirmed;
    }
    return EMapEditResult::Refused;
}

// Every rectangle carries the same op and amount, so the controller applies the operation itself.
// The first refused rectangle stops the rest, and the commit is sent only when all were taken; the
// log line lists every rectangle either way.
EMapSend sendRegions(CLPGDevice& device, const std::vector<SMapRect>& rects, EMapRegionOp op, int amount) {
    std::string detail = std::string(mapOpName(op)) + " " + std::to_string(amount) + " in";
    for (const auto& rect : rects)
        detail += " " + mapRectText(rect) + ";";
    detail.pop_back();
    EMapSend sent = EMapSend::Done;
    for (const auto& rect : rects) {
        auto bytes = mapRegionBytes(rect, op, amount);
        if (!device.changeMapRegion(bytes.data())) {
            sent = EMapSend::RegionUnconfirmed;
            break;
        }
    }
    if (sent == EMapSend::Done && !device.commitInjMap())
        sent = EMapSend::CommitUnconfirmed;
    device.recordEvent("map", sent == EMapSend::Done, detail);
    if (sent != EMapSend::Done)
        readBackAfterRefusal(device);
    return sent;
}

// A refused cell write skips the commit; after a taken write, a refused commit is told apart from
// a refused cell.
EMapSend sendCell(CLPGDevice& device, int speedBand, int petrolBand, int value) {
    auto bytes = mapCellBytes(speedBand, petrolBand, value);
    const EMapSend sent = !device.setMapCell(bytes.data()) ? EMapSend::RegionUnconfirmed
                          : !device.commitInjMap()         ? EMapSend::CommitUnconfirmed
                                                           : EMapSend::Done;
    device.recordEvent("map", sent == EMapSend::Done,
                       "set " + std::to_string(value) + " at rpm " + mapSpeedLabel(speedBand) + " x petrol " +
                           mapPetrolLabel(petrolBand) + " ms");
    if (sent != EMapSend::Done)
        readBackAfterRefusal(device);
    return sent;
}

}  // namespace

bool sendMapRegions(CLPGDevice& device, const std::vector<SMapRect>& rects, EMapRegionOp op, int amount) {
    return sendRegions(device, rects, op, amount) == EMapSend::Done;
}

bool sendMapCell(CLPGDevice& device, int speedBand, int petrolBand, int value) {
    return sendCell(device, speedBand, petrolBand, value) == EMapSend::Done;
}

// An empty list succeeds without any command. Otherwise the regions go out in order until one is
// refused, then comes one commit; the result is true only when every region and the commit were
// confirmed.
bool sendMapSetRegions(CLPGDevice& device, const std::vector<SMapSetRegion>& regions, const std::string& why) {
    if (regions.empty())
        return true;
    std::string detail = why + ":";
    for (const auto& region : regions)
        detail += " set " + std::to_string(region.value) + " in " + mapRectText(region.rect) + ";";
    detail.pop_back();
    bool ok = true;
    for (const auto& region : regions) {
        auto bytes = mapRegionBytes(region.rect, EMapRegionOp::Set, region.value);
        if (!device.changeMapRegion(bytes.data())) {
            ok = false;
            break;
        }
    }
    ok = ok && device.commitInjMap();
    device.recordEvent("map", ok, detail);
    // readBackAfterRefusal runs only when ok is false and itself returns false, so this returns
    // ok.
    return ok || readBackAfterRefusal(device);
}

bool sendMapChange(CLPGDevice& device, const TMapValues& from, const TMapValues& to, const std::string& why) {
    // A refusal reads the map back on its own; a taken write is read back
    // here, so that the grid shows the controller's cells, not our idea of them.
    const bool ok = sendMapSetRegions(device, mapRestoreRegions(from, to), why);
    if (ok && device.isConnected())
        device.readInjMapTable();
    return ok;
}

// Brings grid and record together: a confirmed write copies the grid into the record; anything
// else reloads the grid from the record, dropping the local edit.
void settleMapEdit(CInjMapGrid& grid, CLPGSettings& settings, bool written) {
    if (written)
        grid.copyToSettings(settings);
    else
        grid.loadFromSettings(settings);
}

// Without a selection nothing changes. The grid is edited before the line is checked, so offline
// the edit stays only on screen (LocalOnly); online, the selection's rectangles carry the op and
// amount, and the outcome settles grid and record.
EMapEditResult mapRegionOperation(CInjMapGrid& grid, CLPGDevice& device, EMapRegionOp op, int amount) {
    if (!grid.hasSelection())
        return EMapEditResult::LocalOnly;
    grid.applyToSelection(op, amount);
    if (!device.isConnected())
        return EMapEditResult::LocalOnly;
    const EMapSend sent = sendRegions(device, grid.selectionRectangles(), op, amount);
    settleMapEdit(grid, device.settings(), sent == EMapSend::Done);
    return editResultOf(sent);
}

EMapEditResult mapCellOperation(CInjMapGrid& grid, CLPGDevice& device, int speedBand, int petrolBand,
                                const std::string& editText) {
    // The edit reaches the grid first; the clamped value (0 for empty text) is what the controller
    // is sent.
    int v = grid.commitEdit(speedBand, petrolBand, editText);
    if (!device.isConnected())
        return EMapEditResult::LocalOnly;
    const EMapSend sent = sendCell(device, speedBand, petrolBand, v);
    settleMapEdit(grid, device.settings(), sent == EMapSend::Done);
    return editResultOf(sent);
}
