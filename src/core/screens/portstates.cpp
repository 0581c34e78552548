/*
 * Turns the connector's port probes into per-port states and translated advice for the screens.
 * portStateOf maps a probe's result to a state, using the errno when the open failed.
 * portStateFromProbe adds the holder of a busy port and the group of a refused device. portStates
 * walks the catalogue in order, matches probes by path, and lays the connected port and the
 * remembered path over them. portAdvice and portStateName then render a state for people and for
 * machine-read output.
 */
#include "screens/portstates.h"

#include <grp.h>
#include <sys/stat.h>

#include <cerrno>

#include "lang/messages.h"
#include "lang/translate.h"
#include "platform/portcatalogue.h"
#include "platform/portholder.h"
#include "platform/registry.h"

EPortState portStateOf(const SPortProbe& probe) {
    switch (probe.result) {
    case EPortProbe::Answered: return EPortState::Answering;
    case EPortProbe::OtherFamily: return EPortState::OtherFamily;
    case EPortProbe::NoAnswer: return EPortState::Silent;
    case EPortProbe::OpenFailed: break;
    }
    // A busy flag or EBUSY wins over every other errno check, so a port that another program holds
    // is reported as Busy whatever else failed.
    if (probe.busy || probe.openError == EBUSY)
        return EPortState::Busy;
    switch (probe.openError) {
    case EACCES:
    case EPERM: return EPortState::NoPermission;
    // No tty behind the path: a file, /dev/null, a directory.
    case ENOTTY:
    case ENXIO:
    case EISDIR: return EPortState::NotSerial;
    case ENOENT:
    case ENODEV: return EPortState::Missing;
    // Any errno not listed above, including 0, falls to CannotOpen, whose advice shows the number.
    default: return EPortState::CannotOpen;
    }
}

std::string deviceGroup(const std::string& path) {
    struct stat st {};
    // An empty path, a failed stat, or a group with no name all fall through to "dialout".
    if (!path.empty() && ::stat(path.c_str(), &st) == 0) {
        // getgrgid_r: the scan's other threads may look groups up too.
        char buffer[4096];
        struct group g {};
        struct group* found = nullptr;
        // A group record larger than the buffer makes getgrgid_r fail, which also leads to the
        // fallback.
        if (::getgrgid_r(st.st_gid, &g, buffer, sizeof buffer, &found) == 0 && found && found->gr_name)
            return found->gr_name;
    }
    return "dialout";
}

SPortState portStateFromProbe(const SPortProbe& probe, const std::string& label) {
    SPortState s;
    s.number = probe.number;
    s.path = probe.path;
    s.label = label;
    s.state = portStateOf(probe);
    s.openError = probe.openError;
    // Only the extra that belongs to the state is looked up: the holder search for busy ports, the
    // device group for refused ones.
    if (s.state == EPortState::Busy)
        s.holder = describePortHolder(findPortHolder(probe.path));
    if (s.state == EPortState::NoPermission)
        s.group = deviceGroup(probe.path);
    return s;
}

std::vector<SPortState> portStates(const CPortCatalogue& ports, const std::vector<SPortProbe>& lastScan,
                                   int connectedPort) {
    std::vector<SPortState> out;
    const std::vector<std::string> entries = ports.entries();
    const std::string remembered = getLastPortPath();
    // Numbers are 1-based positions in the catalogue, so the third entry is port 3.
    for (size_t i = 0; i < entries.size(); ++i) {
        const int n = int(i) + 1;
        SPortState s;
        s.number = n;
        s.path = entries[i];
        // Found by path: a port's number changes with the ports named.
        for (const SPortProbe& p : lastScan)
            if (p.path == s.path)
                s = portStateFromProbe(p, "");
        // The number is set again because portStateFromProbe copied the probe's own number. The
        // label always comes from the catalogue.
        s.number = n;
        s.label = ports.label(n);
        // Connected overrides whatever the scan found. A connectedPort of 0 matches no entry,
        // since numbers start at 1.
        if (n == connectedPort)
            s.state = EPortState::Connected;
        // An empty remembered path marks no port, even a port whose own path is empty.
        s.remembered = !remembered.empty() && s.path == remembered;
        out.push_back(s);
    }
    return out;
}

SPortAdvice portAdvice(const SPortState& port) {
    auto t = [](std::string_view key) { return translateMessage(key); };
    switch (port.state) {
    case EPortState::NotAsked: return {t(msg::kPortStateNotAsked), t(msg::kPortStateNotAskedWayOut)};
    case EPortState::Connected: return {t(msg::kPortStateConnected), t(msg::kPortStateConnectedWayOut)};
    case EPortState::Answering: return {t(msg::kPortStateAnswering), t(msg::kPortStateAnsweringWayOut)};
    case EPortState::OtherFamily: return {t(msg::kPortStateOtherFamily), t(msg::kPortStateOtherFamilyWayOut)};
    case EPortState::Silent: return {t(msg::kPortStateSilent), t(msg::kPortStateSilentWayOut)};
    case EPortState::Busy:
        return {port.holder.empty() ? t(msg::kPortStateBusyUnknown) : filledText(t(msg::kPortStateBusy), {port.holder}),
                t(msg::kPortStateBusyWayOut)};
    case EPortState::NoPermission: {
        const std::string group = port.group.empty() ? std::string("dialout") : port.group;
        // The way out names the group twice (%1 each time).
        std::string wayOut = t(msg::kPortStateNoPermissionWayOut);
        // Each search resumes after the inserted group, so a group name that itself contains "%1"
        // is not replaced again.
        for (size_t at = wayOut.find("%1"); at != std::string::npos; at = wayOut.find("%1", at + group.size()))
            wayOut.replace(at, 2, group);
        return {filledText(t(msg::kPortStateNoPermission), {group}), wayOut};
    }
    case EPortState::NotSerial: return {t(msg::kPortStateNotSerial), t(msg::kPortStateNotSerialWayOut)};
    case EPortState::Missing: return {t(msg::kPortStateMissing), t(msg::kPortStateMissingWayOut)};
    case EPortState::CannotOpen:
        return {filledText(t(msg::kPortStateCannotOpen), {std::to_string(port.openError)}),
                t(msg::kPortStateCannotOpenWayOut)};
    }
    // Reached only for a value outside the enumerators, and both texts are then empty.
    return {};
}

const char* portStateName(EPortState state) {
    switch (state) {
    case EPortState::NotAsked: return "not-asked";
    case EPortState::Connected: return "connected";
    case EPortState::Answering: return "answering";
    case EPortState::OtherFamily: return "other-family";
    case EPortState::Silent: return "silent";
    case EPortState::Busy: return "busy";
    case EPortState::NoPermission: return "no-permission";
    case EPortState::NotSerial: return "not-serial";
    case EPortState::Missing: return "missing";
    case EPortState::CannotOpen: return "cannot-open";
    }
    return "?";
}

std::vector<std::string> connectionChecks() {
    return {translateMessage(msg::kConnectionCheckCable), translateMessage(msg::kConnectionCheckIgnition),
            translateMessage(msg::kConnectionCheckPort)};
}
