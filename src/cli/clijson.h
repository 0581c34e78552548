#pragma once
// The JSON documents of q385ctl that carry texts from outside the program: the
// controller's 8-bit texts, the settings files' texts, a firmware image's header
// and the file and port names the system hands us. Texts go through one rule
// (textFrom8bit for the controller's and the files' texts, utf8Escaped for
// names), so every document is UTF-8 and dumping it cannot throw.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/docresults.h"
#include "app/settingsbackup.h"
#include "data/firmwarefile.h"
#include "data/lpgsettings.h"

using TCliJson = nlohmann::ordered_json;

// The text of a document, as printed.
std::string cliJsonText(const TCliJson& j, int indent = 2);

// `ports`: the catalogue's paths, numbered from 1.
TCliJson portsJson(const std::vector<std::string>& paths);

// `info`: the device information; no port in demonstration mode.
TCliJson devInfoJson(const CDevInfo& d, const std::optional<std::string>& port, bool diagCapable, bool demo);

// `get`: the settings-file entries that are wanted (all when `wanted` is empty),
// texts as texts and numbers as numbers.
TCliJson settingsEntriesJson(const std::vector<std::pair<std::string, std::string>>& entries,
                             const std::vector<bool>& wanted);

// `fwinfo`: what the reader found; `header` false when fewer than 40 bytes were read.
struct SFwInfoJson {
    std::string file;
    bool valid = false;
    std::string statusText;
    bool header = false;
    bool read = false;
    bool checked = false;
    size_t size = 0;
    size_t pages = 0;
};
TCliJson firmwareInfoJson(const SFwInfoJson& f, const SFirmwareHeader& h);

// `install-data show`.
// `version`: the controller's firmware (0: not known), for firmwareKeepsThem.
TCliJson mountDataJson(const CAdvancedSetup& a, int32_t version = 0);

// `backups`.
TCliJson backupsJson(const std::vector<SRestoreEntry>& list);

// `diff`.
TCliJson differencesJson(const std::vector<SSettingsDifference>& diffs);

// A settings-file value as shown: texts decoded, numbers as they are.
std::string settingsValueText(const std::string& key, const std::string& value);
