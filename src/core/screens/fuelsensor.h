#pragma once
// The fuel-level sensor screen's logic: the sensor types with their
// thresholds, which type describes the stored values, the check and the write
// of "Wpisz", and the four-lamp column driven from the newest live sample. The
// window's screen and q385ctl level-sensor both use it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/lpgsettings.h"
#include "link/diagdata.h"

class CLPGDevice;

// Quarter, half, three-quarter and full thresholds, in that order.
using TFuelThresholds = std::array<uint8_t, 4>;

// The sensor types in list order.
enum class ESensorType : int {
    Orbina = 0,
    Ohm90,
    MsGauge,
    Reserve,
    CngTqd,
    LpgDa,
    OtherHigh,
    OtherLow,
    VoltageCng,
};
inline constexpr int kSensorTypeCount = 9;

// Sensor kinds as the controller stores them (m_fuelRes).
inline constexpr uint8_t kSensorLowResistance = 0;
inline constexpr uint8_t kSensorHighResistance = 1;
inline constexpr uint8_t kSensorVoltage = 2;

struct SSensorType {
    ESensorType type;
    std::string_view text;  // list text (Polish; a message key where it is translated)
    bool translated;       // the text goes through the translation
    bool hasThresholds;    // choosing it fills in the thresholds
    TFuelThresholds thresholds;
    uint8_t kind;          // the kind "Wpisz" stores
    const char* code;      // q385ctl's name of the type
};

const std::array<SSensorType, kSensorTypeCount>& sensorTypes();
const SSensorType& sensorType(ESensorType type);
// The list text in the current language.
std::string sensorTypeText(ESensorType type);
// By q385ctl's name; nothing for an unknown one.
std::optional<ESensorType> sensorTypeByCode(std::string_view code);

// The stored thresholds of the record.
TFuelThresholds storedThresholds(const CSensorsSetup& s);
// The list item that describes the stored values (kind, then a matching
// preset, then the voltage kind, each overriding the one before).
ESensorType storedSensorType(const CSensorsSetup& s);
// Strictly rising or strictly falling from quarter to full.
bool thresholdsMonotonic(const TFuelThresholds& t);

// Stores thresholds, direction and the kind of the chosen type into the
// record. False, with the record untouched, when the values are not monotonic.
bool applySensorSetup(CSensorsSetup& s, const TFuelThresholds& t, ESensorType chosen);

enum class ESensorWrite { Done, NotMonotonic, Failed };
// applySensorSetup, then writeSensorsSetup. After a failed write the group is
// read back while the link is up, so that the record shows what the
// controller holds.
ESensorWrite writeFuelSensor(CLPGDevice& device, const TFuelThresholds& t, ESensorType chosen);

// Lamp i on (0 at the top: full; 3 at the bottom: the lowest level).
using TFuelLamps = std::array<bool, 4>;

// The level ladder for a reading; reserveBlinkOn is the blinking lamp's phase.
TFuelLamps levelLamps(const TFuelThresholds& t, uint8_t reading, bool reserveBlinkOn);

// What the screen shows on a lamp refresh.
struct SFuelDisplay {
    uint8_t reading = 0;
    TFuelLamps lamps{};
};

// The lamp column's state that lives as long as the program: the countdown of
// refresh ticks, the blink toggles and the running light.
class CFuelLampDriver {
public:
    static constexpr int kTicksPerRefresh = 5;

    // One tick of the refresh timer while the screen is shown. Every fifth
    // tick, with the link up and a sample at hand, the display to show.
    std::optional<SFuelDisplay> onTick(bool linkUp, const std::optional<CDiag>& newest,
                                       const TFuelThresholds& t);
    // The lamps for one sample (the work of a refresh).
    TFuelLamps lampsFor(const CDiag& sample, const TFuelThresholds& t);

private:
    int m_countdown = kTicksPerRefresh;
    bool m_blink = false;
    bool m_reserveBlink = false;
    int m_runPos = 0;
    int m_runDir = 1;
};
