// The command line's JSON documents with arbitrary bytes in every text that
// comes from outside the program (the controller's texts, a settings file's
// texts, a firmware image's header, file and port names): every document dumps
// without the encoder's strict check ever failing, reads back as JSON, and is
// UTF-8; the messages on stderr are UTF-8 too.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/settingsbackup.h"
#include "cli/clijson.h"
#include "cli/cliuihost.h"
#include "data/settingsfile.h"
#include "lang/utf.h"
#include "fuzzinput.h"

namespace {

void check(const TCliJson& j) {
    std::string text;
    try {
        text = j.dump(2);  // the strict encoder: a text that is not UTF-8 throws
    } catch (const std::exception&) {
        std::abort();
    }
    if (!isUtf8(text) || cliJsonText(j) != text)
        std::abort();
    if (TCliJson::parse(text, nullptr, false).is_discarded())
        std::abort();
}

void checkText(const std::string& s) {
    if (!isUtf8(s))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CFuzzCursor in(data, size);
    auto text = [&in] { return std::string(in.take(in.byte() % 40)); };

    // The two rules themselves: UTF-8 out, and a decoded text decodes to itself.
    const std::string probe = text();
    const std::string decoded = textFrom8bit(probe);
    if (!isUtf8(decoded) || textFrom8bit(decoded) != decoded || !isUtf8(utf8Escaped(probe)))
        std::abort();
    if (isUtf8(probe) && utf8Escaped(probe) != probe)
        std::abort();

    check(portsJson({text(), text()}));

    CLPGSettings s;
    s.m_devInfo.m_serial = text();
    s.m_devInfo.m_prodDate = text();
    s.m_devInfo.m_deviceName = text();
    s.m_timeStamp = text();
    s.m_carInfo.m_vendor = text();
    s.m_carInfo.m_model = text();
    s.m_carInfo.m_engine = text();
    s.m_carInfo.m_power = text();
    s.m_carInfo.m_prodYear = text();
    s.m_carInfo.m_injectors = text();
    s.m_advancedSetup.m_mountService = text();
    s.m_advancedSetup.m_mountDate = text();
    s.m_advancedSetup.m_mountFlags = in.byte();
    const std::string port = text();
    check(devInfoJson(s.m_devInfo, in.byte() & 1 ? std::optional<std::string>(port) : std::nullopt, true, false));
    check(settingsEntriesJson(settingsFileEntries(s), {}));
    check(mountDataJson(s.m_advancedSetup));

    CLPGSettings other;
    check(differencesJson(settingsDifferences(s, other)));

    SFirmwareHeader h;
    h.freeText = text();
    h.familyName = text();
    SFwInfoJson f;
    f.file = text();
    f.header = true;
    check(firmwareInfoJson(f, h));

    std::vector<CLPGDevDoc::SRestoreEntry> backups(1);
    backups[0].backup.path = text();
    backups[0].backup.date = text();
    backups[0].backup.serial = text();
    check(backupsJson(backups));

    checkText(CCliUiHost::plainText(text() + text()));
    for (const auto& [key, value] : settingsFileEntries(s))
        checkText(settingsValueText(key, value));
    return 0;
}
