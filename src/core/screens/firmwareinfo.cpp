/*
 * Reads a firmware image file through CFirmwareFile and turns its header and status into
 * translated label and value rows. It also formats the progress of a page-by-page update.
 * describeFirmware fills the description that firmwareDescriptionText prints line by line, and the
 * percent and progress text clamp their inputs before dividing.
 */
#include "screens/firmwareinfo.h"

#include <cstdio>

#include "data/firmwarefile.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "lang/utf.h"
#include "screens/devinfo.h"

SFirmwareDescription describeFirmware(const std::string& path) {
    SFirmwareDescription d;
    CFirmwareFile fw;
    uint16_t version = 0, mark = 0;
    std::string family;
    const bool read = fw.read(path, version, family, mark);
    const CFirmwareFile::EStatus status = fw.status();
    const SFirmwareHeader& h = fw.header();
    // The header fields count as present for every status except CannotOpen and ShortHeader.
    // Version, family and free text therefore show even when the read failed later.
    const bool header = status != CFirmwareFile::EStatus::CannotOpen &&
                        status != CFirmwareFile::EStatus::ShortHeader;
    d.valid = read && h.formatMark == CFirmwareFile::kFormatMark;
    // A file that was read but carries another format mark gets the unsupported-format text in
    // place of the file status text.
    d.statusText = translateMessage(read && !d.valid ? std::string_view(msg::kFwFormatUnsupported)
                                                     : std::string_view(firmwareStatusText(status)));
    d.version = header ? h.version : 0;
    const std::string none = "-";
    // Size and page count need a full read, while header fields need only the header. Anything
    // missing shows as a dash.
    d.rows = {
        {translateMessage(msg::kCliFirmwareFile), utf8Escaped(path)},
        {translateMessage(msg::kCliImageVersion), header ? firmwareVersionText(h.version) : none},
        {translateMessage(msg::kCliDeviceFamily), header ? textFrom8bit(h.familyName) : none},
        {translateMessage(msg::kCliFreeText), header ? textFrom8bit(h.freeText) : none},
        {translateMessage(msg::kCliImageSize), read ? std::to_string(fw.getSize()) : none},
        {translateMessage(msg::kCliPageCount), read ? std::to_string(fw.getPages()) : none},
        {translateMessage(msg::kCliFileState), d.statusText},
    };
    return d;
}

std::string firmwareDescriptionText(const SFirmwareDescription& d) {
    std::string out;
    for (const auto& [label, value] : d.rows)
        out += label + ": " + value + "\n";
    return out;
}

int firmwarePagesPercent(int sent, int total) {
    if (total <= 0)
        return 0;
    sent = sent < 0 ? 0 : sent > total ? total : sent;
    // The 64-bit product keeps 100 × sent from overflowing. Example: 12 of 420 pages gives 1200 /
    // 420 = 2.
    return static_cast<int>(100LL * sent / total);
}

std::string firmwareProgressText(int sent, int total) {
    // A negative total becomes 0, which clamps sent to 0 and makes the percent 0.
    if (total < 0)
        total = 0;
    sent = sent < 0 ? 0 : sent > total ? total : sent;
    return translateMessage(msg::kFwPagesSent) + " " + std::to_string(sent) + " / " + std::to_string(total) + " (" +
           std::to_string(firmwarePagesPercent(sent, total)) + "%)";
}
