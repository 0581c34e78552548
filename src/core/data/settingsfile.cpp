#include "data/settingsfile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <locale.h>
#include <random>
#include <type_traits>

#include <fcntl.h>
#include <unistd.h>

#include "data/rawrules.h"
#include "data/tempertable.h"
#include "lang/messages.h"
#include "lang/translate.h"
#include "platform/directories.h"
#include "platform/uihost.h"

// ---- value forms ----------------------------------------------------------------

std::string settingsNumberText(double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    if (r.ec != std::errc())
        return "0";
    // Six digits are finer than half a raw step of every field (1638.375 ms, the
    // top of 65535 ticks, is written 1638.38 and read back as 65535 ticks).
    return std::string(buf, r.ptr);
}

std::string settingsTextValue(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return out;
}

double settingsNumberFromText(std::string_view text) {
    // strtod needs a terminated string, and the C locale so that a workshop with
    // a decimal comma reads the same files.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    std::string s(text);
    if (!cLocale)
        return std::atof(s.c_str());
    return strtod_l(s.c_str(), nullptr, cLocale);
}

// ---- CSettingsFile --------------------------------------------------------------

CSettingsFile::~CSettingsFile() {
    if (m_writing)
        discard();
    else
        close();
}

bool CSettingsFile::open(const std::string& name, bool forWriting) {
    if (m_file || m_reading) {
        if (m_writing)
            discard();
        else
            close();
    }
    m_problem = SFileResult{};
    if (!forWriting) {
        std::string bytes;
        m_problem = readRegularFile(name, kMaxSmallFileBytes, bytes);
        if (!m_problem.ok())
            return false;
        openText(bytes, name);
        return true;
    }
    // The file replaced is the target of a symbolic link, never the link, and
    // never a device, FIFO or directory standing at the name.
    std::string target;
    m_problem = resolveWriteTarget(name, target);
    if (!m_problem.ok())
        return false;
    // A new file in the target's directory, so that the final rename stays on
    // one file system; mode 0666 lets the umask decide as for any file the user saves.
    std::random_device rd;
    std::mt19937 rng(rd());
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string temp = target + ".tmp" + std::to_string(rng() % 1000000);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            m_problem = SFileResult{EFileCheck::CannotOpen, errno, 0};
            return false;
        }
        m_file = ::fdopen(fd, "wb");
        if (!m_file) {
            m_problem = SFileResult{EFileCheck::CannotOpen, errno, 0};
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        m_name = target;
        m_tempName = temp;
        m_writing = true;
        m_writeFailed = false;
        m_writeError = 0;
        return true;
    }
    m_problem = SFileResult{EFileCheck::CannotOpen, EEXIST, 0};
    return false;
}

void CSettingsFile::openText(std::string_view bytes, const std::string& name) {
    if (m_file || m_reading) {
        if (m_writing)
            discard();
        else
            close();
    }
    m_problem = SFileResult{};
    m_reading = true;
    m_name = name;
    m_entries.clear();
    // Pieces as a text-mode fgets with a 512-byte buffer reads them: up to
    // kPieceLimit characters, the line end (LF, or CR LF taken as one) counting
    // as one of them. Only the first occurrence of a key is kept, which is what
    // a search from the start of the file finds.
    size_t pos = 0;
    // A UTF-8 byte-order mark, as some editors put at the start of a file, is
    // no part of the first key.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        pos = 3;
    long line = 1;
    std::string piece;
    while (pos < bytes.size()) {
        piece.clear();
        bool lineEnd = false;
        while (piece.size() < kPieceLimit && pos < bytes.size()) {
            const char c = bytes[pos++];
            if (c == '\n') {
                lineEnd = true;
                break;
            }
            if (c == '\r' && pos < bytes.size() && bytes[pos] == '\n') {
                ++pos;
                lineEnd = true;
                break;
            }
            piece.push_back(c);
        }
        const long pieceLine = line;
        if (lineEnd)
            ++line;
        const size_t tab = piece.find('\t');
        if (tab == std::string::npos)
            continue;
        std::string key = piece.substr(0, tab);
        if (m_entries.count(key))
            continue;
        SEntry entry;
        entry.line = pieceLine;
        // Nothing at all after the TAB (not even a line end): the key is not
        // found, and no later occurrence is looked at.
        entry.cut = tab + 1 == piece.size() && !lineEnd;
        entry.value = piece.substr(tab + 1);
        m_entries.emplace(std::move(key), std::move(entry));
    }
}

bool CSettingsFile::close() {
    if (m_reading) {
        m_reading = false;
        m_entries.clear();
        m_name.clear();
        return true;
    }
    if (!m_file)
        return !m_writing;
    // The first error is the one the user is told.
    int error = m_writeError;
    auto step = [&error](bool done) {
        if (!done && error == 0)
            error = errno ? errno : EIO;
        return done;
    };
    errno = 0;
    bool ok = !m_writeFailed && step(std::fflush(m_file) == 0) && step(::fsync(::fileno(m_file)) == 0);
    ok = step(std::fclose(m_file) == 0) && ok;
    m_file = nullptr;
    if (ok)
        ok = step(std::rename(m_tempName.c_str(), m_name.c_str()) == 0);
    if (!ok) {
        m_problem = SFileResult{EFileCheck::WriteFailed, error ? error : EIO, 0};
        ::unlink(m_tempName.c_str());
    }
    m_tempName.clear();
    m_name.clear();
    m_writing = false;
    return ok;
}

void CSettingsFile::discard() {
    m_reading = false;
    m_entries.clear();
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    if (!m_tempName.empty())
        ::unlink(m_tempName.c_str());
    m_tempName.clear();
    m_name.clear();
    m_writing = false;
}

const CSettingsFile::SEntry* CSettingsFile::entryOf(std::string_view key) const {
    if (!m_reading)
        return nullptr;
    const auto it = m_entries.find(std::string(key));
    if (it == m_entries.end() || it->second.cut)
        return nullptr;
    return &it->second;
}

bool CSettingsFile::findValue(std::string_view key, std::string& value) const {
    const SEntry* entry = entryOf(key);
    if (!entry)
        return false;
    value = entry->value;
    return true;
}

long CSettingsFile::lineOf(std::string_view key) const {
    const SEntry* entry = entryOf(key);
    return entry ? entry->line : 0;
}

bool CSettingsFile::readDouble(std::string_view key, double& value) const {
    std::string text;
    if (!findValue(key, text))
        return false;
    value = settingsNumberFromText(text);
    return true;
}

bool CSettingsFile::writeLine(std::string_view key, std::string_view value) {
    if (!m_file || !m_writing)
        return false;
    std::string line;
    line.reserve(key.size() + value.size() + 3);
    line.append(key).push_back('\t');
    line.append(value).append("\r\n");
    bool ok = std::fwrite(line.data(), 1, line.size(), m_file) == line.size();
    if (!ok && !m_writeFailed) {
        m_writeFailed = true;
        m_writeError = errno ? errno : EIO;
    }
    return ok;
}

bool CSettingsFile::writeDouble(std::string_view key, double value) {
    return writeLine(key, settingsNumberText(value));
}

bool CSettingsFile::writeInteger(std::string_view key, int64_t value) {
    return writeLine(key, std::to_string(value));
}

bool CSettingsFile::writeString(std::string_view key, std::string_view text) {
    return writeLine(key, settingsTextValue(text));
}

// ---- the record's keys ------------------------------------------------------------

namespace {

// Groups as the loader reads them; the extended group may be missing.
enum class ESection { Identity, Base, Adv, MainCorr, Map, SetupTimes, AdvancedSetup, Sensors };

constexpr ESection kLoadOrder[] = {ESection::Identity, ESection::Base,     ESection::Adv,
                                   ESection::MainCorr, ESection::Map,      ESection::SetupTimes,
                                   ESection::AdvancedSetup, ESection::Sensors};

// Calls f(key, section, field) for every entry of the file in the written order.
// Works on a const or a mutable record.
template <class TSettings, class F>
void forEachField(TSettings& s, F&& f) {
    using S = ESection;
    f("m_timeStamp", S::Identity, s.m_timeStamp);
    auto& d = s.m_devInfo;
    f("m_devInfo.m_version", S::Identity, d.m_version);
    f("m_devInfo.m_injCount", S::Identity, d.m_injCount);
    f("m_devInfo.m_serial", S::Identity, d.m_serial);
    f("m_devInfo.m_prodDate", S::Identity, d.m_prodDate);
    f("m_devInfo.m_flags1", S::Identity, d.m_flags1);
    f("m_devInfo.m_flags2", S::Identity, d.m_flags2);
    f("m_devInfo.m_deviceID", S::Identity, d.m_deviceID);
    f("m_devInfo.m_statistic.gas", S::Identity, d.m_statistic.gas);
    f("m_devInfo.m_statistic.lpg", S::Identity, d.m_statistic.lpg);
    f("m_devInfo.m_statistic.modify", S::Identity, d.m_statistic.modify);
    auto& c = s.m_carInfo;
    f("m_carInfo.m_vendor", S::Identity, c.m_vendor);
    f("m_carInfo.m_model", S::Identity, c.m_model);
    f("m_carInfo.m_engine", S::Identity, c.m_engine);
    f("m_carInfo.m_power", S::Identity, c.m_power);
    f("m_carInfo.m_prodYear", S::Identity, c.m_prodYear);
    f("m_carInfo.m_injectors", S::Identity, c.m_injectors);
    f("m_carInfo.m_reductorPress", S::Identity, c.m_reductorPress);
    auto& b = s.m_base;
    f("m_base.m_switchRPM", S::Base, b.m_switchRPM);
    f("m_base.m_switchTempr", S::Base, b.m_switchTempr);
    f("m_base.m_sparkDivider", S::Base, b.m_sparkDivider);
    f("m_base.m_switchPressure", S::Base, b.m_switchPressure);
    f("m_base.m_switchDelay", S::Base, b.m_switchDelay);
    f("m_base.m_switchMinGasTime", S::Base, b.m_switchMinGasTime);
    f("m_base.m_flags", S::Base, b.m_flags);
    f("m_base.m_emulatorDelay", S::Base, b.m_emulatorDelay);
    f("m_base.m_pressureGain", S::Base, b.m_pressureGain);
    f("m_base.m_pressureRef", S::Base, b.m_pressureRef);
    f("m_base.m_pressAverageCount", S::Base, b.m_pressAverageCount);
    f("m_base.m_temprRef", S::Base, b.m_temprRef);
    f("m_base.m_temprGain", S::Base, b.m_temprGain);
    f("m_base.m_temprBottom", S::Base, b.m_temprBottom);
    f("m_base.m_temprUpper", S::Base, b.m_temprUpper);
    f("m_base.m_minVCC", S::Base, b.m_minVCC);
    f("m_base.m_maxTemprInside", S::Base, b.m_maxTemprInside);
    f("m_base.m_maxRPMHigh", S::Base, b.m_maxRPMHigh);
    f("m_base.m_maxRPMLow", S::Base, b.m_maxRPMLow);
    auto& a = s.m_adv;
    f("m_adv.m_pwmOffset", S::Adv, a.m_pwmOffset);
    f("m_adv.m_pwm", S::Adv, a.m_pwm);
    f("m_adv.m_injectorWarmingImpulse", S::Adv, a.m_injectorWarmingImpulse);
    f("m_adv.m_warmingTime", S::Adv, a.m_warmingTime);
    f("m_adv.m_warmingUpperTempr", S::Adv, a.m_warmingUpperTempr);
    f("m_adv.m_injectorType", S::Adv, a.m_injectorType);
    f("m_adv.m_minLPGTime", S::Adv, a.m_minLPGTime);
    f("m_adv.m_ignoreLPGTime", S::Adv, a.m_ignoreLPGTime);
    f("m_adv.m_engineSignalBehavior", S::Adv, a.m_engineSignalBehavior);
    f("m_adv.m_flags", S::Adv, a.m_flags);
    f("m_adv.m_cutOffExitDelay", S::Adv, a.m_cutOffExitDelay);
    f("m_adv.m_cutOffExitEmulatorDelay", S::Adv, a.m_cutOffExitEmulatorDelay);
    f("m_adv.m_cutOffPressSwitch", S::Adv, a.m_cutOffPressSwitch);
    for (int i = 0; i < kMainCorrCount; ++i)
        f("m_mainCorr.m_mainCorr[" + std::to_string(i) + "]", S::MainCorr,
          s.m_mainCorr.m_mainCorr[i]);
    auto& ss = s.m_sensorsSetup;
    f("m_sensorsSetup.m_lambdaEmulatorOn", S::Sensors, ss.m_lambdaEmulatorOn);
    f("m_sensorsSetup.m_lambdaEmulatorDelay", S::Sensors, ss.m_lambdaEmulatorDelay);
    f("m_sensorsSetup.m_lambdaSecond", S::Sensors, ss.m_lambdaSecond);
    f("m_sensorsSetup.m_lambdaType", S::Sensors, ss.m_lambdaType);
    for (int i = 0; i < kSpeedBands; ++i)
        f("m_sensorsSetup.m_lambdaEmulatorTable[" + std::to_string(rpmOfSpeedBand(i)) + "]",
          S::Sensors, ss.m_lambdaEmulatorTable[i]);
    f("m_sensorsSetup.m_fuelFull", S::Sensors, ss.m_fuelFull);
    f("m_sensorsSetup.m_fuelHgw", S::Sensors, ss.m_fuelHgw);
    f("m_sensorsSetup.m_fuelHalf", S::Sensors, ss.m_fuelHalf);
    f("m_sensorsSetup.m_fuelQuarter", S::Sensors, ss.m_fuelQuarter);
    f("m_sensorsSetup.m_fuelRes", S::Sensors, ss.m_fuelRes);
    f("m_sensorsSetup.m_fuelType", S::Sensors, ss.m_fuelType);
    f("m_sensorsSetup.m_temprEngineSensor", S::Sensors, ss.m_temprEngineSensor);
    f("m_sensorsSetup.m_temprLPGSensor", S::Sensors, ss.m_temprLPGSensor);
    for (int n = 1; n <= kSetupTimeCount; ++n)
        f("m_setupTimes1[" + std::to_string(n) + "]", S::SetupTimes, s.setupTimes1(n));
    f("m_tableMask", S::SetupTimes, s.m_tableMask);
    for (int n = 1; n <= kSetupTimeCount; ++n)
        f("m_setupTimes2[" + std::to_string(n) + "]", S::SetupTimes, s.setupTimes2(n));
    for (int petrolBand = 0; petrolBand < kPetrolBands; ++petrolBand)
        for (int speedBand = 0; speedBand < kSpeedBands; ++speedBand)
            f("m_injMapTable[" + std::to_string(petrolBand + kPetrolBandFirstMs) + "][" +
                  std::to_string(rpmOfSpeedBand(speedBand)) + "]",
              S::Map, s.m_injMapTable[petrolBand][speedBand]);
    f("m_corrMap.m_flags", S::Map, s.m_corrMap.m_flags);
    auto& x = s.m_advancedSetup;
    f("m_advancedSetup.m_minimalLPGRPM", S::AdvancedSetup, x.m_minimalLPGRPM);
    f("m_advancedSetup.m_switchCorr", S::AdvancedSetup, x.m_switchCorr);
    f("m_advancedSetup.m_switchCorrTime", S::AdvancedSetup, x.m_switchCorrTime);
    f("m_advancedSetup.m_advancedFlags", S::AdvancedSetup, x.m_advancedFlags);
}

template <class T>
std::string valueText(const T& field) {
    if constexpr (std::is_same_v<T, std::string>)
        return settingsTextValue(field);
    else if constexpr (std::is_same_v<T, double>)
        return settingsNumberText(field);
    else
        return std::to_string(static_cast<int64_t>(field));
}

// A number read from the file into an integer field: truncated towards zero,
// then the field keeps the low bits (two's complement). Not a number: 0. The
// load checks the value first, so within it nothing is lost.
template <class T>
T integerFromNumber(double v) {
    if (!std::isfinite(v))
        return 0;
    double t = std::fmod(std::trunc(v), 18446744073709551616.0);  // |t| < 2^64
    uint64_t bits = t < 0 ? uint64_t{0} - static_cast<uint64_t>(-t) : static_cast<uint64_t>(t);
    return static_cast<T>(bits);
}

enum class ESectionRead { Ok, Missing, BadValue };

// Reads one group; stops at its first missing key or bad value.
ESectionRead readSection(const CSettingsFile& file, ESection section, CLPGSettings& target,
                         SSettingsFileProblem* problem) {
    ESectionRead result = ESectionRead::Ok;
    forEachField(target, [&](const std::string& key, ESection sec, auto& field) {
        if (result != ESectionRead::Ok || sec != section)
            return;
        using T = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<T, std::string>) {
            if (!file.findValue(key, field))
                result = ESectionRead::Missing;
        } else {
            std::string text;
            if (!file.findValue(key, text)) {
                result = ESectionRead::Missing;
                return;
            }
            if (!checkSettingsValue(key, text, problem)) {
                if (problem)
                    problem->line = file.lineOf(key);
                result = ESectionRead::BadValue;
                return;
            }
            const double v = settingsNumberFromText(text);
            if constexpr (std::is_same_v<T, double>)
                field = v;
            else
                field = integerFromNumber<T>(v);
        }
    });
    return result;
}

ESettingsLoad loadFromFile(const CSettingsFile& file, CLPGSettings& target,
                           SSettingsFileProblem* problem) {
    if (file.lineOf("m_timeStamp") == 0)
        return ESettingsLoad::NotSettingsFile;
    for (ESection section : kLoadOrder) {
        const ESectionRead r = readSection(file, section, target, problem);
        if (r == ESectionRead::BadValue)
            return ESettingsLoad::BadValue;
        if (r == ESectionRead::Missing && section != ESection::AdvancedSetup)
            return ESettingsLoad::Incomplete;
    }
    return ESettingsLoad::Ok;
}

// ---- limits --------------------------------------------------------------------------

// The key without its indices: "m_injMapTable[2][1000]" -> "m_injMapTable".
std::string_view keyStem(std::string_view key) { return key.substr(0, key.find('[')); }

// Temperatures of the columns a sensor setting may choose: from the coldest
// reading of any column to the hottest.
SSettingsValueLimits temperatureLimits(bool anyColumn) {
    double low = temperTableValue(255, 0), high = temperTableValue(0, 0);
    if (anyColumn) {
        for (unsigned c = 1; c < kTemperColumns; ++c) {
            low = std::min(low, temperTableValue(255, c));
            high = std::max(high, temperTableValue(0, c));
        }
    }
    return {low, high, false, false};
}

// Number fields held as doubles: the range of the raw field through the
// field's rule, widened by half a raw step where the rule rounds, so that every
// value read from any raw byte (an erased 0xFF too) loads again and is written
// back as that byte. The settings screen's lists are narrower, but a controller
// may hold values they do not offer (set by its maker or another tool, or
// erased), and a file read from it must load again. The map cells likewise:
// the map screen gives a cell only -50..+50, but the byte holds -100..+155.
std::optional<SSettingsValueLimits> doubleLimits(std::string_view stem) {
    constexpr double byteTicks = 255 * kTickMs;
    constexpr double halfUnits = 255 / 2.0;
    constexpr double pressure = 240;  // raw 255
    // The lowest speed whose 16-bit period does not overflow; 0 is period 0.
    const double lowestSpeed = 4800000.0 / 65535.0;
    constexpr double fastest = 4800000;  // period 1
    constexpr double tick = kTickMs / 2;      // half of 0.025 ms (and of 25 ms in s)
    constexpr double halfSecond = 0.25;       // half of a half second
    constexpr double tenth = 0.05;            // half of 0.1
    constexpr double fifth = 0.1;             // half of 0.2
    constexpr double supplyStep = 15.0 / 255;  // half of 30 V / 255
    constexpr double lambdaStep = 2.5 / 255;   // half of 5 V / 255
    struct SLimit {
        std::string_view stem;
        double low, high;
        bool speed;
        double halfStep;
    };
    static const SLimit table[] = {
        // base block
        {"m_base.m_switchRPM", lowestSpeed, fastest, true, 0},
        {"m_base.m_maxRPMHigh", lowestSpeed, fastest, true, 0},
        {"m_base.m_maxRPMLow", lowestSpeed, fastest, true, 0},
        {"m_base.m_switchDelay", 0, halfUnits, false, halfSecond},
        {"m_base.m_switchMinGasTime", 0, 65535 * kTickMs, false, tick},
        {"m_base.m_switchPressure", 0, pressure, false, 0},
        {"m_base.m_emulatorDelay", 0, byteTicks, false, tick},  // 25 ms steps
        {"m_base.m_pressureGain", -12.8, 12.7, false, tenth},   // signed tenths
        {"m_base.m_pressureRef", 0, pressure, false, 0},
        {"m_base.m_pressAverageCount", 0, 51, false, fifth},
        {"m_base.m_temprGain", 0, 25.5, false, tenth},
        {"m_base.m_minVCC", 0, 30, false, supplyStep},
        // advanced block
        {"m_adv.m_pwmOffset", 0, byteTicks, false, tick},
        {"m_adv.m_pwm", 0, 265, false, 0},
        {"m_adv.m_injectorWarmingImpulse", 0, byteTicks, false, tick},
        {"m_adv.m_warmingTime", 0, halfUnits, false, halfSecond},
        {"m_adv.m_minLPGTime", 0, byteTicks, false, tick},
        {"m_adv.m_ignoreLPGTime", 0, byteTicks, false, tick},
        {"m_adv.m_cutOffExitDelay", 0, halfUnits, false, halfSecond},
        {"m_adv.m_cutOffExitEmulatorDelay", 0, byteTicks, false, tick},
        {"m_adv.m_cutOffPressSwitch", 0, pressure, false, 0},
        // main correction: signed 16 bits of 0.004
        {"m_mainCorr.m_mainCorr", -32768 * 0.004, 32767 * 0.004, false, 0.002},
        // setup times and map cells: a byte less 100
        {"m_setupTimes1", -100, 155, false, 0},
        {"m_setupTimes2", -100, 155, false, 0},
        {"m_injMapTable", -100, 155, false, 0},
        // sensors block
        {"m_sensorsSetup.m_lambdaEmulatorDelay", 0, halfUnits, false, halfSecond},
        {"m_sensorsSetup.m_lambdaEmulatorTable", 0, 5.0, false, lambdaStep},
        // extended block
        {"m_advancedSetup.m_minimalLPGRPM", lowestSpeed, fastest, true, 0},
        {"m_advancedSetup.m_switchCorrTime", 0, halfUnits, false, halfSecond},
    };
    for (const SLimit& l : table)
        if (l.stem == stem)
            // Map cells are whole percent, as the controller holds them.
            return SSettingsValueLimits{l.low, l.high, stem == "m_injMapTable", l.speed, l.halfStep};
    if (stem == "m_base.m_maxTemprInside")
        return temperatureLimits(false);
    if (stem == "m_base.m_temprRef" || stem == "m_base.m_temprBottom" || stem == "m_base.m_temprUpper" ||
        stem == "m_base.m_switchTempr" || stem == "m_adv.m_warmingUpperTempr")
        return temperatureLimits(true);
    // Kept by the program only (the car's description): any finite number.
    if (stem == "m_carInfo.m_reductorPress")
        return SSettingsValueLimits{-1e15, 1e15, false, false};
    return std::nullopt;
}

template <class T>
SSettingsValueLimits integerLimits() {
    return {static_cast<double>(std::numeric_limits<T>::min()),
            static_cast<double>(std::numeric_limits<T>::max()), true, false};
}

// Every number key of the file with its limits.
const std::unordered_map<std::string, SSettingsValueLimits>& allLimits() {
    static const std::unordered_map<std::string, SSettingsValueLimits> limits = [] {
        std::unordered_map<std::string, SSettingsValueLimits> out;
        const CLPGSettings s;
        forEachField(s, [&](const std::string& key, ESection, const auto& field) {
            using T = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<T, double>) {
                if (auto l = doubleLimits(keyStem(key)))
                    out.emplace(key, *l);
            } else if constexpr (!std::is_same_v<T, std::string>) {
                out.emplace(key, integerLimits<T>());
            }
        });
        return out;
    }();
    return limits;
}

// A value text as a plain decimal number: blanks around it, then digits with an
// optional sign, point and exponent, nothing else (no hex, nan or inf).
std::optional<double> strictNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.empty() || text.size() > 64)
        return std::nullopt;
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '+' && c != '-' && c != '.' && c != 'e' && c != 'E')
            return std::nullopt;
    }
    if (!digit)
        return std::nullopt;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const std::string s(text);
    char* end = nullptr;
    const double v = cLocale ? strtod_l(s.c_str(), &end, cLocale) : std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// What a message shows of a value: at most 40 characters, control bytes as '?'.
std::string shownValue(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 40))
        out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c);
    if (text.size() > 40)
        out += "...";
    return out;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> settingsFileEntries(const CLPGSettings& s) {
    std::vector<std::pair<std::string, std::string>> out;
    out.reserve(416);
    forEachField(s, [&](std::string key, ESection, const auto& field) {
        out.emplace_back(std::move(key), valueText(field));
    });
    return out;
}

std::vector<std::string> settingsFileKeys() {
    const CLPGSettings s;
    std::vector<std::string> out;
    out.reserve(416);
    forEachField(s, [&](std::string key, ESection, const auto&) { out.push_back(std::move(key)); });
    return out;
}

bool isSettingsTextKey(std::string_view key) {
    static const std::vector<std::string> textKeys = [] {
        std::vector<std::string> keys;
        const CLPGSettings s;
        forEachField(s, [&](std::string k, ESection, const auto& field) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, std::string>)
                keys.push_back(std::move(k));
        });
        return keys;
    }();
    return std::find(textKeys.begin(), textKeys.end(), key) != textKeys.end();
}

bool writeSettingsFile(const std::string& path, const CLPGSettings& s) {
    return writeSettingsFile(path, s, nullptr);
}

bool writeSettingsFile(const std::string& path, const CLPGSettings& s, std::string* problem) {
    return writeSettingsFile(path, s, problem, {});
}

bool writeSettingsFile(const std::string& path, const CLPGSettings& s, std::string* problem,
                       const std::vector<std::pair<std::string, std::string>>& extraLines) {
    CSettingsFile file;
    if (!file.open(path, true)) {
        if (problem)
            *problem = fileProblemText(path, file.problem());
        return false;
    }
    bool ok = true;
    forEachField(s, [&](const std::string& key, ESection, const auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<T, std::string>)
            ok = file.writeString(key, field) && ok;
        else if constexpr (std::is_same_v<T, double>)
            ok = file.writeDouble(key, field) && ok;
        else
            ok = file.writeInteger(key, static_cast<int64_t>(field)) && ok;
    });
    for (const auto& [key, value] : extraLines)
        ok = file.writeString(key, value) && ok;
    // close() refuses to replace the target unless every line went through.
    if (!file.close() || !ok) {
        if (problem)
            *problem = fileProblemText(path, file.problem());
        return false;
    }
    return true;
}

std::optional<SSettingsValueLimits> settingsValueLimits(std::string_view key) {
    const auto& limits = allLimits();
    const auto it = limits.find(std::string(key));
    if (it == limits.end())
        return std::nullopt;
    return it->second;
}

bool checkSettingsValue(std::string_view key, std::string_view text, SSettingsFileProblem* problem) {
    const std::optional<SSettingsValueLimits> limits = settingsValueLimits(key);
    const std::optional<double> v = strictNumber(text);
    bool ok = v.has_value();
    if (ok && limits) {
        const bool zeroSpeed = limits->speed && *v == 0;
        // Within the range, or rounded into it by the field's rule.
        const double h = limits->halfStep;
        const bool inRange = h > 0 ? *v > limits->low - h && *v < limits->high + h
                                   : *v >= limits->low && *v <= limits->high;
        ok = zeroSpeed || inRange;
        if (limits->integer && *v != std::trunc(*v))
            ok = false;
    }
    if (!ok && problem) {
        problem->notNumber = !v.has_value();
        problem->key = std::string(key);
        problem->value = std::string(text);
        problem->limits = limits.value_or(SSettingsValueLimits{});
    }
    return ok;
}

ESettingsLoad readSettingsFile(const std::string& path, CLPGSettings& target) {
    return readSettingsFile(path, target, nullptr);
}

ESettingsLoad readSettingsFile(const std::string& path, CLPGSettings& target,
                               SSettingsFileProblem* problem) {
    CSettingsFile file;
    if (!file.open(path, false)) {
        if (problem)
            problem->file = file.problem();
        switch (file.problem().check) {
        case EFileCheck::NotRegular:
            return ESettingsLoad::NotRegularFile;
        case EFileCheck::TooLarge:
            return ESettingsLoad::TooLarge;
        default:
            return ESettingsLoad::CannotOpen;
        }
    }
    return loadFromFile(file, target, problem);
}

ESettingsLoad readSettingsText(std::string_view bytes, CLPGSettings& target,
                               SSettingsFileProblem* problem) {
    if (bytes.size() > kMaxSmallFileBytes) {
        if (problem)
            problem->file = SFileResult{EFileCheck::TooLarge, 0, kMaxSmallFileBytes};
        return ESettingsLoad::TooLarge;
    }
    CSettingsFile file;
    file.openText(bytes);
    return loadFromFile(file, target, problem);
}

std::string settingsLoadText(ESettingsLoad result, const std::string& path,
                             const SSettingsFileProblem& problem) {
    switch (result) {
    case ESettingsLoad::Ok:
        return std::string();
    case ESettingsLoad::NotSettingsFile:
    case ESettingsLoad::Incomplete:
        return translateMessage(msg::kNotSettingsFile) + ": " + path;
    case ESettingsLoad::CannotOpen:
    case ESettingsLoad::NotRegularFile:
    case ESettingsLoad::TooLarge:
        if (problem.file.ok())
            return translateMessage(msg::kSettingsFileReadFailed) + ": " + path;
        return translateMessage(msg::kSettingsFileReadFailed) + ": " + fileProblemText(path, problem.file);
    case ESettingsLoad::BadValue:
        break;
    }
    std::string text = translateMessage(problem.notNumber ? msg::kSettingsValueNotNumber
                                                          : msg::kSettingsValueOutOfRange) +
                       ": " + path + ", " + translateMessage(msg::kSettingsFileLine) + " " +
                       std::to_string(problem.line) + ": " + problem.key + " = \"" +
                       shownValue(problem.value) + "\"";
    if (!problem.notNumber) {
        const SSettingsValueLimits& l = problem.limits;
        // Whole numbers in full, fractions to 10 digits, whatever the locale.
        auto number = [](double v) {
            char buf[64];
            const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 10);
            return std::string(buf, r.ptr);
        };
        text += " (" + (l.speed ? "0, " + number(std::ceil(l.low)) : number(l.low)) + " .. " + number(l.high);
        if (l.integer)
            text += ", " + translateMessage(msg::kSettingsWholeNumber);
        text += ")";
    }
    return text;
}

// ---- file choice and the two commands --------------------------------------------

COpenFile::COpenFile(IUiHost& host, std::string directory, std::string filter,
                     std::string extension, bool save)
    : m_host(host),
      m_directory(std::move(directory)),
      m_filter(std::move(filter)),
      m_extension(std::move(extension)),
      m_save(save) {}

std::string COpenFile::show() {
    SFileChoice choice;
    choice.save = m_save;
    choice.title = translateMessage(m_save ? msg::kSaveAs : msg::kOpen);
    choice.filter = m_filter;
    choice.defaultExt = m_extension;
    choice.directory = m_directory;
    auto chosen = m_host.chooseFile(choice);
    return chosen ? *chosen : std::string();
}

namespace {

std::string localTimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[64];
    size_t n = std::strftime(buf, sizeof buf, "%d-%m-%Y-%H:%M:%S", &tm);
    return std::string(buf, n);
}

COpenFile settingsFileChoice(IUiHost& host, bool save) {
    return COpenFile(host, settingsDirectory(), translateMessage(msg::kSettingsFileFilter), "ssf",
                     save);
}

}  // namespace

int saveSettingsToFile(IUiHost& host, CLPGSettings& record) {
    record.m_timeStamp = localTimeStamp();
    std::string path = settingsFileChoice(host, true).show();
    if (path.empty())
        return kSettingsSaveFailed;
    const CLPGSettings copy = record;
    std::string problem;
    if (!writeSettingsFile(path, copy, &problem)) {
        host.messageBox(translateMessage(msg::kSettingsFileWriteFailed) + ": " + problem, EMsgIcon::Error);
        return kSettingsSaveFailed;
    }
    return kSettingsSaved;
}

int loadSettingsFromFile(IUiHost& host, CLPGSettings& target) {
    std::string path = settingsFileChoice(host, false).show();
    if (path.empty())
        return kSettingsLoadFailed;
    return loadSettingsFromPath(host, path, target);
}

int loadSettingsFromPath(IUiHost& host, const std::string& path, CLPGSettings& target) {
    ESettingsLoad result;
    SSettingsFileProblem problem;
    {
        CWaitWindow wait(host, translateMessage(msg::kLoadingSettingsFromFile));
        result = readSettingsFile(path, target, &problem);
    }
    if (result == ESettingsLoad::Ok)
        return kSettingsLoaded;
    host.messageBox(settingsLoadText(result, path, problem), EMsgIcon::Error);
    return kSettingsLoadFailed;
}
