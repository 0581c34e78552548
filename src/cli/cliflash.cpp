// q385ctl flash, fwinfo and factory-reset: a firmware image into the
// controller, what an image file holds, and the factory settings.

#include <cstdio>

#include <CLI/CLI.hpp>

#include "screens/devicedoor.h"
#include "cli/clicommand.h"
#include "cli/clijson.h"
#include "data/firmwarefile.h"
#include "lang/messages.h"
#include "lang/utf.h"
#include "screens/devinfo.h"

namespace {

// ---- factory-reset ---------------------------------------------------------------------------

void addFactoryResetCommand(CLI::App& app, SCliOptions& o, SCliParseTexts&) {
    // Registers factory-reset with its -y/--yes confirmation flag.
    CLI::App* reset = app.add_subcommand(
        "factory-reset", "Restore the controller's factory settings (needs --yes)");
    reset->add_flag("-y,--yes", o.yes, "Confirm: yes, restore the factory settings");
    reset->footer(
        "\nEvery settings group is set to its factory value and written; the identity,\n"
        "the car data and the installation data are kept. Without --yes nothing is done.");

}

// Without --yes, shows the question and ends with kExitUsage before connecting. With it, connects
// while busy is held, answers the door's questions yes, and maps the reset's result to a status.
int runFactoryReset(CCliSession& s) {
    const SCliOptions& o = s.options();
    CCliUiHost& host = s.host();
    CDeviceDoor& door = s.door();
    if (!o.yes) {
        // Asked and refused here, before any port is opened.
        host.messageBox(tr(msg::kFactoryResetQuestion), EMsgIcon::Question, EMsgButtons::YesNo);
        return kExitUsage;
    }
    // busy lives until the function returns, so it spans both the connect and the reset.
    const CUninterruptible busy;
    if (int failed = s.connect(false))
        return failed;
    // Both host switches are set after the connect and before factoryReset, so the reset's own
    // prompts get the yes already given.
    host.setAssumeYes(true);
    // --yes was the answer to "restore the factory settings?".
    host.setConfirmedSilently(true);
    switch (door.factoryReset()) {
    case EResetResult::Done:
        return kExitOk;
    case EResetResult::Declined:
        return kExitUsage;
    case EResetResult::Failed:
        return kExitFailed;
    }
    // Reached only when factoryReset returns a value that none of the cases name.
    return kExitFailed;
}

// ---- firmware ----------------------------------------------------------------------------------

void addFirmwareCommands(CLI::App& app, SCliOptions& o, SCliParseTexts&) {
    // flash takes one required image file; --yes and --recover set the flags that runFlash reads.
    CLI::App* flash = app.add_subcommand(
        "flash", "Program a firmware image file (.img) into the controller");
    flash->add_option("file", o.file, "Firmware image file (.img)")
        ->type_name("FILE.img")
        ->required();
    flash->add_flag("-y,--yes", o.yes,
                    "Confirm programming an image older than the controller's firmware");
    flash->add_flag("--recover", o.recover,
                    "Complete an interrupted flash: program a controller left in programming mode");
    flash->footer(
        "\nThe file is checked first (a damaged or unreadable file is refused with\n"
        "status 4 before any port is opened). Then the image's device family and\n"
        "version are compared with the controller's (a refused image changes nothing\n"
        "on the controller), the controller is switched to petrol, the\n"
        "live diagnostics are stopped, the controller is put into programming mode,\n"
        "the pages are sent (a progress line on stderr: about half a minute for a\n"
        "full 90 KB image), the controller is restarted and found again.\n"
        "The progress counts the pages sent: only the image's 128-byte pages at bytes\n"
        "256..511 and 8192..90111 are programmed, the others are never written, so an\n"
        "image fwinfo gives 157 pages sends 95.\n"
        "\n"
        "An image with a lower version than the controller's firmware is programmed\n"
        "only with --yes; without it the question is answered no and nothing is\n"
        "changed (status 1). If the transfer fails the controller stays in\n"
        "programming mode and will not run the car until a flash completes: the\n"
        "message says how many pages were sent and the command that completes it,\n"
        "with the port's path (--port PATH).\n"
        "\n"
        "--recover is that command: it does not switch the fuel; on the first port\n"
        "named with --port (else the last port a controller answered on, else the\n"
        "first port) it first asks whether a controller answers normally: one that\n"
        "does is in no programming mode and is refused (status 1, nothing sent; use\n"
        "plain flash). Otherwise it enters programming mode, sends the whole image,\n"
        "restarts the controller and finds it again. The image must be for the\n"
        "ORBINA family; its version is not compared. No settings backup is made.\n"
        "Status 3 when nothing answers in programming mode. When no controller is\n"
        "found, the recovery is pointed to only after a flash was cut on this\n"
        "computer (remembered until a flash completes).");

    // fwinfo takes the same required file and is served by runFwInfo without a port, through
    // firmwareCommands' runFirst.
    CLI::App* fwinfo = app.add_subcommand(
        "fwinfo", "Describe a firmware image file (.img) without touching a controller");
    fwinfo->add_option("file", o.file, "Firmware image file (.img)")
        ->type_name("FILE.img")
        ->required();
    fwinfo->footer(
        "\nPrints the header of the file: image version (as info prints versions),\n"
        "device family, format mark, free text, payload length, image size and\n"
        "pages, the stored and the computed check value, and whether the file is a\n"
        "valid firmware image the controller can take. Status 0 for a valid file,\n"
        "4 otherwise. With --json one object with the keys file, valid, status,\n"
        "version, versionNumber, family, formatMark, freeText, payloadLength, size,\n"
        "pages, storedCheck and computedCheck (null where the file did not get that far).\n"
        "Pages counts every 128-byte page of the image (its size / 128, rounded up);\n"
        "flash sends only those at bytes 256..511 and 8192..90111, and its progress\n"
        "counts those: 95 for an image of 157 pages.");

}

// Formats v as 0x followed by four uppercase hex digits, zero padded: 4660 gives "0x1234" and 10
// gives "0x000A". The seven characters with the terminator fit the buffer.
std::string hex16(uint16_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04X", v);
    return buf;
}

// Reads the file once and derives three levels of how far it got: header, checked and read. Each
// text row is filled only when its level was reached and shows "-" otherwise. The status is
// kExitOk only for a valid file.
int runFwInfo(CCliSession& s) {
    const SCliOptions& o = s.options();
    CFirmwareFile fw;
    uint16_t version = 0, mark = 0;
    std::string family;
    const bool read = fw.read(o.file, version, family, mark);
    const CFirmwareFile::EStatus status = fw.status();
    const SFirmwareHeader& h = fw.header();
    // How far the file got: the header fields exist once 40 bytes were there,
    // the computed check value once the payload was read.
    const bool header = status != CFirmwareFile::EStatus::CannotOpen &&
                        status != CFirmwareFile::EStatus::ShortHeader;
    // BadCheckValue counts as checked: the payload was read and a check value computed, but it
    // differs from the stored one.
    const bool checked = read || status == CFirmwareFile::EStatus::BadCheckValue;
    // A file that reads but carries another format mark is not valid. Its state line then shows
    // kFwFormatUnsupported instead of the status text of a successful read.
    const bool valid = read && h.formatMark == CFirmwareFile::kFormatMark;
    const std::string statusText =
        read && !valid ? tr(msg::kFwFormatUnsupported) : tr(firmwareStatusText(status));

    if (o.json) {
        SFwInfoJson f;
        f.file = o.file;
        f.valid = valid;
        f.statusText = statusText;
        f.header = header;
        f.read = read;
        f.checked = checked;
        // Size and pages are 0 unless the whole read succeeded.
        f.size = read ? fw.getSize() : 0;
        f.pages = read ? fw.getPages() : 0;
        s.print(cliJsonText(firmwareInfoJson(f, h)) + "\n");
        return valid ? kExitOk : kExitFileError;
    }
    // The placeholder for every field the file did not reach.
    const std::string none = "-";
    const std::vector<std::pair<std::string, std::string>> rows = {
        {tr(msg::kCliFirmwareFile), utf8Escaped(o.file)},
        {tr(msg::kCliImageVersion), header ? firmwareVersionText(h.version) : none},
        {tr(msg::kCliDeviceFamily), header ? textFrom8bit(h.familyName) : none},
        {tr(msg::kCliFormatMark), header ? std::to_string(h.formatMark) : none},
        {tr(msg::kCliFreeText), header ? textFrom8bit(h.freeText) : none},
        {tr(msg::kCliPayloadLength), header ? std::to_string(h.payloadLength) : none},
        {tr(msg::kCliImageSize), read ? std::to_string(fw.getSize()) : none},
        {tr(msg::kCliPageCount), read ? std::to_string(fw.getPages()) : none},
        {tr(msg::kCliStoredCheck), header ? hex16(h.storedCheck) : none},
        {tr(msg::kCliComputedCheck), checked ? hex16(h.computedCheck) : none},
        {tr(msg::kCliFileState), statusText},
    };
    s.print(alignedRows(rows));
    return valid ? kExitOk : kExitFileError;
}

// Checks the image, connects unless recovering or in demo mode, then runs the update or the
// recovery and maps the result to a status. Success also shows a message box.
int runFlash(CCliSession& s) {
    const SCliOptions& o = s.options();
    CCliUiHost& host = s.host();
    CDeviceDoor& door = s.door();
    // A file that cannot be programmed is refused before any port is opened.
    {
        // The scope releases fw before any port is used. A failed read and a wrong format mark
        // both end with kExitFileError.
        CFirmwareFile fw;
        uint16_t version = 0, mark = 0;
        std::string family;
        if (!fw.read(o.file, version, family, mark)) {
            // The message is the text for the read's failure status, followed by the path.
            s.say(firmwareStatusText(fw.status()), ": " + o.file);
            return kExitFileError;
        }
        if (mark != CFirmwareFile::kFormatMark) {
            s.say(msg::kFwFormatUnsupported, ": " + o.file);
            return kExitFileError;
        }
    }
    door.setRecoveryFace(ERecoveryFace::CommandLine);
    const CUninterruptible busy;
    // --recover skips this connect, because a controller left in its loader does not identify
    // itself. --demo skips it too, and startDemo runs below instead.
    if (!o.recover && !o.demo && !door.connect()) {
        s.sayControllerNotFound();
        // A controller left in its loader by an interrupted flash does not
        // identify itself either: where a flash is known to have been cut,
        // say how to complete it, on the port it was cut on. Anywhere else a
        // recovery would only program a controller that is merely unplugged
        // once it answers again.
        if (const std::optional<std::string> cut = CDeviceDoor::cutFlashPort())
            host.messageBox(tr(msg::kFlashStateMaybeInLoader) + "\n" + tr(msg::kFlashRecoverCommand) +
                                  flashRecoverCommand(o.file, *cut),
                              EMsgIcon::Information);
        // Without a controller the status is kExitNoController, whether or not the recovery hint
        // was shown.
        return kExitNoController;
    }
    if (o.demo)
        door.startDemo(false);
    // Without --yes the door's questions are answered no, so an older image ends as Declined with
    // status 1.
    host.setAssumeYes(o.yes);
    using R = EFirmwareResult;
    // --recover calls recoverFirmware and plain flash calls updateFirmware; both results are
    // mapped by the same cases.
    switch (o.recover ? door.recoverFirmware(o.file) : door.updateFirmware(o.file)) {
    case R::Done:
        host.messageBox(tr(msg::kCliFirmwareUpdated), EMsgIcon::Information);
        return kExitOk;
    case R::NotConnected:
        return kExitNoController;
    // A cancelled transfer ends with kExitFileError, not kExitFailed.
    case R::Cancelled:
        return kExitFileError;
    // Every other failure ends with kExitFailed. This includes ControllerAnswers, where recovery
    // is refused because the controller answers normally.
    case R::PetrolFailed:
    case R::FileRefused:
    case R::Declined:
    case R::ProgrammingFailed:
    case R::NotReconnected:
    case R::Failed:
    case R::ControllerAnswers:
        return kExitFailed;
    }
    // Reached only for a value that none of the cases name.
    return kExitFailed;
}

}  // namespace

// factory-reset goes through run alone, with no runFirst or needsNoPort set.
SCliCommand factoryResetCommand() {
    SCliCommand c;
    c.names = {"factory-reset"};
    c.add = addFactoryResetCommand;
    c.run = runFactoryReset;
    return c;
}

SCliCommand firmwareCommands() {
    SCliCommand c;
    c.names = {"flash", "fwinfo"};
    c.add = addFirmwareCommands;
    // Only fwinfo needs no port. runFirst serves it at once and returns nullopt for flash, which
    // then goes on to runFlash.
    c.needsNoPort = [](const SCliOptions& o) { return o.command == "fwinfo"; };
    // Describing a file needs no port, no simulator and no document.
    c.runFirst = [](CCliSession& s) -> std::optional<int> {
        if (s.options().command == "fwinfo")
            return runFwInfo(s);
        return std::nullopt;
    };
    c.run = runFlash;
    return c;
}
