#pragma once
// The parameters of the settings screen: the rows of the parameter table that
// have a control, in the screen's order, and what is made of them (the values
// offered, the value a row shows, storing a value with its derived fields, the
// groups a write needs). The window's lists and check boxes and q385ctl's set
// command are both made from this table, so they offer the same values and
// write the same way.
//
// A value list holds start, start + step, ... accumulated in double precision
// while the end test holds, each value rounded to the list's precision (so an
// end test of "< 5.1" admits 5.1: fifty-one additions of 0.1 stay a hair below
// it). A text list holds fixed items. A check box sets or clears one bit.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/lpgsettings.h"
#include "data/parammeta.h"

// A row of the screen is a row of the parameter table (data/parammeta.h) that
// has a control: the table holds its label, offered values, unit, decimals,
// write steps and derived fields.
using SSettingsRow = SParamMeta;

// Every row, in the order of ESettingsRow.
std::span<const SSettingsRow> settingsRows();
const SSettingsRow& settingsRow(ESettingsRow row);
// The row of a q385ctl key; nothing when no row has it.
const SSettingsRow* settingsRowByKey(std::string_view key);

// ---- offered values ----------------------------------------------------------------------
struct SOfferedValue {
    double value;
    std::string text;  // as the list shows it, in the current language
};
// The list's items in order. Value lists: the rounded numbers formatted "%d",
// "%.1f" ... Text lists: the items' texts, translated where they are texts
// (the fuel names of the Portuguese language are "GLP" and "GNV"). Check boxes:
// nothing. Every value offered is one the controller holds as it is: written
// and read back it stays the same. A temperature list offers the degrees of
// the sensor column the record holds for it; without a record, those of the
// standard sensor (column 0).
std::vector<SOfferedValue> offeredValues(const SSettingsRow& row);
std::vector<SOfferedValue> offeredValues(const SSettingsRow& row, const CLPGSettings& s);
// The temperature table column of a temperature row for the record; nothing
// for other rows.
std::optional<unsigned> temperatureColumn(const SSettingsRow& row, const CLPGSettings& s);
// The degrees of a temperature row one table column can hold.
std::vector<double> temperatureValues(const SSettingsRow& row, unsigned column);
// The text a list shows for a value: the item's text when one has it, else the
// number at the list's precision.
std::string listValueText(const SSettingsRow& row, double value);
// A number formatted at the list's precision ("1500", "0.5", ...).
std::string formatListValue(double value, int precision);
// The value rounded to the list's precision, half away from zero.
double roundToPrecision(double value, int precision);

// ---- the record --------------------------------------------------------------------------
// (The injection patterns and the injector defaults: data/parammeta.h.)

// The value the row's control shows for the record: the field, 1 or 0 for a
// bit, the recognised injection pattern. Nothing when the pattern is none of
// the three.
std::optional<double> rowValue(const CLPGSettings& s, ESettingsRow row);
// Stores a value with its derived fields and bits: the maximum speed's low
// value and bit, the minimal gas speed's bit, an injector type's defaults, an
// injection pattern masked by the injector count. A check box's value is 1 or 0.
void storeRowValue(CLPGSettings& s, ESettingsRow row, double value);

// The groups (blocks) a row's write sequence writes, in the order a read-back
// takes them: the block table's connect order (sensors first: the temperature
// fields are converted with its columns).
std::vector<EBlock> writtenGroups(const SSettingsRow& row);

// ---- q385ctl's values --------------------------------------------------------------------
// The values the command line accepts for a row, in list order: the token of a
// text item, else the number as the list formats it; "on" and "off" for a check box.
// With a record, a temperature row's values are those of its sensor column.
std::vector<std::string> cliValueNames(const SSettingsRow& row);
std::vector<std::string> cliValueNames(const SSettingsRow& row, const CLPGSettings& s);
// The value a command-line text names (a token without regard to case, or a
// number equal to an offered value); nothing when it is not offered. Without a
// record a temperature is taken when any sensor column of the list holds it;
// with one, only when the record's column does.
std::optional<double> parseCliValue(const SSettingsRow& row, std::string_view text);
std::optional<double> parseCliValue(const SSettingsRow& row, std::string_view text, const CLPGSettings& s);
// The command-line name of a value of the row ("CNG", "1500", "on").
std::string cliValueName(const SSettingsRow& row, double value);
// The offered values in short: "500, 600 .. 5000", "LPG, CNG", "on, off"; a
// list with gaps (temperatures of a coarse sensor) in full.
std::string cliValuesSummary(const SSettingsRow& row);
std::string cliValuesSummary(const SSettingsRow& row, const CLPGSettings& s);

// ---- the rows' tooltips ------------------------------------------------------------------
// The unit of a row's value in the current language ("rpm", "s", "kPa", "°C",
// "ms"); empty for a row without one (text lists, check boxes).
std::string settingsRowUnit(ESettingsRow row);
// What a row's tooltip says: the unit and the offered range with its step
// ("Unit: kPa\nRange: 0 … 100, step 1"), the choices of a text list, or what
// a tick means; in the current language. `offered` is what the list offers now.
std::string settingsRowTip(const SSettingsRow& row, const std::vector<SOfferedValue>& offered);

// ---- the screen's controls ---------------------------------------------------------------
// Whether a row's control takes input: an advanced row only while the advanced
// settings are switched on, every other row always.
bool rowEnabled(const SSettingsRow& row, bool advancedOn);
// Where a list shows the value the record holds: the offered item of that value;
// when no item offers it, the place of an item added for it (shown marked):
// among the numbers of a value list before the first greater one (never as a
// neighbour's value), after the items of a text list.
struct SHeldItem {
    size_t index = 0;
    bool offered = false;
};
SHeldItem heldItem(const SSettingsRow& row, const std::vector<SOfferedValue>& offered, double value);
// The text of the item added for a value no item offers: the value as the list
// writes it, then " *".
std::string heldOnlyText(const SSettingsRow& row, double value);
