#include "data/settingsfile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <locale.h>
#include <random>
#include <type_traits>

#include <fcntl.h>
#include <unistd.h>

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
    if (m_file) {
        if (m_writing)
            discard();
        else
            close();
    }
    if (name.empty())
        return false;
    if (!forWriting) {
        m_file = std::fopen(name.c_str(), "rb");
        if (!m_file)
            return false;
        m_name = name;
        m_writing = false;
        return true;
    }
    // A new file in the same directory, so that the final rename stays on one file
    // system; mode 0666 lets the umask decide as for any file the user saves.
    std::random_device rd;
    std::mt19937 rng(rd());
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string temp = name + ".tmp" + std::to_string(rng() % 1000000);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        m_file = ::fdopen(fd, "wb");
        if (!m_file) {
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        m_name = name;
        m_tempName = temp;
        m_writing = true;
        m_writeFailed = false;
        return true;
    }
    return false;
}

bool CSettingsFile::close() {
    if (!m_file)
        return !m_writing;
    if (!m_writing) {
        std::fclose(m_file);
        m_file = nullptr;
        m_name.clear();
        return true;
    }
    bool ok = !m_writeFailed && std::fflush(m_file) == 0 && ::fsync(::fileno(m_file)) == 0;
    ok = (std::fclose(m_file) == 0) && ok;
    m_file = nullptr;
    if (ok)
        ok = std::rename(m_tempName.c_str(), m_name.c_str()) == 0;
    if (!ok)
        ::unlink(m_tempName.c_str());
    m_tempName.clear();
    m_name.clear();
    m_writing = false;
    return ok;
}

void CSettingsFile::discard() {
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    if (!m_tempName.empty())
        ::unlink(m_tempName.c_str());
    m_tempName.clear();
    m_name.clear();
    m_writing = false;
}

namespace {

// One piece of a line, as a text-mode fgets with a 512-byte buffer reads it: up
// to kPieceLimit characters, the line end (LF, or CR LF taken as one) counting
// as one of them. False at the end of the file.
bool readPiece(std::FILE* f, std::string& content, bool& lineEnd) {
    content.clear();
    lineEnd = false;
    while (content.size() < CSettingsFile::kPieceLimit) {
        int c = std::getc(f);
        if (c == EOF)
            return !content.empty();
        if (c == '\n') {
            lineEnd = true;
            return true;
        }
        if (c == '\r') {
            int next = std::getc(f);
            if (next == '\n') {
                lineEnd = true;
                return true;
            }
            if (next != EOF)
                std::ungetc(next, f);
        }
        content.push_back(static_cast<char>(c));
    }
    return true;
}

}  // namespace

bool CSettingsFile::findValue(std::string_view key, std::string& value) {
    if (!m_file || m_writing)
        return false;
    std::rewind(m_file);
    std::string piece;
    bool lineEnd = false;
    while (readPiece(m_file, piece, lineEnd)) {
        size_t tab = piece.find('\t');
        if (tab == std::string::npos)
            continue;
        if (std::string_view(piece).substr(0, tab) != key)
            continue;
        if (tab + 1 == piece.size() && !lineEnd)
            return false;  // nothing at all after the TAB: not found, and no further search
        value = piece.substr(tab + 1);
        return true;
    }
    return false;
}

bool CSettingsFile::readDouble(std::string_view key, double& value) {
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
    if (!ok)
        m_writeFailed = true;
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
    for (int i = 0; i < kRpmColumns; ++i)
        f("m_sensorsSetup.m_lambdaEmulatorTable[" + std::to_string(rpmOfColumn(i)) + "]",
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
    for (int r = 0; r < kMapRows; ++r)
        for (int col = 0; col < kRpmColumns; ++col)
            f("m_injMapTable[" + std::to_string(r + kMapFirstRowMs) + "][" +
                  std::to_string(rpmOfColumn(col)) + "]",
              S::Map, s.m_injMapTable[r][col]);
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
// then the field keeps the low bits (two's complement). Not a number: 0.
template <class T>
T integerFromNumber(double v) {
    if (!std::isfinite(v))
        return 0;
    double t = std::fmod(std::trunc(v), 18446744073709551616.0);  // |t| < 2^64
    uint64_t bits = t < 0 ? uint64_t{0} - static_cast<uint64_t>(-t) : static_cast<uint64_t>(t);
    return static_cast<T>(bits);
}

// Reads one group; false at its first missing key.
bool readSection(const std::string& path, ESection section, CLPGSettings& target) {
    CSettingsFile file;
    if (!file.open(path, false))
        return false;
    bool ok = true;
    forEachField(target, [&](const std::string& key, ESection sec, auto& field) {
        if (!ok || sec != section)
            return;
        using T = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<T, std::string>) {
            ok = file.findValue(key, field);
        } else {
            double v = 0;
            ok = file.readDouble(key, v);
            if (ok) {
                if constexpr (std::is_same_v<T, double>)
                    field = v;
                else
                    field = integerFromNumber<T>(v);
            }
        }
    });
    return ok;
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
    CSettingsFile file;
    if (!file.open(path, true))
        return false;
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
    // close() refuses to replace the target unless every line went through.
    return file.close() && ok;
}

ESettingsLoad readSettingsFile(const std::string& path, CLPGSettings& target) {
    {
        CSettingsFile file;
        if (!file.open(path, false))
            return ESettingsLoad::CannotOpen;
        std::string stamp;
        if (!file.findValue("m_timeStamp", stamp))
            return ESettingsLoad::NotSettingsFile;
    }
    for (ESection section : kLoadOrder) {
        bool ok = readSection(path, section, target);
        if (!ok && section != ESection::AdvancedSetup)
            return ESettingsLoad::Incomplete;
    }
    return ESettingsLoad::Ok;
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
    if (!writeSettingsFile(path, copy)) {
        host.messageBox(translateMessage(msg::kSettingsFileWriteFailed), EMsgIcon::Error);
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
    {
        CWaitWindow wait(host, translateMessage(msg::kLoadingSettingsFromFile));
        result = readSettingsFile(path, target);
    }
    switch (result) {
    case ESettingsLoad::Ok:
        return kSettingsLoaded;
    case ESettingsLoad::CannotOpen:
        host.messageBox(translateMessage(msg::kSettingsFileReadFailed), EMsgIcon::Error);
        break;
    case ESettingsLoad::NotSettingsFile:
    case ESettingsLoad::Incomplete:
        host.messageBox(translateMessage(msg::kNotSettingsFile), EMsgIcon::Error);
        break;
    }
    return kSettingsLoadFailed;
}
