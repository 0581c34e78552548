/*
 * Turns the controller's identity, working times and mount data into text, works out the
 * inspection reminder from the time run on LPG, and checks and writes inspection and mount
 * (installation) data. Working times are counted in half seconds, so whole hours come from
 * dividing by 7200. The three writers (setInspection, changeMountData, clearMountData) follow one
 * order: check the input, the link and that the extended block exists, change the record in place,
 * write the advanced setup through writeAdvanced, then record a visit event with the outcome.
 */
#include "screens/devinfo.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "data/blocktable.h"
#include "data/protocol.h"
#include "errors/ierror.h"
#include "lang/messages.h"
#include "lang/texttables.h"
#include "lang/translate.h"
#include "lang/utf.h"
#include "link/lpgdevice.h"
#include "screens/extendedblock.h"

namespace {

// Inspection distances become hours on gas at this speed: 1000 km is 20 h.
constexpr int kAssumedSpeedKmh = 50;
// 3600 seconds, each counted as two half seconds.
constexpr uint32_t kHalfSecondsPerHour = 7200;

std::string format(const char* fmt, double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

std::vector<double> steps(int first, int last, int step, double scale) {
    std::vector<double> out;
    for (int v = first; v <= last; v += step)
        out.push_back(v / scale);
    return out;
}

std::optional<double> entryOf(const std::vector<double>& list, double v, double tolerance) {
    for (double e : list)
        if (std::fabs(e - v) < tolerance)
            return e;
    return std::nullopt;
}

// After a failed write the record shows what the controller holds.
EDeviceWrite writeAdvanced(CLPGDevice& device) {
    if (device.writeAdvancedSetup())
        return EDeviceWrite::Done;
    // With no link there is nothing to read back; the record then keeps the edited values and the
    // result is still Failed.
    if (device.isConnected())
        device.readAdvancedSetup();
    return EDeviceWrite::Failed;
}

}  // namespace

// NotKept names the group (inspection or mount data) and the firmware version. NameLocked shows
// the workshop already stored and asks to clear it first. Any other result maps to a failure text:
// device setup for inspection, settings write for mount data.
std::string deviceWriteMessage(EDeviceWrite r, EDevInfoChange what, const CLPGSettings& s) {
    const bool inspection = what == EDevInfoChange::Inspection;
    switch (r) {
    case EDeviceWrite::NotKept:
        return extendedSettingRefusal(
            inspection ? controlText<CDevInfoTexts>(DevInfoId::kInspectionGroup, "Przegląd")
                       : controlText<CMountDataDlgTexts>(MountDataDlgId::kCaption, "Dane montażu"),
            s.m_devInfo.m_version);
    case EDeviceWrite::NameLocked:
        return translateMessage(msg::kMountDataLocked) + s.m_advancedSetup.m_mountService + "\n" +
               translateMessage(msg::kMountDataClearFirst) + "\n" + translateMessage(msg::kWriteStateNothing);
    default:
        return translateMessage(inspection ? msg::kDeviceSetupFailed : msg::kSettingsWriteFailed);
    }
}

// High byte is the major part and low byte the minor: 0x010C gives "1.12".
std::string firmwareVersionText(int32_t version) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d.%01d", (version >> 8) & 0xFF, version & 0xFF);
    return buf;
}

// Leftover seconds are dropped: 7322 half seconds is 3661 s, giving "1 h : 01 min".
std::string workingTimeText(uint32_t halfSeconds) {
    const uint64_t seconds = halfSeconds / 2;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%llu %s : %02llu %s", static_cast<unsigned long long>(seconds / 3600),
                  "h", static_cast<unsigned long long>((seconds / 60) % 60), "min");
    return buf;
}

std::string deviceInfoText(const CLPGSettings& s) {
    const CDevInfo& d = s.m_devInfo;
    // Lines end in CRLF; a rule of 91 dashes separates the identity from the working times.
    const std::string rule = std::string(91, '-') + "\r\n";
    std::string t;
    t += translateMessage(msg::kFirmwareVersion) + "\t" + firmwareVersionText(d.m_version) + "\r\n\r\n";
    t += translateMessage(msg::kInjectorCount) + "\t" + std::to_string(d.m_injCount) + "\r\n\r\n";
    // The serial number as q385ctl info gives it: the fitter reads it off the screen for the records.
    t += translateMessage(msg::kCliSerialNumber) + "\t" + textFrom8bit(d.m_serial) + "\r\n\r\n";
    t += translateMessage(msg::kProductionDate) + "\t" + d.m_prodDate + "\r\n";
    t += rule;
    t += translateMessage(msg::kPetrolWorkTime) + "\t" + workingTimeText(d.m_statistic.gas) + "\r\n\r\n";
    t += translateMessage(msg::kLpgWorkTime) + "\t" + workingTimeText(d.m_statistic.lpg) + "\r\n";
    t += rule;
    return t;
}

// Whole hours, rounded down.
uint32_t lpgHours(uint32_t halfSeconds) { return halfSeconds / kHalfSecondsPerHour; }

// Nullopt while the reminder flag is clear. Otherwise gives the hours left, or 0 once due or
// overdue: LPG 72000 (10 h) and next 216000 (30 h) give 20.
std::optional<uint32_t> remainingInspectionHours(const CLPGSettings& s) {
    const CAdvancedSetup& a = s.m_advancedSetup;
    if (!(a.m_advancedFlags & proto::kAdvancedFlagInspection))
        return std::nullopt;
    const uint32_t now = lpgHours(s.m_devInfo.m_statistic.lpg);
    const uint32_t due = lpgHours(a.m_nextInspection);
    return due > now ? due - now : 0;
}

// Zero (reminder off), 500, then 1000 to 50000 in steps of 1000: 52 entries, built on first use.
const std::vector<int>& inspectionDistances() {
    static const std::vector<int> list = [] {
        std::vector<int> v{0, 500};
        for (int km = 1000; km <= 50000; km += 1000)
            v.push_back(km);
        return v;
    }();
    return list;
}

// Both parts round down to whole hours before scaling back to half seconds: 1000 km with LPG 36000
// (5 h) gives (20 + 5) × 7200 = 180000.
uint32_t nextInspectionFor(int km, uint32_t lpg) {
    return static_cast<uint32_t>((static_cast<uint64_t>(km / kAssumedSpeedKmh) + lpgHours(lpg)) *
                                 kHalfSecondsPerHour);
}

void applyInspection(CAdvancedSetup& a, int km, uint32_t lpg) {
    // Zero switches the reminder off, yet the next inspection is still set, to the current hour on
    // gas.
    if (km != 0)
        a.m_advancedFlags |= proto::kAdvancedFlagInspection;
    else
        a.m_advancedFlags &= static_cast<uint8_t>(~proto::kAdvancedFlagInspection);
    a.m_nextInspection = nextInspectionFor(km, lpg);
}

// Only distances from the list pass. The record is changed before the write, and the event is
// recorded whether the write succeeded or failed.
EDeviceWrite setInspection(CLPGDevice& device, int km) {
    const auto& list = inspectionDistances();
    if (std::find(list.begin(), list.end(), km) == list.end())
        return EDeviceWrite::Invalid;
    if (!device.isConnected())
        return EDeviceWrite::NotConnected;
    if (!blockExists(EBlock::Extended, device.settings()))
        return EDeviceWrite::NotKept;
    CLPGSettings& s = device.settings();
    applyInspection(s.m_advancedSetup, km, s.m_devInfo.m_statistic.lpg);
    const EDeviceWrite r = writeAdvanced(device);
    device.recordEvent("inspection", r == EDeviceWrite::Done,
                       km == 0 ? std::string("reminder off")
                               : "every " + std::to_string(km) + " km, next at " +
                                     std::to_string(s.m_advancedSetup.m_nextInspection) + " h on gas");
    return r;
}

// One to kMountNameMax characters, each printable ASCII (0x20 to 0x7E).
bool mountNameValid(std::string_view name) {
    if (name.empty() || name.size() > kMountNameMax)
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

// 1.0 to 4.0 mm in steps of 0.1.
const std::vector<double>& injectorSizeValues() {
    static const std::vector<double> list = steps(10, 40, 1, 10.0);
    return list;
}

// 500 to 8000 cm3 in steps of 100: 76 values.
const std::vector<double>& engineCapacityValues() {
    static const std::vector<double> list = steps(500, 8000, 100, 1.0);
    return list;
}

std::optional<double> injectorSizeEntry(double mm) { return entryOf(injectorSizeValues(), mm, 0.01); }
std::optional<double> engineCapacityEntry(double cm3) { return entryOf(engineCapacityValues(), cm3, 0.5); }

// When no workshop name is stored, the remembered one is offered and marked new. The date falls
// back to today when absent or empty; the sizes are always taken as stored.
SMountData mountDataForDialog(const CAdvancedSetup& a, const std::string& today,
                              const std::string& rememberedName) {
    SMountData d;
    // Without the present flag the stored fields are left-overs, not data.
    const bool present = a.m_mountFlags & proto::kMountFlagPresent;
    d.date = !present || a.m_mountDate.empty() ? today : a.m_mountDate;
    d.name = present ? a.m_mountService : std::string();
    if (d.name.empty()) {
        d.name = rememberedName;
        d.nameIsNew = true;
    }
    d.injectorSize = a.m_injectorSize;
    d.engineCapacity = a.m_engineCapacity;
    return d;
}

// Local date as dd/mm/yyyy; localtime_r is the POSIX reentrant form.
std::string todayMountDate() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%d/%m/%Y", &tm);
    return buf;
}

// The name must be printable and both sizes must match list entries within their tolerances.
bool mountDataAcceptable(const SMountData& d) {
    return mountNameValid(d.name) && injectorSizeEntry(d.injectorSize) &&
           engineCapacityEntry(d.engineCapacity);
}

EDeviceWrite changeMountData(CLPGDevice& device, const SMountData& d) {
    if (!mountDataAcceptable(d))
        return EDeviceWrite::Invalid;
    if (!device.isConnected())
        return EDeviceWrite::NotConnected;
    if (!blockExists(EBlock::Extended, device.settings()))
        return EDeviceWrite::NotKept;
    CAdvancedSetup& a = device.settings().m_advancedSetup;
    // A stored workshop name can be rewritten only by the same name; an empty stored name, or data
    // marked absent, lets any name through.
    if ((a.m_mountFlags & proto::kMountFlagPresent) && !a.m_mountService.empty() && a.m_mountService != d.name)
        return EDeviceWrite::NameLocked;
    a.m_mountFlags |= proto::kMountFlagPresent;
    a.m_mountDate = d.date;
    a.m_mountService = d.name;
    // The dereferences hold because mountDataAcceptable has already matched both sizes; the list
    // values, not the typed ones, are stored.
    a.m_injectorSize = *injectorSizeEntry(d.injectorSize);
    a.m_engineCapacity = *engineCapacityEntry(d.engineCapacity);
    const EDeviceWrite r = writeAdvanced(device);
    char sizes[64];
    std::snprintf(sizes, sizeof sizes, "injectors %.2f mm, engine %.0f cm3", a.m_injectorSize, a.m_engineCapacity);
    device.recordEvent("installation", r == EDeviceWrite::Done, "workshop " + d.name + ", date " + d.date + ", " + sizes);
    return r;
}

// No input to check; the sizes reset to 1.0 mm and 500 cm3, the first entries of their lists, so a
// later dialog still finds them on the lists.
EDeviceWrite clearMountData(CLPGDevice& device) {
    if (!device.isConnected())
        return EDeviceWrite::NotConnected;
    if (!blockExists(EBlock::Extended, device.settings()))
        return EDeviceWrite::NotKept;
    CAdvancedSetup& a = device.settings().m_advancedSetup;
    a.m_mountFlags &= static_cast<uint8_t>(~proto::kMountFlagPresent);
    a.m_mountService.clear();
    a.m_mountDate.clear();
    a.m_injectorSize = 1.0;
    a.m_engineCapacity = 500;
    const EDeviceWrite r = writeAdvanced(device);
    device.recordEvent("installation", r == EDeviceWrite::Done, "cleared");
    return r;
}

std::string mountAbsentText(int32_t version) {
    // Firmware without the extended block gets a message naming its version; otherwise the data is
    // simply absent.
    if (withoutExtendedBlock(version))
        return filledText(translateMessage(msg::kFirmwareHasNoMountData), {firmwareVersionText(version)});
    return translateMessage(msg::kNoMountData);
}

// When the present flag is clear, only present is set and the texts stay empty.
SMountDisplay mountDisplay(const CAdvancedSetup& a) {
    SMountDisplay d;
    d.present = a.m_mountFlags & proto::kMountFlagPresent;
    if (d.present) {
        // The controller's 8-bit texts, decoded by the one rule for them.
        d.name = textFrom8bit(a.m_mountService);
        d.date = textFrom8bit(a.m_mountDate);
        d.injectorSize = format("%.1f", a.m_injectorSize);
        d.engineCapacity = format("%.0f", a.m_engineCapacity);
    }
    return d;
}
