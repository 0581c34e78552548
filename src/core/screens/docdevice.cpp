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

std::string CDocDeviceActions::portDescription() const {
    return m_replaying ? translateMessage(msg::kReplayIndicator) : m_doc.portDescription();
}

bool CDocDeviceActions::beginReplay() {
    if (m_replaying)
        return true;
    // The polling thread must be gone before the replay fills the store.
    m_doc.stopDiagnostics();
    m_doc.diagData().clearSamples();
    if (!m_doc.isDemo())
        m_doc.setConnected(false);
    m_replaying = true;
    return true;
}

void CDocDeviceActions::endReplay() {
    if (!m_replaying)
        return;
    m_replaying = false;
    m_doc.diagData().clearSamples();
    // Demonstration mode has no link to make again: its samples simply go on.
    if (m_doc.isDemo())
        m_doc.startLiveView();
}

SFuelSwitchReport CDocDeviceActions::switchFuel(EFuelButton button) {
    if (m_replaying) {
        SFuelSwitchReport r;
        r.message = translateMessage(msg::kReplayRefused);
        r.icon = EMsgIcon::Warning;
        return r;
    }
    CLPGDevDoc::EFuelSwitch which = CLPGDevDoc::EFuelSwitch::Petrol;
    switch (button) {
    case EFuelButton::Petrol: which = CLPGDevDoc::EFuelSwitch::Petrol; break;
    case EFuelButton::Auto: which = CLPGDevDoc::EFuelSwitch::Auto; break;
    case EFuelButton::LPG: which = CLPGDevDoc::EFuelSwitch::Lpg; break;
    }
    CLPGDevDoc::SFuelSwitchResult d = m_doc.switchFuel(which);
    SFuelSwitchReport r;
    r.done = d.done;
    r.showLpg = d.showLpg;
    r.message = d.message;
    r.icon = d.icon;
    return r;
}
