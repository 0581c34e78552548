/*
 * Holds the table of fuel-level sensor types and connects it with the stored sensor record and the
 * lamp column. storedSensorType maps a record to a list item; applySensorSetup and writeFuelSensor
 * check thresholds and store them; levelLamps turns a raw reading into lamps. CFuelLampDriver
 * keeps the refresh countdown, the blink phases and the running-light position between timer
 * ticks, so one driver has to see every tick in order.
 */
#include "screens/fuelsensor.h"

#include <string>

#include "lang/messages.h"
#include "lang/translate.h"
#include "link/lpgdevice.h"

namespace {

using T = ESensorType;

// Indexed by ESensorType's value, so its order must follow the enum's. The two "other" types carry
// no preset thresholds.
const std::array<SSensorType, kSensorTypeCount> kTypes = {{
    {T::Orbina, msg::kSensorOrbinaAeb1050, true, true, {230, 180, 140, 45}, kSensorHighResistance, "orbina"},
    {T::Ohm90, msg::kSensor90Ohm, true, true, {114, 117, 126, 130}, kSensorLowResistance, "90ohm"},
    {T::MsGauge, "MS GAUGE 110-0 ohm", false, true, {135, 130, 126, 117}, kSensorLowResistance, "ms-gauge"},
    {T::Reserve, msg::kSensorReserve, true, true, {45, 140, 180, 215}, kSensorHighResistance, "reserve"},
    {T::CngTqd, "CNG ORBINA TQ-D 05", false, true, {225, 200, 145, 35}, kSensorHighResistance, "cng-tqd05"},
    {T::LpgDa, "LPG DA Sensor 5 kOhm", false, true, {10, 57, 87, 116}, kSensorHighResistance, "lpg-da5k"},
    {T::OtherHigh, msg::kSensorOtherHigh, true, false, {}, kSensorHighResistance, "other-high"},
    {T::OtherLow, msg::kSensorOtherLow, true, false, {}, kSensorLowResistance, "other-low"},
    {T::VoltageCng, msg::kSensorVoltageCng, true, true, {70, 120, 170, 220}, kSensorVoltage, "voltage-cng"},
}};

}  // namespace

const std::array<SSensorType, kSensorTypeCount>& sensorTypes() { return kTypes; }

// There is no range check: the type must be one of the enum's nine values.
const SSensorType& sensorType(ESensorType type) { return kTypes[static_cast<int>(type)]; }

std::string sensorTypeText(ESensorType type) {
    const SSensorType& s = sensorType(type);
    // Untranslated entries are shown as written.
    return s.translated ? translateMessage(s.text) : std::string(s.text);
}

std::optional<ESensorType> sensorTypeByCode(std::string_view code) {
    // An exact, case-sensitive match against the code column.
    for (const SSensorType& s : kTypes)
        if (code == s.code)
            return s.type;
    return std::nullopt;
}

TFuelThresholds storedThresholds(const CSensorsSetup& s) {
    return {s.m_fuelQuarter, s.m_fuelHalf, s.m_fuelHgw, s.m_fuelFull};
}

ESensorType storedSensorType(const CSensorsSetup& s) {
    // Starts from the generic item for the stored kind, so a record that matches no preset still
    // gets a list item.
    ESensorType selected = s.m_fuelRes == kSensorLowResistance ? T::OtherLow : T::OtherHigh;
    const TFuelThresholds stored = storedThresholds(s);
    // Preset thresholds are compared whatever the stored kind is. A later match in this order
    // replaces an earlier one.
    for (T candidate : {T::Orbina, T::MsGauge, T::Reserve, T::Ohm90, T::CngTqd, T::LpgDa})
        if (sensorType(candidate).thresholds == stored)
            selected = candidate;
    // The voltage kind wins over any threshold match.
    if (s.m_fuelRes == kSensorVoltage)
        selected = T::VoltageCng;
    return selected;
}

bool thresholdsMonotonic(const TFuelThresholds& t) {
    const int q = t[0], h = t[1], m = t[2], f = t[3];
    // Equal quarter and half thresholds give no direction and are refused.
    if (q == h)
        return false;
    // The falling case: Orbina's 230, 180, 140, 45 passes, and a tie anywhere fails.
    if (q > h)
        return h > m && m > f;
    return h < m && m < f;
}

bool applySensorSetup(CSensorsSetup& s, const TFuelThresholds& t, ESensorType chosen) {
    if (!thresholdsMonotonic(t))
        return false;
    s.m_fuelQuarter = t[0];
    s.m_fuelHalf = t[1];
    s.m_fuelHgw = t[2];
    s.m_fuelFull = t[3];
    // The direction flag is 1 when full sits below quarter, as for Orbina (45 < 230), and 0 for
    // rising values.
    s.m_fuelType = t[3] < t[0] ? 1 : 0;
    s.m_fuelRes = sensorType(chosen).kind;
    return true;
}

ESensorWrite writeFuelSensor(CLPGDevice& device, const TFuelThresholds& t, ESensorType chosen) {
    // Refused thresholds leave the record untouched and send nothing.
    if (!applySensorSetup(device.settings().m_sensorsSetup, t, chosen))
        return ESensorWrite::NotMonotonic;
    const bool written = device.writeSensorsSetup();
    // The event log names the outcome and the four thresholds sent.
    device.recordEvent("write", written,
                       std::string(written ? "written: " : "not written: ") + "m_sensorsSetup (level sensor " +
                           std::to_string(t[0]) + "," + std::to_string(t[1]) + "," + std::to_string(t[2]) + "," +
                           std::to_string(t[3]) + ")");
    if (written)
        return ESensorWrite::Done;
    // After a failure the group is read back, so the record shows what the controller holds rather
    // than the refused values.
    if (device.isConnected())
        device.readSensorsSetup();
    return ESensorWrite::Failed;
}

TFuelLamps levelLamps(const TFuelThresholds& t, uint8_t reading, bool reserveBlinkOn) {
    const int q = t[0], h = t[1], m = t[2], f = t[3], r = reading;
    // "Beyond" a threshold means nearer the full end of the sensor's travel.
    const bool falling = f < q;
    // Example with Orbina's falling thresholds 230, 180, 140, 45: a reading of 100 is below 140
    // but not below 45, so the lower three lamps light. A reading of 200 lights only the bottom
    // lamp, and 240 leaves the bottom lamp to the blink phase.
    auto beyond = [falling, r](int threshold) { return falling ? r < threshold : r > threshold; };
    if (beyond(f))
        return {true, true, true, true};
    if (beyond(m))
        return {false, true, true, true};
    if (beyond(h))
        return {false, false, true, true};
    if (beyond(q))
        return {false, false, false, true};
    return {false, false, false, reserveBlinkOn};
}

TFuelLamps CFuelLampDriver::lampsFor(const CDiag& sample, const TFuelThresholds& t) {
    const uint8_t state = sample.controllerState();
    // Controller state 2 lights nothing.
    if (state == 2)
        return {};
    // State 1 with the petrol fuel state: all four lamps blink together, flipping on each refresh.
    if (state == 1 && sample.fuelState() == CDiag::kFuelPetrol) {
        m_blink = !m_blink;
        return {m_blink, m_blink, m_blink, m_blink};
    }
    // State 4: one lamp runs up and down. Its position goes 0, 1, 2, 3, 2, 1, 0, turning at each
    // end.
    if (state == 4) {
        TFuelLamps lamps{};
        lamps[m_runPos] = true;
        m_runPos += m_runDir;
        if (m_runPos == 0 || m_runPos == 3)
            m_runDir = -m_runDir;
        return lamps;
    }
    // Any other state shows the level. The reserve phase flips on each refresh, so the bottom lamp
    // blinks when no threshold is passed.
    m_reserveBlink = !m_reserveBlink;
    return levelLamps(t, sample.fuelLevelRaw(), m_reserveBlink);
}

std::optional<SFuelDisplay> CFuelLampDriver::onTick(bool linkUp, const std::optional<CDiag>& newest,
                                                    const TFuelThresholds& t) {
    // Counts down from kTicksPerRefresh. Ticks 1 to 4 leave 4, 3, 2, 1 and return nothing; the
    // fifth tick reaches 0.
    if (--m_countdown >= 1)
        return std::nullopt;
    // The countdown is reloaded before the link check, so a slot lost to a down link still
    // restarts the count. The blink phases do not move in that case.
    m_countdown = kTicksPerRefresh;
    if (!linkUp || !newest)
        return std::nullopt;
    SFuelDisplay d;
    d.reading = newest->fuelLevelRaw();
    d.lamps = lampsFor(*newest, t);
    return d;
}
