/*
 * Builds the settings screen's rows from the parameter table and converts values between the
 * record, the screen and q385ctl's text. screenRows fills one array indexed by ESettingsRow on
 * first use, and the lookups, value lists, texts, parsing and tooltips all read it. The numbers a
 * row offers come from its value list or, for a temperature row, from the degrees one sensor
 * column can encode and decode unchanged. rowValue and storeRowValue go through the row's view
 * hooks, its bit or its field reference, and storing then runs the row's derive hook.
 */
#include "screens/settingstable.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "data/rawrules.h"
#include "lang/controlids.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "lang/typednumber.h"

namespace {

using R = ESettingsRow;
using C = ESettingsControl;

// In Portuguese the fuels have names of their own.
constexpr std::string_view kPortugueseFuelNames[] = {"GLP", "GNV"};

// The rows of the parameter table that the screen shows, in its order.
const std::array<SSettingsRow, kSettingsRowCount>& screenRows() {
    // Built once, on the first call. A row the parameter table never names stays
    // default-initialised, and a later entry for the same row replaces an earlier one.
    static const std::array<SSettingsRow, kSettingsRowCount> rows = [] {
        std::array<SSettingsRow, kSettingsRowCount> out{};
        for (const SParamMeta& p : paramTable())
            if (p.row != R::None)
                out[static_cast<size_t>(p.row)] = p;
        return out;
    }();
    return rows;
}

bool bitSet(uint8_t flags, uint8_t bit) { return (flags & bit) != 0; }
void setBit(uint8_t& flags, uint8_t bit, bool on) {
    flags = static_cast<uint8_t>(on ? flags | bit : flags & ~bit);
}

// Rounds, then keeps the low eight bits: 256 becomes 0 and -1 becomes 255.
uint8_t byteValue(double v) { return static_cast<uint8_t>(static_cast<int>(std::lround(v)) & 0xFF); }

std::string lowerText(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The values of a value list, rounded, in order.
std::vector<double> listNumbers(const SValueListMeta& v) {
    std::vector<double> out;
    // Example: start 0, end 1, step 0.25, inclusive gives 0, 0.25, 0.5, 0.75, 1. A factor of 0
    // counts as none, so the values are left unscaled.
    for (double running = v.start; v.endInclusive ? running <= v.end : running < v.end; running += v.step) {
        const double value = v.factor != 0 ? v.factor * running : running;
        out.push_back(roundToPrecision(value, v.precision));
    }
    return out;
}

// The sensor columns a temperature list may be made for: those the sensor
// lists offer.
std::vector<unsigned> sensorColumns(const SSettingsRow& row) {
    std::vector<unsigned> out;
    if (row.temperatureSensor)
        for (const STextItem& item : settingsRow(*row.temperatureSensor).items)
            out.push_back(static_cast<unsigned>(item.value));
    return out;
}

// The numbers a row offers: a temperature's for one column, a value list's
// otherwise.
std::vector<double> rowNumbers(const SSettingsRow& row, std::optional<unsigned> column) {
    // With no column known, column 0's degrees are used.
    if (row.temperatureSensor)
        return temperatureValues(row, column.value_or(0));
    return listNumbers(row.values);
}

std::string itemText(const SSettingsRow& row, size_t index) {
    const STextItem& item = row.items[index];
    // Portuguese replaces only the first two fuel items, by index. Other items and languages use
    // the item's text, translated when the item is marked.
    if (row.row == R::FuelType && currentLanguage() == kPortuguese && index < std::size(kPortugueseFuelNames))
        return std::string(kPortugueseFuelNames[index]);
    return item.translated ? translateMessage(item.text) : std::string(item.text);
}

}  // namespace

std::span<const SSettingsRow> settingsRows() { return screenRows(); }

// No bounds check is made: row must index one of the kSettingsRowCount entries.
const SSettingsRow& settingsRow(ESettingsRow row) { return screenRows()[static_cast<size_t>(row)]; }

// Linear search by key; the first match wins, and nullptr means no row has that key.
const SSettingsRow* settingsRowByKey(std::string_view key) {
    for (const SSettingsRow& r : screenRows())
        if (r.key == key)
            return &r;
    return nullptr;
}

double roundToPrecision(double value, int precision) {
    switch (precision) {
    case 0: return roundInt(value);
    case 1: return round1(value);
    case 2: return round2(value);
    // Precision 3 and above rounds to thousandths; adding 0.0 turns a negative zero into a
    // positive zero.
    default: return roundInt(value * 1000.0) / 1000.0 + 0.0;
    }
}

std::string formatListValue(double value, int precision) {
    char buf[64];
    switch (precision) {
    // Precision 0 prints the rounded value as an int. The others print fixed digits, three for any
    // precision above 2.
    case 0: std::snprintf(buf, sizeof buf, "%d", static_cast<int>(roundInt(value))); break;
    case 1: std::snprintf(buf, sizeof buf, "%.1f", value); break;
    case 2: std::snprintf(buf, sizeof buf, "%.2f", value); break;
    default: std::snprintf(buf, sizeof buf, "%.3f", value); break;
    }
    return buf;
}

std::vector<double> temperatureValues(const SSettingsRow& row, unsigned column) {
    // A degree the column skips (where the sensor's curve is steep) would be
    // written as the row of the next colder degree and read back as that one.
    std::vector<double> out;
    const SCodecColumns cols{column, column, 1};
    // Each listed degree is encoded to raw for this column and decoded back. Only degrees that
    // come back exactly equal are offered.
    for (double v : listNumbers(row.values))
        if (paramFromRaw(row, paramToRaw(row, v, cols), cols) == v)
            out.push_back(v);
    return out;
}

std::optional<unsigned> temperatureColumn(const SSettingsRow& row, const CLPGSettings& s) {
    if (!row.temperatureSensor)
        return std::nullopt;
    const std::optional<double> column = rowValue(s, *row.temperatureSensor);
    // A sensor row with no value in the record counts as column 0.
    return static_cast<unsigned>(column.value_or(0));
}

std::string listValueText(const SSettingsRow& row, double value) {
    if (row.control == C::TextList) {
        for (size_t i = 0; i < row.items.size(); ++i)
            if (row.items[i].value == value)
                return itemText(row, i);
        // A number that no item names prints as a whole number, or with three decimals.
        return value == std::floor(value) ? std::to_string(static_cast<long long>(value)) : formatListValue(value, 3);
    }
    // A value between the list's steps shows the digits it has.
    int precision = row.values.precision;
    // Example: a precision-0 row holding 12.4 fails at precision 0, because 12 ≠ 12.4, and shows
    // "12.4" at precision 1; precision stops rising at 3.
    while (precision < 3 && roundToPrecision(value, precision) != value)
        ++precision;
    return formatListValue(value, precision);
}

std::vector<SOfferedValue> offeredValues(const SSettingsRow& row) {
    // Built once, with both temperature sensor fields set to 0; each call without a record offers
    // values as if from this one.
    static const CLPGSettings standard = [] {
        CLPGSettings s;
        s.m_sensorsSetup.m_temprEngineSensor = 0;
        s.m_sensorsSetup.m_temprLPGSensor = 0;
        return s;
    }();
    return offeredValues(row, standard);
}

std::vector<SOfferedValue> offeredValues(const SSettingsRow& row, const CLPGSettings& s) {
    std::vector<SOfferedValue> out;
    if (row.control == C::ValueList) {
        // Value lists print with the row's precision. A check box gets an empty list, since only
        // the two list kinds add entries.
        for (double v : rowNumbers(row, temperatureColumn(row, s)))
            out.push_back({v, formatListValue(v, row.values.precision)});
    } else if (row.control == C::TextList) {
        for (size_t i = 0; i < row.items.size(); ++i)
            out.push_back({static_cast<double>(row.items[i].value), itemText(row, i)});
    }
    return out;
}

// ---- the record --------------------------------------------------------------------------

std::optional<double> rowValue(const CLPGSettings& s, ESettingsRow row) {
    const SSettingsRow& r = settingsRow(row);
    // A view hook takes over reading. Otherwise a bit row reads its flag byte and answers 1 or 0.
    if (r.view)
        return r.view(s);
    const double v = r.ref(s).number();
    if (r.bit)
        return bitSet(static_cast<uint8_t>(v), r.bit) ? 1.0 : 0.0;
    return v;
}

void storeRowValue(CLPGSettings& s, ESettingsRow row, double value) {
    const SSettingsRow& r = settingsRow(row);
    // The store hook, the bit, the text byte or the plain number is written first, so derive then
    // sees the record with the new value in it. Any nonzero value sets a bit.
    if (r.storeView) {
        r.storeView(s, value);
    } else if (r.bit) {
        const SFieldRef f = r.ref(s);
        uint8_t flags = static_cast<uint8_t>(f.number());
        setBit(flags, r.bit, value != 0);
        f.setNumber(flags);
    } else if (r.control == C::TextList) {
        // Text list values are stored as one byte, rounded and wrapped by byteValue.
        r.ref(s).setNumber(byteValue(value));
    } else {
        r.ref(s).setNumber(value);
    }
    if (r.derive)
        r.derive(s, value);
}

std::vector<EBlock> writtenGroups(const SSettingsRow& row) {
    std::vector<EBlock> out;
    // Groups come out in settingsGroups' order, each at most once, however many steps write it.
    for (EBlock g : settingsGroups())
        for (const SWriteStep& s : row.steps)
            if (s.writes() && s.block == g) {
                out.push_back(g);
                break;
            }
    return out;
}

// ---- q385ctl's values --------------------------------------------------------------------

namespace {

std::vector<std::string> valueNames(const SSettingsRow& row, std::optional<unsigned> column) {
    std::vector<std::string> out;
    switch (row.control) {
    case C::CheckBox:
        out = {"on", "off"};
        break;
    case C::ValueList:
        for (double v : rowNumbers(row, column))
            out.push_back(formatListValue(v, row.values.precision));
        break;
    case C::TextList:
        // An item without a token is named by its number.
        for (const STextItem& item : row.items)
            out.push_back(item.token.empty() ? std::to_string(item.value) : std::string(item.token));
        break;
    }
    return out;
}

// The number a text names among `values`; tokens of text items first.
std::optional<double> parseValue(const SSettingsRow& row, std::string_view text, const std::vector<double>& values);

std::string valuesSummary(const SSettingsRow& row, std::optional<unsigned> column) {
    if (row.control == C::ValueList) {
        const std::vector<double> v = rowNumbers(row, column);
        // A single value prints alone; no values gives an empty text.
        if (v.size() < 2)
            return v.empty() ? std::string() : formatListValue(v.front(), row.values.precision);
        const int p = row.values.precision;
        bool evenSteps = true;
        // The steps count as even when each gap differs from the first by less than 1e-9. Example:
        // 10, 20, 30, 40 reads "10, 20 .. 40".
        for (size_t i = 2; i < v.size() && evenSteps; ++i)
            evenSteps = std::fabs((v[i] - v[i - 1]) - (v[1] - v[0])) < 1e-9;
        if (evenSteps)
            // The first two show the step; no word that would need translating.
            return formatListValue(v[0], p) + ", " + formatListValue(v[1], p) + " .. " + formatListValue(v.back(), p);
    }
    std::string out;
    for (const std::string& name : valueNames(row, column))
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace

std::vector<std::string> cliValueNames(const SSettingsRow& row) { return valueNames(row, std::nullopt); }

std::vector<std::string> cliValueNames(const SSettingsRow& row, const CLPGSettings& s) {
    return valueNames(row, temperatureColumn(row, s));
}

std::optional<double> parseCliValue(const SSettingsRow& row, std::string_view text, const CLPGSettings& s) {
    if (row.control != C::ValueList)
        return parseCliValue(row, text);
    // For value lists the record's sensor column narrows the numbers; other kinds parse as they do
    // without a record.
    return parseValue(row, text, rowNumbers(row, temperatureColumn(row, s)));
}

std::optional<double> parseCliValue(const SSettingsRow& row, std::string_view text) {
    std::vector<double> values;
    if (row.control == C::ValueList) {
        // Every sensor column's degrees go into one list, so a degree offered by any sensor is
        // accepted.
        if (row.temperatureSensor) {
            // Before the controller is asked which sensor it has: any sensor's degrees.
            for (unsigned column : sensorColumns(row))
                for (double v : temperatureValues(row, column))
                    values.push_back(v);
        } else {
            values = listNumbers(row.values);
        }
    } else if (row.control == C::TextList) {
        for (const STextItem& item : row.items)
            values.push_back(item.value);
    }
    return parseValue(row, text, values);
}

namespace {

std::optional<double> parseValue(const SSettingsRow& row, std::string_view text, const std::vector<double>& values) {
    const std::string word = lowerText(text);
    if (row.control == C::CheckBox) {
        // Check boxes accept on/off or 1/0 in any case; the values list is not consulted.
        if (word == "on" || word == "1")
            return 1.0;
        if (word == "off" || word == "0")
            return 0.0;
        return std::nullopt;
    }
    if (row.control == C::TextList)
        for (const STextItem& item : row.items)
            if (!item.token.empty() && lowerText(item.token) == word)
                return static_cast<double>(item.value);
    // A number, written out in full (no spaces, nothing after it), with a
    // decimal point or comma as the window's fields take it.
    if (word.empty() || std::isspace(static_cast<unsigned char>(word.front())) ||
        std::isspace(static_cast<unsigned char>(word.back())))
        return std::nullopt;
    // Only a number within 1e-9 of an offered value is accepted, and the offered value itself is
    // returned: "20.0" for a list holding 20 gives 20.
    const std::optional<double> number = parseTypedNumber(word);
    if (!number)
        return std::nullopt;
    for (double v : values)
        if (std::fabs(v - *number) < 1e-9)
            return v;
    return std::nullopt;
}

}  // namespace

std::string cliValueName(const SSettingsRow& row, double value) {
    switch (row.control) {
    case C::CheckBox:
        // Any nonzero value is named on.
        return value != 0 ? "on" : "off";
    case C::ValueList:
        return formatListValue(value, row.values.precision);
    case C::TextList:
        for (const STextItem& item : row.items)
            if (item.value == value && !item.token.empty())
                return std::string(item.token);
        break;
    }
    // A text item without a token, or a value no item has, falls through to a plain number.
    if (value == std::floor(value))
        return std::to_string(static_cast<long long>(value));
    return formatListValue(value, 3);
}

std::string cliValuesSummary(const SSettingsRow& row) {
    if (!row.temperatureSensor)
        return valuesSummary(row, std::nullopt);
    // Each sensor's degrees, named by the sensor.
    std::string out;
    const SSettingsRow& sensor = settingsRow(*row.temperatureSensor);
    // Each column is labelled by the sensor row's text for that value, and the columns are joined
    // with semicolons.
    for (unsigned column : sensorColumns(row))
        out += (out.empty() ? "" : "; ") + listValueText(sensor, column) + ": " + valuesSummary(row, column);
    return out;
}

std::string cliValuesSummary(const SSettingsRow& row, const CLPGSettings& s) {
    return valuesSummary(row, temperatureColumn(row, s));
}

// ---- the rows' tooltips ------------------------------------------------------------------

std::string settingsRowUnit(ESettingsRow row) {
    const SSettingsRow& r = settingsRow(row);
    // Only value lists carry a unit; it is translated when the row marks it so.
    if (r.control != C::ValueList || r.unit.empty())
        return {};
    return r.unitTranslated ? translateMessage(r.unit) : std::string(r.unit);
}

std::string settingsRowTip(const SSettingsRow& row, const std::vector<SOfferedValue>& offered) {
    // Check boxes get a fixed tip; text lists name every offered text, in order.
    if (row.control == ESettingsControl::CheckBox)
        return translateMessage(msg::kTipCheckBox);
    std::string tip;
    if (row.control == ESettingsControl::TextList) {
        tip = translateMessage(msg::kTipChoices);
        for (size_t i = 0; i < offered.size(); ++i)
            tip += (i ? ", " : "") + offered[i].text;
        return tip;
    }
    const std::string unit = settingsRowUnit(row.row);
    if (!unit.empty())
        tip = translateMessage(msg::kTipUnit) + unit + "\n";
    tip += translateMessage(msg::kTipRange);
    if (offered.empty())
        return tip;
    tip += offered.front().text + " \xE2\x80\xA6 " + offered.back().text;
    if (!unit.empty())
        tip += " " + unit;
    // The step when the list keeps one (a coarse temperature sensor does not).
    if (offered.size() >= 2) {
        // The step is taken from the first two values. If any later gap differs from it by 1e-6 or
        // more, as in 10, 20, 35, no step is shown.
        const double step = offered[1].value - offered[0].value;
        bool even = true;
        for (size_t i = 1; i < offered.size(); ++i)
            even = even && std::abs(offered[i].value - offered[i - 1].value - step) < 1e-6;
        if (even)
            tip += translateMessage(msg::kTipStep) + formatListValue(step, row.values.precision);
    }
    return tip;
}

// ---- the screen's controls ---------------------------------------------------------------

bool rowEnabled(const SSettingsRow& row, bool advancedOn) { return !row.advanced || advancedOn; }

SHeldItem heldItem(const SSettingsRow& row, const std::vector<SOfferedValue>& offered, double value) {
    // An exact match selects that entry. In a value list, a value between entries gives the first
    // larger one, marked not held. Otherwise the index is offered.size(), one past the end.
    for (size_t i = 0; i < offered.size(); ++i)
        if (offered[i].value == value)
            return {i, true};
    if (row.control == ESettingsControl::ValueList)
        for (size_t i = 0; i < offered.size(); ++i)
            if (offered[i].value > value)
                return {i, false};
    return {offered.size(), false};
}

// Uses listValueText, so a value outside the list still shows its own digits.
std::string heldOnlyText(const SSettingsRow& row, double value) { return listValueText(row, value) + " *"; }
