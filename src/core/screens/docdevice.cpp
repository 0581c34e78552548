#include "screens/docdevice.h"

#include "lang/messages.h"
#include "lang/translate.h"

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

std::string CDocDeviceActions::portDescription() const {
    return refused() ? translateMessage(msg::kReplayIndicator) : m_doc.portDescription();
}

bool CDocDeviceActions::beginReplay() {
    if (m_doc.isReplaying())
        return true;
    // The polling thread must be gone before the replay fills the store.
    m_doc.stopDiagnostics();
    m_doc.diagData().clearSamples();
    // A controller on a port is let go; one without a port has no link to lose.
    if (m_doc.controllerTraits().onPort)
        m_doc.setConnected(false);
    m_doc.beginReplay();
    return true;
}

void CDocDeviceActions::endReplay() {
    if (!m_doc.isReplaying())
        return;
    m_doc.endReplay();
    m_doc.diagData().clearSamples();
    // A controller without a port has no link to make again: its samples simply go on.
    if (!m_doc.controllerTraits().onPort)
        m_doc.startLiveView();
}

CLPGDevDoc::SFuelSwitchResult CDocDeviceActions::switchFuel(CLPGDevDoc::EFuelSwitch which) {
    if (refused()) {
        CLPGDevDoc::SFuelSwitchResult r;
        r.message = translateMessage(msg::kReplayRefused);
        r.icon = EMsgIcon::Warning;
        return r;
    }
    return m_doc.switchFuel(which);
}
