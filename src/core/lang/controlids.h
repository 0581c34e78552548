#pragma once
// Control ids of every window that has a text table, one enum per window
// (SettingsId::kFuelType, PasswdDlgId::kCaption ...), and the list of the
// tables. The Qt windows give their controls these ids; the tables in
// controls.def give each id its Polish text.

#include <cstdint>
#include <span>
#include <string_view>

enum class ETextTable : uint8_t {
#define Q385_TABLE_BEGIN(table, kind) table,
#define Q385_CONTROL(table, name, id, text)
#define Q385_TABLE_END(table)
#include "lang/controls.def"
#undef Q385_TABLE_BEGIN
#undef Q385_CONTROL
#undef Q385_TABLE_END
};

// What a table translates: a menu, a window's children, or a dialog's
// children and caption.
enum class ETableKind : uint8_t { Menu, Wnd, DlgWnd };

#define Q385_TABLE_BEGIN(table, kind) \
    namespace table##Id {             \
    enum : int32_t {
#define Q385_CONTROL(table, name, id, text) name = id,
#define Q385_TABLE_END(table) \
    }                         \
    ;                         \
    }
#include "lang/controls.def"
#undef Q385_TABLE_BEGIN
#undef Q385_CONTROL
#undef Q385_TABLE_END

struct STableInfo {
    ETextTable table;
    ETableKind kind;
    std::string_view name;  // "Settings" for CSettingsTexts
};

struct SControlText {
    ETextTable table;
    int32_t id;
    std::string_view text;
};

// All tables in catalogue order.
std::span<const STableInfo> allTextTables();
const STableInfo& tableInfo(ETextTable table);

// Every control of every table with its Polish text, in catalogue order.
std::span<const SControlText> polishControlTexts();
