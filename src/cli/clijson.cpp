/*
 * Builds the ordered JSON documents the command line prints for ports, device information,
 * settings entries, a firmware image, mounting data, backups and settings differences. Each
 * builder takes values that are already gathered and sends every outside text through one of two
 * helpers. text8 decodes the controller's and the files' 8-bit texts, and name escapes file and
 * port names. A field whose source stage was not reached is written as null rather than left out,
 * so a document keeps its keys in a fixed order. cliJsonText then turns a finished document into
 * text.
 */
#include "cli/clijson.h"

#include <string_view>

#include "data/blocktable.h"
#include "data/settingsfile.h"
#include "lang/utf.h"
#include "screens/devinfo.h"

namespace {

// Controller and settings-file texts are decoded from their 8-bit form with textFrom8bit before
// they enter a document.
TCliJson text8(const std::string& raw) { return TCliJson(textFrom8bit(raw)); }
// File, port and backup names go through utf8Escaped instead of the 8-bit decoding, because they
// come from the system rather than the controller.
TCliJson name(const std::string& raw) { return TCliJson(utf8Escaped(raw)); }

}  // namespace

std::string cliJsonText(const TCliJson& j, int indent) {
    // Every text was decoded on its way in; should one have slipped through,
    // its bad bytes become U+FFFD rather than an abort.
    return j.dump(indent, ' ', false, TCliJson::error_handler_t::replace);
}

TCliJson portsJson(const std::vector<std::string>& paths) {
    TCliJson list = TCliJson::array();
    // Numbers count from 1, so paths[0] is listed as number 1.
    for (size_t i = 0; i < paths.size(); ++i)
        list.push_back({{"number", i + 1}, {"path", name(paths[i])}});
    return list;
}

TCliJson devInfoJson(const CDevInfo& d, const std::optional<std::string>& port, bool diagCapable, bool demo) {
    TCliJson j;
    // With no port the key is still present, with the value null.
    j["port"] = port ? name(*port) : TCliJson(nullptr);
    j["version"] = firmwareVersionText(d.m_version);
    j["injCount"] = d.m_injCount;
    j["serial"] = text8(d.m_serial);
    j["prodDate"] = text8(d.m_prodDate);
    j["deviceID"] = d.m_deviceID;
    j["flags1"] = d.m_flags1;
    j["flags2"] = d.m_flags2;
    j["statistic"] = {{"gas", d.m_statistic.gas}, {"lpg", d.m_statistic.lpg}, {"modify", d.m_statistic.modify}};
    j["diagCapable"] = diagCapable;
    j["demo"] = demo;
    return j;
}

TCliJson settingsEntriesJson(const std::vector<std::pair<std::string, std::string>>& entries,
                             const std::vector<bool>& wanted) {
    TCliJson j = TCliJson::object();
    for (size_t i = 0; i < entries.size(); ++i) {
        // An empty `wanted` keeps every entry. Otherwise an entry is kept only if its flag is set,
        // and entries past the end of `wanted` are dropped: with 5 entries and wanted {true,
        // false}, only entry 0 is written.
        if (!wanted.empty() && (i >= wanted.size() || !wanted[i]))
            continue;
        const auto& [key, value] = entries[i];
        // A value is written as an integer only if it is non-empty, has only digits and '-', and
        // is under 19 characters. 18 digits stay within long long, so stoll cannot overflow. The
        // excluded letters keep forms like 1e5, nan and inf for settingsNumberFromText. For
        // example "-42" gives -42, while "1.5" goes to settingsNumberFromText.
        if (isSettingsTextKey(key))
            j[key] = text8(value);
        else if (value.find_first_of(".eEni") == std::string::npos && !value.empty() &&
                 value.find_first_not_of("-0123456789") == std::string::npos && value.size() < 19)
            j[key] = std::stoll(value);
        else
            j[key] = settingsNumberFromText(value);
    }
    return j;
}

TCliJson firmwareInfoJson(const SFwInfoJson& f, const SFirmwareHeader& h) {
    // Fields whose stage was not reached are written as this null. Header fields depend on
    // `header`, size and pages on `read`, and the computed check on `checked`.
    const TCliJson null(nullptr);
    TCliJson j;
    j["file"] = name(f.file);
    j["valid"] = f.valid;
    j["status"] = f.statusText;
    j["version"] = f.header ? TCliJson(firmwareVersionText(h.version)) : null;
    j["versionNumber"] = f.header ? TCliJson(h.version) : null;
    j["family"] = f.header ? text8(h.familyName) : null;
    j["formatMark"] = f.header ? TCliJson(h.formatMark) : null;
    j["freeText"] = f.header ? text8(h.freeText) : null;
    j["payloadLength"] = f.header ? TCliJson(h.payloadLength) : null;
    j["size"] = f.read ? TCliJson(f.size) : null;
    j["pages"] = f.read ? TCliJson(f.pages) : null;
    j["storedCheck"] = f.header ? TCliJson(h.storedCheck) : null;
    j["computedCheck"] = f.checked ? TCliJson(h.computedCheck) : null;
    return j;
}

TCliJson mountDataJson(const CAdvancedSetup& a, int32_t version) {
    const SMountDisplay d = mountDisplay(a);
    const TCliJson null(nullptr);
    TCliJson j;
    j["present"] = d.present;
    // The value comes from the firmware version passed in, which defaults to 0.
    j["firmwareKeepsThem"] = !withoutExtendedBlock(version);
    j["name"] = d.present ? text8(d.name) : null;
    j["date"] = d.present ? text8(d.date) : null;
    j["injectorSize"] = d.present ? TCliJson(a.m_injectorSize) : null;
    j["engineCapacity"] = d.present ? TCliJson(a.m_engineCapacity) : null;
    return j;
}

TCliJson backupsJson(const std::vector<SRestoreEntry>& list) {
    TCliJson j = TCliJson::array();
    for (const auto& e : list)
        j.push_back({{"path", name(e.backup.path)},
                     {"date", name(e.backup.date)},
                     {"serial", text8(e.backup.serial)},
                     {"differences", e.differences >= 0 ? TCliJson(e.differences) : TCliJson(nullptr)}});
    return j;
}

TCliJson differencesJson(const std::vector<SSettingsDifference>& diffs) {
    TCliJson list = TCliJson::array();
    for (const auto& d : diffs)
        list.push_back({{"key", name(d.key)},
                        {"first", settingsValueText(d.key, d.first)},
                        {"second", settingsValueText(d.key, d.second)}});
    // The count is taken from diffs, so it always equals the length of the list.
    return {{"count", diffs.size()}, {"differences", list}};
}

std::string settingsValueText(const std::string& key, const std::string& value) {
    // This is the same rule settingsEntriesJson uses for texts: text keys are decoded from 8-bit,
    // and any other value is only escaped.
    return isSettingsTextKey(key) ? textFrom8bit(value) : utf8Escaped(value);
}
