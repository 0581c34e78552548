#pragma once
// A document against simulated controllers on pseudo-terminals: its own
// configuration and data directories (backups and settings of tests run side by
// side never meet), Polish texts, and only the ports the test lists (no
// scan of the machine's serial devices). Host is the test's recording UI host.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/lpgdevdoc.h"
#include "lang/language.h"
#include "lang_fixture.h"
#include "platform/portcatalogue.h"
#include "scoped_env.h"
#include "simcontroller.h"

template <class Host>
class CDocFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_env.set("XDG_CONFIG_HOME", m_dir.path());
        m_env.set("XDG_DATA_HOME", m_dir.path());
        setCurrentLanguage(kPolish);
        m_catalogue.setNoScan(true);
        m_doc.setUiHost(&m_host);
    }
    void TearDown() override {
        m_doc.stopDiagnostics();
        m_doc.port().close();
        for (auto& s : m_sims)
            s->stop();
        m_env.restore();
    }

    // Starts a simulated controller (seeded, so that its engine repeats) and
    // lists it as the next port.
    CSimController& addSim(SSimOptions o = {}, uint64_t seed = 7) {
        if (!o.seed)
            o.seed = seed;
        m_sims.push_back(std::make_unique<CSimController>(o));
        m_catalogue.addUserPath(m_sims.back()->start());
        return *m_sims.back();
    }

    // The requests a controller received in order: queries by their code, other
    // commands as 1000 + command.
    static std::vector<int> queries(const CSimController& sim) {
        std::vector<int> q;
        for (const auto& r : sim.requests())
            q.push_back(r.command == 2 ? r.query : 1000 + r.command);
        return q;
    }
    static size_t countOf(const std::vector<int>& v, int x) {
        return static_cast<size_t>(std::count(v.begin(), v.end(), x));
    }

    CTempDir m_dir;
    CLangStateGuard m_lang;
    CScopedEnv m_env;
    CPortCatalogue m_catalogue;
    std::vector<std::unique_ptr<CSimController>> m_sims;
    Host m_host;
    CLPGDevDoc m_doc{m_catalogue};
};
