#include "screens/settingseditor.h"

#include "app/devicesession.h"
#include "link/lpgdevice.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <set>

#include "data/protocol.h"
#include "errors/caught.h"
#include "lang/language.h"
#include "lang/messages.h"
#include "lang/texttables.h"
#include "lang/translate.h"
#include "screens/extendedblock.h"

namespace {

bool runStep(CLPGDevice& device, SWriteStep step) {
    switch (step.kind) {
    case SWriteStep::EKind::PetrolWait: return device.switchToPetrolAndWait();
    case SWriteStep::EKind::Write: return device.writeBlock(step.block);
    case SWriteStep::EKind::Reset: return device.resetDevice();
    }
    return false;
}

// Runs `work`; an error object or any other exception counts as failure and
// leaves its message in `raised` (when given).
template <class F>
bool guarded(F&& work, CNotice* raised) {
    try {
        auto r = catchError(std::forward<F>(work));
        if (r)
            return *r;
        if (raised)
            *raised = CNotice(raisedMessageId(r.error().get()), EMsgIcon::None);
    } catch (const std::exception&) {
        if (raised)
            *raised = CNotice(msg::kCriticalError, EMsgIcon::None);
    }
    return false;
}

}  // namespace

std::string_view writeStepMessage(SWriteStep step) {
    return step == kResetStep ? msg::kResetFailed : msg::kSettingsWriteFailed;
}

namespace {

// The row's label in the current language (its key where the language lacks it).
std::string rowLabel(const SSettingsRow& meta) {
    std::string text(meta.key);
    runLogged("settings label", [&] {
        CSettingsTexts labels;
        text = labels.text(meta.labelId);
        while (!text.empty() && (text.back() == ':' || text.back() == ' '))
            text.pop_back();
    });
    return text;
}

// Reads the written groups back while the link is up, so the record holds what
// the controller holds; true when every one came back. A group that does not
// is marked unknown (the next write reads it first) and handed to `unread`.
// One group that does not come back is enough: the link is poor, and every
// further read would wait through its attempts too.
template <class F>
bool readBack(IDeviceSession& session, const std::vector<EBlock>& groups, F&& unread) {
    CLPGDevice& device = session.device();
    bool readable = device.isConnected();
    bool allRead = true;
    for (EBlock g : groups) {
        bool read = false;
        if (readable) {
            read = guarded([&] { return device.readBlock(g); }, nullptr);
            readable = read && device.isConnected();
        }
        if (!read) {
            allRead = false;
            session.noteGroupWritten(g, false);
            unread(g);
        }
    }
    // What follows the record follows what it holds now, restored groups included.
    device.settingsChanged();
    for (EBlock g : groups)
        if (blockEntry(g).effects & kBlockSetsCngSwitch)
            setCngSwitch((device.settings().m_advancedSetup.m_advancedFlags & proto::kAdvancedFlagCng) != 0);
    return allRead && !groups.empty();
}

}  // namespace

SSettingChange changeSetting(IDeviceSession& session, ESettingsRow row, double value) {
    CLPGDevice& device = session.device();
    const SSettingsRow& meta = settingsRow(row);
    SSettingChange r;
    r.row = row;
    r.value = value;
    // A controller without the extended block acknowledges none of its writes:
    // say so at once rather than after every retry, and send nothing (canned
    // answers acknowledge every write).
    const std::vector<EBlock> touched = writtenGroups(meta);
    const auto absent = [&device](EBlock g) { return !blockExists(g, device.settings()); };
    if (!device.controllerTraits().cannedAnswers && std::any_of(touched.begin(), touched.end(), absent)) {
        r.outcome = SSettingChange::EOutcome::Failed;
        r.notice = extendedSettingRefusalNotice(rowLabel(meta), device.settings().m_devInfo.m_version);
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
        for (EBlock g : writtenGroups(meta)) {
            if (!session.isGroupRead(g) && !guarded([&] { return session.readGroup(g); }, nullptr))
                missing += (missing.empty() ? "" : ", ") + std::string(blockEntry(g).name);
        }
        if (!missing.empty()) {
            r.outcome = SSettingChange::EOutcome::Failed;
            r.notice = CNotice(msg::kKeptGroupsNotRead, EMsgIcon::Error).verbatim(missing);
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
    std::set<EBlock> written;
    bool failed = false;
    for (SWriteStep step : meta.steps) {
        CNotice raised;
        const bool ok = guarded([&] { return runStep(device, step); }, &raised);
        if (ok) {
            if (step.writes())
                written.insert(step.block);
            continue;
        }
        failed = true;
        if (!raised.empty()) {
            r.notice = raised;
        } else {
            r.failedStep = step;
            r.notice = CNotice(writeStepMessage(step), EMsgIcon::Error);
        }
        break;
    }
    {
        // The workshop record: the setting, the groups written and not written.
        std::string done, notDone;
        for (EBlock g : writtenGroups(meta)) {
            std::string& to = written.count(g) ? done : notDone;
            to += (to.empty() ? "" : ", ") + std::string(blockEntry(g).name);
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
        r.readBack = readBack(session, writtenGroups(meta), [](EBlock) {});
        return r;
    }
    r.outcome = SSettingChange::EOutcome::Failed;

    // What the controller holds now: read back while the link is up; a group
    // that cannot be read and was never written keeps its earlier value.
    r.readBack = readBack(session, writtenGroups(meta), [&](EBlock g) {
        if (!written.count(g))
            blockEntry(g).copy(device.settings(), before);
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
    if (change.outcome == O::Failed)
        n.notice = change.notice;
    else if (!change.readBack)
        n.notice = CNotice(msg::kSetNotReadBack, EMsgIcon::Warning).verbatim(std::string(rowName));
    return n;
}
