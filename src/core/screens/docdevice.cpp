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
