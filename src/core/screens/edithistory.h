#pragma once
// Undo and redo of the fitter's map and correction-curve edits in the window.
//
// The history keeps each edit the controller took as the values before and
// after it: the whole injection map for a map edit, the twenty curve points for
// a curve edit. An undo sends the controller what takes the cells (points) the
// edit changed back to their earlier values — set commands over rectangles and
// one commit for the map, the one write of the setup times for the curve — then
// reads back what the controller holds; a redo sends the later values the same
// way. A new edit empties the redo list. The history belongs to one controller:
// when another serial number answers, it starts empty.
//
// The frame owns one history for the whole session, so it outlives every
// screen; the screens record into it, the window's keys and menu items move in it.

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calib/injmap.h"
#include "calib/timecorr.h"

class CLPGDevice;

enum class EEditKind { Map, Curve };
enum class EHistoryMove { Undo, Redo };

struct SEditStep {
    EEditKind kind = EEditKind::Map;
    // What the edit did, as the fitter named it ("smooth 2000–3500 rpm × 4–7 ms").
    std::string name;
    TMapValues mapBefore{}, mapAfter{};
    TTimeCorrPoints curveBefore{}, curveAfter{};
};

class CEditHistory {
public:
    // Older edits give way beyond this many.
    static constexpr size_t kMaxSteps = 100;

    // The controller the edits are made on. Another serial number than the one
    // held empties the history; an empty one (not known) changes nothing.
    void belongsTo(const std::string& serial);
    const std::string& controller() const { return m_serial; }

    // An edit the controller took. Nothing is kept when the values did not
    // change; otherwise the redo list is emptied.
    void recordMap(const std::string& serial, const TMapValues& before, const TMapValues& after,
                   const std::string& name = {});
    void recordCurve(const std::string& serial, const TTimeCorrPoints& before, const TTimeCorrPoints& after,
                     const std::string& name = {});
    // The names of the steps an undo (redo) would take, the next one first.
    std::vector<std::string> names(EHistoryMove move) const;

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    size_t undoCount() const { return m_undo.size(); }
    size_t redoCount() const { return m_redo.size(); }
    // The step the next undo or redo moves over; none when the list is empty.
    const SEditStep* next(EHistoryMove move) const;
    // The controller took the move: the step goes over to the other list.
    void moved(EHistoryMove move);
    void clear();

private:
    void push(SEditStep step);

    std::string m_serial;
    std::deque<SEditStep> m_undo;  // newest last
    std::deque<SEditStep> m_redo;  // next redo last
};

// The values a move leaves the controller with, and the ones it starts from.
const TMapValues& mapTarget(const SEditStep& step, EHistoryMove move);
const TTimeCorrPoints& curveTarget(const SEditStep& step, EHistoryMove move);

// Sends what takes the controller over the step (safe on a worker thread),
// then reads back the map or the setup times, so that the settings record
// holds what the controller holds, whether the write was taken or not.
bool sendHistoryStep(CLPGDevice& device, const SEditStep& step, EHistoryMove move);

// One undo or redo as the window does it.
struct SHistoryResult {
    enum class EOutcome {
        Nothing,       // the list is empty
        NotConnected,  // refused: the link is down; nothing sent, the history as it was
        NotRun,        // the device work did not run (another command held the device)
        Done,          // the controller took it; the step moved
        Failed,        // the controller refused; what it holds was read back, the step stays
    };
    EOutcome outcome = EOutcome::Nothing;
    EEditKind kind = EEditKind::Map;  // the step's kind (Done, Failed)
    // The message to show (a msg:: key); empty for none.
    std::string message;
};
// `run` runs the device work where the face wants it (the window: on its
// worker behind the wait window) and gives nothing when it could not run it.
// `serial` is the controller's the link is up to, as the caller read it where
// no other thread changes the record (the door's snapshot): the history is
// dropped when it was made on another controller.
using THistoryRunner = std::function<std::optional<bool>(const std::function<bool()>& work)>;
SHistoryResult moveInHistory(CEditHistory& history, CLPGDevice& device, const std::string& serial, bool linkUp,
                             EHistoryMove move, const THistoryRunner& run);
