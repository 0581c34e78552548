#include "screens/settingseditor.h"

#include "app/lpgdevdoc.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <set>

#include "data/protocol.h"
#include "errors/ierror.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/texttables.h"
#include "lang/translate.h"
#include "screens/extendedblock.h"

namespace {

bool runStep(CLPGDevice& device, EWriteStep step) {
    switch (step) {
    case EWriteStep::PetrolWait: return device.switchToPetrolAndWait();
    case EWriteStep::WriteBase: return device.writeBase();
    case EWriteStep::WriteAdv: return device.writeAdv();
    case EWriteStep::WriteAdvancedSetup: return device.writeAdvancedSetup();
    case EWriteStep::WriteSensorsSetup: return device.writeSensorsSetup();
    case EWriteStep::Reset: return device.resetDevice();
    }
    return false;
}

bool readGroup(CLPGDevice& device, ESettingsGroup group) {
    switch (group) {
    case ESettingsGroup::Base: return device.readBase();
    case ESettingsGroup::Adv: return device.readAdv();
    case ESettingsGroup::AdvancedSetup: return device.readAdvancedSetup();
    case ESettingsGroup::SensorsSetup: return device.readSensorsSetup();
    }
    return false;
}

void restoreGroup(CLPGSettings& s, const CLPGSettings& before, ESettingsGroup group) {
    switch (group) {
    case ESettingsGroup::Base: s.m_base = before.m_base; break;
    case ESettingsGroup::Adv: s.m_adv = before.m_adv; break;
    case ESettingsGroup::AdvancedSetup: s.m_advancedSetup = before.m_advancedSetup; break;
    case ESettingsGroup::SensorsSetup: s.m_sensorsSetup = before.m_sensorsSetup; break;
    }
}

// Runs `work`; an error object or any other exception counts as failure and
// leaves its text in `message` (when given).
template <class F>
bool guarded(F&& work, std::string* message, EMsgIcon* icon) {
    try {
        return work();
    } catch (IError* e) {
        if (message)
            *message = e ? translateMessage(e->describe()) : translateMessage(msg::kCriticalError);
        if (icon)
            *icon = EMsgIcon::None;
        delete e;
    } catch (const std::exception&) {
        if (message)
            *message = translateMessage(msg::kCriticalError);
        if (icon)
            *icon = EMsgIcon::None;
    }
    return false;
}

}  // namespace

std::string_view writeStepMessage(EWriteStep step) {
    return step == EWriteStep::Reset ? msg::kResetFailed : msg::kSettingsWriteFailed;
}

namespace {

// The document's name for a group the screen writes.
CLPGDevDoc::ESettingsGroup documentGroup(ESettingsGroup g) {
    switch (g) {
    case ESettingsGroup::Base: return CLPGDevDoc::ESettingsGroup::Base;
    case ESettingsGroup::Adv: return CLPGDevDoc::ESettingsGroup::Adv;
    case ESettingsGroup::AdvancedSetup: return CLPGDevDoc::ESettingsGroup::Extended;
    case ESettingsGroup::SensorsSetup: return CLPGDevDoc::ESettingsGroup::Sensors;
    }
    return CLPGDevDoc::ESettingsGroup::Base;
}

// The row's label in the current language (its key where the language lacks it).
std::string rowLabel(const SSettingsRow& meta) {
    try {
        CSettingsTexts labels;
        std::string text = labels.text(meta.labelId);
        while (!text.empty() && (text.back() == ':' || text.back() == ' '))
            text.pop_back();
        return text;
    } catch (IError* e) {
        logCaughtError("settings label", e);
        delete e;
        return std::string(meta.key);
    }
}

// Reads the written groups back while the link is up, so the record holds what
// the controller holds; true when every one came back. A group that does not
// is marked unknown (the next write reads it first) and handed to `unread`.
// One group that does not come back is enough: the link is poor, and every
// further read would wait through its attempts too.
template <class F>
bool readBack(CLPGDevDoc& device, const std::vector<ESettingsGroup>& groups, F&& unread) {
    bool readable = device.isConnected();
    bool allRead = true;
    for (ESettingsGroup g : groups) {
        bool read = false;
        if (readable) {
            read = guarded([&] { return readGroup(device, g); }, nullptr, nullptr);
            readable = read && device.isConnected();
        }
        if (!read) {
            allRead = false;
            device.noteGroupWritten(documentGroup(g), false);
            unread(g);
        }
    }
    device.settingsChanged();
    for (ESettingsGroup g : groups)
        if (g == ESettingsGroup::AdvancedSetup)
            setCngSwitch((device.settings().m_advancedSetup.m_advancedFlags & proto::kAdvancedFlagCng) != 0);
    return allRead && !groups.empty();
}

}  // namespace

SSettingChange changeSetting(CLPGDevDoc& device, ESettingsRow row, double value) {
    const SSettingsRow& meta = settingsRow(row);
    SSettingChange r;
    r.row = row;
    r.value = value;
    // A controller without the extended block acknowledges none of its writes:
    // say so at once rather than after every retry, and send nothing (canned
    // answers acknowledge every write).
    const std::vector<ESettingsGroup> touched = writtenGroups(meta);
    if (!keepsExtendedBlock(device.settings()) && !device.controllerTraits().cannedAnswers &&
        std::find(touched.begin(), touched.end(), ESettingsGroup::AdvancedSetup) != touched.end()) {
        r.outcome = SSettingChange::EOutcome::Failed;
        r.message = extendedSettingRefusal(rowLabel(meta), device.settings().m_devInfo.m_version);
        r.icon = EMsgIcon::Error;
        return r;
    }
    if (meta.control != ESettingsControl::CheckBox) {
        if (!device.isConnected()) {
            r.outcome = SSettingChange::EOutcome::NotConnected;
            return r;
        }
        const std::optional<double> held = rowValue(device.settings(), row);
        if (held && *held == value) {
            r.outcome = SSettingChange::EOutcome::Unchanged;
            return r;
        }
    }

    // A group is written whole: the fields this change does not touch must be
    // the controller's, so a group not read in this connection is read first,
    // and nothing is written when it still cannot be read (a controller whose
    // settings are not read from it counts every group as read).
    {
        std::string missing;
        for (ESettingsGroup g : writtenGroups(meta)) {
            const CLPGDevDoc::ESettingsGroup dg = documentGroup(g);
            if (!device.isGroupRead(dg) && !guarded([&] { return device.readGroup(dg); }, nullptr, nullptr))
                missing += (missing.empty() ? "" : ", ") + std::string(CLPGDevDoc::groupName(dg));
        }
        if (!missing.empty()) {
            r.outcome = SSettingChange::EOutcome::Failed;
            r.message = translateMessage(msg::kKeptGroupsNotRead) + missing;
            r.icon = EMsgIcon::Error;
            return r;
        }
    }

    const CLPGSettings before = device.settings();
    storeRowValue(device.settings(), row, value);
    device.settingsChanged();

    char number[64];
    std::snprintf(number, sizeof number, "%g", value);
    // From the first byte on, a cut that nothing catches leaves the change begun in the record.
    device.recordStart("write", std::string(meta.key) + " = " + number);
    std::set<ESettingsGroup> written;
    bool failed = false;
    for (EWriteStep step : meta.steps) {
        std::string raised;
        EMsgIcon icon = EMsgIcon::Error;
        const bool ok = guarded([&] { return runStep(device, step); }, &raised, &icon);
        if (ok) {
            if (stepWritesGroup(step))
                written.insert(groupOfStep(step));
            continue;
        }
        failed = true;
        if (!raised.empty()) {
            r.message = raised;
            r.icon = icon;
        } else {
            r.failedStep = step;
            r.message = translateMessage(writeStepMessage(step));
            r.icon = EMsgIcon::Error;
        }
        break;
    }
    {
        // The workshop record: the setting, the groups written and not written.
        std::string done, notDone;
        for (ESettingsGroup g : writtenGroups(meta)) {
            std::string& to = written.count(g) ? done : notDone;
            to += (to.empty() ? "" : ", ") + std::string(CLPGDevDoc::groupName(documentGroup(g)));
        }
        std::string detail = std::string(meta.key) + " = " + number + "; written: " + done;
        if (!notDone.empty())
            detail += "; not written: " + notDone;
        device.recordEvent("write", !failed, detail);
    }
    if (!failed) {
        r.outcome = SSettingChange::EOutcome::Written;
        // What the controller took: the written groups read back, so the record
        // (and every face made from it) shows what the controller holds, not
        // what was asked. A group that does not come back keeps the written value.
        r.readBack = readBack(device, writtenGroups(meta), [](ESettingsGroup) {});
        return r;
    }
    r.outcome = SSettingChange::EOutcome::Failed;

    // What the controller holds now: read back while the link is up; a group
    // that cannot be read and was never written keeps its earlier value.
    r.readBack = readBack(device, writtenGroups(meta), [&](ESettingsGroup g) {
        if (!written.count(g))
            restoreGroup(device.settings(), before, g);
    });
    return r;
}

SChangeNotice changeNotice(const SSettingChange& change, std::string_view rowName) {
    using O = SSettingChange::EOutcome;
    SChangeNotice n;
    if (change.outcome == O::NotConnected || change.outcome == O::Unchanged)
        return n;
    n.reload = true;
    n.fuelChanged = change.row == ESettingsRow::FuelType;
    if (change.outcome == O::Failed) {
        n.text = change.message;
        n.icon = change.icon;
    } else if (!change.readBack) {
        n.text = translateMessage(msg::kSetNotReadBack) + std::string(rowName);
        n.icon = EMsgIcon::Warning;
    }
    return n;
}
