#pragma once
// The device-information screen's logic: the information text, the inspection
// reminder (the remaining hours, the distances offered and the due time they
// give) and the installation data (the dialog's value lists and checks, the
// change and the clearing). The window's screen and q385ctl inspection and
// install-data both use it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/lpgsettings.h"

class CLPGDevice;

// "%d.%01d" of the high and low byte of the low 16 bits: 0x0203 -> "2.3",
// 0x020A -> "2.10".
std::string firmwareVersionText(int32_t version);
// A working time in units of 0.5 s: "%d h : %02d min".
std::string workingTimeText(uint32_t halfSeconds);
// The screen's text: version, injectors, serial number, production date, the two working
// times, with "\t" between label and value and "\r\n" line ends.
std::string deviceInfoText(const CLPGSettings& s);

// Whole hours of a gas working time (0.5 s units).
uint32_t lpgHours(uint32_t halfSeconds);
// Hours left until the inspection, never below 0; nothing while the reminder
// is off (bit 0 of m_advancedFlags).
std::optional<uint32_t> remainingInspectionHours(const CLPGSettings& s);

// The distances the inspection dialog offers: 0 (off), 500, 1000 .. 50000 km.
const std::vector<int>& inspectionDistances();
// The due gas time for a distance at the assumed 50 km/h from now (lpg: the
// gas working time now, 0.5 s units).
uint32_t nextInspectionFor(int km, uint32_t lpg);
// Stores the reminder (off for 0 km) into the record.
void applyInspection(CAdvancedSetup& a, int km, uint32_t lpg);

// NotKept: the controller has no extended block (firmware before 2.0), so
// nothing was sent. NameLocked: installation data of another workshop are
// stored; nothing was sent (the name changes only after a clearing).
enum class EDeviceWrite { Done, NotConnected, Invalid, Failed, NotKept, NameLocked };
// What a change of the device-information screen concerns, for its messages.
enum class EDevInfoChange { Inspection, MountData };
// The message of a change that did not end Done: the setting and the firmware
// version for NotKept, the stored workshop for NameLocked, otherwise the
// failure text of the change ("Nie powiodło się ustawienie urządzenia!" for the
// inspection, "Nie powiodło się wpisanie ustawień do urządzenia!" for the
// installation data). Translated.
std::string deviceWriteMessage(EDeviceWrite r, EDevInfoChange what, const CLPGSettings& s);

// applyInspection and writeAdvancedSetup; a distance not in the list is
// Invalid. After a failed write the group is read back while the link is up.
EDeviceWrite setInspection(CLPGDevice& device, int km);

// ---- installation data ----------------------------------------------------------------
struct SMountData {
    std::string date;       // "%d/%m/%Y"
    std::string name;       // the installer, 1 to 8 characters
    double injectorSize = 1.0;
    double engineCapacity = 500;
    bool nameIsNew = false; // the name was not stored in the controller: editable
};

inline constexpr size_t kMountNameMax = 8;
// A name the controller can keep: 1 to 8 printable ASCII characters.
bool mountNameValid(std::string_view name);
// The lists of the dialog: 1.0 .. 4.0 mm step 0.1, 500 .. 8000 cm3 step 100.
const std::vector<double>& injectorSizeValues();
const std::vector<double>& engineCapacityValues();
// The list entry equal to a value (within rounding), or nothing.
std::optional<double> injectorSizeEntry(double mm);
std::optional<double> engineCapacityEntry(double cm3);
// What the dialog opens with: the stored date, else today's; the stored name,
// else the remembered one (then editable). Without the present flag nothing
// stored counts.
SMountData mountDataForDialog(const CAdvancedSetup& a, const std::string& today,
                              const std::string& rememberedName);
// Today's date as the controller keeps it ("%d/%m/%Y", two-digit day and month).
std::string todayMountDate();
// The dialog's OK rule: a valid name and both values from the lists.
bool mountDataAcceptable(const SMountData& d);

// Stores the data (marking it present) and writes the group. Invalid when the
// dialog would not accept it; NameLocked when another workshop's name is
// stored (the dialog shows a stored name read-only: it is changed only by
// clearing the data with the installer password first). On success the name
// is remembered for next time by the caller.
EDeviceWrite changeMountData(CLPGDevice& device, const SMountData& d);
// Clears the data (name and date empty, 1.0 mm, 500 cm3) and writes the group.
EDeviceWrite clearMountData(CLPGDevice& device);
// The data as shown: empty texts when the controller holds none.
struct SMountDisplay {
    bool present = false;
    std::string name, date, injectorSize, engineCapacity;
};
SMountDisplay mountDisplay(const CAdvancedSetup& a);
// What is said in place of the data when there are none: the controller holds
// none, or (firmware older than 2.0, which has no extended block) its firmware,
// named with its version, has no installation data at all.
std::string mountAbsentText(int32_t version);
