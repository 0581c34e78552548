#pragma once
// What device work leaves in the visit of a workshop database: a table test
// runs one operation after another and checks the events each added.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "workshop/workshopdb.h"

// One event an operation must leave: its kind, outcome and a part of its detail.
struct SEventWanted {
    std::string kind;
    bool ok = true;
    std::string detailPart;
};

// The events of one visit taken in steps: each step's new events, checked.
class CVisitEvents {
public:
    // The kinds whose rows a write may split into a start and an end: only
    // the newest one of each counts.
    explicit CVisitEvents(std::set<std::string> splitKinds = {"write", "firmware", "factory-reset"})
        : m_splitKinds(std::move(splitKinds)) {}

    // `all`: the events of visit `visit` now, oldest first. The events added
    // since the last call (all of them when the visit is another) must be
    // exactly the kinds wanted, each with its outcome and detail; the backup
    // made before the first write of a visit is an event of its own, not counted.
    void expectNew(int64_t visit, const std::vector<SWorkshopEvent>& all, const std::vector<SEventWanted>& wanted) {
        if (visit != m_visit) {
            m_visit = visit;
            m_seen = 0;
        }
        ASSERT_GE(all.size(), m_seen);
        std::vector<SWorkshopEvent> fresh(all.begin() + static_cast<long>(m_seen), all.end());
        m_seen = all.size();
        std::erase_if(fresh, [](const SWorkshopEvent& e) { return e.kind == "backup"; });
        std::set<std::string> kinds, wantedKinds;
        for (const SWorkshopEvent& e : fresh)
            kinds.insert(e.kind);
        for (const SEventWanted& x : wanted)
            wantedKinds.insert(x.kind);
        EXPECT_EQ(kinds, wantedKinds);
        for (const SEventWanted& x : wanted) {
            std::vector<const SWorkshopEvent*> ofKind;
            for (const SWorkshopEvent& e : fresh)
                if (e.kind == x.kind)
                    ofKind.push_back(&e);
            if (ofKind.empty())
                continue;
            if (!m_splitKinds.count(x.kind))
                EXPECT_EQ(ofKind.size(), 1u) << x.kind;
            const SWorkshopEvent& last = *ofKind.back();
            EXPECT_EQ(last.ok, x.ok) << x.kind << ": " << last.detail;
            EXPECT_NE(last.detail.find(x.detailPart), std::string::npos) << x.kind << ": " << last.detail;
        }
    }

private:
    std::set<std::string> m_splitKinds;
    int64_t m_visit = 0;
    size_t m_seen = 0;
};
