/*
 * Expands controls.def twice into constant arrays, once keeping only the table headers and once
 * only the controls with their Polish texts, and returns them as spans.
 */
#include "lang/controlids.h"

namespace {

constexpr STableInfo kTables[] = {
#define Q385_TABLE_BEGIN(table, kind) {ETextTable::table, ETableKind::kind, #table},
#define Q385_CONTROL(table, name, id, text)
#define Q385_TABLE_END(table)
#include "lang/controls.def"
#undef Q385_TABLE_BEGIN
#undef Q385_CONTROL
#undef Q385_TABLE_END
};

constexpr SControlText kPolish[] = {
#define Q385_TABLE_BEGIN(table, kind)
#define Q385_CONTROL(table, name, id, text) {ETextTable::table, table##Id::name, text},
#define Q385_TABLE_END(table)
#include "lang/controls.def"
#undef Q385_TABLE_BEGIN
#undef Q385_CONTROL
#undef Q385_TABLE_END
};

}  // namespace

std::span<const STableInfo> allTextTables() { return kTables; }

// Indexing by the enum works because ETextTable is generated from the same headers in the same
// order, so entry i describes table i.
const STableInfo& tableInfo(ETextTable table) { return kTables[static_cast<size_t>(table)]; }

std::span<const SControlText> polishControlTexts() { return kPolish; }
