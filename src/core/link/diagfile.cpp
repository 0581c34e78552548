#include "link/diagfile.h"

#include <locale.h>

#include <algorithm>
#include <cstdio>

#include "data/rawrules.h"

namespace {

// printf in the "C" locale whatever the program's locale is (the window sets the
// user's, which may write decimal commas).
locale_t cLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

class CCNumericScope {
public:
    CCNumericScope() : m_previous(cLocale() ? uselocale(cLocale()) : static_cast<locale_t>(0)) {}
    ~CCNumericScope() {
        if (m_previous)
            uselocale(m_previous);
    }
    CCNumericScope(const CCNumericScope&) = delete;
    CCNumericScope& operator=(const CCNumericScope&) = delete;

private:
    locale_t m_previous;
};

}  // namespace

CDiagFile::~CDiagFile() { close(); }

bool CDiagFile::open(const std::string& name, bool write) {
    close();
    if (name.empty() || name == kNoRecordingName)
        return false;
    const std::string path = write ? name + kPartSuffix : name;
    std::FILE* f = std::fopen(path.c_str(), write ? "w" : "r");
    if (!f)
        return false;
    m_file = f;
    m_name = name;
    m_openPath = path;
    m_write = write;
    return true;
}

void CDiagFile::close() {
    if (m_file) {
        const bool flushed = std::fflush(m_file) == 0;
        const bool closed = std::fclose(m_file) == 0;
        m_file = nullptr;
        // A recording that could not be written out whole stays as .part.
        if (m_write && flushed && closed)
            std::rename(m_openPath.c_str(), m_name.c_str());
    }
    m_name.clear();
    m_openPath.clear();
    m_write = false;
}

bool CDiagFile::writeSample(const CDiag& sample, const SDiagSettings& settings) {
    if (!isWriting())
        return false;
    const std::string line = formatLine(sample, settings);
    if (std::fwrite(line.data(), 1, line.size(), m_file) != line.size())
        return false;
    return std::fflush(m_file) == 0;
}

bool CDiagFile::readLine(std::string& line) {
    if (!m_file || m_write)
        return false;
    line.clear();
    int c;
    bool any = false;
    while ((c = std::fgetc(m_file)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}

std::string CDiagFile::formatLine(const CDiag& s, const SDiagSettings& settings) {
    double times[2 * CDiag::kCylinders];
    for (int i = 0; i < CDiag::kCylinders; ++i) {
        const int k = s.cylinderReading(i);
        // The gas time builds on the petrol time as shown, as everywhere else
        // the program shows the pair.
        times[2 * i] = round2(s.petrolTimeMs(k));
        times[2 * i + 1] = round2(times[2 * i] + lpgDifferenceTicks(s.lpgDifference(k)) * kTickMs);
    }
    const double lambda2 = settings.lambdaSecond ? s.lambda2Voltage() : 0.0;
    char buf[512];
    int n;
    {
        CCNumericScope cNumbers;
        n = std::snprintf(buf, sizeof buf, kLineFormat, static_cast<int>(s.fuelState()),
                          s.engineSpeed(), times[0], times[1], times[2], times[3], times[4],
                          times[5], times[6], times[7], times[8], times[9], times[10], times[11],
                          times[12], times[13], times[14], times[15], s.gasPressureKpa(),
                          s.manifoldKpa(settings), s.gasTemperature(settings),
                          s.engineTemperature(settings), s.lambda1Voltage(), lambda2);
    }
    if (n < 0)
        return {};
    return std::string(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
}
