/*
 * Implements the workshop subcommands level-sensor, inspection, install-data, cylinders and
 * password. addServiceCommands registers their arguments with CLI11, and checkWorkshopOptions then
 * validates the parsed strings and converts them into o.numbers and o.distance. At run time,
 * runServiceCommand first calls workshopBeforeConnect, which handles everything that needs no
 * controller: the whole password command, and the installer password for install-data clear. It
 * then connects and hands over to runWorkshopCommand, which reads or writes through CDeviceDoor.
 * Each show path prints either one JSON object or translated text lines through the print
 * callback, and each change to the controller is followed by a fresh print of the result.
 * serviceCommands packs these callbacks into the SCliCommand the tool dispatches on.
 */
#include "cli/cliworkshop.h"

#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "cli/clicommand.h"
#include "cli/clijson.h"
#include "lang/utf.h"

#include "screens/devicedoor.h"
#include "cli/cliuihost.h"
#include "cli/clioptions.h"
#include "errors/ierror.h"
#include "lang/messages.h"
#include "lang/texttables.h"
#include "lang/translate.h"
#include "platform/registry.h"
#include "screens/devinfo.h"
#include "screens/fuelsensor.h"
#include "screens/installerpassword.h"
#include "screens/servicetools.h"

namespace {

using json = nlohmann::ordered_json;

// Comma-separated whole numbers; nothing when one is not a number.
std::optional<std::vector<int>> numberList(const std::string& text) {
    // Parts are split on commas and checked one by one, so the first bad part ends the parse with
    // nothing rather than a partial list.
    std::vector<int> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        // Only digits pass, so signs, spaces and decimals such as "-1", " 3" or "2.5" are refused.
        // The six-digit cap keeps every part at 999999 or below, which std::stoi cannot overflow.
        if (part.empty() || part.size() > 6 || part.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        out.push_back(std::stoi(part));
    }
    // Empty text yields no part at all, so "" is refused here rather than read as an empty list.
    if (out.empty())
        return std::nullopt;
    return out;
}

// One line from standard input; without echo while it is a terminal. At most
// the longest password and a CR are read: a longer line is refused unread.
struct SSecret {
    // The state starts as Missing and is set once by readSecret. Read means a line or some
    // characters arrived before end of input, TooLong means the entry was refused, and Missing
    // means end of input came before anything was read.
    enum class EState { Read, Missing, TooLong } state = EState::Missing;
    std::string text;
    // Only a Read entry tests true, so an empty line typed at the prompt counts as entered and is
    // judged later by the password rules, while end of input does not.
    explicit operator bool() const { return state == EState::Read; }
    // Gives the text; after a TooLong result it is empty, because readSecret clears it.
    const std::string& operator*() const { return text; }
};

// The prompt and the echo control happen only on a terminal. Piped input, as with
// --password-stdin, is read silently and leaves stdout free for results.
SSecret readSecret(const std::string& prompt) {
    // The answer is kept so that the terminal settings are changed and restored under the same
    // condition.
    const bool tty = ::isatty(STDIN_FILENO);
    // Zero-initialised, and filled by tcgetattr only on a terminal; it is used again only under
    // the same tty test.
    termios old{};
    if (tty) {
        std::fprintf(stderr, "%s ", prompt.c_str());
        std::fflush(stderr);
        ::tcgetattr(STDIN_FILENO, &old);
        termios quiet = old;
        // Only ECHO is cleared, so line editing and the Enter key keep working while the typed
        // characters stay hidden.
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    SSecret secret;
    std::string& line = secret.text;
    bool got = false, tooLong = false;
    // Reads one character at a time until a newline or end of input, so at most one line is taken
    // from standard input and the next line stays for a following readSecret call.
    for (int c; (c = std::cin.get()) != std::char_traits<char>::eof();) {
        // Any character, even a lone newline, marks the entry as present, which is what separates
        // an empty line from end of input.
        got = true;
        if (c == '\n')
            break;
        // The limit is kMaxLength plus one, so that a password of full length followed by the CR
        // of a CRLF line still fits. The character that would go beyond this is left unread and
        // the rest of the line is never consumed.
        if (line.size() == CInstallerPassword::kMaxLength + 1) {
            tooLong = true;
            break;
        }
        // The newline itself is never stored; reading stops on it.
        line.push_back(static_cast<char>(c));
    }
    // The saved settings are restored on every path out of the loop, including a stop for a
    // too-long entry, so the terminal does not stay without echo.
    if (tty) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
        // The Enter key was not echoed, so a newline is written to stderr to end the prompt line.
        std::fputc('\n', stderr);
    }
    // Removes the CR of a CRLF line. For example, "abcd\r" becomes "abcd".
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // A line that filled the buffer with kMaxLength plus one characters that did not end in CR is
    // still one character too long after the strip. Such an entry is emptied so that no part of it
    // is passed on.
    if (tooLong || line.size() > CInstallerPassword::kMaxLength) {
        line.clear();
        secret.state = SSecret::EState::TooLong;
    } else {
        // got is false only when end of input came before the first character.
        secret.state = got ? SSecret::EState::Read : SSecret::EState::Missing;
    }
    return secret;
}

// Said before a check that waits after many wrong entries.
void sayPasswordDelay(const CInstallerPassword& password, CCliUiHost& host) {
    // Only a positive delay is announced. The warning appears before the check, so the wait that
    // follows does not look like a hang.
    if (const std::chrono::milliseconds wait = password.delayBeforeCheck(); wait.count() > 0)
        host.messageBox(passwordDelayText(wait), EMsgIcon::Warning);
}

// Maps the stored resistance field to the codes that --kind accepts. Any value other than the
// low-resistance and voltage constants is reported as "high".
std::string kindCode(uint8_t kind) {
    return kind == kSensorLowResistance ? "low" : kind == kSensorVoltage ? "voltage" : "high";
}

// ---- level-sensor ----------------------------------------------------------------------

int levelSensorShow(CDeviceDoor& door, const SCliOptions& o, const TCliPrint& print) {
    // Everything shown comes from door.record(). For show, runWorkshopCommand first requires the
    // Sensors group, so these are the controller's values and not the program's defaults.
    const CSensorsSetup& s = door.record().m_sensorsSetup;
    // t[0] to t[3] are the quarter, half, three-quarter and full thresholds, in the order both
    // outputs print them.
    const TFuelThresholds t = storedThresholds(s);
    const ESensorType type = storedSensorType(s);
    // The live reading is optional: when no sample can be read, the JSON gets null and the text
    // gets "-", and the command still succeeds.
    std::optional<int> reading;
    CDiag sample;
    if (door.readSample(sample))
        reading = sample.fuelLevelRaw();
    // The JSON and text branches return separately. Each one's status depends only on whether
    // print succeeded.
    if (o.json) {
        json j;
        j["type"] = sensorType(type).code;
        j["typeText"] = sensorTypeText(type);
        j["kind"] = kindCode(s.m_fuelRes);
        j["falling"] = s.m_fuelType == 1;
        j["thresholds"] = {{"quarter", t[0]}, {"half", t[1]}, {"threeQuarter", t[2]}, {"full", t[3]}};
        j["reading"] = reading ? json(*reading) : json(nullptr);
        return print(cliJsonText(j) + "\n") ? kExitOk : kExitFailed;
    }
    std::string out;
    // The screen's name, and the name `level-sensor set` takes for it.
    const std::string typeText = sensorTypeText(type), typeCode = sensorType(type).code;
    // The code is added in parentheses only when it differs from the translated name, so a name
    // that already equals its code is printed once.
    out += controlText<CFuelSensorTexts>(FuelSensorId::kSensorTypeLabel, "Typ czujnika") + ": " + typeText +
           (typeText == typeCode ? std::string() : " (" + typeCode + ")") + "\n";
    out += controlText<CFuelSensorTexts>(FuelSensorId::kCalibrationGroup, "Kalibracja") + ": 1/4 " +
           std::to_string(t[0]) + "  1/2 " + std::to_string(t[1]) + "  3/4 " + std::to_string(t[2]) +
           "  1/1 " + std::to_string(t[3]) + "\n";
    out += controlText<CFuelSensorTexts>(FuelSensorId::kReadingLabel, "Wskazanie") + ": " +
           (reading ? std::to_string(*reading) : std::string("-")) + "\n";
    return print(out) ? kExitOk : kExitFailed;
}

// Starts from the stored type and thresholds and changes only what the options give. Then writes
// the result in one call and reprints it through levelSensorShow.
int levelSensorSet(CDeviceDoor& door, const SCliOptions& o, CCliUiHost& host, const TCliPrint& print) {
    const CSensorsSetup& s = door.record().m_sensorsSetup;
    TFuelThresholds t = storedThresholds(s);
    ESensorType type = storedSensorType(s);
    if (!o.value.empty()) {
        // checkWorkshopOptions already refused an unknown code, so this lookup holds a value here.
        type = *sensorTypeByCode(o.value);
        // A type with preset thresholds replaces the stored ones. A type without presets keeps the
        // stored thresholds and changes only the type.
        if (sensorType(type).hasThresholds)
            t = sensorType(type).thresholds;
    } else if (!o.kind.empty()) {
        // --kind picks the generic type of that kind. checkWorkshopOptions refuses --kind together
        // with a named type, so this branch runs only when --thresholds was given without a type.
        type = o.kind == "low" ? ESensorType::OtherLow
             : o.kind == "voltage" ? ESensorType::VoltageCng
                                   : ESensorType::OtherHigh;
    } else if (type != ESensorType::VoltageCng) {
        // Typed thresholds keep the stored kind.
        type = s.m_fuelRes == kSensorLowResistance ? ESensorType::OtherLow : ESensorType::OtherHigh;
    }
    // When o.numbers is non-empty it holds exactly four values from 0 to 255, because
    // checkWorkshopOptions fills it only after checking that. Given thresholds override even the
    // presets of a named type.
    if (!o.numbers.empty())
        for (size_t i = 0; i < 4; ++i)
            t[i] = static_cast<uint8_t>(o.numbers[i]);
    // The ordering check belongs to writeFuelSensor, so thresholds that neither rise nor fall are
    // refused there and nothing is printed afterwards.
    switch (door.writeFuelSensor(t, type)) {
    case ESensorWrite::NotMonotonic:
        host.messageBox(tr(msg::kInvalidValues) + "\n" + tr(msg::kValuesMustBeOrdered), EMsgIcon::Error);
        return kExitFailed;
    case ESensorWrite::Failed:
        host.messageBox(tr(msg::kDeviceSetupFailed), EMsgIcon::Error);
        return kExitFailed;
    case ESensorWrite::Done:
        break;
    }
    // After a successful write, the result is printed the same way show prints it, JSON or text.
    return levelSensorShow(door, o, print);
}

// ---- inspection ------------------------------------------------------------------------

int inspectionShow(CDeviceDoor& door, const SCliOptions& o, const TCliPrint& print) {
    const CLPGSettings& s = door.record();
    // No value means the reminder is off. The JSON then has enabled false and a null
    // remainingHours, and the text prints the translated "off" message instead of hours.
    const std::optional<uint32_t> left = remainingInspectionHours(s);
    if (o.json) {
        json j;
        j["enabled"] = left.has_value();
        j["remainingHours"] = left ? json(*left) : json(nullptr);
        // nextInspection and lpgTime are passed through raw, as stored, next to the derived hours.
        j["nextInspection"] = s.m_advancedSetup.m_nextInspection;
        j["lpgTime"] = s.m_devInfo.m_statistic.lpg;
        return print(cliJsonText(j) + "\n") ? kExitOk : kExitFailed;
    }
    const std::string label =
        controlText<CDevInfoTexts>(DevInfoId::kRemainingLabel, "Czas jazdy pozostały do przeglądu");
    return print(label + ": " + (left ? std::to_string(*left) + " h" : tr(msg::kInspectionOff)) + "\n")
               ? kExitOk
               : kExitFailed;
}

// ---- install-data ----------------------------------------------------------------------

int mountShow(CDeviceDoor& door, const SCliOptions& o, const TCliPrint& print) {
    const CAdvancedSetup& a = door.record().m_advancedSetup;
    // The display form is only needed for the text output; the JSON is built by mountDataJson
    // straight from the stored setup and the firmware version.
    const SMountDisplay d = mountDisplay(a);
    if (o.json) {
        return print(cliJsonText(mountDataJson(a, door.record().m_devInfo.m_version)) + "\n") ? kExitOk : kExitFailed;
    }
    // When no data are present, the text depends on the firmware version, so an absent record and
    // a firmware without that data can be told apart.
    if (!d.present)
        return print(mountAbsentText(door.record().m_devInfo.m_version) + "\n") ? kExitOk : kExitFailed;
    std::string out;
    // The date and name are stored as 8-bit text and are converted before printing. The injector
    // size and capacity are already text in SMountDisplay.
    out += controlText<CMountDataDlgTexts>(MountDataDlgId::kMountDate, "Data montażu") + ": " + textFrom8bit(d.date) + "\n";
    out += controlText<CMountDataDlgTexts>(MountDataDlgId::kServiceName, "Nazwa zakładu montującego") + ": " +
           textFrom8bit(d.name) + "\n";
    out += controlText<CMountDataDlgTexts>(MountDataDlgId::kInjectorSize, "Rozmiar wtryskiwaczy LPG [mm]") +
           ": " + d.injectorSize + "\n";
    out += controlText<CMountDataDlgTexts>(MountDataDlgId::kEngineCapacity, "Pojemność silnika [cm3]") + ": " +
           d.engineCapacity + "\n";
    return print(out) ? kExitOk : kExitFailed;
}

// Returns 0 for success and a nonzero status otherwise, so callers can write "if (int s = ...)
// return s;" and carry on only after Done.
int deviceWriteResult(EDeviceWrite r, EDevInfoChange what, const CDeviceDoor& door, CCliUiHost& host) {
    if (r == EDeviceWrite::Done)
        return kExitOk;
    host.messageBox(deviceWriteMessage(r, what, door.record()), EMsgIcon::Error);
    return kExitFailed;
}

// ---- cylinders -------------------------------------------------------------------------

int cylinders(CDeviceDoor& door, const SCliOptions& o, CCliUiHost& host, const TCliPrint& print) {
    // Any other action is treated as show; the CLI11 check allows only the four listed actions.
    const ECylinderOp op = o.action == "petrol" ? ECylinderOp::Petrol
                         : o.action == "gas"    ? ECylinderOp::Gas
                         : o.action == "all-gas" ? ECylinderOp::AllGas
                                                 : ECylinderOp::Show;
    SCylinderState st;
    // o.numbers is empty for show and all-gas, and holds the checked list for petrol and gas.
    switch (door.runCylinders(op, o.numbers, st)) {
    case ECylinderResult::BadCylinder:
        // A cylinder number beyond the controller's count ends with a usage status. The message
        // names the valid range 1 to injCount.
        std::fprintf(stderr, "the controller has %d cylinders (1 to %d)\n",
                     door.record().m_devInfo.m_injCount, door.record().m_devInfo.m_injCount);
        return kExitUsage;
    case ECylinderResult::ReadFailed:
        host.messageBox(tr(msg::kSettingsReadFailed), EMsgIcon::Error);
        return kExitFailed;
    case ECylinderResult::NotOnGas:
        host.messageBox(tr(msg::kNotOnGasNoChange), EMsgIcon::Error);
        return kExitFailed;
    case ECylinderResult::SendFailed:
        host.messageBox(tr(msg::kDeviceSetupFailed), EMsgIcon::Error);
        return kExitFailed;
    case ECylinderResult::Done:
        break;
    }
    // Rows shown are the controller's cylinder count, capped at kServiceLampMax. A count of 0 or
    // less shows kServiceLampMax rows; for example, injCount 4 gives four rows.
    const int count = std::min(st.injCount > 0 ? st.injCount : kServiceLampMax, kServiceLampMax);
    if (o.json) {
        json j;
        j["injCount"] = st.injCount;
        // onGas is true only when the sample's fuel state is LPG, the state in which runCylinders
        // accepts changes.
        j["onGas"] = st.fuelState == CDiag::kFuelLpg;
        j["mask"] = st.mask;
        json list = json::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"number", i + 1}, {"gas", ((st.mask >> i) & 1) != 0}});
        j["cylinders"] = list;
        return print(cliJsonText(j) + "\n") ? kExitOk : kExitFailed;
    }
    std::string out;
    for (int i = 0; i < count; ++i)
        out += tr(msg::kCylinder) + " " + std::to_string(i + 1) + ": " +
               tr((st.mask >> i) & 1 ? msg::kLpg : msg::kPetrolCaps) + "\n";
    return print(out) ? kExitOk : kExitFailed;
}

// ---- password ----------------------------------------------------------------------------

int passwordSet(const SCliOptions& o, CCliUiHost& host) {
    // The password store is opened afresh for each run, with no controller involved.
    CInstallerPassword password;
    // Only who knows the password changes it; a configuration that cannot be
    // read is left alone, and says why, before anything is asked.
    if (std::string why = password.unavailableReason(); !why.empty()) {
        host.messageBox(why, EMsgIcon::Error);
        return kExitFileError;
    }
    // The current password is always asked first, even with --password-stdin, where it is the
    // first of two lines.
    const SSecret current = readSecret(tr(msg::kCurrentPasswordPrompt));
    // A too-long entry is refused before any check, so it does not reach verify.
    if (current.state == SSecret::EState::TooLong) {
        host.messageBox(tr(msg::kPasswordEntryTooLong), EMsgIcon::Error);
        return kExitFailed;
    }
    std::string why;
    // The delay notice is given only when there is an entry to check.
    if (current)
        sayPasswordDelay(password, host);
    const CInstallerPassword::ECheck check =
        current ? password.verify(*current, &why) : CInstallerPassword::ECheck::Wrong;
    // Unavailable means the store could not be used during the check. It ends with the file-error
    // status and the reason that verify wrote into why.
    if (check == CInstallerPassword::ECheck::Unavailable) {
        host.messageBox(why, EMsgIcon::Error);
        return kExitFileError;
    }
    if (check != CInstallerPassword::ECheck::Correct) {
        host.messageBox(tr(msg::kWrongPassword), EMsgIcon::Error);
        return kExitFailed;
    }
    // !first covers both a missing and a too-long new password, and both get the rules message.
    const SSecret first = readSecret(tr(msg::kNewPasswordPrompt));
    if (!first) {
        host.messageBox(tr(msg::kPasswordRules), EMsgIcon::Error);
        return kExitFailed;
    }
    // With --password-stdin only one line is read for the new password, so there is no
    // confirmation.
    if (!o.passwordStdin) {
        const SSecret second = readSecret(tr(msg::kRepeatPasswordPrompt));
        if (second.state == SSecret::EState::TooLong) {
            host.messageBox(tr(msg::kPasswordRules), EMsgIcon::Error);
            return kExitFailed;
        }
        // A missing second entry counts as a mismatch.
        if (!second || *second != *first) {
            host.messageBox(tr(msg::kPasswordsDiffer), EMsgIcon::Error);
            return kExitFailed;
        }
    }
    // The rules are checked only after the two entries agree, so a typing mismatch is reported
    // before any rule.
    if (!CInstallerPassword::acceptable(*first)) {
        host.messageBox(tr(msg::kPasswordRules), EMsgIcon::Error);
        return kExitFailed;
    }
    // When saving fails, the store's current reason is shown if it has one, and the generic save
    // failure otherwise. Both end with the file-error status.
    if (!password.set(*first)) {
        why = password.unavailableReason();
        host.messageBox(why.empty() ? tr(msg::kPasswordSaveFailed) : why, EMsgIcon::Error);
        return kExitFileError;
    }
    host.messageBox(tr(msg::kPasswordChanged), EMsgIcon::Information);
    return kExitOk;
}

}  // namespace

// Runs after CLI11 parsing and before any port is opened. It may fill o.numbers and o.distance for
// runWorkshopCommand. Commands it does not test, such as password, pass with true.
bool checkWorkshopOptions(SCliOptions& o, std::ostream& err) {
    const std::string& c = o.command;
    if (c == "level-sensor") {
        // show refuses every argument that belongs to set, so a show typed by mistake cannot look
        // like a write.
        if (o.action == "show") {
            if (!o.value.empty() || !o.thresholds.empty() || !o.kind.empty()) {
                err << "level-sensor show takes no type, --thresholds or --kind\n";
                return false;
            }
            return true;
        }
        if (!o.value.empty() && !sensorTypeByCode(o.value)) {
            err << "unknown sensor type '" << o.value << "' (see q385ctl level-sensor --help)\n";
            return false;
        }
        // A named type brings its own kind, so an explicit kind would contradict it.
        if (!o.value.empty() && !o.kind.empty()) {
            err << "--kind goes with --thresholds, not with a sensor type\n";
            return false;
        }
        // --kind alone is refused: set needs a type, thresholds, or both.
        if (o.value.empty() && o.thresholds.empty()) {
            err << "level-sensor set needs a sensor TYPE or --thresholds Q,H,T,F\n";
            return false;
        }
        if (!o.thresholds.empty()) {
            std::optional<std::vector<int>> t = numberList(o.thresholds);
            // Exactly four values are needed, each at most 255; numberList already excludes
            // negatives. value_or gives an empty list when parsing failed, so the loop never
            // dereferences an empty optional. For example, "20,40,60,80" passes, while "1,2,3" and
            // "1,2,3,256" are refused.
            bool ok = t && t->size() == 4;
            for (int v : t.value_or(std::vector<int>{}))
                ok = ok && v <= 255;
            if (!ok) {
                err << "--thresholds needs four whole numbers 0 to 255: Q,H,T,F\n";
                return false;
            }
            o.numbers = *t;
        }
        return true;
    }
    if (c == "inspection") {
        // show and off take no distance.
        if (o.action != "set") {
            if (!o.value.empty()) {
                err << "inspection " << o.action << " takes no distance\n";
                return false;
            }
            return true;
        }
        std::optional<std::vector<int>> km = numberList(o.value);
        const auto& list = inspectionDistances();
        // Only a single value is accepted, and it must appear in inspectionDistances(). A 0 is
        // refused even if the list held it.
        if (!km || km->size() != 1 || (*km)[0] == 0 ||
            std::find(list.begin(), list.end(), (*km)[0]) == list.end()) {
            err << "inspection set needs KM: 500, or 1000 to 50000 in steps of 1000\n";
            return false;
        }
        // Kept for runWorkshopCommand, which passes it to setInspection; off sends 0 instead.
        o.distance = (*km)[0];
        return true;
    }
    if (c == "install-data") {
        if (o.action == "set") {
            if (!mountNameValid(o.mountName)) {
                err << "install-data set needs --name of 1 to 8 plain characters (letters, digits, signs)\n";
                return false;
            }
            if (!injectorSizeEntry(o.injectorSize)) {
                err << "--injector-size must be 1.0 to 4.0 in steps of 0.1\n";
                return false;
            }
            if (!engineCapacityEntry(o.engineCapacity)) {
                err << "--capacity must be 500 to 8000 in steps of 100\n";
                return false;
            }
        } else if (!o.mountName.empty() || o.injectorSize != 0 || o.engineCapacity != 0) {
            err << "--name, --injector-size and --capacity go with install-data set\n";
            return false;
        }
        return true;
    }
    if (c == "cylinders") {
        // The numbers are only parsed here, not checked against the cylinder count. Numbers above
        // that count are reported at run time as BadCylinder.
        if (o.action == "petrol" || o.action == "gas") {
            std::optional<std::vector<int>> n = numberList(o.value);
            if (!n) {
                err << "cylinders " << o.action << " needs cylinder numbers: N[,N...]\n";
                return false;
            }
            o.numbers = *n;
        } else if (!o.value.empty()) {
            err << "cylinders " << o.action << " takes no cylinder numbers\n";
            return false;
        }
        return true;
    }
    return true;
}

// done is set when the command finished without needing a controller. A return of kExitOk with
// done false tells the caller to connect and go on.
int workshopBeforeConnect(CDeviceDoor& door, const SCliOptions& o, CCliUiHost& host, bool& done) {
    done = false;
    // password is always finished here, whatever its outcome.
    if (o.command == "password") {
        done = true;
        return passwordSet(o, host);
    }
    // The password is asked only once per door: when the door has already accepted it, clear goes
    // straight on to connect.
    if (o.command == "install-data" && o.action == "clear" && !door.installerPasswordAccepted()) {
        CInstallerPassword password;
        // The store must be usable before the prompt, so no password is asked that could not be
        // checked.
        if (std::string why = password.unavailableReason(); !why.empty()) {
            done = true;
            host.messageBox(why, EMsgIcon::Error);
            return kExitFileError;
        }
        const SSecret entry = readSecret(controlText<CPasswdDlgTexts>(PasswdDlgId::kPrompt, "Podaj hasło:"));
        if (entry.state == SSecret::EState::TooLong) {
            done = true;
            host.messageBox(tr(msg::kPasswordEntryTooLong), EMsgIcon::Error);
            return kExitFailed;
        }
        std::string why;
        if (entry)
            sayPasswordDelay(password, host);
        // A missing entry and a refused password both end here. why is filled only when the check
        // itself failed.
        if (!entry || !door.acceptInstallerPassword(*entry, password, &why)) {
            done = true;
            host.messageBox(why.empty() ? tr(msg::kWrongPassword) : why, EMsgIcon::Error);
            // A non-empty why means the store failed, which gives the file-error status; an empty
            // one means a wrong password, which gives status 1.
            return why.empty() ? kExitFailed : kExitFileError;
        }
    }
    return kExitOk;
}

int runWorkshopCommand(CDeviceDoor& door, const SCliOptions& o, CCliUiHost& host, const TCliPrint& print) {
    const std::string& c = o.command;
    // What a command shows (and what a change keeps) must be the controller's,
    // not the program's defaults.
    using G = EBlock;
    // Every show first requires the blocks it prints, so the output reflects the controller.
    // cylinders reads its own state in runCylinders and needs none here.
    if (o.action == "show") {
        const bool read = c == "level-sensor" ? door.requireGroups({G::Sensors})
                        : c == "inspection" || c == "install-data" ? door.requireGroups({G::Version, G::Extended})
                                                                   : true;
        if (!read)
            return kExitFailed;
    }
    if (c == "level-sensor")
        return o.action == "set" ? levelSensorSet(door, o, host, print) : levelSensorShow(door, o, print);
    if (c == "inspection") {
        // The statistic is read for every inspection action, because the remaining hours that are
        // printed afterwards are computed from it.
        if (!door.readStatistic()) {
            host.messageBox(tr(msg::kSettingsReadFailed), EMsgIcon::Error);
            return kExitFailed;
        }
        // off sends a distance of 0, and set sends the distance checked earlier.
        if (o.action != "show")
            if (int s = deviceWriteResult(door.setInspection(o.action == "off" ? 0 : o.distance),
                                          EDevInfoChange::Inspection, door, host))
                return s;
        return inspectionShow(door, o, print);
    }
    if (c == "install-data") {
        if (o.action == "set") {
            // Starts from mountDataForDialog's view of the stored setup, given today's date, then
            // overwrites the three fields that set requires.
            SMountData d = mountDataForDialog(door.record().m_advancedSetup, todayMountDate(), {});
            d.name = o.mountName;
            d.injectorSize = o.injectorSize;
            d.engineCapacity = o.engineCapacity;
            if (int s = deviceWriteResult(door.changeMountData(d), EDevInfoChange::MountData, door, host))
                return s;
            // The service name is remembered only after the controller accepted the write.
            setMountServiceName(d.name);
        } else if (o.action == "clear") {
            // clear proceeds only when workshopBeforeConnect had the door accept the installer
            // password.
            if (!door.installerPasswordAccepted())
                return kExitFailed;
            if (int s = deviceWriteResult(door.clearMountData(), EDevInfoChange::MountData, door, host))
                return s;
        }
        return mountShow(door, o, print);
    }
    if (c == "cylinders")
        return cylinders(door, o, host, print);
    // A command name this module does not handle is a usage error.
    return kExitUsage;
}

namespace {

// The empty validator descriptions keep CLI11 from adding the member list to the help text;
// type_name already shows the choices.
void addServiceCommands(CLI::App& app, SCliOptions& o, SCliParseTexts&) {
    CLI::App* level = app.add_subcommand(
        "level-sensor", "Show or set the fuel-level sensor (type and the four thresholds)");
    level->add_option("action", o.action, "show or set")
        ->type_name("show|set")
        ->required()
        ->check(CLI::Validator(CLI::IsMember({"show", "set"})).description(""));
    // The type is an optional positional argument; checkWorkshopOptions decides whether it is
    // needed.
    level->add_option("type", o.value, "Sensor type for set (see below)")->type_name("TYPE");
    level->add_option("--thresholds", o.thresholds,
                      "The 1/4, 1/2, 3/4 and full thresholds (0-255), strictly rising or falling")
        ->type_name("Q,H,T,F");
    level->add_option("--kind", o.kind, "Sensor kind with --thresholds (default: the stored one)")
        ->type_name("low|high|voltage")
        ->check(CLI::Validator(CLI::IsMember({"low", "high", "voltage"})).description(""));
    level->footer(
        "\nTypes and the thresholds they set (1/4, 1/2, 3/4, full):\n"
        "  orbina 230,180,140,45   90ohm 114,117,126,130   ms-gauge 135,130,126,117\n"
        "  reserve 45,140,180,215  cng-tqd05 225,200,145,35  lpg-da5k 10,57,87,116\n"
        "  voltage-cng 70,120,170,220 (voltage kind)\n"
        "  other-high, other-low: keep the thresholds (or give --thresholds), set the kind\n"
        "show prints the type the stored values describe, the thresholds and the current\n"
        "reading; with --json one object with the keys type, typeText, kind, falling,\n"
        "thresholds {quarter, half, threeQuarter, full} and reading (null when no sample).\n"
        "set writes at once and then prints as show does.");

    CLI::App* insp = app.add_subcommand(
        "inspection", "Show or set the inspection reminder (driving hours on gas left)");
    insp->add_option("action", o.action, "show, set KM or off")
        ->type_name("show|set|off")
        ->required()
        ->check(CLI::Validator(CLI::IsMember({"show", "set", "off"})).description(""));
    insp->add_option("km", o.value, "Distance to the next inspection: 500 or 1000, 2000 .. 50000")
        ->type_name("KM");
    insp->footer(
        "\nThe due time assumes an average speed of 50 km/h on gas. show prints the hours\n"
        "left (never below 0); with --json one object with the keys enabled,\n"
        "remainingHours (null when off), nextInspection and lpgTime (units of 0.5 s).");

    CLI::App* mount = app.add_subcommand(
        "install-data", "Show, set or clear the installation data kept in the controller");
    mount->add_option("action", o.action, "show, set or clear")
        ->type_name("show|set|clear")
        ->required()
        ->check(CLI::Validator(CLI::IsMember({"show", "set", "clear"})).description(""));
    mount->add_option("--name", o.mountName, "Installer (workshop) name, 1 to 8 plain characters")
        ->type_name("NAME");
    // The numbers pass through typedNumberInput before CLI11 converts them into the option fields.
    mount->add_option("--injector-size", o.injectorSize, "Gas injector size in mm: 1.0 to 4.0, step 0.1")
        ->type_name("MM")
        ->transform(typedNumberInput());
    mount->add_option("--capacity", o.engineCapacity, "Engine capacity in cm3: 500 to 8000, step 100")
        ->type_name("CM3")
        ->transform(typedNumberInput());
    // Both install-data and password bind this flag to o.passwordStdin; in passwordSet it skips
    // the confirmation.
    mount->add_flag("--password-stdin", o.passwordStdin,
                    "clear: read the installer password as one line from standard input");
    mount->footer(
        "\nset needs --name, --injector-size and --capacity; the installation date is the\n"
        "stored one, else today. While a workshop's name is stored, set with another\n"
        "name is refused (status 1) until the data are cleared. clear asks for the\n"
        "installer password first (without\n"
        "echo on a terminal). show with --json: one object with the keys present,\n"
        "firmwareKeepsThem (false: firmware older than 2.0, which has no installation\n"
        "data), name, date, injectorSize and engineCapacity.");

    CLI::App* cyl = app.add_subcommand(
        "cylinders", "Show which cylinders run on gas, or switch single ones to petrol");
    cyl->add_option("action", o.action, "show, petrol N[,N...], gas N[,N...] or all-gas")
        ->type_name("show|petrol|gas|all-gas")
        ->required()
        ->check(CLI::Validator(CLI::IsMember({"show", "petrol", "gas", "all-gas"})).description(""));
    cyl->add_option("cylinders", o.value, "Cylinder numbers, from 1, separated by commas")
        ->type_name("N[,N...]");
    cyl->footer(
        "\nThe workshop test for a faulty cylinder: petrol switches the cylinders given\n"
        "back to petrol, gas returns them to gas, all-gas returns all. Changes are\n"
        "refused (status 1) unless the engine runs on gas. With --json one object with\n"
        "the keys injCount, onGas, mask and cylinders [{number, gas}].");

    CLI::App* pw = app.add_subcommand(
        "password", "Change the installer password that guards clearing the installation data");
    pw->add_option("action", o.action, "set")
        ->type_name("set")
        ->required()
        ->check(CLI::Validator(CLI::IsMember({"set"})).description(""));
    pw->add_flag("--password-stdin", o.passwordStdin,
                 "Read the current password, then the new one, as two lines from standard input");
    pw->footer(
        "\nThe current password is asked first (the maker's until a workshop has set its\n"
        "own); a wrong one is refused with status 1 and nothing changes. Without\n"
        "--password-stdin the new password is then read twice (without echo on a\n"
        "terminal). 4 to 64 characters. Only a salted hash of it is kept, in the\n"
        "program's configuration for this user; a configuration file that cannot be\n"
        "read is never replaced (status 4). No controller is needed. A line is read\n"
        "only up to 65 characters; a longer entry is refused unchecked (status 1).\n"
        "After five wrong installer passwords in a row (here, in install-data clear or\n"
        "in the window) each further check waits first, 1 s, then twice as long each\n"
        "time up to 30 s; the right password clears the count.");

    // Settings backups and comparison.
}

// The pre-connect step runs first, so password never opens a port and install-data clear asks for
// its password before the connection.
int runServiceCommand(CCliSession& s) {
    bool done = false;
    int status = workshopBeforeConnect(s.door(), s.options(), s.host(), done);
    if (done || status != kExitOk)
        return status;
    // A non-zero status from connect ends the run before any device command.
    if ((status = s.connect(false)))
        return status;
    // The print callback forwards to the session's print and returns its result, which each helper
    // turns into its exit status.
    return runWorkshopCommand(s.door(), s.options(), s.host(), [&s](const std::string& t) { return s.print(t); });
}

}  // namespace

// The names must match the subcommands that addServiceCommands registers, for the session to route
// them here.
SCliCommand serviceCommands() {
    SCliCommand c;
    c.names = {"level-sensor", "inspection", "install-data", "cylinders", "password"};
    c.add = addServiceCommands;
    c.check = checkWorkshopOptions;
    // Changing the password needs no controller.
    c.needsNoPort = [](const SCliOptions& o) { return o.command == "password"; };
    c.run = runServiceCommand;
    return c;
}
