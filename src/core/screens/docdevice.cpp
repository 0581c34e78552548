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

SFuelSwitchReport CDocDeviceActions::switchFuel(EFuelButton button) {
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
