#pragma once
// The byte-order tables of the link written out as data, one row per command,
// so tests can check the conversion field by field and row by row.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct SSwapField {
    size_t offset;
    size_t width;  // 2 or 4
};

struct SByteOrderRow {
    uint8_t command;
    std::vector<SSwapField> fields;  // empty: the payload travels unchanged
};

// Request direction (PC to controller). Commands 1, 28 and 29 swap only in
// replies; the other unlisted commands never swap.
inline std::vector<SByteOrderRow> requestByteOrderTable() {
    std::vector<SByteOrderRow> rows = {
        {2, {{2, 2}, {4, 2}}},
        {3, {{0, 2}, {2, 2}, {8, 2}, {10, 2}}},
        {5, {{0, 2}}},
        {8, {{0, 4}, {4, 4}, {8, 2}, {10, 2}}},
        {12, {{0, 4}, {4, 4}, {8, 2}}},
        {15, {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}}},
        {26, {{0, 4}, {8, 2}}},
    };
    for (uint8_t other : {0, 1, 4, 7, 28, 29, 251, 255})
        rows.push_back({other, {}});
    return rows;
}

// Reply direction (controller to PC).
inline std::vector<SByteOrderRow> replyByteOrderTable() {
    std::vector<SByteOrderRow> rows;
    SByteOrderRow diag{1, {{16, 2}}};
    for (size_t i = 0; i < 16; ++i) {
        diag.fields.push_back({18 + 4 * i, 2});
        diag.fields.push_back({20 + 4 * i, 2});
    }
    rows.push_back(diag);
    for (auto& r : requestByteOrderTable())
        if (!r.fields.empty())
            rows.push_back(r);
    for (uint8_t c : {28, 29}) {
        SByteOrderRow map{c, {}};
        for (size_t i = 0; i <= 30; ++i) {
            map.fields.push_back({4 * i, 4});
            map.fields.push_back({124 + 2 * i, 2});
        }
        map.fields.push_back({186, 2});
        rows.push_back(map);
    }
    for (uint8_t other : {0, 4, 7, 251, 255})
        rows.push_back({other, {}});
    return rows;
}

// Payload length that covers every field of the row (40 for rows without fields).
inline size_t rowPayloadLength(const SByteOrderRow& row) {
    size_t n = 40;
    for (auto& f : row.fields)
        n = std::max(n, f.offset + f.width);
    return n;
}

// Bytes whose neighbours all differ, so any swap shows.
inline std::vector<uint8_t> distinctBytes(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>(i * 7 + 1);
    return v;
}

// The bytes with every field of the row reversed.
inline std::vector<uint8_t> swapFields(std::vector<uint8_t> bytes, const SByteOrderRow& row) {
    for (auto& f : row.fields)
        for (size_t i = 0; i < f.width / 2; ++i)
            std::swap(bytes[f.offset + i], bytes[f.offset + f.width - 1 - i]);
    return bytes;
}

inline std::string rowName(const SByteOrderRow& row) {
    return "command " + std::to_string(row.command) +
           (row.fields.empty() ? " (no swap)" : " (" + std::to_string(row.fields.size()) + " fields)");
}
