/*
 * Keeps the undo and redo lists of one controller's edits and carries a step over to the
 * controller. Screens call recordMap or recordCurve after the controller took an edit.
 * moveInHistory, driven by the window, reads the next step, runs sendHistoryStep through the
 * caller's runner, and calls moved only when the send succeeded, so a step crosses to the other
 * list only once the controller holds its values. Both lists belong to the serial held in
 * m_serial, and belongsTo empties them when another controller answers.
 */
#include "screens/edithistory.h"

#include "lang/messages.h"
#include "link/lpgdevice.h"

void CEditHistory::belongsTo(const std::string& serial) {
    // An unknown (empty) serial, or the one already held, changes nothing.
    if (serial.empty() || serial == m_serial)
        return;
    // Edits recorded while no serial was held are kept and adopted by the first serial that
    // arrives. Only a switch from one known serial to another empties the lists.
    if (!m_serial.empty())
        clear();
    m_serial = serial;
}

void CEditHistory::push(SEditStep step) {
    // A new edit makes the redo steps unreachable, because they start from values the controller
    // no longer holds.
    m_redo.clear();
    m_undo.push_back(std::move(step));
    // Trims from the front, which is the oldest end. With kMaxSteps at 100, the 101st edit drops
    // the first one.
    while (m_undo.size() > kMaxSteps)
        m_undo.pop_front();
}

void CEditHistory::recordMap(const std::string& serial, const TMapValues& before, const TMapValues& after,
                             const std::string& name) {
    belongsTo(serial);
    // An edit that changed nothing returns before push, so it also leaves the redo list as it was.
    if (before == after)
        return;
    SEditStep step;
    step.kind = EEditKind::Map;
    step.name = name;
    step.mapBefore = before;
    step.mapAfter = after;
    push(std::move(step));
}

void CEditHistory::recordCurve(const std::string& serial, const TTimeCorrPoints& before,
                               const TTimeCorrPoints& after, const std::string& name) {
    belongsTo(serial);
    // As for maps, an unchanged curve leaves both lists untouched.
    if (before == after)
        return;
    SEditStep step;
    step.kind = EEditKind::Curve;
    step.name = name;
    step.curveBefore = before;
    step.curveAfter = after;
    push(std::move(step));
}

std::vector<std::string> CEditHistory::names(EHistoryMove move) const {
    const auto& list = move == EHistoryMove::Undo ? m_undo : m_redo;
    std::vector<std::string> out;
    // Walks from the back, so the step the next move would take comes first.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        out.push_back(it->name);
    return out;
}

const SEditStep* CEditHistory::next(EHistoryMove move) const {
    const auto& list = move == EHistoryMove::Undo ? m_undo : m_redo;
    // The pointer is into the deque, and push, moved or clear can invalidate it. Callers copy the
    // step before the lists can change.
    return list.empty() ? nullptr : &list.back();
}

void CEditHistory::moved(EHistoryMove move) {
    auto& from = move == EHistoryMove::Undo ? m_undo : m_redo;
    auto& to = move == EHistoryMove::Undo ? m_redo : m_undo;
    if (from.empty())
        return;
    // Example: undo [A, B] and redo [] become undo [A] and redo [B] after an undo; a redo then
    // moves B back.
    to.push_back(std::move(from.back()));
    from.pop_back();
}

void CEditHistory::clear() {
    m_undo.clear();
    m_redo.clear();
}

const TMapValues& mapTarget(const SEditStep& step, EHistoryMove move) {
    // An undo aims at the values before the edit, a redo at the values after it.
    return move == EHistoryMove::Undo ? step.mapBefore : step.mapAfter;
}

const TTimeCorrPoints& curveTarget(const SEditStep& step, EHistoryMove move) {
    return move == EHistoryMove::Undo ? step.curveBefore : step.curveAfter;
}

namespace {
// The opposite of the target: what the controller holds before the move.
const TMapValues& mapSource(const SEditStep& step, EHistoryMove move) {
    return move == EHistoryMove::Undo ? step.mapAfter : step.mapBefore;
}
const TTimeCorrPoints& curveSource(const SEditStep& step, EHistoryMove move) {
    return move == EHistoryMove::Undo ? step.curveAfter : step.curveBefore;
}
}  // namespace

bool sendHistoryStep(CLPGDevice& device, const SEditStep& step, EHistoryMove move) {
    if (step.kind == EEditKind::Map) {
        // Maps go through sendMapChange with both ends of the step and a label naming the
        // direction.
        return sendMapChange(device, mapSource(step, move), mapTarget(step, move),
                             move == EHistoryMove::Undo ? "undo" : "redo");
    }
    // Only points whose value differs between source and target get a value, and the others stay
    // empty, so the write carries only what the step changed. Example: a step that moved point 3
    // alone sends values[3] and nothing else.
    std::array<std::optional<int>, kTimeCorrPoints> values{};
    const TTimeCorrPoints& from = curveSource(step, move);
    const TTimeCorrPoints& to = curveTarget(step, move);
    for (size_t i = 0; i < values.size(); ++i)
        if (from[i] != to[i])
            values[i] = static_cast<int>(to[i]);
    const EStoreResult r = storeSetupTimes(device, values);
    // The setup times are read back only after a write the controller took, and only while the
    // device is still connected.
    if (r == EStoreResult::Written && device.isConnected())
        device.readSetupTimes();
    return r == EStoreResult::Written;
}

SHistoryResult moveInHistory(CEditHistory& history, CLPGDevice& device, const std::string& serial, bool linkUp,
                             EHistoryMove move, const THistoryRunner& run) {
    SHistoryResult result;
    // Another controller answers now: the edits were made on a different one.
    if (linkUp)
        history.belongsTo(serial);
    // Looked up after belongsTo, which may have just emptied the lists; that case leaves the
    // default Nothing outcome.
    const SEditStep* next = history.next(move);
    if (!next)
        return result;
    result.kind = next->kind;
    // Checked before anything runs, so a refused move leaves both the history and the controller
    // as they were.
    if (!linkUp || !device.isConnected()) {
        result.outcome = SHistoryResult::EOutcome::NotConnected;
        result.message = msg::kUndoNeedsLink;
        return result;
    }
    // A copy, so the work run elsewhere reads its own data rather than an element of the history's
    // deque.
    const SEditStep step = *next;
    const std::optional<bool> ok = run([&] { return sendHistoryStep(device, step, move); });
    // No value means the runner could not run the work at all.
    if (!ok) {
        result.outcome = SHistoryResult::EOutcome::NotRun;
        return result;
    }
    if (*ok) {
        // The step crosses to the other list only when the controller took it. On failure it stays
        // for another try.
        history.moved(move);
        result.outcome = SHistoryResult::EOutcome::Done;
    } else {
        result.outcome = SHistoryResult::EOutcome::Failed;
        result.message = step.kind == EEditKind::Map ? msg::kUndoMapFailed : msg::kUndoCurveFailed;
    }
    return result;
}
