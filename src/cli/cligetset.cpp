// q385ctl get and set: the settings as KEY<TAB>value lines, and changing them
// as the settings screen does (set --list: every key with the values it takes).

#include <algorithm>
#include <ostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "screens/devicedoor.h"
#include "cli/clicommand.h"
#include "cli/clijson.h"
#include "data/settingsfile.h"
#include "errors/caught.h"
#include "lang/messages.h"
#include "lang/notice.h"
#include "lang/texttables.h"
#include "log/log.h"
#include "screens/settingseditor.h"
#include "screens/settingstable.h"

namespace {

using json = nlohmann::ordered_json;

// ---- get -------------------------------------------------------------------------------------

void addGetCommand(CLI::App& app, SCliOptions& o, SCliParseTexts&) {
    // Registers get with optional keys; giving none means every key.
    CLI::App* get = app.add_subcommand(
        "get", "Read all settings and print them as KEY<TAB>value lines");
    get->add_option("keys", o.keys,
                    "Settings-file keys to print (default: every key); a key ending in '*' "
                    "selects every key that starts with the rest")
        ->type_name("KEY");
    get->footer(
        "\nKeys and values are those of a settings file, in its order, e.g.\n"
        "  m_base.m_switchRPM<TAB>1200\n"
        "With --json one object of KEY: value.");

}

// Validates every key before connecting. Then prints the wanted file keys in settings-file order,
// followed by screen-only keys in the order first asked: KEY<TAB>value lines in text mode, or one
// object with --json.
int runGet(CCliSession& s) {
    const SCliOptions& o = s.options();
    CDeviceDoor& door = s.door();
    // The keys are checked before any port is opened.
    const std::vector<std::string> all = settingsFileKeys();
    // With no keys every entry is wanted; otherwise all start false and each match switches one
    // on.
    std::vector<bool> wanted(all.size(), o.keys.empty());
    // The settings screen's named bits (set's keys that no settings file has),
    // asked for by their full name; printed after the file's keys.
    std::vector<const SSettingsRow*> screenKeys;
    for (const std::string& key : o.keys) {
        const SSettingsRow* row = settingsRowByKey(key);
        // A shown settings row whose key no settings file has is a screen-only key, and the
        // pointer check keeps a repeated key to one output line. A key that is also a file key
        // falls through to the file matching below.
        if (row && row->shown && std::find(all.begin(), all.end(), key) == all.end()) {
            if (std::find(screenKeys.begin(), screenKeys.end(), row) == screenKeys.end())
                screenKeys.push_back(row);
            continue;
        }
        bool matched = false;
        // A trailing '*' turns the key into a starts-with stem: "m_base.*" selects every key
        // beginning "m_base.". A lone "*" has an empty stem and selects them all.
        const bool prefix = !key.empty() && key.back() == '*';
        const std::string stem = prefix ? key.substr(0, key.size() - 1) : key;
        for (size_t i = 0; i < all.size(); ++i) {
            // rfind(stem, 0) == 0 is a starts-with test; without '*' only an exact key matches.
            if (prefix ? all[i].rfind(stem, 0) == 0 : all[i] == key) {
                wanted[i] = true;
                matched = true;
            }
        }
        // A key that selects nothing ends the command with kExitUsage before any port is opened.
        if (!matched) {
            s.say(msg::kCliUnknownKey, key);
            return kExitUsage;
        }
    }
    if (int failed = s.connect(false))
        return failed;
    // A non-zero status from refuseUnreadGroups ends the command before anything is printed.
    if (int failed = s.refuseUnreadGroups())
        return failed;
    // wanted[i] is read against entries[i], so the entries are taken to follow the order of
    // settingsFileKeys.
    const auto entries = settingsFileEntries(door.record());
    if (o.json) {
        json j = settingsEntriesJson(entries, wanted);
        for (const SSettingsRow* row : screenKeys) {
            const std::optional<double> v = rowValue(door.record(), row->row);
            // Screen-only keys are added after the file keys, as null when rowValue gives no value
            // for the row.
            j[std::string(row->key)] = v ? json(cliValueName(*row, *v)) : json(nullptr);
        }
        s.print(cliJsonText(j) + "\n");
        return kExitOk;
    }
    std::string out;
    for (size_t i = 0; i < entries.size(); ++i)
        if (wanted[i])
            out += entries[i].first + "\t" + settingsValueText(entries[i].first, entries[i].second) + "\n";
    for (const SSettingsRow* row : screenKeys) {
        // An injection pattern that is none of the three has no name: "-".
        const std::optional<double> v = rowValue(door.record(), row->row);
        out += std::string(row->key) + "\t" + (v ? cliValueName(*row, *v) : std::string("-")) + "\n";
    }
    s.print(out);
    return kExitOk;
}

// ---- set: the settings screen from the shell ---------------------------------------------

void addSetCommand(CLI::App& app, SCliOptions& o, SCliParseTexts&) {
    // Registers set with KEY=VALUE positionals and the --list flag.
    CLI::App* set = app.add_subcommand(
        "set", "Change settings as the settings screen does (KEY=VALUE ...), or list them");
    set->add_option("assignments", o.assignments, "KEY=VALUE pairs, carried out in the order given")
        ->type_name("KEY=VALUE");
    set->add_flag("--list", o.listSettings,
                  "Print every key with the values it takes (no controller needed)");
    set->footer(
        "\nEach pair is checked first: a key or a value the settings screen does not\n"
        "offer is refused (status 2, naming the values offered) before any port is\n"
        "opened. Then each pair is written as the screen writes it: the value with the\n"
        "fields and bits that follow from it, the settings group that holds it, and\n"
        "for some settings a switch to petrol before and a restart of the controller\n"
        "after. A value the controller already holds sends nothing. After every write\n"
        "the settings it concerns are read back: KEY<TAB>value is printed for every\n"
        "pair done with the value the controller holds, and when that is not the\n"
        "value asked the command ends with status 1; a value written but not read\n"
        "back (the line gone) prints no line and ends the command (status 1).\n"
        "The first pair the controller\n"
        "refuses ends the command (status 1). The temperature m_base.m_switchTempr\n"
        "takes the degrees the reducer sensor the controller has can hold (--list\n"
        "shows them per sensor); another is refused (status 2) before anything is\n"
        "written. With --json an array of {key, value, result} with result written,\n"
        "unchanged, different (and requested), unconfirmed or failed (and message).\n"
        "Keys are settings-file keys, plus named bits such as\n"
        "m_advancedSetup.m_advancedFlags.fuel=CNG; get shows them too.");
}

// Requires pairs or --list, and each pair needs an '=' with text on both sides. "a=" and "=1" are
// refused, while "a=b=c" passes and runSet later splits it at the first '=' into key a and value
// b=c.
bool checkSet(SCliOptions& o, std::ostream& err) {
    if (o.assignments.empty() && !o.listSettings) {
        err << "set needs KEY=VALUE pairs (or --list)\n";
        return false;
    }
    for (const std::string& a : o.assignments) {
        const size_t eq = a.find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == a.size()) {
            err << "set: '" << a << "' is not KEY=VALUE\n";
            return false;
        }
    }
    return true;
}

int runSetList(CCliSession& s) {
    const SCliOptions& o = s.options();
    CSettingsTexts labels;
    // A label that throws is logged and shown as an empty string, so one bad label does not stop
    // the listing.
    auto label = [&](const SSettingsRow& row) {
        auto r = catchError([&] { return labels.text(row.labelId); });
        if (!r)
            logCaughtError("settings label", r.error().get());
        return r.value_or(std::string());
    };
    if (o.json) {
        json list = json::array();
        // Hidden rows are left out in both forms, matching the keys that runSet refuses.
        for (const SSettingsRow& row : settingsRows()) {
            if (!row.shown)
                continue;
            json values = json::array();
            const std::vector<std::string> names = cliValueNames(row);
            const std::vector<SOfferedValue> offered = offeredValues(row);
            for (size_t i = 0; i < names.size(); ++i) {
                json v = {{"value", names[i]}};
                // The screen text is attached only for text lists, and only where offeredValues
                // has an entry at that index.
                if (i < offered.size() && row.control == ESettingsControl::TextList)
                    v["text"] = offered[i].text;
                values.push_back(v);
            }
            json item = {{"key", row.key},
                         {"label", label(row)},
                         {"kind", row.control == ESettingsControl::CheckBox ? "check" : "list"},
                         {"advanced", row.advanced},
                         {"values", values}};
            // For a temperature row, each item of its sensor row is stored into fresh settings.
            // The temperature names valid under those settings are listed, keyed by the sensor
            // item's list text.
            if (row.temperatureSensor) {
                // "values" are the standard sensor's; each sensor offers its own.
                json bySensor = json::object();
                const SSettingsRow& sensor = settingsRow(*row.temperatureSensor);
                for (const STextItem& s : sensor.items) {
                    CLPGSettings withSensor;
                    storeRowValue(withSensor, sensor.row, s.value);
                    bySensor[listValueText(sensor, s.value)] = cliValueNames(row, withSensor);
                }
                item["valuesBySensor"] = bySensor;
            }
            list.push_back(item);
        }
        s.print(cliJsonText(list) + "\n");
        return kExitOk;
    }
    std::string out;
    for (const SSettingsRow& row : settingsRows()) {
        if (!row.shown)
            continue;
        std::string values;
        // A text-list name is followed by the screen's text in parentheses only where the two
        // differ; other controls use cliValuesSummary.
        if (row.control == ESettingsControl::TextList) {
            // The names with what the screen shows for them where they differ.
            const std::vector<std::string> names = cliValueNames(row);
            const std::vector<SOfferedValue> offered = offeredValues(row);
            for (size_t i = 0; i < names.size(); ++i) {
                values += (i ? ", " : "") + names[i];
                if (i < offered.size() && offered[i].text != names[i])
                    values += " (" + offered[i].text + ")";
            }
        } else {
            values = cliValuesSummary(row);
        }
        // One tab-separated line per row: key, values, label.
        out += std::string(row.key) + "\t" + values + "\t" + label(row) + "\n";
    }
    s.print(out);
    return kExitOk;
}

// Checks all pairs offline, connects, and checks temperatures against the planned sensor. It then
// writes pair by pair, stopping at the first pair that fails, is not confirmed or holds another
// value. The output covers the pairs handled up to that point.
int runSet(CCliSession& s) {
    const SCliOptions& o = s.options();
    CCliUiHost& host = s.host();
    CDeviceDoor& door = s.door();
    // --list lists only when no pairs are given; with pairs it is ignored and the pairs are set.
    if (o.listSettings && o.assignments.empty())
        return runSetList(s);
    // Every pair is checked before any port is opened.
    struct SPair {
        const SSettingsRow* row;
        double value;
    };
    std::vector<SPair> pairs;
    for (const std::string& a : o.assignments) {
        // checkSet has already required an '=' with text on each side, so this split always yields
        // a key and a value.
        const size_t eq = a.find('=');
        const std::string key = a.substr(0, eq), text = a.substr(eq + 1);
        const SSettingsRow* row = settingsRowByKey(key);
        if (!row || !row->shown) {
            s.say(msg::kCliUnknownKey, key);
            return kExitUsage;
        }
        // A value the row does not offer ends with kExitUsage, naming the values offered, before
        // any port is opened.
        const std::optional<double> value = parseCliValue(*row, text);
        if (!value) {
            s.say(msg::kCliValueNotOffered,
                a + "\n" + tr(msg::kCliOfferedValues) + cliValuesSummary(*row));
            return kExitUsage;
        }
        pairs.push_back({row, *value});
    }
    if (int failed = s.connect(false))
        return failed;
    // A temperature is offered by the sensor the controller has (or the one an
    // earlier pair of this call sets): checked against it before anything is written.
    {
        // planned starts as the controller's record and takes each pair in turn. A temperature is
        // therefore checked against the sensor that an earlier pair of this call sets, not only
        // the one the controller had.
        CLPGSettings planned = door.record();
        for (const SPair& p : pairs) {
            // The value is turned back into its name and parsed again under planned; if that parse
            // fails, this sensor does not offer the value.
            if (p.row->temperatureSensor && !parseCliValue(*p.row, cliValueName(*p.row, p.value), planned)) {
                host.messageBox(tr(msg::kSetNotOfferedForSensor) + std::string(p.row->key) + "=" +
                                      cliValueName(*p.row, p.value) + "\n" + tr(msg::kCliOfferedValues) +
                                      cliValuesSummary(*p.row, planned),
                                  EMsgIcon::Error);
                return kExitUsage;
            }
            storeRowValue(planned, p.row->row, p.value);
        }
    }

    json done = json::array();
    std::string out;
    int status = kExitOk;
    // After each write the value is read from the door's record. The loop ends at the first
    // problem, leaving later pairs unwritten.
    for (const SPair& p : pairs) {
        const SSettingChange r = door.changeSetting(p.row->row, p.value);
        const std::string name = cliValueName(*p.row, p.value);
        json entry = {{"key", p.row->key}, {"value", name}};
        if (r.ok()) {
            // What the controller holds now, read back after the write.
            const std::optional<double> held = rowValue(door.record(), p.row->row);
            const std::string heldName = held ? cliValueName(*p.row, *held) : std::string("-");
            // A change that is ok() but not Written is reported as unchanged.
            const bool written = r.outcome == SSettingChange::EOutcome::Written;
            entry["value"] = heldName;
            entry["result"] = written ? "written" : "unchanged";
            // A value not read back is not known to be the controller's: no
            // KEY<TAB>value line, which scripts take as what it holds.
            if (!written || r.readBack)
                out += std::string(p.row->key) + "\t" + heldName + "\n";
            if (written && !r.readBack) {
                entry["result"] = "unconfirmed";
                entry["message"] = tr(msg::kSetNotReadBack) + std::string(p.row->key);
                done.push_back(entry);
                host.messageBox(tr(msg::kSetNotReadBack) + std::string(p.row->key), EMsgIcon::Error);
                status = kExitFailed;
                break;
            }
            // The KEY<TAB>value line has already gone out with the held value, so scripts see what
            // the controller holds even when it is not the value asked.
            if (!held || *held != p.value) {
                entry["result"] = "different";
                entry["requested"] = name;
                entry["message"] = tr(msg::kSetHeldOtherValue) + std::string(p.row->key) + "=" + heldName;
                done.push_back(entry);
                host.messageBox(tr(msg::kSetHeldOtherValue) + std::string(p.row->key) + "=" + heldName + " (" +
                                      name + ")",
                                  EMsgIcon::Error);
                status = kExitFailed;
                break;
            }
            done.push_back(entry);
            continue;
        }
        // The link went down between the pairs: nothing was sent.
        const std::string message = r.outcome == SSettingChange::EOutcome::NotConnected
                                        ? tr(msg::kCliLinkLost)
                                        : noticeText(r.notice);
        // Any failure other than a lost link uses the notice's text and icon.
        entry["result"] = "failed";
        entry["message"] = message;
        done.push_back(entry);
        host.messageBox(message, r.notice.icon());
        status = kExitFailed;
        break;
    }
    // Everything handled so far is printed even after a failure; status tells the outcome.
    s.print(o.json ? cliJsonText(done) + "\n" : out);
    return status;
}

}  // namespace

SCliCommand getCommand() {
    SCliCommand c;
    c.names = {"get"};
    c.add = addGetCommand;
    c.run = runGet;
    return c;
}

// set runs checkSet after parsing; get has no such check.
SCliCommand setCommand() {
    SCliCommand c;
    c.names = {"set"};
    c.add = addSetCommand;
    c.check = checkSet;
    c.run = runSet;
    return c;
}
