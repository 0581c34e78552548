#include "calib/injmap.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

int mapSpeedBand(double rpm) {
    double band = std::trunc(rpm / 500.0 - 1.0);
    return static_cast<int>(std::clamp(band, 0.0, double(kMapGridRows - 1)));
}

int mapPetrolBand(double petrolMs) {
    double band = std::trunc(std::floor(petrolMs) - 1.0);
    return static_cast<int>(std::clamp(band, 0.0, double(kMapGridCols - 1)));
}

std::string mapRowLabel(int row) { return std::to_string(rpmOfColumn(row)); }

std::string mapColumnLabel(int col) { return std::to_string(col + kMapFirstRowMs); }

std::optional<int> mapRowOfLabel(int rpm) {
    if (rpm < kRpmColumnFirst || (rpm - kRpmColumnFirst) % kRpmColumnStep != 0)
        return std::nullopt;
    int row = rpmColumnIndex(rpm);
    return row < kMapGridRows ? std::optional<int>(row) : std::nullopt;
}

std::optional<int> mapColumnOfLabel(int ms) {
    int col = mapRowIndex(ms);
    return col >= 0 && col < kMapGridCols ? std::optional<int>(col) : std::nullopt;
}

int clampMapValue(int v) { return std::clamp(v, -kMapValueLimit, kMapValueLimit); }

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

int applyMapOp(EMapRegionOp op, int cell, int amount) {
    switch (op) {
    case EMapRegionOp::Add: return clampMapValue(cell + amount);
    case EMapRegionOp::Subtract: return clampMapValue(cell - amount);
    case EMapRegionOp::Set: return clampMapValue(amount);
    case EMapRegionOp::Clear: return 0;
    }
    return cell;
}

std::array<uint8_t, 6> mapRegionBytes(const SMapRect& rect, EMapRegionOp op, int amount) {
    return CLPGDevice::mapRegionRequest(static_cast<uint8_t>(rect.row), static_cast<uint8_t>(rect.col),
                                        static_cast<uint8_t>(rect.rows), static_cast<uint8_t>(rect.cols), op,
                                        amount);
}

std::array<uint8_t, 4> mapCellBytes(int row, int col, int v) {
    return CLPGDevice::mapCellRequest(static_cast<uint8_t>(row), static_cast<uint8_t>(col), clampMapValue(v));
}

// ---- the grid ---------------------------------------------------------------------------------

namespace {
std::string formatWhole(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}
}  // namespace

CInjMapGrid::CInjMapGrid() {
    for (auto& row : m_text)
        row.fill("0");
}

double CInjMapGrid::cellValue(int row, int col) const { return std::atof(m_text[row][col].c_str()); }

void CInjMapGrid::setCellValue(int row, int col, double v) { m_text[row][col] = formatWhole(v); }

void CInjMapGrid::loadFromSettings(const CLPGSettings& s) {
    for (int r = 0; r < kMapGridRows; ++r)
        for (int p = 0; p < kMapGridCols; ++p)
            setCellValue(r, p, s.m_injMapTable[p][r]);
}

std::array<std::array<int, kMapGridCols>, kMapGridRows> CInjMapGrid::values() const {
    std::array<std::array<int, kMapGridCols>, kMapGridRows> out{};
    for (int r = 0; r < kMapGridRows; ++r)
        for (int p = 0; p < kMapGridCols; ++p)
            out[r][p] = static_cast<int>(std::clamp(cellValue(r, p), -50.0, 50.0));
    return out;
}

void CInjMapGrid::copyToSettings(CLPGSettings& s) const {
    for (int r = 0; r < kMapGridRows; ++r)
        for (int p = 0; p < kMapGridCols; ++p)
            s.m_injMapTable[p][r] = std::clamp(cellValue(r, p), -50.0, 50.0);
}

void CInjMapGrid::clearSelection() {
    for (auto& row : m_selected)
        row.fill(false);
}

void CInjMapGrid::selectSpan(int row1, int col1, int row2, int col2, bool on) {
    int r0 = std::clamp(std::min(row1, row2), 0, kMapGridRows - 1);
    int r1 = std::clamp(std::max(row1, row2), 0, kMapGridRows - 1);
    int c0 = std::clamp(std::min(col1, col2), 0, kMapGridCols - 1);
    int c1 = std::clamp(std::max(col1, col2), 0, kMapGridCols - 1);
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

std::vector<SMapRect> CInjMapGrid::selectionRectangles() const {
    std::vector<SMapRect> done;
    std::vector<SMapRect> open;  // rectangles that reach the previous row
    for (int r = 0; r <= kMapGridRows; ++r) {
        std::vector<SMapRect> runs;
        if (r < kMapGridRows) {
            for (int c = 0; c < kMapGridCols;) {
                if (!m_selected[r][c]) {
                    ++c;
                    continue;
                }
                int start = c;
                while (c < kMapGridCols && m_selected[r][c])
                    ++c;
                runs.push_back({r, start, 1, c - start});
            }
        }
        std::vector<SMapRect> next;
        for (auto& run : runs) {
            auto same = std::find_if(open.begin(), open.end(),
                                     [&](const SMapRect& o) { return o.col == run.col && o.cols == run.cols; });
            if (same != open.end()) {
                SMapRect grown = *same;
                ++grown.rows;
                open.erase(same);
                next.push_back(grown);
            } else {
                next.push_back(run);
            }
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    std::sort(done.begin(), done.end(),
              [](const SMapRect& a, const SMapRect& b) { return a.row != b.row ? a.row < b.row : a.col < b.col; });
    return done;
}

void CInjMapGrid::markOperatingPoint(double rpm, double petrolMs) {
    m_markedRow = mapSpeedBand(rpm);
    m_markedCol = mapPetrolBand(petrolMs);
}

void CInjMapGrid::applyToSelection(EMapRegionOp op, int amount) {
    for (int r = 0; r < kMapGridRows; ++r)
        for (int p = 0; p < kMapGridCols; ++p)
            if (m_selected[r][p])
                setCellValue(r, p, applyMapOp(op, std::atoi(m_text[r][p].c_str()), amount));
}

int CInjMapGrid::commitEdit(int row, int col, const std::string& editText) {
    if (editText.empty()) {
        m_text[row][col].clear();
        return 0;
    }
    int v = clampMapValue(std::atoi(editText.c_str()));
    m_text[row][col] = std::to_string(v) + "%";
    return v;
}

// ---- the controller side ------------------------------------------------------------------------

namespace {
bool readBackAfterRefusal(CLPGDevice& device) {
    if (device.isConnected())
        device.readInjMapTable();
    return false;
}
}  // namespace

bool sendMapRegions(CLPGDevice& device, const std::vector<SMapRect>& rects, EMapRegionOp op, int amount) {
    for (const auto& rect : rects) {
        auto bytes = mapRegionBytes(rect, op, amount);
        if (!device.changeMapRegion(bytes.data()))
            return readBackAfterRefusal(device);
    }
    return device.commitInjMap() || readBackAfterRefusal(device);
}

bool sendMapCell(CLPGDevice& device, int row, int col, int value) {
    auto bytes = mapCellBytes(row, col, value);
    return (device.setMapCell(bytes.data()) && device.commitInjMap()) || readBackAfterRefusal(device);
}

void settleMapEdit(CInjMapGrid& grid, CLPGSettings& settings, bool written) {
    if (written)
        grid.copyToSettings(settings);
    else
        grid.loadFromSettings(settings);
}

EMapEditResult mapRegionOperation(CInjMapGrid& grid, CLPGDevice& device, EMapRegionOp op, int amount) {
    if (!grid.hasSelection())
        return EMapEditResult::LocalOnly;
    grid.applyToSelection(op, amount);
    if (!device.isConnected())
        return EMapEditResult::LocalOnly;
    bool ok = sendMapRegions(device, grid.selectionRectangles(), op, amount);
    settleMapEdit(grid, device.settings(), ok);
    return ok ? EMapEditResult::Written : EMapEditResult::Refused;
}

EMapEditResult mapCellOperation(CInjMapGrid& grid, CLPGDevice& device, int row, int col,
                                const std::string& editText) {
    int v = grid.commitEdit(row, col, editText);
    if (!device.isConnected())
        return EMapEditResult::LocalOnly;
    bool ok = sendMapCell(device, row, col, v);
    settleMapEdit(grid, device.settings(), ok);
    return ok ? EMapEditResult::Written : EMapEditResult::Refused;
}
