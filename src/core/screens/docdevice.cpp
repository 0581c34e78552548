#include "screens/docdevice.h"

SLiveValues liveValuesOf(const CDiag& sample, const SDiagSettings& settings) {
    return liveValuesFromSample(sample, settings);
}

std::optional<SLiveValues> CDocDeviceActions::newestValues() const {
    CDiag sample;
    if (!m_doc.diagData().getLastSample(sample))
        return std::nullopt;
    return liveValuesOf(sample, m_doc.diagSettings());
}

std::vector<CDiag> CDocDeviceActions::newestSamples(size_t count, SDiagSettings& settings) const {
    settings = m_doc.diagSettings();
    std::vector<CDiag> out;
    const CDiagData& store = m_doc.diagData();
    const size_t n = store.sampleCount();
    store.copySamples(n > count ? n - count : 0, n, out);
    return out;
}

TTimeCorrPoints CDocDeviceActions::setupTimes1() const {
    TTimeCorrPoints p{};
    for (int i = 0; i < kTimeCorrPoints; ++i)
        p[static_cast<size_t>(i)] = m_doc.settings().setupTimes1(i + 1);
    return p;
}
