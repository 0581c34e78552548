/*
 * Computes rectangle edits on a copy of the injection map, and each one routes every written cell
 * through putCell, which rounds, clamps and reports it. It also converts a block of the map to and
 * from tab-separated text for copy and paste. The planner compares a current and a target map and
 * picks the shortest command list it finds from three sources: a baseline built from
 * mapRestoreRegions, a greedy plan built backwards from the last command, and greedy plans that
 * start with one broad set or add over the changed cells' bounding box. A candidate is accepted
 * only if applyMapCommands reproduces the target. sendMapEdit sends the chosen plan, commits once,
 * records an event and rereads the map.
 */
#include "calib/mapedit.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "link/lpgdevice.h"

// Works on the magnitude so that rounding is symmetric about zero: 7/2 gives (14 + 2) / 4 = 4 and
// -7/2 gives -4, while 5/4 gives 14 / 8 = 1. den must be positive.
long long roundHalfAwayDiv(long long num, long long den) {
    const long long mag = (2 * std::llabs(num) + den) / (2 * den);
    return num < 0 ? -mag : mag;
}

namespace {

// These give the last band covered, inclusive: a rectangle starting at band 3 with 4 bands ends at
// 6.
int lastSpeed(const SMapRect& r) { return r.speedBand + r.speedBands - 1; }
int lastPetrol(const SMapRect& r) { return r.petrolBand + r.petrolBands - 1; }

// Puts a computed value into a cell, brought into -50..+50 and listed when it
// had to be.
void putCell(SMapComputed& out, int speedBand, int petrolBand, long long v) {
    // The cell is clamped to ±kMapValueLimit. The value listed in broughtIn is clamped separately
    // to ±100000, so the int conversion cannot wrap while it still shows how far out the
    // computation went.
    const int kept = static_cast<int>(std::clamp<long long>(v, -kMapValueLimit, kMapValueLimit));
    if (kept != v)
        out.broughtIn.push_back({speedBand, petrolBand, static_cast<int>(std::clamp<long long>(v, -100000, 100000)), kept});
    out.cells[speedBand][petrolBand] = kept;
}

}  // namespace

SMapComputed mapInterpolate(const TMapValues& map, const SMapRect& rect, EMapAlong along) {
    // Starts from a full copy of the map; broughtIn begins empty and collects only this edit's
    // clamps.
    SMapComputed out{map, {}};
    const int r0 = rect.speedBand, r1 = lastSpeed(rect);
    const int p0 = rect.petrolBand, p1 = lastPetrol(rect);
    // Spans of one band count as one step with the far end never reached.
    const long long spanR = std::max(1, r1 - r0), spanP = std::max(1, p1 - p0);
    for (int r = r0; r <= r1; ++r) {
        for (int p = p0; p <= p1; ++p) {
            const long long j = r - r0, k = p - p0;
            long long num = 0, den = 1;
            switch (along) {
            case EMapAlong::Rows:
                // Weights the end columns by distance. With p0 = 2 and p1 = 6 (spanP 4) holding 10
                // and 30, the cell at k = 1 gets (10 * 3 + 30 * 1) / 4 = 15. With a single petrol
                // band k stays 0, so each cell keeps its own value.
                num = map[r][p0] * (spanP - k) + map[r][p1] * k;
                den = spanP;
                break;
            case EMapAlong::Columns:
                // Same rule along the speed axis, reading the lowest and highest rows of this
                // column.
                num = map[r0][p] * (spanR - j) + map[r1][p] * j;
                den = spanR;
                break;
            case EMapAlong::Both:
                // Bilinear: each corner is weighted by the product of its distances to the
                // opposite edges. The four weights sum to spanP * spanR, so the corner cells come
                // out unchanged.
                num = map[r0][p0] * (spanP - k) * (spanR - j) + map[r0][p1] * k * (spanR - j) +
                      map[r1][p0] * (spanP - k) * j + map[r1][p1] * k * j;
                den = spanP * spanR;
                break;
            }
            // All arithmetic stays integer until this single rounding, so no intermediate rounding
            // error builds up.
            putCell(out, r, p, roundHalfAwayDiv(num, den));
        }
    }
    return out;
}

// Reads neighbours from the untouched input and writes into the copy, so each mean uses pre-edit
// values whatever the loop order. A rectangle fewer than three bands high or wide has no inner
// cell and comes back unchanged.
SMapComputed mapSmooth(const TMapValues& map, const SMapRect& rect) {
    SMapComputed out{map, {}};
    for (int r = rect.speedBand + 1; r < lastSpeed(rect); ++r) {
        for (int p = rect.petrolBand + 1; p < lastPetrol(rect); ++p) {
            long long sum = 0;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dp = -1; dp <= 1; ++dp)
                    sum += map[r + dr][p + dp];
            // Example: a neighbourhood summing to -41 averages -4.56 and becomes -5; a sum of 40
            // gives 4.
            putCell(out, r, p, roundHalfAwayDiv(sum, 9));
        }
    }
    return out;
}

// The factor is (10000 + pct) / 10000 in integers. At 1250 a cell of 20 becomes 20 * 11250 / 10000
// = 22.5, rounded to 23, and -20 becomes -23. A pct of -10000 zeroes every cell.
SMapComputed mapScale(const TMapValues& map, const SMapRect& rect, int pctHundredths) {
    SMapComputed out{map, {}};
    for (int r = rect.speedBand; r <= lastSpeed(rect); ++r)
        for (int p = rect.petrolBand; p <= lastPetrol(rect); ++p)
            putCell(out, r, p, roundHalfAwayDiv(static_cast<long long>(map[r][p]) * (10000 + pctHundredths), 10000));
    return out;
}

// Trailing zero decimals are dropped. 1250 gives "+12.5%", 1205 gives "+12.05%" (the tenths digit
// 0 is kept) and 2000 gives "+20%". Zero gets a plus sign.
std::string mapPercentText(int hundredths) {
    std::string out = hundredths < 0 ? "-" : "+";
    const int mag = std::abs(hundredths);
    out += std::to_string(mag / 100);
    if (mag % 100 != 0) {
        out += "." + std::to_string(mag % 100 / 10);
        if (mag % 10 != 0)
            out += std::to_string(mag % 10);
    }
    return out + "%";
}

// Accepts an optional sign, one to six integer digits, then optionally a point or comma with one
// or two digits. Leftover text, a bare separator or a missing integer part such as ".5" gives
// nothing. A single decimal counts as tenths, so "-12.5" gives -1250.
std::optional<int> parseMapPercent(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long whole = 0;
    size_t digits = 0;
    // The digit cap keeps whole * 100 well within range. A seventh digit stops the loop and is
    // then rejected as leftover text.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 6) {
        whole = whole * 10 + (text[i++] - '0');
        ++digits;
    }
    int hundredths = 0;
    size_t decimals = 0;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        // A third decimal likewise stops here and fails the end-of-text check below.
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && decimals < 2) {
            hundredths = hundredths * 10 + (text[i++] - '0');
            ++decimals;
        }
        if (decimals == 0)
            return std::nullopt;
        if (decimals == 1)
            hundredths *= 10;
    }
    if (digits == 0 || i != text.size())
        return std::nullopt;
    long long v = whole * 100 + hundredths;
    if (negative)
        v = -v;
    if (v < -10000 || v > 100000)
        return std::nullopt;
    return static_cast<int>(v);
}

// Every line, the last included, ends with a newline; parseMapBlock skips the blank line this
// leaves.
std::string mapBlockText(const TMapValues& map, const SMapRect& rect) {
    std::string out;
    for (int r = rect.speedBand; r <= lastSpeed(rect); ++r) {
        for (int p = rect.petrolBand; p <= lastPetrol(rect); ++p) {
            if (p != rect.petrolBand)
                out += '\t';
            out += std::to_string(map[r][p]);
        }
        out += '\n';
    }
    return out;
}

// Splits each non-blank line on tabs, trims spaces around each field, and requires the whole field
// to parse as a signed integer of at most six characters. Values are not range-checked here;
// mapPaste clamps them. The column count against the grid is left to mapBlockFits. rows is cleared
// first and may keep partial content on failure.
bool parseMapBlock(const std::string& text, std::vector<std::vector<int>>& rows, std::string& why) {
    rows.clear();
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Counted before the blank-line skip, so messages name the line as it appears in the
        // pasted text.
        ++lineNo;
        // Strips the carriage return of CRLF text.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;  // blank lines (the last newline of a copy) carry nothing
        std::vector<int> row;
        size_t at = 0;
        // A trailing tab leaves an empty last field, which fails below instead of being dropped.
        while (at <= line.size()) {
            size_t tab = line.find('\t', at);
            std::string field = line.substr(at, tab == std::string::npos ? std::string::npos : tab - at);
            field.erase(0, field.find_first_not_of(' '));
            field.erase(field.find_last_not_of(' ') + 1);
            size_t used = 0;
            long v = 0;
            // The length cap keeps stol within long range and makes the later cast to int exact.
            bool ok = !field.empty() && field.size() <= 6;
            if (ok) {
                try {
                    v = std::stol(field, &used);
                } catch (const std::exception&) {
                    ok = false;
                }
            }
            // used must cover the whole field, so text like "12x" or "1.5" is refused instead of
            // read as 12 or 1.
            if (!ok || used != field.size()) {
                why = "line " + std::to_string(lineNo) + ": '" + field + "' is not a whole number of percent";
                return false;
            }
            row.push_back(static_cast<int>(v));
            if (tab == std::string::npos)
                break;
            at = tab + 1;
        }
        if (!rows.empty() && row.size() != rows.front().size()) {
            why = "line " + std::to_string(lineNo) + " holds " + std::to_string(row.size()) + " values, the first " +
                  std::to_string(rows.front().size());
            return false;
        }
        rows.push_back(std::move(row));
        // Checked after each push, so the error fires on the first line beyond kMapGridRows.
        if (rows.size() > static_cast<size_t>(kMapGridRows)) {
            why = "more lines than the map has speed bands (" + std::to_string(kMapGridRows) + ")";
            return false;
        }
    }
    if (rows.empty()) {
        why = "no values";
        return false;
    }
    return true;
}

// Also requires every row to match the first row's length, separately from the check in
// parseMapBlock.
bool mapBlockFits(const std::vector<std::vector<int>>& rows, int speedBand, int petrolBand) {
    if (rows.empty() || rows.front().empty() || speedBand < 0 || petrolBand < 0)
        return false;
    // The sign checks come first, so negative origins never reach the size_t comparison.
    if (speedBand + rows.size() > static_cast<size_t>(kMapGridRows) ||
        petrolBand + rows.front().size() > static_cast<size_t>(kMapGridCols))
        return false;
    return std::all_of(rows.begin(), rows.end(), [&](const auto& row) { return row.size() == rows.front().size(); });
}

// An empty block gives zero petrol bands.
SMapRect mapBlockRect(const std::vector<std::vector<int>>& rows, int speedBand, int petrolBand) {
    return {speedBand, petrolBand, static_cast<int>(rows.size()),
            rows.empty() ? 0 : static_cast<int>(rows.front().size())};
}

// Values go through putCell, so pasted numbers outside the limit are clamped and listed in
// broughtIn. There is no bounds check here.
SMapComputed mapPaste(const TMapValues& map, int speedBand, int petrolBand, const std::vector<std::vector<int>>& rows) {
    SMapComputed out{map, {}};
    for (size_t j = 0; j < rows.size(); ++j)
        for (size_t k = 0; k < rows[j].size(); ++k)
            putCell(out, speedBand + static_cast<int>(j), petrolBand + static_cast<int>(k), rows[j][k]);
    return out;
}

std::string mapRectLabel(const SMapRect& rect) {
    // A one-band span shows a single label; otherwise the two ends are joined by an en dash.
    auto span = [](const std::string& a, const std::string& b) { return a == b ? a : a + "\u2013" + b; };
    return span(mapSpeedLabel(rect.speedBand), mapSpeedLabel(lastSpeed(rect))) + " rpm \u00d7 " +
           span(mapPetrolLabel(rect.petrolBand), mapPetrolLabel(lastPetrol(rect))) + " ms";
}

// ---- the commands ----------------------------------------------------------------------------

std::vector<uint8_t> mapCommandBytes(const SMapCommand& c) {
    // A cell command carries the rectangle's first cell and the value; op is not used.
    if (c.cell) {
        auto b = mapCellBytes(c.rect.speedBand, c.rect.petrolBand, c.value);
        return {b.begin(), b.end()};
    }
    auto b = mapRegionBytes(c.rect, c.op, c.value);
    return {b.begin(), b.end()};
}

// Takes the map by value and applies the commands in order, so a later command overrides an
// earlier one on shared cells. The planner's backwards reasoning depends on this order.
TMapValues applyMapCommands(TMapValues map, const std::vector<SMapCommand>& commands) {
    for (const auto& c : commands) {
        for (int r = c.rect.speedBand; r <= lastSpeed(c.rect); ++r) {
            for (int p = c.rect.petrolBand; p <= lastPetrol(c.rect); ++p) {
                int v = map[r][p];
                // Cell commands are always applied as Set, whatever op they carry.
                switch (c.cell ? EMapRegionOp::Set : c.op) {
                case EMapRegionOp::Set: v = c.value; break;
                case EMapRegionOp::Add: v += c.value; break;
                case EMapRegionOp::Subtract: v -= c.value; break;
                case EMapRegionOp::Clear: v = 0; break;
                }
                // Each result is clamped at every step, so an add that overshoots is cut before
                // the next command sees it.
                map[r][p] = clampMapValue(v);
            }
        }
    }
    return map;
}

namespace {

// The planner works backwards from the last command: each step picks the
// rectangle (and the set value or the add amount) that finishes most of the
// cells still to do. A cell a later set covers is free for earlier commands;
// a cell a later add covers must reach it untouched (locked).
struct SPlanState {
    // from holds the values before the commands still to be chosen; to holds the clamped targets.
    TMapValues from{}, to{};
    // pending marks cells not yet produced; freeCell marks cells a chosen set overwrites; locked
    // marks cells a chosen add needs to receive unchanged.
    TMapMask pending{}, freeCell{}, locked{};
};

struct SCandidate {
    // The number of pending cells the rectangle finishes; 0 means nothing was found.
    int score = 0;
    SMapCommand command;
};

// Whether a cell may lie in a set to v / an add of d, and whether it counts.
bool allowedForSet(const SPlanState& s, int r, int p, int v) {
    // A locked cell must keep its from value for a later add, so no earlier command may touch it.
    if (s.locked[r][p])
        return false;
    if (s.freeCell[r][p])
        return true;
    // A pending cell fits only a set to its own target.
    if (s.pending[r][p])
        return s.to[r][p] == v;
    return s.from[r][p] == v;  // a cell that stays may be set to what it holds
}

bool allowedForAdd(const SPlanState& s, int r, int p, int d) {
    if (s.locked[r][p])
        return false;
    if (s.freeCell[r][p])
        return true;
    // An add fits a pending cell only if it bridges exactly from the current value to the target.
    // A cell neither pending nor free would be changed by the add, so it is excluded.
    return s.pending[r][p] && s.to[r][p] - s.from[r][p] == d;
}

// The best rectangle for one kind of command: rows r0..r1, then the runs of
// columns allowed over all those rows.
template <class Allowed>
void bestRect(const SPlanState& s, Allowed allowed, SCandidate& best, const SMapCommand& proto) {
    // For each top row the bottom row grows downward. ok narrows to the columns allowed in every
    // row so far, and count accumulates pending cells per column, so each maximal run of allowed
    // columns is scored in one pass.
    for (int r0 = 0; r0 < kMapGridRows; ++r0) {
        std::array<bool, kMapGridCols> ok{};
        std::array<int, kMapGridCols> count{};
        ok.fill(true);
        for (int r1 = r0; r1 < kMapGridRows; ++r1) {
            bool any = false;
            for (int p = 0; p < kMapGridCols; ++p) {
                ok[p] = ok[p] && allowed(r1, p);
                count[p] += s.pending[r1][p] ? 1 : 0;
                any = any || ok[p];
            }
            // ok can only lose columns as r1 grows, so once no column is allowed no taller
            // rectangle from r0 exists.
            if (!any)
                break;
            for (int p = 0; p < kMapGridCols;) {
                if (!ok[p]) {
                    ++p;
                    continue;
                }
                int start = p, score = 0;
                // The whole run is taken because counts are never negative, so widening never
                // lowers a score.
                while (p < kMapGridCols && ok[p])
                    score += count[p++];
                // The strict comparison keeps the first candidate on ties. Because best.score
                // starts at 0, a rectangle that finishes no pending cell is never chosen.
                if (score > best.score) {
                    best.score = score;
                    best.command = proto;
                    best.command.rect = {r0, start, r1 - r0 + 1, p - start};
                }
            }
        }
    }
}

// Each round offers a set for every distinct target value and an add or subtract for every
// distinct nonzero in-range delta among pending cells, then takes the single best rectangle. A
// pending cell is never free or locked, so a one-cell set to its own target always scores 1. Every
// round therefore finishes at least one cell, and the loop ends.
std::vector<SMapCommand> planGreedy(SPlanState s) {
    std::vector<SMapCommand> reversed;
    for (;;) {
        std::vector<int> values, deltas;
        for (int r = 0; r < kMapGridRows; ++r)
            for (int p = 0; p < kMapGridCols; ++p)
                if (s.pending[r][p]) {
                    values.push_back(s.to[r][p]);
                    // Deltas are taken only from cells whose current value lies within the limit.
                    if (std::abs(s.from[r][p]) <= kMapValueLimit)
                        deltas.push_back(s.to[r][p] - s.from[r][p]);
                }
        if (values.empty())
            break;
        // Sorting and deduplicating tries each value once in a fixed order; with strict ties this
        // makes the plan deterministic.
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        std::sort(deltas.begin(), deltas.end());
        deltas.erase(std::unique(deltas.begin(), deltas.end()), deltas.end());
        SCandidate best;
        for (int v : values)
            bestRect(s, [&](int r, int p) { return allowedForSet(s, r, p, v); }, best,
                     SMapCommand{false, {}, EMapRegionOp::Set, v});
        for (int d : deltas) {
            if (d == 0 || std::abs(d) > kMapValueLimit)
                continue;
            bestRect(s, [&](int r, int p) { return allowedForAdd(s, r, p, d); }, best,
                     SMapCommand{false, {}, d > 0 ? EMapRegionOp::Add : EMapRegionOp::Subtract, std::abs(d)});
        }
        SMapCommand c = best.command;
        const bool set = c.op == EMapRegionOp::Set;
        for (int r = c.rect.speedBand; r <= lastSpeed(c.rect); ++r)
            for (int p = c.rect.petrolBand; p <= lastPetrol(c.rect); ++p) {
                // Under a set every covered cell becomes free. Under an add only the cells it
                // finishes are locked, and free cells stay free.
                if (set) {
                    s.freeCell[r][p] = true;
                } else if (s.pending[r][p]) {
                    s.locked[r][p] = true;
                }
                s.pending[r][p] = false;
            }
        // One cell is sent as the cell command (whose value is the cell's end value).
        if (c.rect.speedBands == 1 && c.rect.petrolBands == 1) {
            c.cell = true;
            // For an add this swaps the amount for the target. That is equivalent, since the
            // single cell is pending and so reaches the command with its from value.
            c.value = s.to[c.rect.speedBand][c.rect.petrolBand];
            c.op = EMapRegionOp::Set;
        }
        reversed.push_back(c);
    }
    // Commands were chosen last to first, so they are reversed into sending order.
    return {reversed.rbegin(), reversed.rend()};
}

SPlanState planState(const TMapValues& from, const TMapValues& to) {
    SPlanState s;
    s.from = from;
    for (int r = 0; r < kMapGridRows; ++r)
        for (int p = 0; p < kMapGridCols; ++p) {
            // The target of a changing cell is clamped, and pending is then recomputed. A cell
            // whose clamped target equals its current value is not pending, and an unchanged cell
            // keeps to equal to from.
            s.pending[r][p] = from[r][p] != to[r][p];
            s.to[r][p] = s.pending[r][p] ? clampMapValue(to[r][p]) : to[r][p];
            s.pending[r][p] = s.pending[r][p] && from[r][p] != s.to[r][p];
        }
    return s;
}

}  // namespace

std::vector<SMapCommand> planMapCommands(const TMapValues& from, const TMapValues& to) {
    const SPlanState start = planState(from, to);
    // The plain way, one set per value's rectangles, is the plan to beat.
    std::vector<SMapCommand> best;
    // Each restore region becomes a set, sent as a cell command when it covers one cell.
    for (const auto& region : mapRestoreRegions(from, to)) {
        const bool one = region.rect.speedBands == 1 && region.rect.petrolBands == 1;
        best.push_back({one, region.rect, EMapRegionOp::Set, region.value});
    }
    std::vector<SMapCommand> greedy = planGreedy(start);
    // A candidate replaces the best only if it is strictly shorter and, replayed through
    // applyMapCommands, reproduces the clamped target exactly.
    if (greedy.size() < best.size() && applyMapCommands(from, greedy) == start.to)
        best = std::move(greedy);
    // With at most one command, no plan that begins with an extra command can be shorter.
    if (best.size() <= 1)
        return best;
    // A first command over every changed cell's span, which the rest then
    // mends, often needs fewer: tried with the values and amounts most of the
    // changed cells share.
    SMapRect span{kMapGridRows, kMapGridCols, 0, 0};
    // With span's origin at the grid size and these ends at -1, the first pending cell sets all
    // four bounds.
    int r1 = -1, p1 = -1;
    std::map<int, int> valueCount, deltaCount;
    for (int r = 0; r < kMapGridRows; ++r)
        for (int p = 0; p < kMapGridCols; ++p)
            if (start.pending[r][p]) {
                span.speedBand = std::min(span.speedBand, r);
                span.petrolBand = std::min(span.petrolBand, p);
                r1 = std::max(r1, r);
                p1 = std::max(p1, p);
                ++valueCount[start.to[r][p]];
                if (std::abs(from[r][p]) <= kMapValueLimit)
                    ++deltaCount[start.to[r][p] - from[r][p]];
            }
    span.speedBands = r1 - span.speedBand + 1;
    span.petrolBands = p1 - span.petrolBand + 1;
    // Sorts by negated count, then by value, returning up to four most frequent keys with ties
    // going to the smaller key. For example, counts {3:5, -2:5, 7:1} give -2, 3, 7.
    auto mostCommon = [](const std::map<int, int>& counts) {
        std::vector<std::pair<int, int>> byCount;
        for (auto [v, n] : counts)
            byCount.push_back({-n, v});
        std::sort(byCount.begin(), byCount.end());
        std::vector<int> out;
        for (size_t i = 0; i < byCount.size() && i < 4; ++i)
            out.push_back(byCount[i].second);
        return out;
    };
    std::vector<SMapCommand> firsts;
    for (int v : mostCommon(valueCount))
        firsts.push_back({false, span, EMapRegionOp::Set, v});
    for (int d : mostCommon(deltaCount))
        if (d != 0 && std::abs(d) <= kMapValueLimit)
            firsts.push_back({false, span, d > 0 ? EMapRegionOp::Add : EMapRegionOp::Subtract, std::abs(d)});
    for (const auto& first : firsts) {
        // The first command is applied in earnest, and the greedy planner then starts from that
        // intermediate map toward the original target.
        const TMapValues after = applyMapCommands(from, {first});
        std::vector<SMapCommand> plan = planGreedy(planState(after, to));
        plan.insert(plan.begin(), first);
        if (plan.size() < best.size() && applyMapCommands(from, plan) == start.to)
            best = std::move(plan);
    }
    return best;
}

// ---- sending -----------------------------------------------------------------------------------

EMapEditResult sendMapEdit(CLPGDevice& device, const TMapValues& from, const TMapValues& to, const std::string& what) {
    // Commands go out in plan order, and sending stops at the first one the device refuses.
    const std::vector<SMapCommand> plan = planMapCommands(from, to);
    bool sent = true;
    for (const auto& c : plan) {
        const std::vector<uint8_t> bytes = mapCommandBytes(c);
        if (!(c.cell ? device.setMapCell(bytes.data()) : device.changeMapRegion(bytes.data()))) {
            sent = false;
            break;
        }
    }
    // Refused takes precedence. An empty plan counts as Written without a commit; otherwise the
    // commit's outcome decides between Written and CommitUnconfirmed.
    const EMapEditResult result = !sent                   ? EMapEditResult::Refused
                                  : plan.empty()           ? EMapEditResult::Written
                                  : !device.commitInjMap() ? EMapEditResult::CommitUnconfirmed
                                                           : EMapEditResult::Written;
    // An empty plan records no event.
    if (!plan.empty())
        device.recordEvent("map", result == EMapEditResult::Written,
                           what + " (" + std::to_string(plan.size()) + " commands)");
    // What the controller holds now, whatever it took.
    if (!plan.empty() && device.isConnected() && !device.readInjMapTable() && result == EMapEditResult::Written) {
        const TMapValues held = applyMapCommands(from, plan);
        for (int r = 0; r < kMapGridRows; ++r)
            for (int p = 0; p < kMapGridCols; ++p)
                device.settings().m_injMapTable[p][r] = held[r][p];
    }
    return result;
}
